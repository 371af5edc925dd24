/*
 * Exercises the tile list commands Add, Insert, Delete, Cut, Copy and Paste, from both shortcuts
 * and toolbar buttons. After each command it checks the tile count, current tile, enabled states
 * and both views. startWithABC puts three distinct pictures in tiles 0 to 2. cellShows, cellIsGrey
 * and editViewShows compare the views with those pictures pixel by pixel, a tile pixel being a 2
 * by 2 block in a cell and a 16 by 16 square in the edit view. Delete asks through the scripted
 * prompts, so tests queue an answer before each Delete that should go ahead.
 */
#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"

#include <QToolBar>

#include <map>
#include <string>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Rows = std::array<const char *, 8>;
// Distinct tile pictures, one string per row, with '#' for a set pixel.
const Rows kTileA{"#.......", "##......", "#.#.....", "#..#....",
                  "#...#...", "#....#..", "#.....#.", "########"};
const Rows kTileB{"########", ".......#", "......#.", ".....#..",
                  "....#...", "...#....", "..#.....", ".#......"};
const Rows kTileC{"...##...", "..#..#..", ".#....#.", "#......#",
                  "#......#", ".#....#.", "..#..#..", "...##..."};
const Rows kBlank{"........", "........", "........", "........",
                  "........", "........", "........", "........"};

class TileList : public MainWindowFixture
{
  protected:
    // Tiles A, B, C in use, tile 0 being edited, both views drawn.
    void startWithABC()
    {
        setTile(0, kTileA);
        setTile(1, kTileB);
        setTile(2, kTileC);
        tileset().tileCount = 3;
        window->moreThan1Tile();
        window->drawTileset(0);
        window->editTile(0);
    }

    // Presses the middle of the tile's cell, 8 pixels in from its corner, and requires that the
    // tile became current.
    void selectTile(int tile)
    {
        press(picTileset(), QPointF(cellLeft(tile) + 8, cellTop(tile) + 8), Qt::LeftButton);
        ASSERT_EQ(currentTile(), tile);
    }

    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(keyCode), modifiers);
    }

    void clickToolbar(const char *key)
    {
        QWidget *button =
            control<QToolBar>("tbToolBar")->widgetForAction(toolbarButton(QLatin1String(key)));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Enabled states of Cut, Copy, Paste, Add, Insert and Delete: first the
    // menu items, then the toolbar buttons.
    QString enabledStates() const
    {
        // Each digit is 1 when the command is enabled, so "010110" with one tile means only Copy,
        // Add and Insert are on.
        return MainWindowFixture::enabledStates(
            {"Cut", "Copy", "Paste", "Add", "Insert", "Delete"});
    }

    bool cellShows(int tile, const Rows &rows) const
    {
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const QColor want =
                            rows[static_cast<std::size_t>(row)][column] == '#' ? kBlack : kWhite;
                        if (sheetPixel(cellLeft(tile) + 2 * column + dx,
                                       cellTop(tile) + 2 * row + dy) != want)
                            return false;
                    }
        return true;
    }

    bool cellIsGrey(int tile) const
    {
        for (int y = 0; y < kCellSize; ++y)
            for (int x = 0; x < kCellSize; ++x)
                if (sheetPixel(cellLeft(tile) + x, cellTop(tile) + y) != kGrey)
                    return false;
        return true;
    }

    bool editViewShows(const Rows &rows) const
    {
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const QColor want =
                    rows[static_cast<std::size_t>(y / 16)][x / 16] == '#' ? kBlack : kWhite;
                if (editPixel(x, y) != want)
                    return false;
            }
        return true;
    }

    // Outline 2 marks the current tile at its cell's top-left corner, for example (16, 0) for tile
    // 1.
    QPoint cursorOutline() const { return picTileset()->outlinePosition(2); }
};

