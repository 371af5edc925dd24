#include "document/NewTileset.h"

namespace quorvex {

void newTileset(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability)
{
    tileset.currentTile = 0;
    outlines.placeOutline(OutlineId::Cursor, 0);
    tileset.tiles.fill(0);
    tileset.tileCount = 1;
    tileset.solidStart = 0;
    tileset.hurtyStart = 0;
    setTileCountAvailability(availability, tileset.tileCount);
    outlines.placeOutline(OutlineId::Solid, 0);
    outlines.placeOutline(OutlineId::Hurty, 0);
    tileset.fileName = kUntitled;
    tileset.fileFingerprint.reset();
    views.drawTileset(0);
    views.editTile(tileset.currentTile);
}

} // namespace quorvex
