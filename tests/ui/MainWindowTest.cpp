/*
 * Drives the main editor window through a test fixture and checks what the user sees and can do:
 * the blank start state, the pixels and outlines of the tile and tileset views, the layout of
 * menus, toolbar and status bar, which commands are enabled, and how mouse presses and keys on the
 * tileset view select tiles or open the context menu. The fixture's accessors (tileset(),
 * document(), editing(), action(), control(), picTile(), picTileset()) read and change the state
 * the window shows. Tests often edit the record directly and then call drawTileset or editTile to
 * bring the views in line before reading pixels. The StartUp and Splash tests run without the
 * fixture and build the splash and main window themselves; the StartUp tests delete the window
 * they get back.
 */
#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"
#include "startup/FrmSplash.h"
#include "startup/Startup.h"

#include <QCheckBox>
#include <QDate>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using MainWindow = MainWindowFixture;

// At start one tile exists and is current, both start markers sit at tile 0, and no right-click
// target is kept; every byte in the record's pixel store is zero, not just tile 0's.
TEST_F(MainWindow, StartsWithUntitledCaptionAndBlankOneTileTileset)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("[Untitled] - Quorvex: Tileset Editor"));
    EXPECT_EQ(tileset().tileCount, 1);
    EXPECT_EQ(currentTile(), 0);
    EXPECT_EQ(tileset().solidStart, 0);
    EXPECT_EQ(tileset().hurtyStart, 0);
    EXPECT_EQ(tileset().fileName, QStringLiteral("Untitled"));
    EXPECT_FALSE(editing().saveAsFromSave());
    EXPECT_FALSE(editing().popupTile().has_value());
    for (std::uint8_t value : tileset().tiles)
        ASSERT_EQ(value, 0);
}

TEST_F(MainWindow, ViewsShowBlankTileAndGreyCellsAfterStart)
{
    // The edit view is 128 by 128 for one tile, which the drawing test below shows is eight by
    // eight pixels, each drawn as a 16-pixel square.
    const QImage edit = picTile()->image();
    ASSERT_EQ(edit.size(), QSize(128, 128));
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(edit.pixelColor(x, y), kWhite) << x << "," << y;

    // The sheet is 32 cells of 16 pixels across and 8 down, 256 cells in all; with one tile in use
    // only cell 0, at x and y below 16, is white and every other cell is grey.
    const QImage sheet = picTileset()->image();
    ASSERT_EQ(sheet.size(), QSize(512, 128));
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(sheet.pixelColor(x, y), (x < 16 && y < 16) ? kWhite : kGrey) << x << "," << y;
}

TEST_F(MainWindow, OutlinesStartOnCellZeroWithOnlyTheCursorShown)
{
    TileView *view = picTileset();
    // The sheet view keeps three outline slots; later tests read slot 2 as the cursor and slot 0
    // as the solid marker.
    ASSERT_EQ(view->outlineCount(), 3);
    // Only the cursor is shown at start, yet all three outlines are already placed at cell 0.
    for (OutlineId id : {OutlineId::Cursor, OutlineId::Solid, OutlineId::Hurty})
        EXPECT_EQ(window->outlineVisible(id), id == OutlineId::Cursor);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view->outlinePosition(i), QPoint(0, 0));

    // The cursor is a 2-pixel orange border inside the cell, over the tile.
    const QImage seen = view->composedImage();
    const QColor orange(255, 128, 0);
    // Points on the two outer pixel rings, corners and mid-edges alike, are orange; from the third
    // ring in, the white tile shows through.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(15, 15), QPoint(14, 8), QPoint(8, 1)})
        EXPECT_EQ(seen.pixelColor(p), orange) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(2, 2), QPoint(13, 13), QPoint(8, 8)})
        EXPECT_EQ(seen.pixelColor(p), kWhite) << p.x() << "," << p.y();
    // Pixel 16,0 is the first of cell 1, so the border stays inside its own cell.
    EXPECT_EQ(seen.pixelColor(16, 0), kGrey);
}

