#include "tileset/TileListCommands.h"

#include "document/NewTileset.h"
#include "support/RecordingEnvironment.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Calls = std::vector<std::string>;

// A picture for each letter, lopsided so that a turned or mirrored copy
// would not pass for the original.
TilePixels letterPicture(char letter)
{
    TilePixels pixels{};
    const int n = letter - 'A' + 1;
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            pixels[static_cast<std::size_t>(pixelOffset(row, column))] =
                (row * 3 + column * 5 + row * column * n) % (n + 2) == 0 ||
                (row == 0 && column == 0);
    return pixels;
}

TilePixels slotPicture(const Tileset &tileset, int tile)
{
    TilePixels pixels{};
    std::copy_n(tileset.tileData(tile), kPixelsPerTile, pixels.begin());
    return pixels;
}

// The letter a slot shows, '.' for a blank slot, '?' for anything else.
char letterOf(const TilePixels &pixels)
{
    if (pixels == TilePixels{})
        return '.';
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (pixels == letterPicture(letter))
            return letter;
    return '?';
}

class TileListCommands : public ::testing::Test
{
  protected:
    // A record after the reset, then holding the tiles spelled by `letters`
    // ('.' for a blank tile) with tile `current` being edited.
    void start(const std::string &letters, int current)
    {
        newTileset(tileset, env, env, env);
        tileset.tileCount = static_cast<std::uint8_t>(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != '.')
                setSlot(static_cast<int>(i), letterPicture(letters[i]));
        tileset.currentTile = static_cast<std::int16_t>(current);
        env.placeOutline(OutlineId::Cursor, current);
        env.deleteCutEnabled = tileset.tileCount > 1;
        env.addInsertEnabled = tileset.tileCount < kMaxTiles;
        env.calls.clear();
    }

    void setSlot(int tile, const TilePixels &pixels)
    {
        std::copy_n(pixels.begin(), kPixelsPerTile, tileset.tileData(tile));
    }

    // The tiles in use as letters; every spare slot must be blank.
    std::string tiles() const
    {
        std::string letters;
        for (int i = 0; i < tileset.tileCount; ++i)
            letters += letterOf(slotPicture(tileset, i));
        for (int i = tileset.tileCount; i < kTileSlots; ++i)
            EXPECT_EQ(letterOf(slotPicture(tileset, i)), '.') << "spare slot " << i;
        return letters;
    }

    bool deleteAnswering(MessageAnswer answer)
    {
        prompts.answers.push_back(answer);
        return deleteCurrentTile(tileset, env, env, env, prompts);
    }

    Tileset tileset;
    RecordingEnvironment env;
    ScriptedPrompts prompts;
};

TEST_F(TileListCommands, AddAppendsABlankTileAndRedrawsFromIt)
{
    start("A", 0);
    addTile(tileset, env, env);
    EXPECT_EQ(tiles(), "A.");
    EXPECT_EQ(tileset.currentTile, 0);
    EXPECT_EQ(env.calls, (Calls{"moreThan1Tile", "drawTileset(1)"}));
    EXPECT_TRUE(env.deleteCutEnabled);

    start("ABC", 1);
    addTile(tileset, env, env);
    EXPECT_EQ(tiles(), "ABC.");
    EXPECT_EQ(tileset.currentTile, 1);
    EXPECT_EQ(env.calls, (Calls{"moreThan1Tile", "drawTileset(3)"}));
}

struct InsertCase
{
    const char *before;
    int current;
    const char *after;
};

TEST_F(TileListCommands, InsertPutsABlankTileAtTheCurrentIndex)
{
    const InsertCase cases[] = {
        {"ABC", 0, ".ABC"},
        {"ABC", 1, "A.BC"},
        {"ABC", 2, "AB.C"}, // the last tile moves up, the blank takes its slot
        {"A", 0, ".A"},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.current));
        start(c.before, c.current);
        insertTile(tileset, env, env);
        EXPECT_EQ(tiles(), c.after);
        EXPECT_EQ(tileset.currentTile, c.current);
        const std::string at = "(" + std::to_string(c.current) + ")";
        EXPECT_EQ(env.calls, (Calls{"moreThan1Tile", "drawTileset" + at, "editTile" + at}));
        EXPECT_EQ(env.outlineCell[0], c.current);
    }
}

struct DeleteCase
{
    const char *before;
    int current;
    const char *after;
    int currentAfter;
};

