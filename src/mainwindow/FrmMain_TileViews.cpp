// The two tile views: drawing tiles into them, the outlines over the tileset
// view, and the mouse over the tileset view.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "document/PointerMath.h"
#include "views/SheetCells.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QMenu>
#include <QTimer>

namespace quorvex {

// Keeps the two tile views in step with the document: its signals are wired here to handlers that
// redraw one pixel, one tile, a run of tiles, the cursor or the two start markers. The edit view
// (picTile) is repainted square by square from the tileset record, and the tileset view
// (picTileset) cell by cell through the sheet drawing helpers. Three outlines are reached by the
// indices the tileset view returned when they were added, through outlineIndex. Mouse input on the
// tileset view selects a tile, which comes back through currentTileChanged, or opens the popup on
// it.
void FrmMain::followDocument()
{
    connect(&document_, &TilesetDocument::pixelChanged, this, &FrmMain::showPixel);
    connect(&document_, &TilesetDocument::tileChanged, this, &FrmMain::showTile);
    connect(&document_, &TilesetDocument::tilesChanged, this, &FrmMain::showTiles);
    connect(&document_, &TilesetDocument::currentTileChanged, this, &FrmMain::showCurrentTile);
    connect(&document_, &TilesetDocument::startsChanged, this, &FrmMain::showStarts);
    connect(&document_, &TilesetDocument::fileNameChanged, this, &FrmMain::updateCaption);
    connect(&document_.editing(), &EditingState::clipboardFilled, this, &FrmMain::enablePaste);
}

void FrmMain::showPixel(int tile, int row, int column)
{
    // Only the one square changes in the edit view; the tileset view's cell
    // is redrawn from the record.
    if (tile == document_.currentTile()) {
        // Each pixel is a kEditSquareSize square: column 3, row 2 starts three squares across and
        // two down, and the fill's right and bottom edges are inclusive, hence the minus one.
        const int left = kEditSquareSize * column;
        const int top = kEditSquareSize * row;
        picTile->fillRect(left, top, left + kEditSquareSize - 1, top + kEditSquareSize - 1,
                          pixelColour(tileset_.pixel(tile, row, column)));
        picTile->refresh();
    }
    drawTile(tile);
}

void FrmMain::showTile(int tile)
{
    // Indices outside the tile slots are ignored.
    if (!isTileSlot(tile))
        return;
    drawTile(tile);
    if (tile == document_.currentTile())
        editTile(tile);
}

void FrmMain::showTiles(int from)
{
    drawTileset(from);
    const int current = document_.currentTile();
    // The edit view is only redrawn when the current tile lies in the redrawn run, from `from`
    // onward.
    if (current >= from && isTileSlot(current))
        editTile(current);
    // The run changes when tiles are added, inserted or deleted, so the commands that depend on
    // the count are re-checked.
    updateTileCountAvailability();
}

void FrmMain::showCurrentTile(int tile)
{
    if (!isTileSlot(tile))
        return;
    placeOutline(OutlineId::Cursor, tile);
    editTile(tile);
}

void FrmMain::showStarts()
{
    placeOutline(OutlineId::Solid, tileset_.solidStart);
    placeOutline(OutlineId::Hurty, tileset_.hurtyStart);
}

void FrmMain::editTile(int index)
{
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            const int x = kEditSquareSize * column;
            const int y = kEditSquareSize * row;
            picTile->fillRect(x, y, x + kEditSquareSize - 1, y + kEditSquareSize - 1,
                              pixelColour(tileset_.pixel(index, row, column)));
        }
    }
    picTile->refresh();
    const QString name = editViewName(index);
    if (picTile->accessibleName() != name)
        picTile->setAccessibleName(name);
}

void FrmMain::drawTile(int index)
{
    drawSheetTile(*picTileset, tileset_, index);
    picTileset->refresh();
}

void FrmMain::drawTileset(int from)
{
    // Unused slots are drawn as empty cells, so a deleted tile's old picture does not stay; one
    // refresh covers the whole run.
    for (int index = from; index < kTileSlots; ++index) {
        if (tileset_.isTileInUse(index))
            drawTile(index);
        else
            drawSheetCell(*picTileset, tileset_, index);
    }
    picTileset->refresh();
}

int FrmMain::outlineIndex(OutlineId outline) const
{
    switch (outline) {
    case OutlineId::Cursor:
        return cursorOutline_;
    case OutlineId::Solid:
        return solidOutline_;
    case OutlineId::Hurty:
        return hurtyOutline_;
    }
    // Reached only for a value outside the three enumerators.
    return cursorOutline_;
}

void FrmMain::placeOutline(OutlineId outline, int index)
{
    picTileset->moveOutline(outlineIndex(outline), cellLeft(index), cellTop(index));
    // The keyboard works from the selected tile, wherever it was selected.
    if (outline == OutlineId::Cursor)
        picTileset->setKeyboardCell(index / kSheetColumns, index % kSheetColumns);
}

void FrmMain::setOutlineVisible(OutlineId outline, bool visible)
{
    picTileset->setOutlineVisible(outlineIndex(outline), visible);
}

bool FrmMain::outlineVisible(OutlineId outline) const
{
    return picTileset->isOutlineVisible(outlineIndex(outline));
}

void FrmMain::picTilesetMouseDown(int button, int shift, QPointF position)
{
    picTilesetMouseMove(button, shift, position);
}

void FrmMain::picTilesetMouseMove(int buttons, int /*shift*/, QPointF position)
{
    // A move with no button held does nothing.
    if (buttons == 0)
        return;
    const auto column = cellCoordinate(position.x(), kCellSize);
    const auto row = cellCoordinate(position.y(), kCellSize);
    // An empty coordinate or one off the sheet ends the handling.
    if (!column || !row || *column < 0 || *column >= kSheetColumns || *row < 0 ||
        *row >= kSheetRows)
        return;
    // The inverse of the split in placeOutline; empty slots are neither selected nor given a
    // popup.
    const int index = kSheetColumns * *row + *column;
    if (!tileset_.isTileInUse(index))
        return;
    // Exact comparison: two buttons held together do neither.
    if (buttons == Qt::LeftButton)
        selectTile(index);
    else if (buttons == Qt::RightButton)
        openTilesetPopup(index, position.toPoint());
}

void FrmMain::selectTile(int index)
{
    document_.setCurrentTile(index);
}

void FrmMain::openTilesetPopup(int index, QPoint position, bool byKey)
{
    // Stored before the menu opens, so the popup's commands know which tile they act on.
    editing().setPopupTile(static_cast<std::uint8_t>(index));
    // Opened from the keyboard, the menu starts on its first item, which a
    // screen reader then says; opened by the mouse, nothing is highlighted.
    if (byKey) {
        // Deferred because exec blocks; the queued call runs inside its event loop once the menu
        // is shown.
        QTimer::singleShot(0, mnuTilesetPopup, [menu = mnuTilesetPopup] {
            if (menu->isVisible() && !menu->activeAction() && !menu->actions().isEmpty())
                menu->setActiveAction(menu->actions().constFirst());
        });
    }
    // The position is in the drawing area's coordinates, so the area's origin is added before
    // mapping to the screen.
    const QPoint local = position + picTileset->drawingAreaOrigin();
    mnuTilesetPopup->exec(picTileset->mapToGlobal(local));
}

} // namespace quorvex