TEST_F(MainWindow, ShownOutlinesUseTheirColoursAndCursorLiesOnTop)
{
    window->setOutlineVisible(OutlineId::Solid, true);
    window->setOutlineVisible(OutlineId::Hurty, true);
    // Cells run across first, 32 to a row: tile 33 is row 1, column 1, so its outline starts at
    // 16,16, and tile 255 is the last cell, whose far corner is 511,127.
    window->placeOutline(OutlineId::Solid, 33);
    window->placeOutline(OutlineId::Hurty, 255);
    const QImage seen = picTileset()->composedImage();
    // Solid is yellow and hurty a darker yellow; 18,18 is the third ring in and stays grey, so
    // these borders are also 2 pixels wide.
    EXPECT_EQ(seen.pixelColor(16, 16), QColor(255, 255, 0));
    EXPECT_EQ(seen.pixelColor(17, 30), QColor(255, 255, 0));
    EXPECT_EQ(seen.pixelColor(18, 18), kGrey);
    EXPECT_EQ(seen.pixelColor(511, 127), QColor(192, 192, 0));
    EXPECT_EQ(picTileset()->outlinePosition(0), QPoint(16, 16));

    // With solid and cursor both on cell 0 the corner is orange, so the cursor is drawn after the
    // other outlines.
    window->placeOutline(OutlineId::Solid, 0);
    EXPECT_EQ(picTileset()->composedImage().pixelColor(0, 0), QColor(255, 128, 0));
}

// One expected menu item: its object name, caption with mnemonic, shortcut (empty when none),
// whether it starts enabled and whether it can be checked.
struct MenuRow
{
    const char *name;
    const char *caption;
    QKeySequence shortcut;
    bool enabled;
    bool checkable;
};

