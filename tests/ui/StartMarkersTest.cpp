#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"

#include <QMenu>
#include <QTimer>
#include <QToolBar>

using namespace quorvex;
using namespace quorvex::test;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kOlive(192, 192, 0);

// The outlines in the tileset view, in the order the window adds them.
constexpr int kSolidOutline = 0;
constexpr int kHurtyOutline = 1;

class StartMarkers : public MainWindowFixture
{
  protected:
    void useTiles(int count)
    {
        tileset().tileCount = static_cast<std::uint8_t>(count);
        window->moreThan1Tile();
        window->drawTileset(0);
    }

    // Right-presses on a tile and, once the context menu is open, clicks the
    // item with `caption` in it. Returns whether a menu opened.
    bool chooseFromContextMenu(int tile, const QString &caption)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            for (QAction *item : menu->actions()) {
                if (item->text() == caption) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(item).center());
                    break;
                }
            }
            if (menu->isVisible())
                menu->close();
        });
        press(picTileset(), QPointF(cellLeft(tile) + 5, cellTop(tile) + 5), Qt::RightButton);
        QCoreApplication::processEvents();
        return opened;
    }

    QPoint outlineAt(int outline) const { return picTileset()->outlinePosition(outline); }
    QColor seenAt(int tile) const
    {
        return picTileset()->composedImage().pixelColor(cellLeft(tile), cellTop(tile));
    }
};

const QString kSetSolid = QStringLiteral("Set as Start of Solid Tiles");
const QString kSetHurty = QStringLiteral("Set as Start of Hurty Tiles");

TEST_F(StartMarkers, ContextMenuSetsEachStartAndMovesItsHiddenOutline)
{
    useTiles(255);
    const struct
    {
        int tile;
        QPoint place;
    } cases[] = {{0, {0, 0}}, {31, {496, 0}}, {32, {0, 16}}, {254, {480, 112}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tile);
        ASSERT_TRUE(chooseFromContextMenu(c.tile, kSetSolid));
        EXPECT_EQ(tileset().solidStart, c.tile);
        EXPECT_EQ(outlineAt(kSolidOutline), c.place);
        const int otherTile = 254 - c.tile;
        ASSERT_TRUE(chooseFromContextMenu(otherTile, kSetHurty));
        EXPECT_EQ(tileset().hurtyStart, otherTile);
        EXPECT_EQ(tileset().solidStart, c.tile);
        EXPECT_EQ(outlineAt(kHurtyOutline), QPoint(cellLeft(otherTile), cellTop(otherTile)));
        EXPECT_FALSE(window->outlineVisible(OutlineId::Solid));
        EXPECT_FALSE(window->outlineVisible(OutlineId::Hurty));
        EXPECT_FALSE(action("mnuViewSolid")->isChecked());
        EXPECT_FALSE(action("mnuViewHurty")->isChecked());
    }
    // Nothing else moved: the current tile and its outline stay on cell 0.
    EXPECT_EQ(currentTile(), 0);
    EXPECT_EQ(outlineAt(2), QPoint(0, 0));
}

TEST_F(StartMarkers, RightPressOnAGreyCellSetsNoStart)
{
    useTiles(3);
    ASSERT_TRUE(chooseFromContextMenu(2, kSetSolid));
    EXPECT_FALSE(chooseFromContextMenu(3, kSetSolid));
    EXPECT_FALSE(chooseFromContextMenu(40, kSetHurty));
    EXPECT_EQ(tileset().solidStart, 2);
    EXPECT_EQ(tileset().hurtyStart, 0);
    EXPECT_EQ(*editing().popupTile(), 2);
}

TEST_F(StartMarkers, ViewItemsShowAndHideTheirOutlinesWithTheCheckMark)
{
    useTiles(10);
    ASSERT_TRUE(chooseFromContextMenu(3, kSetSolid));
    ASSERT_TRUE(chooseFromContextMenu(3, kSetHurty));
    QAction *solid = action("mnuViewSolid");
    QAction *hurty = action("mnuViewHurty");

    solid->trigger();
    EXPECT_TRUE(solid->isChecked());
    EXPECT_TRUE(window->outlineVisible(OutlineId::Solid));
    EXPECT_FALSE(window->outlineVisible(OutlineId::Hurty));
    EXPECT_EQ(seenAt(3), kYellow);

    // Both on one cell: the later outline lies over the earlier one.
    hurty->trigger();
    EXPECT_TRUE(hurty->isChecked());
    EXPECT_TRUE(window->outlineVisible(OutlineId::Hurty));
    EXPECT_EQ(seenAt(3), kOlive);

    hurty->trigger();
    EXPECT_FALSE(hurty->isChecked());
    EXPECT_FALSE(window->outlineVisible(OutlineId::Hurty));
    EXPECT_EQ(seenAt(3), kYellow);
    solid->trigger();
    EXPECT_FALSE(solid->isChecked());
    EXPECT_FALSE(window->outlineVisible(OutlineId::Solid));
    EXPECT_EQ(seenAt(3), QColor(255, 255, 255));
}

TEST_F(StartMarkers, AShownOutlineFollowsItsStartAndStaysOverDeletedTiles)
{
    useTiles(10);
    action("mnuViewSolid")->trigger();
    ASSERT_TRUE(chooseFromContextMenu(9, kSetSolid));
    EXPECT_EQ(seenAt(9), kYellow);
    EXPECT_EQ(seenAt(0), QColor(255, 128, 0)); // the cursor alone on cell 0

    // Cutting tiles leaves the start and its outline on what is now a grey cell.
    // (The toolbar, as the offscreen platform leaves the closed menu active
    // and so takes the shortcuts away from the window.)
    QWidget *cut = control<QToolBar>("tbToolBar")->widgetForAction(toolbarButton("Cut"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(cut, Qt::LeftButton);
    EXPECT_EQ(tileset().tileCount, 7);
    EXPECT_EQ(tileset().solidStart, 9);
    EXPECT_TRUE(window->outlineVisible(OutlineId::Solid));
    EXPECT_EQ(seenAt(9), kYellow);
    EXPECT_EQ(picTileset()->composedImage().pixelColor(cellLeft(9) + 5, cellTop(9) + 5),
              QColor(192, 192, 192));
}

} // namespace
