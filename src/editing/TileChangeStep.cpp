/*
 * Records one tile's change as the exclusive-or of its pixels before and after, which is flipped
 * into the record for both undo and redo.
 */
#include "editing/TileChangeStep.h"

#include <algorithm>

namespace quorvex {

TileChangeStep::TileChangeStep(TilesetDocument &document, int tile, const QString &text)
    : TilesetStep(document, text), inStore_(isTileSlot(tile)),
      tile_(static_cast<std::uint8_t>(inStore_ ? tile : 0))
{
    if (inStore_)
        difference_.store(tileset().tileData(tile_));
    else
        setObsolete(true);
}

TileChangeStep::TileChangeStep(TilesetDocument &document, int tile, const std::uint8_t *after,
                               const QString &text)
    : TileChangeStep(document, tile, text)
{
    takeDifferenceTo(after);
}

void TileChangeStep::takeDifference()
{
    takeDifferenceTo(tileset().tileData(tile_));
}

void TileChangeStep::takeDifferenceTo(const std::uint8_t *after)
{
    if (!inStore_)
        return;
    TilePixels difference;
    // This works on a copy because `after` may be the tile itself, which xorInto would change. A
    // stored 1 against an after 0 gives 1, the bit that flips.
    std::copy_n(after, kPixelsPerTile, difference.begin());
    difference_.xorInto(difference.data());
    difference_.store(difference.data());
    setObsolete(difference_.allZero());
}

void TileChangeStep::flip()
{
    difference_.xorInto(document().record().tileData(tile_));
    document().tileEdited(tile_);
}

} // namespace quorvex
