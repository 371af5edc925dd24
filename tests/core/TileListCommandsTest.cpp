/*
 * Drives the tile list commands (add, insert, delete, cut, copy and paste) against a real
 * TilesetDocument. After each command it checks the tiles as a string of letters, the current tile
 * index, the change calls the DocumentRecorder saw and the undo text EditHistory pushed. Each case
 * calls start() first. start() resets the document, lays out letter pictures and sets the current
 * tile, then clears the history and the recorded calls so only the command under test is counted.
 * Delete goes through ScriptedPrompts, and the answer queued there is what its confirmation box
 * returns.
 */
#include "tileset/TileListCommands.h"

#include "document/NewTileset.h"
#include "support/DocumentRecorder.h"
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
    // n runs from 1 for 'A' to 26 for 'Z', so each letter gets its own modulus n + 2 and its own
    // cross term. For example, 'A' uses modulus 3, and row 1 column 1 gives 3 + 5 + 1 = 9, which
    // is on. Pixel (0,0) is on for every letter, so no letter picture equals a blank tile.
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
    // Copies kPixelsPerTile values starting at tileData(tile) into an array, so that a slot can be
    // compared with == against a letter picture.
    TilePixels pixels{};
    std::copy_n(tileset.tileData(tile), kPixelsPerTile, pixels.begin());
    return pixels;
}

// The letter a slot shows, '.' for a blank slot, '?' for anything else.
char letterOf(const TilePixels &pixels)
{
    // The blank test comes first. After it, up to 26 pictures are built per slot, and '?' marks a
    // slot that is neither blank nor a whole letter, such as a mirrored or half-copied tile.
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
    // ('.' for a blank tile) with tile `current` being edited, and an empty
    // history.
    void start(const std::string &letters, int current)
    {
        // tileCount is a std::uint8_t, so `letters` may hold at most 255 characters; the longest
        // string used below is kMaxTiles long.
        newTileset(document);
        tileset.tileCount = static_cast<std::uint8_t>(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != '.')
                setSlot(static_cast<int>(i), letterPicture(letters[i]));
        document.setCurrentTile(current);
        // Clearing after setting the current tile keeps the calls made while building the record
        // out of what the command under test is checked against.
        history.clear();
        recorder.calls.clear();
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
        // Commands that shrink the list must blank the slot they vacate, so every slot from
        // tileCount up to kTileSlots is checked here as a side effect of reading the tiles.
        for (int i = tileset.tileCount; i < kTileSlots; ++i)
            EXPECT_EQ(letterOf(slotPicture(tileset, i)), '.') << "spare slot " << i;
        return letters;
    }

    bool deleteAnswering(MessageAnswer answer)
    {
        // The answer is queued before the call so the one confirmation box the command shows
        // receives it; prompts is not cleared by start(), so shown keeps growing across cases.
        prompts.answers.push_back(answer);
        return deleteCurrentTile(history, prompts);
    }
    int current() const { return document.currentTile(); }
    const TilePixels &clipboard() const { return document.editing().clipboardTile(); }

    // Members initialise in declaration order: document comes first because tileset, history and
    // recorder are all bound to it.
    TilesetDocument document;
    Tileset &tileset = document.record();
    EditHistory history{document};
    DocumentRecorder recorder{document};
    ScriptedPrompts prompts;
};

TEST_F(TileListCommands, AddAppendsABlankTileAndAnnouncesTheListFromIt)
{
    // Add puts a blank after the last tile, leaves the current index alone and announces tiles
    // from the new index: tiles(1) for one tile and tiles(3) for three.
    start("A", 0);
    addTile(history);
    EXPECT_EQ(tiles(), "A.");
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(recorder.calls, (Calls{"tiles(1)"}));
    EXPECT_EQ(history.stack().undoText(), QStringLiteral("Add a Tile"));

    start("ABC", 1);
    addTile(history);
    EXPECT_EQ(tiles(), "ABC.");
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(recorder.calls, (Calls{"tiles(3)"}));
}

struct InsertCase
{
    const char *before;
    int current;
    const char *after;
};

