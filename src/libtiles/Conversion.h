#pragma once

// Reading any kind into a tileset and writing a tileset as any kind: the
// work of `info` and `convert`, and of the editor's Import and Export.
//
// The two entry points for a caller other than the command line are
// importTileset() and exportTileset(); fileKinds() (FileKind.h) lists the
// kinds with their extensions and display names for file dialog filters.
// Their refusals and warnings are sentences that name no option; show them
// with noticeText() (Notice.h) and the caller's Audience.

#include "libtiles/CalculatorFormat.h"
#include "libtiles/FileTarget.h"
#include "libtiles/PngFormat.h"
#include "libtiles/SourceFormat.h"

namespace quorvex::tiles {

// How the output is written. Unset, each kind has the command line's default.
struct WriteOptions
{
    PngWriteOptions png;
    // For source output; unset, tasm for assembly and C for .c and .h.
    std::optional<SourceSyntax> syntax;
    ProgramOptions program;
    // A picture's variable: 1 to 9 are Pic1 to Pic9, 0 is Pic0.
    int pictureNumber = 1;
    // The tile drawn first into a picture; unset, a tileset of more tiles
    // than a picture holds is refused.
    std::optional<int> firstTile;
    // Refuse, writing nothing, where the output would lose or make up anything.
    bool strict = false;
};

// A picture larger than this is no tile sheet (255 tiles at the largest
// scale, stored without compression, take a few megabytes).
constexpr qsizetype kLargestPngFile = 64 * 1024 * 1024;

// Reads the tileset file an input holds, as it is stored. A file that holds
// no tiles is read (info reports it); the warnings are what the reader itself
// noticed, such as a sheet's dark blocks beyond the count.
Refusal readSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                   Warnings &warnings);

// A program or AppVar whose data do not begin with the tileset head: what a
// caller needs to offer reading them raw ("KVQWXYZ holds no tileset. Read
// its 48 bytes as 6 tiles of 8 bytes?").
struct HeadlessData
{
    QString variableName;    // as the calculator shows it, e.g. "KVQWXYZ"
    qsizetype byteCount = 0; // the data's bytes, after the variable's length word
};
// The labels or arrays of a source file that hold data, into
// source.sourceBlocks, for info to list where the file does not read as a
// whole.
Refusal readSourceBlocks(const FileTarget &in, TilesetSource &source,
                         const ReadOptions &options = {});

// What reading `in` as Import and `convert` do would give, before the
// tileset is loaded: the same refusals and the same warnings, with the
// tileset file as stored, for `info` to report. A file without tiles is
// not refused here.
Refusal inspectTileset(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                       Warnings &warnings, HeadlessData *headless = nullptr);

// The editor's Import and the first half of `convert`: reads the file at
// `path`, of any kind that is read, into `tileset`, as the editor's Open
// would load the tileset file it holds. Without options, the command line's
// defaults apply. A file without tiles is refused; `warnings` gets what the
// load drops or fills in (bytes after the last tile, missing rows, a .bin
// head that is not a tileset's).
//
// A program or AppVar whose data do not begin with the tileset head is
// refused (its Notice has Remedy::Raw) unless options.raw is set; then, and
// only then, `headless` (when given) gets the variable's name and its
// data's byte count, so a caller can ask and read again with options.raw.
// With options.raw, the data are read as raw 8-byte tiles (RawTiles.h).
Refusal importTileset(const QString &path, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings, HeadlessData *headless = nullptr);
// The same for an input already described.
Refusal importTileset(const FileTarget &in, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings, HeadlessData *headless = nullptr);

// The bytes of the output for the tileset, with what they leave out.
Refusal outputBytes(const LoadedTileset &tileset, const FileTarget &out,
                    const WriteOptions &options, QByteArray &bytes, Warnings &warnings);

// The editor's Export and the second half of `convert`: writes the tileset to
// `out` through a temporary file that replaces the target only when complete,
// so a refusal or a failure leaves no file and no half file. Standard output
// gets the whole text or, on a refusal, nothing. With options.strict, any
// warning refuses the write. With `written`, the bytes that went to the file
// are left there, so a caller knows what it wrote without reading it back.
Refusal exportTileset(const LoadedTileset &tileset, const FileTarget &out,
                      const WriteOptions &options, Warnings &warnings,
                      QByteArray *written = nullptr);
// The same for a path of any kind that is written, the kind from its extension.
Refusal exportTileset(const LoadedTileset &tileset, const QString &path,
                      const WriteOptions &options, Warnings &warnings);

// The refusal that strict checking makes of `warning`: what would have
// happened, and that nothing was written.
Notice strictRefusal(const Notice &warning);

// A refusal or failure of `convert`, and the file it concerns.
struct ToolError
{
    QString file;
    Notice notice;
};

// A warning of `convert`, and the file it concerns.
struct ToolWarning
{
    QString file;
    Notice notice;
};

// Reads `in` and writes `out` (both described), refusing to write over the
// input. With options.strict, any warning is a refusal.
Outcome<ToolError> convertFile(const FileTarget &in, const FileTarget &out,
                               const ReadOptions &readOptions, const WriteOptions &writeOptions,
                               QList<ToolWarning> &warnings);

// The same from one path to another, the kinds from their extensions.
Outcome<ToolError> convertFile(const QString &in, const QString &out,
                               const ReadOptions &readOptions = {},
                               const WriteOptions &writeOptions = {},
                               QList<ToolWarning> *warnings = nullptr);

} // namespace quorvex::tiles
