/*
 * Shifts whole 64-byte tiles inside the pixel store to open or close a gap in the list, blanking
 * the slot that is freed.
 */
#include "model/TileSlots.h"

#include <algorithm>

namespace quorvex {

namespace {

void copyTileSlot(Tileset &tileset, int from, int to)
{
    std::copy_n(tileset.tileData(from), kPixelsPerTile, tileset.tileData(to));
}

void clearTileSlot(Tileset &tileset, int tile)
{
    std::fill_n(tileset.tileData(tile), kPixelsPerTile, std::uint8_t{0});
}

} // namespace

void openTileSlot(Tileset &tileset, int index)
{
    // Copies from the top down, so each tile moves before the one below overwrites it: with 3
    // tiles and index 1, slot 3 takes 2, then slot 2 takes 1.
    for (int i = tileset.tileCount; i > index; --i)
        copyTileSlot(tileset, i - 1, i);
    tileset.tileCount = static_cast<std::uint8_t>(tileset.tileCount + 1);
    clearTileSlot(tileset, index);
}

void closeTileSlot(Tileset &tileset, int index)
{
    tileset.tileCount = static_cast<std::uint8_t>(tileset.tileCount - 1);
    // Copies from the bottom up, the mirror of the order above.
    for (int i = index; i < tileset.tileCount; ++i)
        copyTileSlot(tileset, i + 1, i);
    clearTileSlot(tileset, tileset.tileCount);
}

} // namespace quorvex