TEST_F(TileListCommands, InsertPutsABlankTileAtTheCurrentIndex)
{
    // The blank lands at the current index, every later tile moves up one, the current index stays
    // on the new blank, and the announcement starts at that index.
    const InsertCase cases[] = {
        {"ABC", 0, ".ABC"},
        {"ABC", 1, "A.BC"},
        {"ABC", 2, "AB.C"}, // the last tile moves up, the blank takes its slot
        {"A", 0, ".A"},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.current));
        start(c.before, c.current);
        insertTile(history);
        EXPECT_EQ(tiles(), c.after);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(recorder.calls, (Calls{"tiles(" + std::to_string(c.current) + ")"}));
        EXPECT_EQ(history.stack().undoText(), QStringLiteral("Insert a Tile"));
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
// the tile, which gives Paste something to paste.
TEST_F(TileListCommands, DeleteAndCutCloseTheGapAndBlankTheVacatedSlot)
{
    // The current index stays put unless it pointed at the last tile, in which case it steps back
    // one; for example, "ABC" at 2 becomes "AB" with current 1.
    const DeleteCase cases[] = {
        {"ABC", 0, "BC", 0}, {"ABC", 1, "AC", 1}, {"ABC", 2, "AB", 1},
        {"AB", 0, "B", 0},   {"AB", 1, "A", 0},
    };
    for (bool cut : {false, true}) {
        for (const DeleteCase &c : cases) {
            SCOPED_TRACE(std::string(cut ? "cut " : "delete ") + c.before + " at " +
                         std::to_string(c.current));
            start(c.before, c.current);
            const bool removed = cut ? cutTile(history) : deleteAnswering(MessageAnswer::Yes);
            EXPECT_TRUE(removed);
            EXPECT_EQ(tiles(), c.after);
            EXPECT_EQ(current(), c.currentAfter);

            // Cut announces the clipboard first, then the tiles from the removed index, and the
            // current index only when it moved.
            Calls expected;
            if (cut)
                expected.emplace_back("clipboard");
            expected.push_back("tiles(" + std::to_string(c.current) + ")");
            if (c.currentAfter != c.current)
                expected.push_back("current(" + std::to_string(c.currentAfter) + ")");
            EXPECT_EQ(recorder.calls, expected);
            EXPECT_EQ(history.stack().undoText(),
                      cut ? QStringLiteral("Cut") : QStringLiteral("Delete Current Tile"));
            if (cut) {
                EXPECT_EQ(letterOf(clipboard()), c.before[c.current]);
            }
        }
    }
    // Only the deletes asked a question, one per case, because cut never shows a box.
    EXPECT_EQ(prompts.shown.size(), std::size(cases));
}

TEST_F(TileListCommands, DeleteAsksOnceWithoutAnIconAndNoChangesNothing)
{
    start("ABC", 1);
    EXPECT_FALSE(deleteAnswering(MessageAnswer::No));
    EXPECT_EQ(tiles(), "ABC");
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(recorder.calls.empty());
    // Answering No pushes no undo step, so the history stays empty.
    EXPECT_EQ(history.stack().count(), 0);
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
    EXPECT_TRUE(cutTile(history));
    EXPECT_TRUE(prompts.shown.empty());
}

// Both commands are disabled with one tile; reached anyway they must not
// leave a list without tiles.
TEST_F(TileListCommands, DeleteAndCutLeaveTheOnlyTileAlone)
{
    start("A", 0);
    // No answer is queued, and shown stays empty, so the one-tile check happens before any
    // confirmation box would be shown.
    EXPECT_FALSE(deleteCurrentTile(history, prompts));
    EXPECT_FALSE(cutTile(history));
    EXPECT_EQ(tiles(), "A");
    EXPECT_EQ(current(), 0);
    // The clipboard is still blank, so the refused Cut did not copy the tile either.
    EXPECT_EQ(letterOf(clipboard()), '.');
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(history.stack().count(), 0);
}

// A record whose current index lies outside the list (it cannot arise from
// the commands) is left as it is instead of being read or written beyond it.
TEST_F(TileListCommands, CommandsIgnoreACurrentIndexOutsideTheList)
{
    for (int index : {-1, 3, 200}) {
        SCOPED_TRACE(index);
        start("AB", 0);
        // With "AB", index 3 and index 200 both lie past tileCount 2 while staying inside the
        // slots, and -1 lies below them. The clipboard is set to C and the calls are cleared so
        // that any copy or announcement made by the commands would show.
        document.setCurrentTile(index);
        document.editing().setClipboardTile(letterPicture('C'));
        recorder.calls.clear();
        EXPECT_FALSE(deleteCurrentTile(history, prompts));
        EXPECT_FALSE(cutTile(history));
        copyTile(document);
        pasteTile(history);
        insertTile(history);
        EXPECT_EQ(tiles(), "AB");
        EXPECT_EQ(letterOf(clipboard()), 'C');
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(history.stack().count(), 0);
    }
}

TEST_F(TileListCommands, DeletingTheLastTileAt32MovesTheCurrentTileToTheEndOfTheFirstRow)
{
    // 33 tiles, with A last at index 32. Deleting it leaves 32 tiles, and because index 32 no
    // longer exists the current index steps back to 31 and is announced.
    start(std::string(32, '.') + "A", 32);
    EXPECT_TRUE(deleteAnswering(MessageAnswer::Yes));
    EXPECT_EQ(tileset.tileCount, 32);
    EXPECT_EQ(current(), 31);
    EXPECT_EQ(recorder.calls, (Calls{"tiles(32)", "current(31)"}));
    EXPECT_EQ(tiles(), std::string(32, '.'));
}