// Each command runs the same from its shortcut and from its toolbar button.
TEST_F(TileList, AddInsertAndDeleteKeepTheEnabledStatesInStepFromKeysAndToolbar)
{
    // Maps each command to its shortcut key and toolbar button name, so the same steps run both
    // ways.
    const std::map<std::string, std::pair<int, const char *>> commands{
        {"Add", {Qt::Key_F1, "Add"}},
        {"Insert", {Qt::Key_F2, "Insert"}},
        {"Delete", {Qt::Key_Delete, "Delete"}},
    };
    // Each pass ends with one tile and an empty prompt log, so the toolbar pass starts from the
    // same state as the keyboard pass.
    for (bool fromToolbar : {false, true}) {
        SCOPED_TRACE(fromToolbar ? "toolbar" : "keyboard");
        auto run = [&](const char *command) {
            if (fromToolbar)
                clickToolbar(commands.at(command).second);
            else
                key(commands.at(command).first);
        };
        ASSERT_EQ(tileset().tileCount, 1);
        EXPECT_EQ(enabledStates(), QStringLiteral("010110 010110"));

        run("Add");
        EXPECT_EQ(tileset().tileCount, 2);
        EXPECT_EQ(currentTile(), 0);
        EXPECT_EQ(enabledStates(), QStringLiteral("110111 110111"));

        // A No answer leaves the tile in place.
        prompts.answers = {MessageAnswer::No};
        run("Delete");
        EXPECT_EQ(tileset().tileCount, 2);
        EXPECT_EQ(enabledStates(), QStringLiteral("110111 110111"));

        prompts.answers = {MessageAnswer::Yes};
        run("Delete");
        EXPECT_EQ(tileset().tileCount, 1);
        EXPECT_EQ(enabledStates(), QStringLiteral("010110 010110"));

        run("Insert");
        EXPECT_EQ(tileset().tileCount, 2);
        EXPECT_EQ(enabledStates(), QStringLiteral("110111 110111"));

        prompts.answers = {MessageAnswer::Yes};
        run("Delete");
        EXPECT_EQ(tileset().tileCount, 1);
        // With one tile left Del is disabled again and asks nothing.
        run("Delete");
        // Three prompts: the No and the two Yes answers. The disabled Delete asked nothing and
        // used no answer.
        EXPECT_EQ(prompts.shown.size(), 3u);
        EXPECT_TRUE(prompts.answers.empty());
        for (const Message &asked : prompts.shown) {
            EXPECT_EQ(asked.text, QStringLiteral("Are you sure?"));
            EXPECT_EQ(asked.title, QStringLiteral("Delete Current Tile"));
        }
        prompts.shown.clear();
    }
}

TEST_F(TileList, InsertAndDeleteRedrawTheSheetFromTheCurrentTileAndTheEditView)
{
    startWithABC();
    selectTile(1);

    // Insert puts a blank tile at the current position 1 and pushes B and C one cell on; the blank
    // tile becomes the one edited.
    key(Qt::Key_F2);
    EXPECT_TRUE(cellShows(0, kTileA));
    EXPECT_TRUE(cellShows(1, kBlank));
    EXPECT_TRUE(cellShows(2, kTileB));
    EXPECT_TRUE(cellShows(3, kTileC));
    EXPECT_TRUE(cellIsGrey(4));
    EXPECT_TRUE(editViewShows(kBlank));
    EXPECT_EQ(cursorOutline(), QPoint(16, 0));

    prompts.answers = {MessageAnswer::Yes};
    key(Qt::Key_Delete);
    // Deleting the blank tile brings B and C back, and B, now current at 1, is shown in the edit
    // view.
    EXPECT_TRUE(cellShows(1, kTileB));
    EXPECT_TRUE(cellShows(2, kTileC));
    EXPECT_TRUE(cellIsGrey(3));
    EXPECT_TRUE(editViewShows(kTileB));
    EXPECT_EQ(cursorOutline(), QPoint(16, 0));

    // Deleting the last tile selects the one before it.
    selectTile(2);
    prompts.answers = {MessageAnswer::Yes};
    key(Qt::Key_Delete);
    EXPECT_EQ(tileset().tileCount, 2);
    EXPECT_EQ(currentTile(), 1);
    EXPECT_TRUE(cellIsGrey(2));
    EXPECT_TRUE(editViewShows(kTileB));
    EXPECT_EQ(cursorOutline(), QPoint(16, 0));
}

TEST_F(TileList, AddedTileIsBlankAndLeavesTheSelectionAlone)
{
    startWithABC();
    selectTile(2);
    key(Qt::Key_F1);
    EXPECT_EQ(tileset().tileCount, 4);
    EXPECT_TRUE(cellShows(3, kBlank));
    EXPECT_TRUE(cellIsGrey(4));
    EXPECT_TRUE(editViewShows(kTileC));
    EXPECT_EQ(cursorOutline(), QPoint(32, 0));
}

