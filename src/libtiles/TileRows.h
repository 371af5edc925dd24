#pragma once

// Tiles as bare row bytes, the form the hex and picture formats carry: eight
// bytes per tile, top row first, the leftmost pixel in the most significant
// bit. Those formats hold no name, count byte or starts; the caller gives them.

#include "libtiles/TilesetSource.h"

#include <QByteArray>
#include <QString>

namespace quorvex::tiles {

// The row bytes of the tileset's tiles in use.
QByteArray tileRows(const LoadedTileset &tileset);

// The tileset file holding `rows` (at most 255 tiles' worth; a part-tile at
// the end is left out) under `name`, with the two starts.
QByteArray tilesetBytesFromRows(const QByteArray &rows, const QString &name, int solidStart,
                                int hurtyStart);

} // namespace quorvex::tiles