// Delete answered Yes and Cut remove the tile in the same way; Cut also keeps
// the tile and enables Paste.
TEST_F(TileListCommands, DeleteAndCutCloseTheGapAndBlankTheVacatedSlot)
{
    const DeleteCase cases[] = {
        {"ABC", 0, "BC", 0}, {"ABC", 1, "AC", 1}, {"ABC", 2, "AB", 1},
        {"AB", 0, "B", 0},   {"AB", 1, "A", 0},
    };
    for (bool cut : {false, true}) {
        for (const DeleteCase &c : cases) {
            SCOPED_TRACE(std::string(cut ? "cut " : "delete ") + c.before + " at " +
                         std::to_string(c.current));
            start(c.before, c.current);
            const bool removed =
                cut ? cutTile(tileset, env, env, env) : deleteAnswering(MessageAnswer::Yes);
            EXPECT_TRUE(removed);
            EXPECT_EQ(tiles(), c.after);
            EXPECT_EQ(tileset.currentTile, c.currentAfter);

            const std::string at = "(" + std::to_string(c.currentAfter) + ")";
            Calls expected{"lessThan255Tiles"};
            if (c.currentAfter != c.current)
                expected.push_back("placeCursor" + at);
            if (tileset.tileCount == 1)
                expected.push_back("only1Tile");
            if (cut)
                expected.push_back("enablePaste");
            expected.push_back("drawTileset" + at);
            expected.push_back("editTile" + at);
            EXPECT_EQ(env.calls, expected);
            EXPECT_EQ(env.outlineCell[0], c.currentAfter);
            EXPECT_EQ(env.deleteCutEnabled, tileset.tileCount > 1);
            if (cut) {
                EXPECT_EQ(letterOf(tileset.clipboardTile), c.before[c.current]);
            }
        }
    }
    EXPECT_EQ(prompts.shown.size(), std::size(cases));
}

TEST_F(TileListCommands, DeleteAsksOnceWithoutAnIconAndNoChangesNothing)
{
    start("ABC", 1);
    EXPECT_FALSE(deleteAnswering(MessageAnswer::No));
    EXPECT_EQ(tiles(), "ABC");
    EXPECT_EQ(tileset.currentTile, 1);
    EXPECT_TRUE(env.calls.empty());
    EXPECT_TRUE(env.deleteCutEnabled);
    ASSERT_EQ(prompts.shown.size(), 1u);
    const Message &asked = prompts.shown.front();
    EXPECT_EQ(asked.text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(asked.title, QStringLiteral("Delete Current Tile"));
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo); // Yes first, so Yes is the default
    EXPECT_EQ(asked.icon, MessageIcon::None);
}

TEST_F(TileListCommands, CutNeverAsks)
{
    start("ABC", 0);
    EXPECT_TRUE(cutTile(tileset, env, env, env));
    EXPECT_TRUE(prompts.shown.empty());
}

// Both commands are disabled with one tile; reached anyway they must not
// leave a list without tiles.
TEST_F(TileListCommands, DeleteAndCutLeaveTheOnlyTileAlone)
{
    start("A", 0);
    EXPECT_FALSE(deleteCurrentTile(tileset, env, env, env, prompts));
    EXPECT_FALSE(cutTile(tileset, env, env, env));
    EXPECT_EQ(tiles(), "A");
    EXPECT_EQ(tileset.currentTile, 0);
    EXPECT_EQ(letterOf(tileset.clipboardTile), '.');
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(env.calls.empty());
}

// A record whose current index lies outside the list (it cannot arise from
// the commands) is left as it is instead of being read or written beyond it.
TEST_F(TileListCommands, CommandsIgnoreACurrentIndexOutsideTheList)
{
    for (int current : {-1, 3, 200}) {
        SCOPED_TRACE(current);
        start("AB", 0);
        tileset.currentTile = static_cast<std::int16_t>(current);
        tileset.clipboardTile = letterPicture('C');
        EXPECT_FALSE(deleteCurrentTile(tileset, env, env, env, prompts));
        EXPECT_FALSE(cutTile(tileset, env, env, env));
        copyTile(tileset, env);
        pasteTile(tileset, env);
        insertTile(tileset, env, env);
        EXPECT_EQ(tiles(), "AB");
        EXPECT_EQ(letterOf(tileset.clipboardTile), 'C');
        EXPECT_EQ(env.calls, (Calls{"moreThan1Tile"})); // from Insert, before its tests
    }
}

TEST_F(TileListCommands, DeletingTheLastTileAt32MovesTheCursorToTheEndOfTheFirstRow)
{
    start(std::string(32, '.') + "A", 32);
    EXPECT_TRUE(deleteAnswering(MessageAnswer::Yes));
    EXPECT_EQ(tileset.tileCount, 32);
    EXPECT_EQ(tileset.currentTile, 31);
    EXPECT_EQ(env.outlineCell[0], 31);
    EXPECT_EQ(env.calls,
              (Calls{"lessThan255Tiles", "placeCursor(31)", "drawTileset(31)", "editTile(31)"}));
    EXPECT_EQ(tiles(), std::string(32, '.'));
}

