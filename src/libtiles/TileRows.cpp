/*
 * Converts a loaded tileset to bare tile rows by dropping the head from its saved bytes, and
 * converts rows back by building a head from a name, a count and starts.
 */
#include "libtiles/TileRows.h"

#include "libtiles/PngFormat.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

namespace quorvex::tiles {

QByteArray tileRows(const LoadedTileset &tileset)
{
    return canonicalBytes(tileset).mid(kHeadSize);
}

QByteArray tilesetBytesFromRows(const QByteArray &rows, const QString &name, int solidStart,
                                int hurtyStart)
{
    // For example, 20 row bytes at 8 a tile make 2 tiles, and the last 4 bytes are dropped.
    const qsizetype count = std::min<qsizetype>(rows.size() / kRowBytesPerTile, kMaxTiles);
    QByteArray bytes = tilesetHeaderForName(name);
    bytes.append(static_cast<char>(count));
    bytes.append(static_cast<char>(solidStart));
    bytes.append(static_cast<char>(hurtyStart));
    bytes.append(rows.left(count * kRowBytesPerTile));
    return bytes;
}

} // namespace quorvex::tiles
