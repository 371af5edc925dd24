#pragma once

// Sprites kept as bare bytes, as Axe games and assembly programs keep them:
// no tileset head, only the rows of each sprite.

#include "libtiles/Notice.h"
#include "libtiles/SpriteLayout.h"
#include "libtiles/TilesetSource.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace quorvex::tiles {

// The one rule for data without a tileset head, in every kind: raw tiles of
// 8 bytes each, or with `sprite`, sprites of that shape cut into tiles
// (SpriteLayout.h). Less than one tile or sprite, or more than 255 tiles,
// are refused; bytes left over that are not a whole tile or sprite are a
// warning. `source` gets the tileset file's bytes (a blank name, both
// starts 0) and, with `sprite`, where each sprite went.
Refusal readRawTiles(QByteArrayView data, TilesetSource &source, Warnings &warnings,
                     const std::optional<SpriteShape> &sprite = std::nullopt);

// Appends the tiles that `data`, whole sprites of `shape`, make to `rows`,
// and where each sprite of `block` went to `placements` when given.
void appendSprites(QByteArrayView data, SpriteShape shape, const QString &block, QByteArray &rows,
                   QList<SpritePlacement> *placements);

} // namespace quorvex::tiles
