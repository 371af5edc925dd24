#include "editing/TileCommands.h"

namespace quorvex {

void transformCurrentTile(Tileset &tileset, TileViews &views, TileTransform transform, bool wrap)
{
    const int tile = tileset.currentTile;
    if (!isTileSlot(tile))
        return;
    transformTile(tileset, tile, transform, wrap);
    // Clear shows the edit view first; the others the tileset view first.
    if (transform == TileTransform::Clear) {
        views.editTile(tile);
        views.drawTile(tile);
    } else {
        views.drawTile(tile);
        views.editTile(tile);
    }
}

} // namespace quorvex