TEST_F(TileListCommands, AddAndInsertReachTheLimit)
{
    for (bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "insert" : "add");
        // 254 tiles with current 253. Add puts the 255th tile at index 254; insert puts the blank
        // at 253 and pushes A to 254.
        start(std::string(253, '.') + "A", 253);
        insert ? insertTile(history) : addTile(history);
        EXPECT_EQ(tileset.tileCount, 255);
        EXPECT_EQ(recorder.calls, (Calls{insert ? "tiles(253)" : "tiles(254)"}));
        EXPECT_EQ(tiles(), std::string(253, '.') + (insert ? ".A" : "A."));
    }
}

TEST_F(TileListCommands, AddAndInsertAtTheLimitChangeNothing)
{
    std::string full;
    // kMaxTiles tiles cycling through A to Z, so that any shuffle of the full list would show in
    // the comparison.
    for (int i = 0; i < kMaxTiles; ++i)
        full += static_cast<char>('A' + i % 26);
    for (bool insert : {false, true}) {
        SCOPED_TRACE(insert ? "insert" : "add");
        start(full, 100);
        const Tileset before = tileset;
        insert ? insertTile(history) : addTile(history);
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(history.stack().count(), 0);
        EXPECT_EQ(tileset.tileCount, before.tileCount);
        EXPECT_EQ(current(), 100);
        EXPECT_TRUE(tileset.tiles == before.tiles);
    }
}

TEST_F(TileListCommands, CutFromAFullTilesetMakesRoomAgain)
{
    // A full list of blank tiles with Z in the last slot. Cutting it drops the count to 254,
    // blanks slot 254 and moves the current index back to 253.
    std::string full(kMaxTiles, '.');
    full[254] = 'Z';
    start(full, 254);
    EXPECT_TRUE(cutTile(history));
    EXPECT_EQ(tileset.tileCount, 254);
    EXPECT_EQ(letterOf(slotPicture(tileset, 254)), '.');
    EXPECT_EQ(recorder.calls, (Calls{"clipboard", "tiles(254)", "current(253)"}));
}

TEST_F(TileListCommands, CopyFillsTheClipboardAndChangesNoTile)
{
    start("ABC", 2);
    // Copy takes the document rather than the history, so it adds no undo step and announces only
    // the clipboard.
    copyTile(document);
    EXPECT_EQ(letterOf(clipboard()), 'C');
    EXPECT_EQ(recorder.calls, (Calls{"clipboard"}));
    EXPECT_EQ(tiles(), "ABC");
    EXPECT_EQ(history.stack().count(), 0);
}

TEST_F(TileListCommands, PasteOverwritesTheCurrentTileOnly)
{
    start("ABC", 0);
    document.editing().setClipboardTile(letterPicture('D'));
    recorder.calls.clear();
    // Paste replaces the picture at the current index without moving any tile and announces only
    // that tile.
    pasteTile(history);
    EXPECT_EQ(tiles(), "DBC");
    EXPECT_EQ(recorder.calls, (Calls{"tile(0)"}));

    // Copy and Paste on the same tile leave it as it was, neither turned nor mirrored.
    document.setCurrentTile(1);
    copyTile(document);
    pasteTile(history);
    EXPECT_EQ(tiles(), "DBC");
}

TEST_F(TileListCommands, CutThenPasteMovesTheTileElsewhere)
{
    start("ABC", 0);
    // Cut removes A, leaving "BC" with current 0. Pasting over index 1 then replaces C with A,
    // giving "BA".
    cutTile(history);
    document.setCurrentTile(1);
    pasteTile(history);
    EXPECT_EQ(tiles(), "BA");
}

TEST_F(TileListCommands, CopyThenNewThenPasteGivesTheNewTileThePicture)
{
    start("ABC", 1);
    copyTile(document);
    // The clipboard lives in the editing state and survives the reset, so the new tileset's only
    // tile receives B.
    newTileset(document);
    pasteTile(history);
    EXPECT_EQ(tiles(), "B");
}

TEST_F(TileListCommands, StartIndicesDoNotFollowTheTiles)
{
    // Trace: insert gives ".ABCDEFG", add gives ".ABCDEFG.", delete at 0 gives "ABCDEFG.", and
    // three cuts from index 7 remove the blank, G and F. The start indices stay at 5 and 6
    // although only five tiles remain.
    start("ABCDEFG", 0);
    tileset.solidStart = 5;
    tileset.hurtyStart = 6;
    insertTile(history);
    addTile(history);
    deleteAnswering(MessageAnswer::Yes);
    document.setCurrentTile(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cutTile(history));
    EXPECT_EQ(tiles(), "ABCDE");
    EXPECT_EQ(tileset.solidStart, 5);
    EXPECT_EQ(tileset.hurtyStart, 6);
    for (const std::string &call : recorder.calls)
        EXPECT_EQ(call.find("starts"), std::string::npos) << call;
}

} // namespace
