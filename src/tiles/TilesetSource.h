#pragma once

// A tileset as the companion program reads it from any input: the tileset
// file's bytes as they were stored, and where they came from.

#include "document/FileIo.h"
#include "document/Tileset.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvex::tiles {

// The program variable (or AppVar) a calculator file held the tileset in.
struct ProgramVariable
{
    QString name;
    bool ti83Plus = false;
    bool appVar = false;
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

// The reason given for a source without tiles, as the editor's Open gives it.
inline const QString kNoTilesReason = QStringLiteral("The file holds no tiles.");

} // namespace quorvex::tiles