TEST_F(TileListCommands, AddAndInsertReachingTheLimitDisableThemselves)
{
    for (bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "insert" : "add");
        start(std::string(253, '.') + "A", 253);
        insert ? insertTile(tileset, env, env) : addTile(tileset, env, env);
        EXPECT_EQ(tileset.tileCount, 255);
        EXPECT_EQ(env.calls.back(), "fullTileset");
        EXPECT_FALSE(env.addInsertEnabled);
        EXPECT_EQ(tiles(), std::string(253, '.') + (insert ? ".A" : "A."));
    }
}

TEST_F(TileListCommands, AddAndInsertAtTheLimitOnlyEnableDeleteAndCut)
{
    std::string full;
    for (int i = 0; i < kMaxTiles; ++i)
        full += static_cast<char>('A' + i % 26);
    for (bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "insert" : "add");
        start(full, 100);
        env.deleteCutEnabled = false;
        env.addInsertEnabled = false;
        const Tileset before = tileset;
        insert ? insertTile(tileset, env, env) : addTile(tileset, env, env);
        EXPECT_EQ(env.calls, (Calls{"moreThan1Tile"}));
        EXPECT_TRUE(env.deleteCutEnabled);
        EXPECT_FALSE(env.addInsertEnabled);
        EXPECT_EQ(tileset.tileCount, before.tileCount);
        EXPECT_EQ(tileset.currentTile, before.currentTile);
        EXPECT_TRUE(tileset.tiles == before.tiles);
    }
}

TEST_F(TileListCommands, DeleteOrCutFromAFullTilesetEnableAddAndInsertAgain)
{
    std::string full(kMaxTiles, '.');
    full[254] = 'Z';
    start(full, 254);
    env.addInsertEnabled = false;
    EXPECT_TRUE(cutTile(tileset, env, env, env));
    EXPECT_TRUE(env.addInsertEnabled);
    EXPECT_EQ(tileset.tileCount, 254);
    EXPECT_EQ(letterOf(slotPicture(tileset, 254)), '.');
}

TEST_F(TileListCommands, CopyFillsTheClipboardAndRedrawsNothing)
{
    start("ABC", 2);
    copyTile(tileset, env);
    EXPECT_EQ(letterOf(tileset.clipboardTile), 'C');
    EXPECT_EQ(env.calls, (Calls{"enablePaste"}));
    EXPECT_EQ(tiles(), "ABC");
}

TEST_F(TileListCommands, PasteOverwritesTheCurrentTileOnly)
{
    start("ABC", 0);
    tileset.clipboardTile = letterPicture('D');
    pasteTile(tileset, env);
    EXPECT_EQ(tiles(), "DBC");
    EXPECT_EQ(env.calls, (Calls{"drawTile(0)", "editTile(0)"}));

    // Copy and Paste on the same tile leave it as it was, neither turned nor mirrored.
    tileset.currentTile = 1;
    copyTile(tileset, env);
    pasteTile(tileset, env);
    EXPECT_EQ(tiles(), "DBC");
}

TEST_F(TileListCommands, CutThenPasteMovesTheTileElsewhere)
{
    start("ABC", 0);
    cutTile(tileset, env, env, env);
    tileset.currentTile = 1;
    pasteTile(tileset, env);
    EXPECT_EQ(tiles(), "BA");
}

TEST_F(TileListCommands, CopyThenNewThenPasteGivesTheNewTileThePicture)
{
    start("ABC", 1);
    copyTile(tileset, env);
    newTileset(tileset, env, env, env);
    pasteTile(tileset, env);
    EXPECT_EQ(tiles(), "B");
}

TEST_F(TileListCommands, StartIndicesDoNotFollowTheTiles)
{
    start("ABCDEFG", 0);
    tileset.solidStart = 5;
    tileset.hurtyStart = 6;
    insertTile(tileset, env, env);
    addTile(tileset, env, env);
    deleteAnswering(MessageAnswer::Yes);
    tileset.currentTile = 7;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cutTile(tileset, env, env, env));
    EXPECT_EQ(tiles(), "ABCDE");
    EXPECT_EQ(tileset.solidStart, 5);
    EXPECT_EQ(tileset.hurtyStart, 6);
    for (const std::string &call : env.calls)
        EXPECT_EQ(call.find("Solid"), std::string::npos) << call;
    for (const std::string &call : env.calls)
        EXPECT_EQ(call.find("Hurty"), std::string::npos) << call;
}

} // namespace