TEST_F(MainWindow, MenuItemsHaveTheirCaptionsShortcutsAndStartStates)
{
    // Cut, Paste and Delete are the only items here that start disabled, and the two View items
    // the only checkable ones; none starts checked.
    const MenuRow rows[] = {
        {"mnuFileNew", "&New", QKeySequence(QStringLiteral("Ctrl+N")), true, false},
        {"mnuFileOpen", "&Open...", QKeySequence(QStringLiteral("Ctrl+O")), true, false},
        {"mnuFileSave", "&Save", QKeySequence(QStringLiteral("Ctrl+S")), true, false},
        {"mnuFileSaveAs", "Save &As...", QKeySequence(), true, false},
        {"mnuFileExit", "E&xit", QKeySequence(), true, false},
        {"mnuEditCut", "Cu&t", QKeySequence(QStringLiteral("Ctrl+X")), false, false},
        {"mnuEditCopy", "&Copy", QKeySequence(QStringLiteral("Ctrl+C")), true, false},
        {"mnuEditPaste", "&Paste", QKeySequence(QStringLiteral("Ctrl+V")), false, false},
        {"mnuViewSolid", "Start of &Solid Tiles", QKeySequence(), true, true},
        {"mnuViewHurty", "Start of &Hurty Tiles", QKeySequence(), true, true},
        {"mnuTilesetAdd", "&Add a Tile", QKeySequence(QStringLiteral("F1")), true, false},
        {"mnuTilesetInsert", "&Insert a Tile", QKeySequence(QStringLiteral("F2")), true, false},
        {"mnuTilesetDelete", "&Delete Current Tile", QKeySequence(QStringLiteral("Del")), false,
         false},
        {"mnuHelpAbout", "&About ", QKeySequence(QStringLiteral("F12")), true, false},
        {"mnuTilesetPopupSolid", "Set as Start of Solid Tiles", QKeySequence(), true, false},
        {"mnuTilesetPopupHurty", "Set as Start of Hurty Tiles", QKeySequence(), true, false},
    };
    // SCOPED_TRACE names the row in any failure; a missing action ends the test at once, since the
    // later checks would dereference null.
    for (const MenuRow &row : rows) {
        SCOPED_TRACE(row.name);
        QAction *item = action(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(item->shortcut(), row.shortcut);
        EXPECT_EQ(item->isEnabled(), row.enabled);
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(item->isCheckable(), row.checkable);
    }
}

// The menu bar as the user reads it: menus in order, items and separators in order.
TEST_F(MainWindow, MenuBarHoldsTheMenusInOrderAndThePopupIsNotInIt)
{
    // Each menu becomes one string of its title and items, separators as "-", so order, captions
    // and separators are compared in a single check.
    QStringList seen;
    for (QAction *menuAction : window->menuBar()->actions()) {
        QStringList items;
        // menu() is used without a null check, so every menu bar entry is expected to carry a
        // submenu.
        for (QAction *item : menuAction->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        seen << menuAction->text() + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
    }
    // Import, Export, Undo and Redo appear here but not in the earlier row table, so their
    // shortcuts and start states are not checked.
    EXPECT_EQ(seen, QStringList({
                        "&File: &New | &Open... | - | &Save | Save &As... | &Import... | "
                        "&Export... | - | E&xit",
                        "&Edit: &Undo | &Redo | - | Cu&t | &Copy | &Paste",
                        "&View: Start of &Solid Tiles | Start of &Hurty Tiles",
                        "&Tileset: &Add a Tile | &Insert a Tile | &Delete Current Tile | - | "
                        "Set as Start of Solid Tiles | Set as Start of Hurty Tiles",
                        "&Help: &About ",
                    }));
    // The context menu is a separate QMenu found by name; it is absent from the menu bar's list
    // above and starts hidden.
    auto *popup = control<QMenu>("mnuTilesetPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), QStringLiteral("Tileset PopUp"));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MainWindow, ToolbarHasElevenEntriesWithKeysToolTipsPicturesAndStartStates)
{
    auto *toolbar = control<QToolBar>("tbToolBar");
    ASSERT_NE(toolbar, nullptr);
    // The toolbar spans the full 531-pixel width of the inner area that the layout test checks.
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 531, 28));
    QStringList seen;
    // Each entry becomes "data/tool tip", with " (off)" when disabled, so one list comparison
    // checks order, keys, tips and enabled states; every non-separator must also have a picture,
    // show no text unless the style is icon-only, and occupy a 23 by 22 button.
    for (QAction *entry : toolbar->actions()) {
        if (entry->isSeparator()) {
            seen << QStringLiteral("-");
            continue;
        }
        seen << entry->data().toString() + QLatin1Char('/') + entry->toolTip() +
                    (entry->isEnabled() ? QString() : QStringLiteral(" (off)"));
        EXPECT_FALSE(entry->icon().isNull());
        EXPECT_TRUE(entry->text().isEmpty() ||
                    toolbar->toolButtonStyle() == Qt::ToolButtonIconOnly);
        EXPECT_EQ(toolbar->widgetForAction(entry)->size(), QSize(23, 22));
    }
    // Eleven entries: eight buttons in three groups split by two separators; the disabled buttons
    // match the menu items that start disabled.
    EXPECT_EQ(seen, QStringList({"New/New", "Open/Open", "Save/Save", "-", "Cut/Cut (off)",
                                 "Copy/Copy", "Paste/Paste (off)", "-", "Add/Add a Tile",
                                 "Insert/Insert a Tile", "Delete/Delete Current Tile (off)"}));
}

// The tool bar's pictures belong to the menu items' own actions; a menu must
// still look as one whose items have no picture at all, with no room kept
// for one, also in a font smaller than a picture.
TEST_F(MainWindow, MenusShowNoPicturesAndKeepNoRoomForThem)
{
    // Each menu is checked twice, in the menu bar's own font and in a 9-pixel copy of it.
    QFont small = window->menuBar()->font();
    small.setPixelSize(9);
    const QFont fonts[] = {window->menuBar()->font(), small};
    for (const QFont &font : fonts)
        for (QAction *menuAction : window->menuBar()->actions()) {
            QMenu *menu = menuAction->menu();
            menu->setFont(font);
            SCOPED_TRACE(menu->objectName().toStdString() + " " + font.toString().toStdString());
            // A fresh menu built from the same texts, shortcuts, checkable and enabled flags but
            // no icons is the reference; size hint, rendered pixels and each item's rectangle must
            // all equal it.
            QMenu plain;
            plain.setFont(menu->font());
            for (QAction *item : menu->actions()) {
                if (item->isSeparator()) {
                    plain.addSeparator();
                    continue;
                }
                QAction *copy = plain.addAction(item->text());
                copy->setShortcut(item->shortcut());
                copy->setCheckable(item->isCheckable());
                copy->setEnabled(item->isEnabled());
            }
            EXPECT_EQ(menu->sizeHint(), plain.sizeHint());
            menu->resize(menu->sizeHint());
            plain.resize(plain.sizeHint());
            // Images are compared whole, so any shift from a reserved icon column or a drawn
            // picture fails.
            EXPECT_TRUE(menu->grab().toImage() == plain.grab().toImage());
            for (qsizetype i = 0; i < menu->actions().size(); ++i) {
                EXPECT_EQ(menu->actionGeometry(menu->actions().at(i)),
                          plain.actionGeometry(plain.actions().at(i)))
                    << i;
                // An item that carries a picture for the toolbar must have it hidden in menus.
                if (!menu->actions().at(i)->icon().isNull()) {
                    EXPECT_FALSE(menu->actions().at(i)->isIconVisibleInMenu()) << i;
                }
            }
        }
}

TEST_F(MainWindow, ControlsSitAtTheirPlacesInAFixedInnerArea)
{
    QWidget *inner = window->centralWidget();
    EXPECT_EQ(inner->size(), QSize(531, 349));
    // Equal minimum and maximum sizes make the window fixed-size; with no minimize or maximize
    // button only close is offered.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowIcon().isNull());

    // Geometry is relative to the inner area; a null caption marks a control that is not a button,
    // an empty one a button that must show a picture instead of text.
    const struct
    {
        const char *name;
        QRect geometry;
        const char *caption;
    } rows[] = {
        {"picTile", {8, 40, 132, 132}, nullptr},
        {"picTileset", {8, 192, 516, 132}, nullptr},
        {"cmdClear", {152, 48, 57, 41}, "Clear"},
        {"cmdInvert", {152, 128, 57, 41}, "Invert"},
        {"cmdUp", {330, 48, 22, 22}, ""},
        {"cmdTurnLeft", {288, 56, 25, 25}, ""},
        {"cmdTurnRight", {368, 56, 25, 25}, ""},
        {"cmdLeft", {272, 98, 22, 22}, ""},
        {"chkRotate", {312, 96, 57, 25}, "Rotate"},
        {"cmdRight", {384, 98, 22, 22}, ""},
        {"cmdDown", {330, 144, 22, 22}, ""},
        {"cmdVertical", {464, 48, 57, 41}, "Flip Vertical"},
        {"cmdHorizontal", {464, 128, 57, 41}, "Flip Horizontal"},
        {"sbStatusBar", {0, 331, 531, 18}, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), row.geometry);
        EXPECT_TRUE(widget->isVisible());
        // Only buttons have their caption compared, after simplified() folds line breaks and
        // repeated spaces, so a two-word caption may wrap over two lines.
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->text().simplified(), QString::fromUtf8(row.caption));
            if (QString::fromUtf8(row.caption).isEmpty()) {
                EXPECT_FALSE(button->icon().isNull());
            }
        }
    }
    // The rotate check box starts checked.
    EXPECT_TRUE(control<QCheckBox>("chkRotate")->isChecked());
    // Each view has a 2-pixel frame, 132 = 128 + 2 × 2, so its drawing area starts at 2,2 and is
    // exactly the image size.
    EXPECT_EQ(picTile()->contentsRect(), QRect(2, 2, 128, 128));
    EXPECT_EQ(picTileset()->contentsRect(), QRect(2, 2, 512, 128));
}

