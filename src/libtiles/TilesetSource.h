#pragma once

// A tileset as the companion program reads it from any input: the tileset
// file's bytes as they were stored, and where they came from.

#include "libtiles/Notice.h"
#include "libtiles/SpriteLayout.h"
#include "model/FileIo.h"
#include "model/Tileset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex::tiles {

// The program variable (or AppVar) a calculator file held the tileset in.
struct ProgramVariable
{
    QString name;
    bool ti83Plus = false;
    bool appVar = false;
    bool picture = false; // a picture variable, Pic0 to Pic9, named in `name`
    bool protectedProgram = false;
    bool archived = false;
};

struct TilesetSource
{
    // The tileset file as stored: a .bin file's first bytes, a program's
    // contents, or the file a picture makes.
    QByteArray bytes;
    // Its whole length, which may exceed `bytes` for a long .bin file.
    qint64 storedSize = 0;
    std::optional<ProgramVariable> program;
    // False when the input holds no head and the one in `bytes` was made
    // from the options (hex text, a picture, raw tiles).
    bool headStored = true;
    // What the reader noticed about the file around the tileset (a variable
    // file's length or bytes after its checksum): warnings of convert and
    // oddities of info.
    QStringList fileWarnings = {};
    // A source file's labels or arrays that hold data, and how many bytes
    // each (-1 for data that are not plain bytes), for info to list.
    QList<std::pair<QString, qsizetype>> sourceBlocks;
    bool sourceArrays = false; // the blocks are C arrays, not labels
    // A source file and every file it included, as the reader showed them.
    QStringList filesRead = {};
    // Where each sprite went, when the data were read as sprites of a
    // shape or behind their sizes; empty for plain tiles.
    QList<SpritePlacement> sprites = {};
};

// What the user said about an input, each of which wins over what the file
// itself says. Unset, the file's own value is taken, or the default: every
// block of a sheet is a tile, both starts are 0, the name is empty.
struct ReadOptions
{
    std::optional<int> scale; // pixels per tile pixel of a sheet
    std::optional<int> count;
    std::optional<int> solidStart;
    std::optional<int> hurtyStart;
    std::optional<QString> name;
    // Read the data as raw 8-byte tiles, whatever their first bytes are
    // (see RawTiles.h); for the kinds whose reading takes --raw.
    bool raw = false;
    // A source file's one label (assembly) or array (C) to read; unset, all
    // of its data in order.
    std::optional<QString> label;
    // A source's constants given by the user (NAME=VALUE, or NAME for 1),
    // as its own are, and where its includes are looked for after the
    // including file's folder.
    QStringList defines = {};
    QStringList includeDirs = {};
    // The file read, as the user named it, which a source's includes are
    // found beside ("-", standard input: the working folder). Set by
    // readSource(); empty, a source's includes are not followed.
    QString path = {};
    // The shape of the sprites raw data hold; unset, 8×8 tiles, with a
    // warning where a source block looks like one sprite behind its size.
    std::optional<SpriteShape> sprite;
    // Each source block is one sprite, its width and height before it.
    bool sizeHeader = false;
};

// The record and the 9-byte header a source holds, as the editor's Open
// reads them.
struct LoadedTileset
{
    Tileset record;
    QByteArray header;
};

// False when the source holds no tiles (a count of 0).
bool loadSource(const TilesetSource &source, LoadedTileset &loaded);

// The tileset file the editor would save from the source: its own header,
// count, starts and the rows of its tiles, without anything after them.
QByteArray canonicalBytes(const LoadedTileset &loaded);

// The name part of a header (after the 4-byte tag), without trailing spaces.
QString headerName(const QByteArray &header);

} // namespace quorvex::tiles
