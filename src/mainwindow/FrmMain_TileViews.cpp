// The two tile views: drawing tiles into them, the outlines over the tileset
// view, and the mouse over the tileset view.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "document/PointerMath.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QMenu>
#include <QTimer>

namespace quorvex {

namespace {
const QColor &pixelColour(std::uint8_t value)
{
    return value == 0 ? kPixelOff : kPixelOn;
}
} // namespace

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
    const QString name = QStringLiteral("Edit view, tile %1").arg(index);
    if (picTile->accessibleName() != name)
        picTile->setAccessibleName(name);
}

void FrmMain::drawTile(int index)
{
    const int left = cellLeft(index);
    const int top = cellTop(index);
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            const int x = left + kSheetBlock * column;
            const int y = top + kSheetBlock * row;
            picTileset->fillRect(x, y, x + kSheetBlock - 1, y + kSheetBlock - 1,
                                 pixelColour(tileset_.pixel(index, row, column)));
        }
    }
    picTileset->refresh();
}

void FrmMain::drawTileset(int from)
{
    for (int index = from; index < kTileSlots; ++index) {
        if (tileset_.isTileInUse(index)) {
            drawTile(index);
        } else {
            const int left = cellLeft(index);
            const int top = cellTop(index);
            picTileset->fillRect(left, top, left + kCellSize - 1, top + kCellSize - 1,
                                 kCellNotInUse);
        }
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
    if (buttons == 0)
        return;
    const auto column = cellCoordinate(position.x(), kCellSize);
    const auto row = cellCoordinate(position.y(), kCellSize);
    if (!column || !row || *column < 0 || *column >= kSheetColumns || *row < 0 ||
        *row >= kSheetRows)
        return;
    const int index = kSheetColumns * *row + *column;
    if (!tileset_.isTileInUse(index))
        return;
    if (buttons == Qt::LeftButton)
        selectTile(index);
    else if (buttons == Qt::RightButton)
        openTilesetPopup(index, position.toPoint());
}

void FrmMain::selectTile(int index)
{
    tileset_.currentTile = static_cast<std::int16_t>(index);
    placeOutline(OutlineId::Cursor, index);
    editTile(index);
}

void FrmMain::openTilesetPopup(int index, QPoint position, bool byKey)
{
    tileset_.popupTile = static_cast<std::uint8_t>(index);
    // Opened from the keyboard, the menu starts on its first item, which a
    // screen reader then says; opened by the mouse, nothing is highlighted.
    if (byKey) {
        QTimer::singleShot(0, mnuTilesetPopup, [menu = mnuTilesetPopup] {
            if (menu->isVisible() && !menu->activeAction() && !menu->actions().isEmpty())
                menu->setActiveAction(menu->actions().constFirst());
        });
    }
    const QPoint local = position + picTileset->drawingAreaOrigin();
    mnuTilesetPopup->exec(picTileset->mapToGlobal(local));
}

} // namespace quorvex