TEST_F(MainWindow, StatusBarShowsStatusDateAndTime)
{
    EXPECT_EQ(control<QLabel>("sbStatusText")->text(), QStringLiteral("Status"));
    // 335 + 96 + 96 = 527 pixels of the 531-pixel status bar go to the three panels.
    EXPECT_EQ(control<QLabel>("sbStatusText")->width(), 335);
    EXPECT_EQ(control<QLabel>("sbStatusDate")->width(), 96);
    EXPECT_EQ(control<QLabel>("sbStatusTime")->width(), 96);
    // The expected date is formatted here the same way, in the system locale's short form, so the
    // check holds in any locale.
    EXPECT_EQ(control<QLabel>("sbStatusDate")->text(),
              QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The time's format is not checked, only that some text is shown.
    EXPECT_FALSE(control<QLabel>("sbStatusTime")->text().isEmpty());
}

// Each availability procedure sets its menu items and toolbar buttons together.
TEST_F(MainWindow, AvailabilityProceduresSetMenuItemsAndToolbarButtonsTogether)
{
    // Each string is two groups of four flags in the order Delete, Cut, Add, Insert; the two
    // groups must agree after every call, and start as Delete and Cut off, Add and Insert on.
    auto states = [this] { return enabledStates({"Delete", "Cut", "Add", "Insert"}); };
    EXPECT_EQ(states(), QStringLiteral("0011 0011"));
    // moreThan1Tile turns Delete and Cut on; calling it twice changes nothing.
    window->moreThan1Tile();
    EXPECT_EQ(states(), QStringLiteral("1111 1111"));
    window->moreThan1Tile();
    EXPECT_EQ(states(), QStringLiteral("1111 1111"));
    // fullTileset turns Add and Insert off and leaves Delete and Cut as they were.
    window->fullTileset();
    EXPECT_EQ(states(), QStringLiteral("1100 1100"));
    // only1Tile turns Delete and Cut off, so after a full set every flag is off.
    window->only1Tile();
    EXPECT_EQ(states(), QStringLiteral("0000 0000"));
    // lessThan255Tiles turns Add and Insert back on, again harmlessly when repeated.
    window->lessThan255Tiles();
    window->lessThan255Tiles();
    EXPECT_EQ(states(), QStringLiteral("0011 0011"));
    // Each call touches only its own pair, so of only1Tile and moreThan1Tile the later one wins.
    window->only1Tile();
    window->moreThan1Tile();
    EXPECT_EQ(states(), QStringLiteral("1111 1111"));
    // Paste and Copy are no business of these four.
    EXPECT_FALSE(action("mnuEditPaste")->isEnabled());
    EXPECT_TRUE(action("mnuEditCopy")->isEnabled());
}

TEST_F(MainWindow, DrawingShowsEveryNonZeroPixelByteBlack)
{
    tileset().tileCount = 3;
    // The second index picks the row and the third the column: row 1, column 3 of tile 2 shows as
    // a 2-pixel square at x 38–39 (32 + 6), y 2–3 on the sheet, and as a 16-pixel square at x
    // 48–63, y 16–31 in the edit view.
    tileset().pixel(2, 1, 3) = 1;
    tileset().pixel(2, 7, 7) = 2; // not a value a command writes, but shown as on
    // The record was changed directly, so both views are redrawn before pixels are read:
    // drawTileset from tile 0, and editTile for tile 2.
    window->drawTileset(0);
    window->editTile(2);
    const int left = 32; // cell 2
    EXPECT_EQ(sheetPixel(left + 6, 2), kBlack);
    EXPECT_EQ(sheetPixel(left + 7, 3), kBlack);
    EXPECT_EQ(sheetPixel(left + 8, 2), kWhite);
    EXPECT_EQ(sheetPixel(left + 14, 14), kBlack);
    EXPECT_EQ(sheetPixel(left + 15, 15), kBlack);
    EXPECT_EQ(sheetPixel(left + 13, 13), kWhite);
    EXPECT_EQ(editPixel(48, 16), kBlack);
    EXPECT_EQ(editPixel(63, 31), kBlack);
    EXPECT_EQ(editPixel(64, 16), kWhite);
    EXPECT_EQ(editPixel(112, 112), kBlack);
    EXPECT_EQ(editPixel(127, 127), kBlack);
    EXPECT_EQ(editPixel(111, 111), kWhite);
}

TEST_F(MainWindow, DrawTilesetLeavesTheCellsBeforeItsStartAsTheyWere)
{
    tileset().tileCount = 150;
    for (int i = 0; i < 150; ++i)
        tileset().pixel(i, 0, 0) = 1;
    // Tile i has pixel 0,0 on, so each in-use cell's top-left pixel is black.
    window->drawTileset(0);
    // Paint over two cells behind the record's back, then redraw from 200.
    picTileset()->fillRect(cellLeft(199), cellTop(199), cellLeft(199) + 15, cellTop(199) + 15,
                           Qt::red);
    picTileset()->fillRect(cellLeft(200), cellTop(200), cellLeft(200) + 15, cellTop(200) + 15,
                           Qt::red);
    // Cells 200 to 255 lie past the 150 in use and must come back grey, while cell 199, at column
    // 7, row 6 (x 112, y 96), keeps the red painted over it.
    window->drawTileset(200);
    EXPECT_EQ(sheetPixel(cellLeft(199) + 5, cellTop(199) + 5), QColor(Qt::red));
    for (int i = 200; i < 256; ++i)
        ASSERT_EQ(sheetPixel(cellLeft(i) + 5, cellTop(i) + 5), kGrey) << i;
    // Cells 149 and 150, drawn by the first pass, show where in-use cells end.
    EXPECT_EQ(sheetPixel(cellLeft(149), cellTop(149)), kBlack);
    EXPECT_EQ(sheetPixel(cellLeft(150), cellTop(150)), kGrey);
}

// One mouse move over the sheet: a label for the trace, the point in view coordinates, and the
// buttons reported as held.
struct SheetMouseCase
{
    const char *what;
    QPointF position;
    Qt::MouseButtons held;
    int expectedTile; // -1: nothing changes
};

// Tiles 0..39 in use, tile 5 current; each case is a move with the buttons
// held (a press behaves the same, see the press test below).
TEST_F(MainWindow, TilesetViewMouseSelectsOnlyCellsInUseWithTheLeftButtonAlone)
{
    // The cases show coordinates rounded with ties to even (15.5 and 16.5 both to 16, 14.5 to 14)
    // and then divided by 16 toward zero, so -1 to -15 still fall in column or row 0 while -16 is
    // off the sheet; 50,20 is column 3, row 1, tile 32 + 3 = 35.
    const SheetMouseCase cases[] = {
        {"column 3, row 1", {50, 20}, Qt::LeftButton, 35},
        {"-15 counts as column 0", {-15, 20}, Qt::LeftButton, 32},
        {"-15 counts as row 0", {20, -15}, Qt::LeftButton, 1},
        {"-16 is off the sheet", {-16, 20}, Qt::LeftButton, -1},
        {"-15.5 rounds to -16", {-15.5, 5}, Qt::LeftButton, -1},
        {"15.5 rounds to 16", {15.5, 0}, Qt::LeftButton, 1},
        {"16.5 rounds to 16", {16.5, 0}, Qt::LeftButton, 1},
        {"14.5 rounds to 14", {14.5, 0}, Qt::LeftButton, 0},
        {"511.5 rounds to 512", {511.5, 0}, Qt::LeftButton, -1},
        {"511.4 is the last column", {511.4, 0}, Qt::LeftButton, 31},
        {"x 512 is off the sheet", {512, 0}, Qt::LeftButton, -1},
        {"y 128 is off the sheet", {0, 128}, Qt::LeftButton, -1},
        {"grey cell", {16 * 9, 16}, Qt::LeftButton, -1},
        {"middle button", {16, 0}, Qt::MiddleButton, -1},
        {"left and right held", {16, 0}, Qt::LeftButton | Qt::RightButton, -1},
        {"no button", {16, 0}, Qt::NoButton, -1},
    };
    // Tile i gets one pixel on at row i % 8, column i / 8, so each tile looks different and the
    // edit view shows which tile was loaded.
    tileset().tileCount = 40;
    for (int i = 0; i < 40; ++i)
        tileset().pixel(i, i % 8, i / 8) = 1;
    window->drawTileset(0);
    for (const SheetMouseCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same state, with tile 5 current, the cursor on it and tile 5
        // loaded in the edit view, so an ignored move leaves all three at 5.
        document().setCurrentTile(5);
        window->placeOutline(OutlineId::Cursor, 5);
        window->editTile(5);
        move(picTileset(), c.position, c.held);
        const int expected = c.expectedTile < 0 ? 5 : c.expectedTile;
        EXPECT_EQ(currentTile(), expected);
        EXPECT_EQ(picTileset()->outlinePosition(2), QPoint(cellLeft(expected), cellTop(expected)));
        // The edit view shows the selected tile: its one on pixel is black.
        const int row = expected % 8, column = expected / 8;
        // For tile 35 that pixel is row 3, column 4, drawn around 72,56 in the edit view.
        EXPECT_EQ(editPixel(16 * column + 8, 16 * row + 8), kBlack);
        // A left-button selection never sets the context-menu target.
        EXPECT_FALSE(editing().popupTile().has_value());
    }
}

TEST_F(MainWindow, LeftPressSelectsAndDragSelectsEachCellCrossed)
{
    tileset().tileCount = 36;
    window->drawTileset(0);
    // Holding Shift with the press does not stop the selection; 50,20 is tile 35, whose cell
    // starts at 48,16.
    press(picTileset(), {50, 20}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(currentTile(), 35);
    EXPECT_EQ(picTileset()->outlinePosition(2), QPoint(48, 16));

    QList<int> visited;
    // Moving left along row 0 from x 50 in steps of 16 crosses x 50, 34, 18 and 2, columns 3 down
    // to 0, and each step selects its cell.
    for (int x = 50; x >= 0; x -= 16) {
        move(picTileset(), {double(x), 4}, Qt::LeftButton);
        visited << currentTile();
    }
    EXPECT_EQ(visited, QList<int>({3, 2, 1, 0}));
    // Selecting redraws nothing in the sheet.
    EXPECT_EQ(sheetPixel(cellLeft(36) + 4, cellTop(36) + 4), kGrey);
}

// Runs `check` on the context menu once it is open, then closes it.
void whenPopupOpens(const std::function<void(QMenu *)> &check)
{
    // The zero-delay timer runs on the next pass of whatever event loop is running, which may be
    // the one an open menu runs or a later processEvents; check gets null when no popup is active
    // at that moment.
    QTimer::singleShot(0, [check] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        check(menu);
        // Closing the menu lets the test go on with it dismissed.
        if (menu)
            menu->close();
    });
}

TEST_F(MainWindow, RightPressOnATileInUseOpensTheContextMenuAndKeepsPopupTile)
{
    tileset().tileCount = 40;
    window->drawTileset(0);
    bool opened = false;
    whenPopupOpens([&](QMenu *menu) {
        opened = menu != nullptr;
        if (menu) {
            EXPECT_EQ(menu->objectName(), QStringLiteral("mnuTilesetPopup"));
            QStringList items;
            for (QAction *item : menu->actions())
                items << item->text();
            EXPECT_EQ(items,
                      QStringList({"Set as Start of Solid Tiles", "Set as Start of Hurty Tiles"}));
        }
    });
    // 115,19 is column 7, row 1, tile 32 + 7 = 39, the last of the 40 in use.
    press(picTileset(), {16 * 7 + 3, 16 + 3}, Qt::RightButton);
    EXPECT_TRUE(opened);
    // The target tile stays recorded after the menu is dismissed.
    ASSERT_TRUE(editing().popupTile().has_value());
    EXPECT_EQ(*editing().popupTile(), 39);
    // Dismissing the menu changes nothing else.
    EXPECT_EQ(currentTile(), 0);
    EXPECT_EQ(tileset().solidStart, 0);
    EXPECT_EQ(tileset().hurtyStart, 0);
}

TEST_F(MainWindow, RightPressOnAGreyCellOpensNoMenu)
{
    bool opened = false;
    whenPopupOpens([&](QMenu *menu) { opened = menu != nullptr; });
    // 48,0 is tile 3, past the single tile in use, so it is a grey cell.
    press(picTileset(), {16 * 3, 0}, Qt::RightButton);
    // Lets the pending timer fire even though no menu opened, so the check has run before opened
    // is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(editing().popupTile().has_value());
}

TEST_F(MainWindow, DisabledToolbarButtonAndShortcutsDoNothing)
{
    QToolButton *paste = qobject_cast<QToolButton *>(
        control<QToolBar>("tbToolBar")->widgetForAction(toolbarButton(QStringLiteral("Paste"))));
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    {
        // A clipboard that holds a tile while Paste is off, which the
        // window never shows: the announcement would turn Paste on.
        const QSignalBlocker quiet(&editing());
        // A tile filled with 1 has every pixel on, so a paste that went through would turn pixel
        // 0,0 of tile 0 on.
        TilePixels pixels;
        pixels.fill(1);
        editing().setClipboardTile(pixels);
    }
    // The click, the Paste and Cut shortcuts and Delete all reach disabled commands; the tile
    // stays blank, the count stays 1 and no prompt is shown.
    QTest::mouseClick(paste, Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
    EXPECT_EQ(tileset().tileCount, 1);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(StartUp, ShowsTheMainWindowAndUnloadsTheSplash)
{
    // startUp returns the main window already shown.
    FrmMain *main = startUp();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("[Untitled] - Quorvex: Tileset Editor"));
    // What bench/startup.sh tells the main window from the splash by.
    EXPECT_EQ(main->windowRole(), kMainWindowRole);
    // No splash widget may remain among the top-level windows.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<FrmSplash *>(widget), nullptr);
    main->hide();
    delete main;
}

// What the user sees: the splash drawn, the main window built while hidden,
// the splash gone, and only then the main window.
TEST(StartUp, DrawsTheSplashThenLoadsTheMainWindowHiddenAndShowsItOnceTheSplashIsGone)
{
    // Records each kind of step once, at its first occurrence, so repeated paints or title changes
    // do not disturb the order compared below.
    struct Recorder : QObject
    {
        QStringList steps;
        void note(const QString &step)
        {
            if (!steps.contains(step))
                steps << step;
        }
        bool eventFilter(QObject *object, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(object);
            if (!widget)
                return false;
            // A paint of any widget inside the splash counts as the splash being drawn; only a
            // hide of the splash window itself counts as it going.
            if (event->type() == QEvent::Paint && qobject_cast<FrmSplash *>(widget->window()))
                note(QStringLiteral("splash drawn"));
            else if (event->type() == QEvent::Hide && qobject_cast<FrmSplash *>(widget))
                note(QStringLiteral("splash gone"));
            else if (auto *main = qobject_cast<FrmMain *>(widget)) {
                // A title change while the main window is still hidden marks it being built; its
                // show event is the last step.
                if (event->type() == QEvent::WindowTitleChange && !main->isVisible())
                    note(QStringLiteral("main loading"));
                else if (event->type() == QEvent::Show)
                    note(QStringLiteral("main shown"));
            }
            // Returning false lets every event reach its widget as usual; the filter only watches.
            return false;
        }
    } recorder;
    // Installed on the application, the filter sees events for every widget, including those
    // created during startUp; it is removed before the check and before the local recorder goes
    // out of scope.
    qApp->installEventFilter(&recorder);
    FrmMain *main = startUp();
    qApp->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.steps,
              QStringList({"splash drawn", "main loading", "splash gone", "main shown"}));
    main->hide();
    delete main;
}

TEST(Splash, ShowsTitlePlatformAndVersion)
{
    FrmSplash splash;
    // The splash is a fixed 610 by 309 window without a frame.
    EXPECT_EQ(splash.size(), QSize(610, 309));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A missing label yields "<missing>", so the comparison fails with a readable value instead of
    // dereferencing null.
    auto text = [&](const char *name) {
        auto *label = splash.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("lblProductName"), QStringLiteral("Quorvex: Tileset Editor"));
    EXPECT_EQ(text("lblPlatform"), QStringLiteral("for Windows"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.0"));
    auto *logo = splash.findChild<QLabel *>(QStringLiteral("picLogo"));
    ASSERT_NE(logo, nullptr);
    // The logo's place is checked along with its picture, which must be loaded.
    EXPECT_EQ(logo->geometry(), QRect(48, 120, 200, 136));
    EXPECT_FALSE(logo->pixmap().isNull());
}

// The splash's titles are in bold MS Sans Serif, and in whatever face the
// font database would draw that in where the family is not installed: the
// stand-in the splash names must be that very face, at the same size.
TEST(Splash, DrawsItsTitlesInTheFaceMsSansSerifResolvesTo)
{
    FrmSplash splash;
    for (const char *name : {"lblProductName", "lblPlatform", "lblVersion"}) {
        SCOPED_TRACE(name);
        auto *label = splash.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        // The expected face is whatever the font system picks for the requested family with a
        // sans-serif hint, bold, at the label's own point size; QFontInfo reports what each font
        // really resolves to.
        QFont classic(QStringLiteral("MS Sans Serif"));
        classic.setStyleHint(QFont::SansSerif);
        classic.setPointSizeF(label->font().pointSizeF());
        classic.setBold(true);
        const QFontInfo expected(classic);
        const QFontInfo drawn(label->font());
        // Family, style, pixel size and weight must all match, so the right family at a different
        // size or weight still fails.
        EXPECT_EQ(drawn.family(), expected.family());
        EXPECT_EQ(drawn.styleName(), expected.styleName());
        EXPECT_EQ(drawn.pixelSize(), expected.pixelSize());
        EXPECT_EQ(drawn.bold(), expected.bold());
    }
}

} // namespace

namespace {

// Shortcuts reach their menu items when the window has the focus. The
// handlers are cut off here: only the delivery of the keys is under test.
TEST_F(MainWindowFixture, ShortcutsTriggerTheirEnabledMenuItems)
{
    const struct
    {
        const char *name;
        QKeyCombination key;
    } rows[] = {
        {"mnuFileNew", Qt::CTRL | Qt::Key_N},
        {"mnuFileOpen", Qt::CTRL | Qt::Key_O},
        {"mnuFileSave", Qt::CTRL | Qt::Key_S},
        {"mnuEditCopy", Qt::CTRL | Qt::Key_C},
        {"mnuTilesetAdd", QKeyCombination(Qt::Key_F1)},
        {"mnuTilesetInsert", QKeyCombination(Qt::Key_F2)},
        {"mnuHelpAbout", QKeyCombination(Qt::Key_F12)},
        {"mnuEditCut", Qt::CTRL | Qt::Key_X},
        {"mnuEditPaste", Qt::CTRL | Qt::Key_V},
        {"mnuTilesetDelete", QKeyCombination(Qt::Key_Delete)},
    };
    // Every connection from each action's triggered signal to the window is removed, so a key runs
    // no command handler and only the count below reacts.
    for (QAction *item : window->findChildren<QAction *>())
        QObject::disconnect(item, &QAction::triggered, window.get(), nullptr);
    // Cut, Delete and Paste start disabled; these two calls turn them on so that their shortcuts
    // can fire.
    window->moreThan1Tile();
    window->enablePaste();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        int triggered = 0;
        // The connection ends with this row, before the count it adds to.
        const QObject rowScope;
        // With rowScope as context the lambda is disconnected when rowScope is destroyed at the
        // end of the iteration, so it never touches a later row's counter.
        QObject::connect(action(row.name), &QAction::triggered, &rowScope, [&] { ++triggered; });
        // Keys go to the window, which must have the focus for the shortcuts to reach their
        // actions.
        QTest::keyClick(window.get(), row.key.key(), row.key.keyboardModifiers());
        // Exactly one trigger per key: none means the shortcut was not delivered, two that it was
        // handled twice.
        EXPECT_EQ(triggered, 1);
    }
}

} // namespace
