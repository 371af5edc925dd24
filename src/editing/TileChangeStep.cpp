#include "editing/TileChangeStep.h"

#include <algorithm>

namespace quorvex {

TileChangeStep::TileChangeStep(EditContext &context, int tile, const QString &text)
    : TilesetStep(context, text), inStore_(isTileSlot(tile)),
      tile_(static_cast<std::uint8_t>(inStore_ ? tile : 0))
{
    if (inStore_)
        difference_.store(tileset().tileData(tile_));
}

void TileChangeStep::finish()
{
    TilesetStep::finish();
    if (!inStore_)
        return;
    TilePixels difference;
    std::copy_n(tileset().tileData(tile_), kPixelsPerTile, difference.begin());
    difference_.xorInto(difference.data());
    difference_.store(difference.data());
}

bool TileChangeStep::changesNothing() const
{
    return difference_.allZero();
}

void TileChangeStep::flip()
{
    difference_.xorInto(tileset().tileData(tile_));
}

void TileChangeStep::redrawCells()
{
    views().drawTile(tile_);
}

} // namespace quorvex
