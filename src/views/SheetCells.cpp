/*
 * Paints a tileset slot into a tile view's image by filling rectangles: each tile pixel becomes a
 * kSheetBlock-square block placed from the cell's top-left corner, and a slot not in use becomes
 * one flat fill of the whole cell.
 */
#include "views/SheetCells.h"

#include "document/CellGeometry.h"
#include "model/Tileset.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

namespace quorvex {

void drawSheetTile(TileView &view, const Tileset &tileset, int index)
{
    const int left = cellLeft(index);
    const int top = cellTop(index);
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            // Column steps across and row steps down, each by one block, both ending inclusive one
            // pixel before the next block.
            const int x = left + kSheetBlock * column;
            const int y = top + kSheetBlock * row;
            view.fillRect(x, y, x + kSheetBlock - 1, y + kSheetBlock - 1,
                          pixelColour(tileset.pixel(index, row, column)));
        }
    }
}

void drawSheetCell(TileView &view, const Tileset &tileset, int index)
{
    if (tileset.isTileInUse(index)) {
        drawSheetTile(view, tileset, index);
        return;
    }
    const int left = cellLeft(index);
    const int top = cellTop(index);
    view.fillRect(left, top, left + kCellSize - 1, top + kCellSize - 1, kCellNotInUse);
}

} // namespace quorvex
