// The window without a mouse: the focus order, the keys over the two views,
// the start commands in the Tileset menu, and what screen readers are told.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "editing/PaintStrokeStep.h"
#include "tileset/SetStartStep.h"
#include "views/AccessibleTileView.h"
#include "views/Announcer.h"
#include "views/TileView.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPushButton>

#include <algorithm>

namespace quorvex {

void FrmMain::buildKeyboardAccess()
{
    picTile->setAccessibleName(QStringLiteral("Edit view, tile %1").arg(document_.currentTile()));
    picTileset->setAccessibleName(QStringLiteral("Tile sheet"));
    tbToolBar->setAccessibleName(QStringLiteral("Tool bar"));
    new Announcer(this);
    mnuTilesetPopup->setAccessibleName(QStringLiteral("Tile menu"));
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
    // Desktop users press a focused button with Return or Enter as well as
    // Space; Qt's buttons outside dialogs take Space only.
    for (QWidget *widget : order)
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->installEventFilter(this);
    // F10 opens the first menu, as elsewhere on the desktop.
    auto *menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("menuBarKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] {
        if (!menuBar()->actions().isEmpty())
            menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
    addAction(menuKey);

    connect(picTile, &TileView::keyDown, this, &FrmMain::picTileKeyDown);
    connect(picTile, &TileView::keyUp, this, &FrmMain::picTileKeyUp);
    connect(picTile, &TileView::focusLost, this, &FrmMain::endKeyboardStroke);
    connect(picTileset, &TileView::keyDown, this, &FrmMain::picTilesetKeyDown);
    connect(picTileset, &TileView::menuKey, this, &FrmMain::picTilesetMenuKey);
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *button = qobject_cast<QPushButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (button && button->isEnabled() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            button->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString FrmMain::describePixel(int row, int column) const
{
    const bool on = tileset_.pixel(document_.currentTile(), row, column) != 0;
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
    bool blank = true;
    for (int y = 0; y < kTileSize && blank; ++y)
        for (int x = 0; x < kTileSize && blank; ++x)
            blank = tileset_.pixel(index, y, x) == 0;

    if (index == tileset_.solidStart)
        text += QStringLiteral(", first solid tile");
    if (index == tileset_.hurtyStart)
        text += QStringLiteral(", first hurty tile");
    if (blank)
        text += QStringLiteral(", blank");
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
        keyboardPaintValue_ = tileset_.pixel(document_.currentTile(), row, column) == 0 ? 1 : 0;
        if (PaintStrokeStep::paint(history_, {row, column, keyboardPaintValue_}))
            strokePainted();
        endStroke();
        tellDone(keyboardPaintValue_ ? QStringLiteral("black") : QStringLiteral("white"));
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
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = kTileSize - 1;
        break;
    default:
        return;
    }
    const bool painting = (shift & Qt::ShiftModifier) != 0;
    if (!painting)
        endKeyboardStroke();
    if (row == picTile->keyboardRow() && column == picTile->keyboardColumn()) {
        announceCellAgain(picTile);
        return;
    }
    picTile->setKeyboardCell(row, column);
    if (painting) {
        if (PaintStrokeStep::paint(history_, {row, column, keyboardPaintValue_})) {
            strokePainted();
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
    const int current = document_.currentTile();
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
    else
        announceCellAgain(picTileset);
}

void FrmMain::picTilesetMenuKey()
{
    const int index = document_.currentTile();
    if (!tileset_.isTileInUse(index))
        return;
    const int half = kCellSize / 2;
    openTilesetPopup(index, QPoint(cellLeft(index) + half, cellTop(index) + half), true);
}

void FrmMain::mnuTilesetStartSolidClick()
{
    editing().setPopupTile(static_cast<std::uint8_t>(document_.currentTile()));
    SetStartStep::run(history_, StartId::Solid);
    tellStart(StartId::Solid);
}

void FrmMain::mnuTilesetStartHurtyClick()
{
    editing().setPopupTile(static_cast<std::uint8_t>(document_.currentTile()));
    SetStartStep::run(history_, StartId::Hurty);
    tellStart(StartId::Hurty);
}

void FrmMain::tellDone(const QString &message)
{
    // The focused view first tells of the cell the command moved to, so the
    // message comes after it and is not cut short by it.
    if (auto *view = qobject_cast<TileView *>(QApplication::focusWidget()))
        announceCellChanges(view);
    announceMessage(this, message);
}

void FrmMain::tellStart(StartId start)
{
    const int tile = start == StartId::Solid ? tileset_.solidStart : tileset_.hurtyStart;
    tellDone(QStringLiteral("Tile %1 is the first %2 tile")
                 .arg(tile)
                 .arg(start == StartId::Solid ? QStringLiteral("solid") : QStringLiteral("hurty")));
}

} // namespace quorvex
