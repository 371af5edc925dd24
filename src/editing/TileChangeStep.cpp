#include "editing/TileChangeStep.h"

#include <algorithm>

namespace quorvex {

TileChangeStep::TileChangeStep(EditContext &context, int tile, const QString &text)
    : TilesetStep(context, text), inStore_(tile >= 0 && tile < kTileSlots),
      tile_(static_cast<std::uint8_t>(inStore_ ? tile : 0)), difference_{}
{
    if (inStore_)
        std::copy_n(tileset().tileData(tile_), kPixelsPerTile, difference_.begin());
}

void TileChangeStep::finish()
{
    TilesetStep::finish();
    if (!inStore_)
        return;
    const std::uint8_t *pixels = tileset().tileData(tile_);
    for (int i = 0; i < kPixelsPerTile; ++i)
        difference_[static_cast<std::size_t>(i)] ^= pixels[i];
}

bool TileChangeStep::changesNothing() const
{
    return std::all_of(difference_.begin(), difference_.end(),
                       [](std::uint8_t byte) { return byte == 0; });
}

void TileChangeStep::flip()
{
    std::uint8_t *pixels = tileset().tileData(tile_);
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[i] ^= difference_[static_cast<std::size_t>(i)];
}

void TileChangeStep::redrawCells()
{
    views().drawTile(tile_);
}

} // namespace quorvex