TEST_F(TileList, DeletingTheLastTileAt32MovesTheCursorToTheEndOfTheFirstRow)
{
    for (int i = 0; i < 32; ++i)
        key(Qt::Key_F1);
    ASSERT_EQ(tileset().tileCount, 33);
    // Tile 32 is the first cell of the second row of 32 cells, at (0, 16). Removing it makes tile
    // 31 current, the last cell of the first row at x 31 * 16 = 496.
    selectTile(32);
    EXPECT_EQ(cursorOutline(), QPoint(0, 16));
    prompts.answers = {MessageAnswer::Yes};
    key(Qt::Key_Delete);
    EXPECT_EQ(currentTile(), 31);
    EXPECT_EQ(cursorOutline(), QPoint(496, 0));
    EXPECT_TRUE(cellIsGrey(32));
}

TEST_F(TileList, AFullTilesetDisablesAddAndInsertUntilATileLeaves)
{
    tileset().tileCount = 254;
    window->moreThan1Tile();
    window->drawTileset(0);
    key(Qt::Key_F1);
    EXPECT_EQ(tileset().tileCount, 255);
    // At 255 tiles Add and Insert turn off in both the menu and the toolbar, and further adds
    // below change nothing.
    EXPECT_EQ(enabledStates(), QStringLiteral("110001 110001"));
    key(Qt::Key_F1);
    key(Qt::Key_F2);
    clickToolbar("Add");
    EXPECT_EQ(tileset().tileCount, 255);

    // Cutting a tile frees room, which enables Add and Insert, and fills the clipboard, which
    // enables Paste.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(tileset().tileCount, 254);
    EXPECT_EQ(enabledStates(), QStringLiteral("111111 111111"));
}

TEST_F(TileList, CopyCutAndPasteCarryAPictureBetweenTiles)
{
    startWithABC();
    // Copy puts tile A on the clipboard and turns Paste on.
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(enabledStates(), QStringLiteral("111111 111111"));

    selectTile(2);
    // Paste replaces the current tile's picture rather than adding a tile, so the count stays 3.
    clickToolbar("Paste");
    EXPECT_TRUE(cellShows(2, kTileA));
    EXPECT_TRUE(editViewShows(kTileA));
    EXPECT_EQ(tileset().tileCount, 3);

    // Cut asks nothing (an unexpected prompt would fail the test), takes B out
    // of the list and puts it on the clipboard.
    selectTile(1);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(tileset().tileCount, 2);
    EXPECT_TRUE(cellShows(1, kTileA));
    EXPECT_TRUE(cellIsGrey(2));
    // Paste writes the cut B over tile 1, which held A after the cut.
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(cellShows(1, kTileB));
    EXPECT_TRUE(editViewShows(kTileB));

    clickToolbar("Cut");
    EXPECT_EQ(tileset().tileCount, 1);
    // With one tile left, Cut and Delete turn off while Paste stays on, and tile 0 becomes
    // current.
    EXPECT_EQ(enabledStates(), QStringLiteral("011110 011110"));
    EXPECT_TRUE(editViewShows(kTileA));
    EXPECT_EQ(cursorOutline(), QPoint(0, 0));
}

TEST_F(TileList, PasteBecomesAvailableWithTheFirstCutOnTheToolbar)
{
    startWithABC();
    // Cutting tile 0 moves B and C down one cell and enables Paste, and pasting then writes A back
    // over tile 0.
    clickToolbar("Cut");
    EXPECT_EQ(enabledStates(), QStringLiteral("111111 111111"));
    EXPECT_TRUE(editViewShows(kTileB));
    clickToolbar("Paste");
    EXPECT_TRUE(cellShows(0, kTileA));
    EXPECT_TRUE(cellShows(1, kTileC));
    EXPECT_TRUE(editViewShows(kTileA));
}

TEST_F(TileList, AToolbarCommandWhosePromptFailsIsDroppedAndTheWindowRunsOn)
{
    startWithABC();
    // With this flag set and no answer queued, the Delete prompt fails, and the command is dropped
    // with the count unchanged.
    prompts.throwWhenUnanswered = true;
    clickToolbar("Delete");
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(tileset().tileCount, 3);
    EXPECT_TRUE(window->isVisible());

    // The window still handles commands: F1 appends a tile and leaves C in cell 2.
    key(Qt::Key_F1);
    EXPECT_EQ(tileset().tileCount, 4);
    EXPECT_TRUE(cellShows(2, kTileC));
}

} // namespace
