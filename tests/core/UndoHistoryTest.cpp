/*
 * Checks the editor's undo history: which edit commands add a step, that undo and redo bring the
 * record back byte for byte and announce the same changes, and how an open paint stroke is ordered
 * among other commands. The fixture builds a three-tile document, records every signal it emits
 * through DocumentRecorder, and feeds scripted answers to prompts and file dialogs. Commands run
 * against an EditHistory tied to the document. The table tests call SetUp again and clear the
 * history for each row, because the fixture is built only once per test. A derived fixture adds
 * FileCommands to check when New and Open empty the history.
 */
#include "document/EditHistory.h"
#include "document/FileCommands.h"
#include "document/NewTileset.h"
#include "editing/PaintStrokeStep.h"
#include "editing/TileCommands.h"
#include "editing/TransformTileStep.h"
#include "support/DocumentRecorder.h"
#include "support/RecordSnapshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "tileset/AddTileStep.h"
#include "tileset/InsertTileStep.h"
#include "tileset/PasteTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/SetStartStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Calls = std::vector<std::string>;

class UndoHistory : public ::testing::Test
{
  protected:
    // Three tiles: 0 blank, 1 and 2 with different pictures; tile 1 current,
    // solid start 1, hurty start 2, the context menu last on tile 1 and the
    // clipboard holding tile 2's picture.
    void SetUp() override
    {
        // Resets the record first, so every run of SetUp, including the repeated ones in the table
        // tests, starts from the same tileset.
        newTileset(document);
        tileset.tileCount = 3;
        TilePixels clipboard;
        for (int i = 0; i < kPixelsPerTile; ++i) {
            tileset.tileData(1)[i] = (i % 3 == 0) ? 1 : 0;
            tileset.tileData(2)[i] = (i % 5 == 1) ? 1 : 0;
            clipboard[static_cast<std::size_t>(i)] = tileset.tileData(2)[i];
        }
        document.editing().setClipboardTile(clipboard);
        document.setCurrentTile(1);
        tileset.solidStart = 1;
        tileset.hurtyStart = 2;
        document.editing().setPopupTile(1);
        // Setup itself makes the document announce changes, so the recorder is emptied to hear
        // only the command under test.
        recorder.calls.clear();
    }

    // A press or a move over the edit view at square (row, column).
    std::optional<PixelWrite> paint(int buttons, int row, int column)
    {
        // Aims at the centre of a 16-pixel square in a 128 by 128 view, which holds 8 squares each
        // way; row 2, column 3 becomes 56 and 40, with the column's coordinate first.
        return PaintStrokeStep::paint(history, buttons, 16 * column + 8, 16 * row + 8, 128, 128);
    }
    void stroke(int buttons, std::initializer_list<std::pair<int, int>> squares)
    {
        for (const auto &[row, column] : squares)
            paint(buttons, row, column);
        // Ending closes the stroke, so the next paint call starts a new one.
        PaintStrokeStep::end(history);
    }
    void deleteAnswered(MessageAnswer answer)
    {
        // Exactly one scripted answer is queued, for the prompt Delete may show.
        prompts.answers = {answer};
        RemoveTileStep::deleteCurrent(history, prompts);
    }

    int current() const { return document.currentTile(); }
    RecordSnapshot snapshot() const { return RecordSnapshot(document); }

    TilesetDocument document;
    // Members are initialised in declaration order, so the document exists before this reference,
    // the recorder that connects to it and the history are made.
    Tileset &tileset = document.record();
    DocumentRecorder recorder{document};
    ScriptedPrompts prompts;
    EditHistory history{document};
};

