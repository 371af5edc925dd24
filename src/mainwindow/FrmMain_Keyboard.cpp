// The window without a mouse: the focus order, the keys over the two views,
// the start commands in the Tileset menu, and what screen readers are told.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "editing/PaintStrokeStep.h"
#include "tileset/SetStartStep.h"
#include "views/AccessibleTileView.h"
#include "views/Announcer.h"
#include "views/TileView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace quorvex {

void FrmMain::buildKeyboardAccess()
{
    picTile->setAccessibleName(editViewName(document_.currentTile()));
    picTileset->setAccessibleName(tr("Tile sheet"));
    tbToolBar->setAccessibleName(tr("Tool bar"));
    new Announcer(this);
    mnuTilesetPopup->setAccessibleName(tr("Tile menu"));
    picTile->setCellDescriber([this](int row, int column) { return describePixel(row, column); });
    picTileset->setCellDescriber([this](int row, int column) { return describeCell(row, column); });
    picTileset->setCellInUse(
        [this](int row, int column) { return tileset_.isTileInUse(kSheetColumns * row + column); });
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
    connect(menuKey, &QAction::triggered, this, &FrmMain::openFirstMenuByKey);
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

// Alt+F's own way in: the menu bar takes the keyboard, so Right and Left go
// from menu to menu and Escape gives the focus back, where a menu merely
// made active would hand the focus back to the window between two menus.
void FrmMain::openFirstMenuByKey()
{
    QMenuBar *bar = menuBar();
    if (bar->actions().isEmpty())
        return;
    if (!QMetaObject::invokeMethod(bar, "_q_internalShortcutActivated", Qt::DirectConnection,
                                   Q_ARG(int, 0)))
        bar->setActiveAction(bar->actions().constFirst());
}

QString FrmMain::editViewName(int tile) const
{
    return tr("Edit view, tile %1").arg(tile);
}

// Rows and columns count from 1, as screen readers give a cell's place.
QString FrmMain::describePixel(int row, int column) const
{
    const bool on = tileset_.pixel(document_.currentTile(), row, column) != 0;
    const QString name = on ? tr("Row %1, column %2, black") : tr("Row %1, column %2, white");
    return name.arg(row + 1).arg(column + 1);
}

bool FrmMain::isTileBlank(int tile) const
{
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            if (tileset_.pixel(tile, y, x) != 0)
                return false;
    return true;
}

// Tiles keep the game's numbers, from 0, as the starts are given in them.
QString FrmMain::describeCell(int row, int column) const
{
    const int index = kSheetColumns * row + column;
    if (!tileset_.isTileInUse(index))
        return tr("Empty");
    const bool blank = isTileBlank(index);
    // Indexed by what the tile is: first solid (1), first hurty (2), blank (4).
    static const char *const names[] = {
        QT_TR_NOOP("Tile %1 of %2"),
        QT_TR_NOOP("Tile %1 of %2, first solid tile"),
        QT_TR_NOOP("Tile %1 of %2, first hurty tile"),
        QT_TR_NOOP("Tile %1 of %2, first solid tile, first hurty tile"),
        QT_TR_NOOP("Tile %1 of %2, blank"),
        QT_TR_NOOP("Tile %1 of %2, first solid tile, blank"),
        QT_TR_NOOP("Tile %1 of %2, first hurty tile, blank"),
        QT_TR_NOOP("Tile %1 of %2, first solid tile, first hurty tile, blank"),
    };
    const int kind = (index == tileset_.solidStart ? 1 : 0) |
                     (index == tileset_.hurtyStart ? 2 : 0) | (blank ? 4 : 0);
    return tr(names[kind]).arg(index).arg(tileset_.tileCount);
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
        tellDone(keyboardPaintValue_ ? tr("black") : tr("white"));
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
    const bool newRow = row != picTile->keyboardRow();
    picTile->setKeyboardCell(row, column);
    if (painting) {
        if (PaintStrokeStep::paint(history_, {row, column, keyboardPaintValue_})) {
            strokePainted();
            keyboardStroke_ = true;
        }
    }
    // A screen reader reads a new row whole, from its first cell to its last;
    // the cursor's cell is said once more after it, so the user hears last
    // where the cursor is.
    if (newRow)
        tellDone(picTile->cellDescription(row, column));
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
    if (start == StartId::Solid)
        tellDone(tr("Tile %1 is the first solid tile").arg(tileset_.solidStart));
    else
        tellDone(tr("Tile %1 is the first hurty tile").arg(tileset_.hurtyStart));
}

} // namespace quorvex
