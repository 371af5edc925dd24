#pragma once

// Sprites kept as bare bytes, as Axe games and assembly programs keep them:
// no tileset head, only eight row bytes per tile.

#include "libtiles/Notice.h"
#include "libtiles/TilesetSource.h"

#include <QByteArrayView>

namespace quorvex::tiles {

// The one rule for data without a tileset head, in every kind: raw tiles of
// 8 bytes each. Fewer than 8 bytes, or more than 255 tiles, are refused; bytes
// left over that are not a whole tile are a warning. `source` gets the
// tileset file's bytes (a blank name, both starts 0).
Refusal readRawTiles(QByteArrayView data, TilesetSource &source, Warnings &warnings);

} // namespace quorvex::tiles
