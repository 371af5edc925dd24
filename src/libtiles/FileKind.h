#pragma once

// Which format a file is in, decided by its extension alone, and the one
// table of the kinds: what each is called, its extensions, how it is read
// and written, and whether it is written as text to standard output. A kind
// is one row of the table; nothing else lists the kinds. What a user can
// say about reading or writing each is in the option table (KindOptions.h).

#include "libtiles/Notice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex::tiles {

enum class FileKind
{
    Tileset,         // .bin, the editor's own file
    Png,             // .png, a sheet of tiles
    Assembly,        // .asm, .inc, .z80
    CSource,         // .c, an array another file can declare extern
    CHeader,         // .h, a static array behind an include guard
    Ti83,            // .83p, a TI-83 variable file
    Ti83Plus,        // .8xp, a TI-83+ variable file
    Hex,             // .hex, .txt: hex sprite strings, 16 digits per tile
    Ti83Picture,     // .83i, a TI-83 picture variable
    Ti83PlusPicture, // .8xi, a TI-83+ picture variable
    Ti83PlusAppVar,  // .8xv, a TI-83+ AppVar holding the tileset file
};

struct FileTarget;
struct LoadedTileset;
struct ReadOptions;
struct TilesetSource;
struct WriteOptions;

// Reads a file of `kind` from its bytes (for a kind read only in part, its
// first bytes) and its whole size.
using KindReader = Refusal (*)(FileKind kind, const QByteArray &bytes, qint64 size,
                               const ReadOptions &options, TilesetSource &source,
                               Warnings &warnings);
// Makes the bytes of `out` for the tileset, and says what they leave out.
using KindWriter = Refusal (*)(const LoadedTileset &tileset, const FileTarget &out,
                               const WriteOptions &options, QByteArray &bytes, Warnings &warnings);

struct KindInfo
{
    KindInfo(FileKind kind, QString displayName, QStringList extensions, QString textName,
             KindReader reader, KindWriter writer, qsizetype largestRead, bool readsStart = false)
        : kind(kind), displayName(std::move(displayName)), extensions(std::move(extensions)),
          readable(reader != nullptr), writable(writer != nullptr), textName(std::move(textName)),
          reader(reader), writer(writer), largestRead(largestRead), readsStart(readsStart)
    {
    }

    FileKind kind;
    // For file dialog filters, e.g. "PNG tile sheet": the English text, which
    // a window translates in the context "FileKind" where it shows it.
    QString displayName;
    QStringList extensions; // lower case, without the dot; the first is the usual one
    bool readable = false;  // it has a reader
    bool writable = false;  // it has a writer
    QString textName;       // how standard output asks for it; empty when it is not text
    KindReader reader = nullptr;
    KindWriter writer = nullptr;
    // The most bytes the reader takes: a larger file is refused, or with
    // readsStart only its first bytes are read (nothing after them matters).
    qsizetype largestRead = 0;
    bool readsStart = false;
};

// Every kind, in the order help texts and dialog filters list them.
const QList<KindInfo> &fileKinds();
const KindInfo &kindInfo(FileKind kind);

// The kind a file's extension stands for, read or written.
std::optional<FileKind> readableKind(const QString &path);
std::optional<FileKind> writableKind(const QString &path);
// The text kind standard output is asked for by `name` ("hex", "asm", "c", "h").
std::optional<FileKind> textKindNamed(const QString &name);

// The name a kind is asked for by on the command line (--from, --to): its
// text name where it has one, otherwise its usual extension ("bin", "8xp").
QString kindName(const KindInfo &info);
// The kind that is read named `name` by kindName().
std::optional<FileKind> readableKindNamed(const QString &name);
// The names of the kinds that are read, as "bin, png, ... or h".
QString readableKindNames();

// The extensions of the kinds read or written, as ".bin, .png and .8xp".
QString extensionList(bool readable);
// The kinds read (or written), each as its extensions joined by '/', as
// ".bin, .png, .asm/.inc/.z80 or .8xi".
QString kindList(bool readable);
// `items` as "a, b or c".
QString joinedWithOr(QStringList items);
// The names standard output is asked for by, as "asm, c, h or hex".
QString textKindNames();
// The one refusal of a file whose extension names no kind that is read
// (or written).
QString unknownKindReason(bool reading);

inline bool isCalculatorKind(FileKind kind)
{
    return kind == FileKind::Ti83 || kind == FileKind::Ti83Plus;
}

inline bool isPictureKind(FileKind kind)
{
    return kind == FileKind::Ti83Picture || kind == FileKind::Ti83PlusPicture;
}

// The calculator files holding the tileset file itself as one variable.
inline bool isVariableFileKind(FileKind kind)
{
    return isCalculatorKind(kind) || kind == FileKind::Ti83PlusAppVar;
}

// The extension of the file's own name, lower case, without the dot; empty
// when it has none.
QString fileExtension(const QString &path);

} // namespace quorvex::tiles