TEST_F(UndoHistory, OnlyACommandThatChangesTheRecordAddsAStep)
{
    struct Row
    {
        const char *name;
        std::function<void()> act;
        int steps;
    };
    // Each row runs after a fresh SetUp, on tile 1 unless it picks another tile, and gives the
    // number of steps its command must leave.
    const Row rows[] = {
        {"Clear on a blank tile",
         [&] {
             document.setCurrentTile(0);
             transformCurrentTile(history, TileTransform::Clear, false);
         },
         0},
        {"Clear on a painted tile",
         [&] { transformCurrentTile(history, TileTransform::Clear, false); }, 1},
        {"shift without wrap of a blank tile",
         [&] {
             document.setCurrentTile(0);
             transformCurrentTile(history, TileTransform::Left, false);
         },
         0},
        {"four quarter turns, each a step",
         [&] {
             for (int i = 0; i < 4; ++i)
                 transformCurrentTile(history, TileTransform::TurnLeft, false);
         },
         4},
        {"stroke over pixels already black",
         [&] {
             stroke(1, {{0, 0}, {3, 0}, {0, 0}});
         },
         0},
        {"stroke that paints a pixel and erases it again",
         [&] {
             // Button 1 sets the pixel and button 2 clears it again within one stroke, so the
             // stroke's net change is nothing and no step is kept.
             paint(1, 0, 1);
             paint(2, 0, 1);
             PaintStrokeStep::end(history);
         },
         0},
        {"stroke over ten squares",
         [&] {
             stroke(
                 2,
                 {{0, 0}, {0, 3}, {0, 6}, {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 5}, {3, 0}, {3, 3}});
         },
         1},
        {"stroke off the view and with no button",
         [&] {
             // A negative coordinate lies off the view, and a button mask of 0 paints nothing.
             PaintStrokeStep::paint(history, 1, -1, 5, 128, 128);
             paint(0, 1, 1);
             PaintStrokeStep::end(history);
         },
         0},
        {"two strokes",
         [&] {
             stroke(1, {{0, 1}});
             stroke(1, {{0, 2}});
         },
         2},
        {"Paste of an equal tile",
         [&] {
             // Tile 2 equals the clipboard, which SetUp filled from it.
             document.setCurrentTile(2);
             PasteTileStep::run(history);
         },
         0},
        {"Paste of another tile", [&] { PasteTileStep::run(history); }, 1},
        {"start set to its own value", [&] { SetStartStep::run(history, StartId::Solid); }, 0},
        {"start set elsewhere", [&] { SetStartStep::run(history, StartId::Hurty); }, 1},
        {"start set before any context menu",
         [&] {
             // With no tile recorded for the context menu, there is no tile to make the start.
             document.editing().setPopupTile(std::nullopt);
             SetStartStep::run(history, StartId::Hurty);
         },
         0},
        {"Add at 255 tiles",
         [&] {
             // At the 255-tile maximum, neither Add nor Insert may grow the tileset.
             tileset.tileCount = 255;
             AddTileStep::run(history);
         },
         0},
        {"Add", [&] { AddTileStep::run(history); }, 1},
        {"Insert at 255 tiles",
         [&] {
             tileset.tileCount = 255;
             InsertTileStep::run(history);
         },
         0},
        {"Delete answered No", [&] { deleteAnswered(MessageAnswer::No); }, 0},
        {"Delete answered Yes", [&] { deleteAnswered(MessageAnswer::Yes); }, 1},
        {"Delete of the only tile",
         [&] {
             // The last remaining tile cannot be removed, neither by Delete nor by Cut.
             tileset.tileCount = 1;
             document.setCurrentTile(0);
             RemoveTileStep::deleteCurrent(history, prompts);
         },
         0},
        {"Cut of the only tile",
         [&] {
             tileset.tileCount = 1;
             document.setCurrentTile(0);
             RemoveTileStep::cut(history);
         },
         0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp runs again because the fixture is built once per test, not per row; clearing drops
        // the steps left by the previous row.
        SetUp();
        history.clear();
        row.act();
        EXPECT_EQ(history.stack().count(), row.steps);
        // No stroke may be left open after any row.
        EXPECT_EQ(history.openStep(), nullptr);
    }
}

TEST_F(UndoHistory, UndoAndRedoGiveBackTheRecordAndAnnounceWhatChanged)
{
    const auto nothing = [] {};
    struct Row
    {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> act;
        const char *text;
        // What undo and redo announce, besides the current tile they bring back.
        Calls undone;
        Calls redone;
    };
    // Announcements carry an index or values: tile(n) for one tile's picture, tiles(n) for changes
    // to the tile list starting at n, and starts(solid,hurty) with the values after the change;
    // for example, the solid start row moves 1 to 0, so redo gives starts(0,2) and undo
    // starts(1,2).
    const Row rows[] = {
        {"Invert",
         nothing,
         [&] { transformCurrentTile(history, TileTransform::Invert, false); },
         "Invert",
         {"tile(1)"},
         {"tile(1)"}},
        {"shift with wrap",
         nothing,
         [&] { transformCurrentTile(history, TileTransform::Up, true); },
         "Shift Up",
         {"tile(1)"},
         {"tile(1)"}},
        {"stroke with both buttons",
         nothing,
         [&] {
             stroke(3, {{7, 7}, {0, 7}, {7, 0}});
         },
         "Paint",
         {"tile(1)"},
         {"tile(1)"}},
        {"Paste", nothing, [&] { PasteTileStep::run(history); }, "Paste", {"tile(1)"}, {"tile(1)"}},
        {"Add",
         nothing,
         [&] { AddTileStep::run(history); },
         "Add a Tile",
         {"tiles(3)"},
         {"tiles(3)"}},
        {"Insert",
         nothing,
         [&] { InsertTileStep::run(history); },
         "Insert a Tile",
         {"tiles(1)"},
         {"tiles(1)"}},
        {"Delete of the last tile",
         [&] { document.setCurrentTile(2); },
         [&] { deleteAnswered(MessageAnswer::Yes); },
         "Delete Current Tile",
         {"tiles(2)", "tile(2)"},
         {"tiles(2)"}},
        {"Cut of the first tile",
         [&] { document.setCurrentTile(0); },
         [&] { RemoveTileStep::cut(history); },
         "Cut",
         {"tiles(0)", "tile(0)"},
         {"tiles(0)"}},
        {"Cut down to one tile",
         [&] { tileset.tileCount = 2; },
         [&] { RemoveTileStep::cut(history); },
         "Cut",
         {"tiles(1)", "tile(1)"},
         {"tiles(1)"}},
        {"Insert into 254 tiles",
         [&] { tileset.tileCount = 254; },
         [&] { InsertTileStep::run(history); },
         "Insert a Tile",
         {"tiles(1)"},
         {"tiles(1)"}},
        {"solid start",
         [&] { document.editing().setPopupTile(0); },
         [&] { SetStartStep::run(history, StartId::Solid); },
         "Set as Start of Solid Tiles",
         {"starts(1,2)"},
         {"starts(0,2)"}},
        {"hurty start",
         nothing,
         [&] { SetStartStep::run(history, StartId::Hurty); },
         "Set as Start of Hurty Tiles",
         {"starts(1,2)"},
         {"starts(1,1)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        history.clear();
        row.arrange();
        const RecordSnapshot before = snapshot();
        row.act();
        const RecordSnapshot after = snapshot();
        const TilePixels clipboard = document.editing().clipboardTile();
        // Clipboard and context-menu tile are kept, to check afterwards that undo and redo leave
        // them alone.
        const auto popup = document.editing().popupTile();
        ASSERT_EQ(history.stack().count(), 1);
        EXPECT_EQ(history.stack().undoText(), QLatin1String(row.text));

        // The user looks at another tile before undoing: undo brings the
        // step's own current tile back.
        document.setCurrentTile(0);
        // Two rounds show that a redone step can be undone again with the same result and the same
        // announcements.
        for (int round = 0; round < 2; ++round) {
            Calls undone = row.undone;
            // Undo also announces the current tile it restores, but only when it differs: before
            // the first round the current tile is 0, before the second it is the command's
            // after-tile.
            if (current() != before.currentTile)
                undone.push_back("current(" + std::to_string(before.currentTile) + ")");
            recorder.calls.clear();
            history.undo();
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(recorder.calls, undone);

            Calls redone = row.redone;
            // Redo likewise announces the current tile the command left, but only when it differs
            // from the one undo restored.
            if (after.currentTile != before.currentTile)
                redone.push_back("current(" + std::to_string(after.currentTile) + ")");
            recorder.calls.clear();
            history.redo();
            EXPECT_EQ(snapshot(), after);
            EXPECT_EQ(recorder.calls, redone);
        }
        EXPECT_EQ(document.editing().clipboardTile(), clipboard);
        EXPECT_EQ(document.editing().popupTile(), popup);
        // Undo and redo never touch the file name, which stays the untitled one.
        EXPECT_EQ(tileset.fileName, kUntitled);
    }
}

TEST_F(UndoHistory, ManyStepsUndoToTheStartAndRedoToTheEndByteForByte)
{
    const RecordSnapshot start = snapshot();
    stroke(1, {{0, 1}, {1, 0}});
    InsertTileStep::run(history);
    stroke(2, {{0, 0}});
    stroke(1, {{4, 4}, {5, 5}});
    document.setCurrentTile(2);
    deleteAnswered(MessageAnswer::Yes);
    document.editing().setPopupTile(0);
    SetStartStep::run(history, StartId::Hurty);
    transformCurrentTile(history, TileTransform::TurnRight, false);
    RemoveTileStep::cut(history);
    PasteTileStep::run(history);
    AddTileStep::run(history);
    const RecordSnapshot end = snapshot();
    // Ten commands run above and nine steps are expected, so one of them must leave the record
    // unchanged; undoing all and redoing all must reproduce both snapshots exactly.
    ASSERT_EQ(history.stack().count(), 9);

    while (history.stack().canUndo())
        history.undo();
    EXPECT_EQ(snapshot(), start);
    while (history.stack().canRedo())
        history.redo();
    EXPECT_EQ(snapshot(), end);
}

// A command that changed nothing is no step, so it must not take away what
// Redo would bring back either.
TEST_F(UndoHistory, ACommandThatChangesNothingKeepsWhatCanBeRedone)
{
    // Invert followed by undo leaves one step that can be redone.
    transformCurrentTile(history, TileTransform::Invert, false);
    history.undo();
    document.setCurrentTile(0);
    // Clear on blank tile 0 changes nothing, so it must neither add a step nor drop the redo.
    transformCurrentTile(history, TileTransform::Clear, false);
    // The clipboard holds tile 2's picture.
    document.setCurrentTile(2);
    PasteTileStep::run(history);
    EXPECT_EQ(history.stack().count(), 1);
    EXPECT_EQ(history.stack().index(), 0);
    // Index 0 means the only step, Invert, sits undone and can still be redone.
    EXPECT_TRUE(history.stack().canRedo());
    EXPECT_EQ(history.stack().redoText(), QStringLiteral("Invert"));
}

TEST_F(UndoHistory, AnUndoDuringAStrokeTakesBackTheStrokeSoFar)
{
    transformCurrentTile(history, TileTransform::Invert, false);
    const RecordSnapshot inverted = snapshot();
    paint(1, 2, 2);
    paint(1, 2, 3);
    // This undo records the open stroke as a step and takes it back, which is why Paint can then
    // be redone.
    history.undo();
    EXPECT_EQ(snapshot(), inverted);
    EXPECT_EQ(history.stack().redoText(), QStringLiteral("Paint"));
    // The drag goes on: a new stroke, which replaces what could be redone.
    paint(1, 6, 6);
    PaintStrokeStep::end(history);
    // The steps are Invert and the new stroke; the undone Paint was dropped.
    EXPECT_EQ(history.stack().count(), 2);
    EXPECT_EQ(history.stack().undoText(), QStringLiteral("Paint"));
}

TEST_F(UndoHistory, ACommandDuringAStrokeComesAfterTheStrokeInTheHistory)
{
    // This stroke is still open when Insert runs.
    paint(1, 0, 1);
    // Insert moves the stroke's tile up; the stroke is recorded before that.
    InsertTileStep::run(history);
    paint(1, 0, 2);
    PaintStrokeStep::end(history);
    // The steps are the first stroke, Insert, and a second stroke that began after Insert closed
    // the first.
    ASSERT_EQ(history.stack().count(), 3);
    EXPECT_EQ(history.stack().text(0), QStringLiteral("Paint"));
    EXPECT_EQ(history.stack().text(1), QStringLiteral("Insert a Tile"));
    history.undo();
    history.undo();
    // Two undos take back the second stroke and Insert, leaving three tiles with only the first
    // stroke's pixel on tile 1.
    EXPECT_EQ(tileset.tileCount, 3);
    EXPECT_EQ(tileset.pixel(1, 0, 1), 1);
    EXPECT_EQ(tileset.pixel(1, 0, 2), 0);
    history.undo();
    EXPECT_EQ(tileset.pixel(1, 0, 1), 0);
}

class UndoHistoryFiles : public UndoHistory
{
  protected:
    // A new FileCommands is built on each call, so it sees the scripted answers set just before.
    FileCommands commands() { return FileCommands(document, prompts, dialog, &history); }
    ScriptedFileDialog dialog;
    TempFolder folder;
};

TEST_F(UndoHistoryFiles, NewAndOpenEmptyTheHistoryOnlyWhenTheyReplaceTheTileset)
{
    ASSERT_TRUE(folder.isValid());
    folder.writeFile(QStringLiteral("kvqshort.bin"), QByteArray("R5Y_SHORT", 9));
    // Each call rebuilds the three-tile document, adds one step with Add, leaves a stroke open,
    // runs New or Open with the scripted answers and returns the step count.
    const auto stepsAfter = [&](std::deque<MessageAnswer> answers,
                                std::deque<std::optional<QString>> paths, bool open) {
        SetUp();
        history.clear();
        AddTileStep::run(history);
        paint(1, 0, 1); // a stroke still open
        prompts.answers = std::move(answers);
        dialog.answers = std::move(paths);
        if (open)
            commands().fileOpen();
        else
            commands().fileNew();
        return history.stack().count();
    };
    // Cancelling the prompt stops New, so the history keeps its step.
    EXPECT_EQ(stepsAfter({MessageAnswer::Cancel}, {}, false), 1);
    // Answering No lets New replace the tileset, which empties the history and leaves no stroke
    // open.
    EXPECT_EQ(stepsAfter({MessageAnswer::No}, {}, false), 0);
    EXPECT_EQ(history.openStep(), nullptr);
    // Open whose file dialog is cancelled replaces nothing, so the history stays.
    EXPECT_EQ(stepsAfter({MessageAnswer::No}, {std::nullopt}, true), 1);
    // The short file holds only a header, so its count reads as 0 and the load is refused; Ok
    // answers the further prompt that follows, and the history stays.
    EXPECT_EQ(stepsAfter({MessageAnswer::No, MessageAnswer::Ok},
                         {folder.filePath(QStringLiteral("kvqshort.bin"))}, true),
              1);
    // A file that reads: the history starts again.
    QByteArray good("R5Y_GOODS", 9);
    // Count 1, both starts 0 and eight rows of 0x81 make a complete one-tile file of 20 bytes.
    good.append(char(1)).append(char(0)).append(char(0)).append(QByteArray(8, '\x81'));
    folder.writeFile(QStringLiteral("kvqgoods.bin"), good);
    EXPECT_EQ(
        stepsAfter({MessageAnswer::No}, {folder.filePath(QStringLiteral("kvqgoods.bin"))}, true),
        0);
    // A successful Open also takes the file's path as the record's file name.
    EXPECT_EQ(tileset.fileName, folder.filePath(QStringLiteral("kvqgoods.bin")));
}

} // namespace
