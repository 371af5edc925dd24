// The window without a mouse: the focus order, the keys over the two views,
// the start commands in the Tileset menu, and what screen readers are told.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "editing/PaintStrokeStep.h"
#include "tileset/SetStartStep.h"
#include "views/TileView.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace quorvex {

void FrmMain::buildKeyboardAccess()
{
    picTile->setAccessibleName(QStringLiteral("Edit view"));
    picTileset->setAccessibleName(QStringLiteral("Tile sheet"));
    // Their captions break over two lines only to fit the buttons.
    cmdVertical->setAccessibleName(QStringLiteral("Flip Vertical"));
    cmdHorizontal->setAccessibleName(QStringLiteral("Flip Horizontal"));
    picTile->setCellDescriber([this](int row, int column) { return describePixel(row, column); });
    picTileset->setCellDescriber([this](int row, int column) { return describeCell(row, column); });
    // The mark sits inside the sheet's outlines, which take a cell's two
    // outer pixels.
    picTile->setCellGrid(kEditSquareSize, kTileSize, kTileSize, 2);
    picTileset->setCellGrid(kCellSize, kSheetColumns, kSheetRows, 2);
    picTileset->setKeyboardCellSelected(true);

    picTile->setFocusPolicy(Qt::StrongFocus);
    picTileset->setFocusPolicy(Qt::StrongFocus);
    // Left to right, a column of buttons at a time; the tool bar stays out.
    const QList<QWidget *> order = {picTile,      cmdClear,      cmdInvert, cmdTurnLeft, cmdUp,
                                    cmdTurnRight, cmdLeft,       chkRotate, cmdRight,    cmdDown,
                                    cmdVertical,  cmdHorizontal, picTileset};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(picTile, &TileView::keyDown, this, &FrmMain::picTileKeyDown);
    connect(picTile, &TileView::keyUp, this, &FrmMain::picTileKeyUp);
    connect(picTile, &TileView::focusLost, this, &FrmMain::endKeyboardStroke);
    connect(picTileset, &TileView::keyDown, this, &FrmMain::picTilesetKeyDown);
    connect(picTileset, &TileView::menuKey, this, &FrmMain::picTilesetMenuKey);
}

QString FrmMain::describePixel(int row, int column) const
{
    const bool on = tileset_.pixel(tileset_.currentTile, row, column) != 0;
    return QStringLiteral("Row %1, column %2, %3")
        .arg(row)
        .arg(column)
        .arg(on ? QStringLiteral("black") : QStringLiteral("white"));
}

QString FrmMain::describeCell(int row, int column) const
{
    const int index = kSheetColumns * row + column;
    if (!tileset_.isTileInUse(index))
        return QStringLiteral("Empty");
    QString text = QStringLiteral("Tile %1 of %2").arg(index).arg(tileset_.tileCount);
    if (index == tileset_.solidStart)
        text += QStringLiteral(", first solid tile");
    if (index == tileset_.hurtyStart)
        text += QStringLiteral(", first hurty tile");
    return text;
}

// Arrows move the pixel cursor; with Shift they paint the pixel they reach,
// all of one Shift held down as one stroke. Space flips the pixel.
void FrmMain::picTileKeyDown(int key, int shift)
{
    int row = picTile->keyboardRow();
    int column = picTile->keyboardColumn();
    if (key == Qt::Key_Space) {
        endStroke();
        keyboardPaintValue_ = tileset_.pixel(tileset_.currentTile, row, column) == 0 ? 1 : 0;
        if (const auto write = PaintStrokeStep::paint(history_, {row, column, keyboardPaintValue_}))
            showPaintedPixel(*write);
        endStroke();
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, kTileSize - 1);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, kTileSize - 1);
        break;
    default:
        return;
    }
    const bool painting = (shift & Qt::ShiftModifier) != 0;
    if (!painting)
        endKeyboardStroke();
    if (row == picTile->keyboardRow() && column == picTile->keyboardColumn())
        return;
    picTile->setKeyboardCell(row, column);
    if (painting) {
        if (const auto write =
                PaintStrokeStep::paint(history_, {row, column, keyboardPaintValue_})) {
            showPaintedPixel(*write);
            keyboardStroke_ = true;
        }
    }
}

void FrmMain::picTileKeyUp(int key, int /*shift*/)
{
    if (key == Qt::Key_Shift)
        endKeyboardStroke();
}

void FrmMain::endKeyboardStroke()
{
    if (keyboardStroke_)
        endStroke();
}

// The selection moves over the tiles in use only, and stops at either end.
void FrmMain::picTilesetKeyDown(int key, int /*shift*/)
{
    const int last = tileset_.tileCount - 1;
    if (last < 0)
        return;
    const int current = tileset_.currentTile;
    int target = current;
    switch (key) {
    case Qt::Key_Left:
        target = current - 1;
        break;
    case Qt::Key_Right:
        target = current + 1;
        break;
    case Qt::Key_Up:
        target = current - kSheetColumns;
        break;
    case Qt::Key_Down:
        target = current + kSheetColumns;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        return;
    }
    target = std::clamp(target, 0, last);
    if (target != current)
        selectTile(target);
}

void FrmMain::picTilesetMenuKey()
{
    const int index = tileset_.currentTile;
    if (!tileset_.isTileInUse(index))
        return;
    const int half = kCellSize / 2;
    openTilesetPopup(index, QPoint(cellLeft(index) + half, cellTop(index) + half));
}

void FrmMain::mnuTilesetStartSolidClick()
{
    tileset_.popupTile = static_cast<std::uint8_t>(tileset_.currentTile);
    SetStartStep::run(history_, OutlineId::Solid);
}

void FrmMain::mnuTilesetStartHurtyClick()
{
    tileset_.popupTile = static_cast<std::uint8_t>(tileset_.currentTile);
    SetStartStep::run(history_, OutlineId::Hurty);
}

} // namespace quorvex
