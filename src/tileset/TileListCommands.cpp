#include "tileset/TileListCommands.h"

#include "tileset/TileSlots.h"

#include <algorithm>

namespace quorvex {

namespace {

// Removing the only tile would leave an empty list with no tile to edit, so
// Delete and Cut refuse it even when reached with their items disabled.
bool canRemoveCurrentTile(const Tileset &tileset)
{
    return tileset.tileCount > 1 && tileset.isTileInUse(tileset.currentTile);
}

// The common part of Delete and Cut, after the Add/Insert availability and
// before the redraw: shrink the list, close the gap, blank the vacated slot.
void removeCurrentTile(Tileset &tileset, Outlines &outlines, Availability &availability)
{
    closeTileSlot(tileset, tileset.currentTile);
    if (tileset.currentTile == tileset.tileCount) {
        tileset.currentTile = static_cast<std::int16_t>(tileset.currentTile - 1);
        outlines.placeOutline(OutlineId::Cursor, tileset.currentTile);
    }
    if (tileset.tileCount == 1)
        availability.only1Tile();
}

void copyCurrentToClipboard(Tileset &tileset)
{
    std::copy_n(tileset.tileData(tileset.currentTile), kPixelsPerTile,
                tileset.clipboardTile.begin());
}

} // namespace

void addTile(Tileset &tileset, TileViews &views, Availability &availability)
{
    availability.moreThan1Tile();
    if (tileset.tileCount >= kMaxTiles)
        return;
    // The slot coming into use is already blank: nothing beyond the list holds pixels.
    tileset.tileCount = static_cast<std::uint8_t>(tileset.tileCount + 1);
    views.drawTileset(tileset.tileCount - 1);
    if (tileset.tileCount == kMaxTiles)
        availability.fullTileset();
}

void insertTile(Tileset &tileset, TileViews &views, Availability &availability)
{
    availability.moreThan1Tile();
    if (tileset.tileCount >= kMaxTiles)
        return;
    // Inserting just past the last tile is sound, so only an index beyond
    // that is refused.
    if (tileset.currentTile < 0 || tileset.currentTile > tileset.tileCount)
        return;
    openTileSlot(tileset, tileset.currentTile);
    views.drawTileset(tileset.currentTile);
    views.editTile(tileset.currentTile);
    if (tileset.tileCount == kMaxTiles)
        availability.fullTileset();
}

bool deleteCurrentTile(Tileset &tileset, TileViews &views, Outlines &outlines,
                       Availability &availability, Prompts &prompts)
{
    if (!canRemoveCurrentTile(tileset))
        return false;
    const Message question{QStringLiteral("Are you sure?"), QStringLiteral("Delete Current Tile"),
                           MessageButtons::YesNo, MessageIcon::None};
    if (prompts.showMessage(question) != MessageAnswer::Yes)
        return false;
    availability.lessThan255Tiles();
    removeCurrentTile(tileset, outlines, availability);
    views.drawTileset(tileset.currentTile);
    views.editTile(tileset.currentTile);
    return true;
}

bool cutTile(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability)
{
    if (!canRemoveCurrentTile(tileset))
        return false;
    availability.lessThan255Tiles();
    copyCurrentToClipboard(tileset);
    removeCurrentTile(tileset, outlines, availability);
    availability.enablePaste();
    views.drawTileset(tileset.currentTile);
    views.editTile(tileset.currentTile);
    return true;
}

void copyTile(Tileset &tileset, Availability &availability)
{
    if (!tileset.isTileInUse(tileset.currentTile))
        return;
    copyCurrentToClipboard(tileset);
    availability.enablePaste();
}

void pasteTile(Tileset &tileset, TileViews &views)
{
    if (!tileset.isTileInUse(tileset.currentTile))
        return;
    std::copy_n(tileset.clipboardTile.begin(), kPixelsPerTile,
                tileset.tileData(tileset.currentTile));
    views.drawTile(tileset.currentTile);
    views.editTile(tileset.currentTile);
}

} // namespace quorvex
