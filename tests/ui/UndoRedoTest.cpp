/*
 * Drives the main window fixture to check the Edit menu's Undo and Redo items: where they stand,
 * their shortcuts and texts, and that each editing step adds one history entry that undo and redo
 * restore exactly. Actions that only copy, select, toggle a view or save are checked not to add
 * entries. The UndoRedo fixture gives every test four patterned tiles with tile 1 current. Each
 * test compares RecordSnapshot values of the document before and after, and
 * expectViewsShowTheRecord confirms that the edit view, every tileset cell and the three outlines
 * match a fresh drawing of that record. Paint strokes are followed through a second button, an
 * undo in mid-stroke and the window losing the mouse.
 */
#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"
#include "support/RecordSnapshot.h"

#include "document/CellGeometry.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// Four tiles with pictures, tile 1 current.
class UndoRedo : public MainWindowFixture
{
  protected:
    // The base SetUp must run first, because it creates the window that tileset() and the clicks
    // below use.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        tileset().tileCount = 4;
        // Pixel i of a tile is set when i times (tile + 2) is a multiple of 7; for tile 1 the
        // factor is 3, so i = 0, 7, 14 and so on are set, which puts pixel 0 of each tile at 1.
        for (int tile = 0; tile < 4; ++tile)
            for (int i = 0; i < kPixelsPerTile; ++i)
                tileset().tileData(tile)[i] = (i * (tile + 2)) % 7 == 0 ? 1 : 0;
        window->moreThan1Tile();
        window->drawTileset(0);
        // Selecting by a click on the tileset view makes tile 1 current through the same path a
        // user takes.
        selectTile(1);
    }

    void selectTile(int tile)
    {
        // The point is 4 pixels inside the cell's top-left corner, so the click lands inside the
        // cell rather than on its border.
        const QPointF at(cellLeft(tile) + 4, cellTop(tile) + 4);
        press(picTileset(), at, Qt::LeftButton);
        release(picTileset(), at, Qt::LeftButton);
    }
    // Edit-view squares are 16 pixels wide; for example row 5, column 5 maps to the point (87,
    // 89).
    static QPointF square(int row, int column) { return QPointF(16 * column + 7, 16 * row + 9); }
    void strokeOver(std::initializer_list<std::pair<int, int>> squares,
                    Qt::MouseButton button = Qt::LeftButton)
    {
        // The list must hold at least one square, because its first element is read without a
        // check.
        auto it = squares.begin();
        press(picTile(), square(it->first, it->second), button);
        for (++it; it != squares.end(); ++it)
            move(picTile(), square(it->first, it->second), button);
        // The release always happens at square (0, 0), whatever square the stroke ended on.
        release(picTile(), square(0, 0), button);
    }
    void key(QKeyCombination combination)
    {
        // Keys go to the main window, so shortcuts resolve as they would for a user.
        QTest::keyClick(window.get(), combination.key(), combination.keyboardModifiers());
    }

    QAction *undoItem() const { return action("mnuEditUndo"); }
    QAction *redoItem() const { return action("mnuEditRedo"); }
    RecordSnapshot record() const { return RecordSnapshot(window->document()); }

    // Both views as a fresh drawing of the record shows them, and the three
    // outlines on their cells.
    void expectViewsShowTheRecord() const
    {
        const Tileset &t = window->tileset();
        const int current = window->document().currentTile();
        // Outline 0 sits on the solid start, outline 1 on the hurty start and outline 2 on the
        // current tile, matching the order of cells below.
        EXPECT_TRUE(picTile()->image() == expectedEditView(t, current)) << "edit view";
        for (int index = 0; index < kTileSlots; ++index)
            EXPECT_TRUE(picTileset()->image().copy(cellLeft(index), cellTop(index), 16, 16) ==
                        expectedCell(t, index))
                << "cell " << index;
        const int cells[] = {t.solidStart, t.hurtyStart, current};
        for (int outline = 0; outline < 3; ++outline)
            EXPECT_EQ(picTileset()->outlinePosition(outline),
                      QPoint(cellLeft(cells[outline]), cellTop(cells[outline])))
                << "outline " << outline;
    }
};

TEST_F(UndoRedo, ItemsStandFirstInTheEditMenuWithTheirShortcuts)
{
    EXPECT_EQ(undoItem()->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(redoItem()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_EQ(undoItem()->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(redoItem()->text(), QStringLiteral("&Redo"));
    // Both items start disabled because a new window has an empty history.
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_FALSE(redoItem()->isEnabled());
    auto *edit = control<QMenu>("mnuEdit");
    // Undo and Redo must be the first two entries, followed by a separator.
    ASSERT_GE(edit->actions().size(), 3);
    EXPECT_EQ(edit->actions()[0], undoItem());
    EXPECT_EQ(edit->actions()[1], redoItem());
    EXPECT_TRUE(edit->actions()[2]->isSeparator());
}

TEST_F(UndoRedo, ItemTextsNameTheStepTheyTakeBackOrDoAgain)
{
    // arrange runs before the "before" snapshot, so its own changes are not counted as part of the
    // step.
    struct Row
    {
        const char *step;
        std::function<void()> act;
        std::function<void()> arrange = [] {};
    };
    const Row rows[] = {
        {"Paint",
         [&] {
             // The third square is not next to the second, yet the whole drag is still a single
             // Paint step.
             strokeOver({{0, 1}, {0, 2}, {5, 5}});
         }},
        {"Turn Right",
         [&] { QTest::mouseClick(control<QPushButton>("cmdTurnRight"), Qt::LeftButton); }},
        {"Shift Down", [&] { QTest::mouseClick(control<QPushButton>("cmdDown"), Qt::LeftButton); }},
        {"Clear", [&] { QTest::mouseClick(control<QPushButton>("cmdClear"), Qt::LeftButton); }},
        {"Add a Tile", [&] { key(QKeyCombination(Qt::Key_F1)); }},
        {"Insert a Tile", [&] { key(QKeyCombination(Qt::Key_F2)); }},
        {"Delete Current Tile",
         [&] {
             // Delete asks for confirmation first; Yes lets the deletion go ahead.
             prompts.answers = {MessageAnswer::Yes};
             key(QKeyCombination(Qt::Key_Delete));
         }},
        {"Cut", [&] { key(Qt::CTRL | Qt::Key_X); }},
        {"Paste", [&] { key(Qt::CTRL | Qt::Key_V); },
         [&] {
             // Tile 2 is copied and tile 3 made current, so the paste below changes the record.
             selectTile(2);
             key(Qt::CTRL | Qt::Key_C);
             selectTile(3);
         }},
        {"Set as Start of Solid Tiles",
         [&] {
             // Setting the popup tile stands in for opening the tileset's context menu on cell 3
             // before its item is triggered.
             editing().setPopupTile(3);
             action("mnuTilesetPopupSolid")->trigger();
         }},
        {"Set as Start of Hurty Tiles",
         [&] {
             editing().setPopupTile(2);
             action("mnuTilesetPopupHurty")->trigger();
         }},
    };
    // The rows run in order on one window, so each starts from the record the previous row left
    // after its redo.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.step);
        row.arrange();
        const RecordSnapshot before = record();
        row.act();
        const RecordSnapshot after = record();
        // If a step changed nothing, the undo and redo checks below would pass without proving
        // anything.
        ASSERT_NE(after, before);
        EXPECT_EQ(undoItem()->text(), QStringLiteral("&Undo ") + QLatin1String(row.step));
        EXPECT_TRUE(undoItem()->isEnabled());
        // A new step leaves nothing to redo.
        EXPECT_FALSE(redoItem()->isEnabled());
        undoItem()->trigger();
        EXPECT_EQ(record(), before);
        EXPECT_EQ(redoItem()->text(), QStringLiteral("&Redo ") + QLatin1String(row.step));
        EXPECT_TRUE(redoItem()->isEnabled());
        redoItem()->trigger();
        EXPECT_EQ(record(), after);
        expectViewsShowTheRecord();
    }
    // Nothing else makes a step: Copy, selecting, the View items, Save.
    const int steps = window->undoStack().count();
    key(Qt::CTRL | Qt::Key_C);
    selectTile(0);
    action("mnuViewSolid")->trigger();
    // A save of the untitled tileset opens the file dialog, which is answered with nothing.
    fileDialog.answers = {std::nullopt};
    key(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(window->undoStack().count(), steps);
}

TEST_F(UndoRedo, EveryShortcutUndoesAndRedoesLeavingTheRestOfTheWindowAlone)
{
    TilePixels clipboard;
    clipboard.fill(1);
    {
        // Filled behind Paste's back, which stays off: only the count's
        // commands follow undo and redo.
        const QSignalBlocker quiet(&editing());
        // The clipboard is filled here so the test can later confirm that undo and redo leave it
        // as it was.
        editing().setClipboardTile(clipboard);
    }
    // The popup tile and the Hurty view item are state outside the record; the checks at the end
    // confirm that they survive undo and redo.
    editing().setPopupTile(0);
    action("mnuViewHurty")->trigger();
    const RecordSnapshot start = record();
    strokeOver({{3, 3}, {3, 4}});
    prompts.answers = {MessageAnswer::Yes};
    key(QKeyCombination(Qt::Key_Delete));
    const RecordSnapshot end = record();
    const QString caption = window->windowTitle();

    const QKeyCombination undoKey = Qt::CTRL | Qt::Key_Z;
    const QKeyCombination redoKeys[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    // Each pass begins from the end state, so the two redo shortcuts are tested under the same
    // conditions.
    for (const QKeyCombination redoKey : redoKeys) {
        key(undoKey);
        key(undoKey);
        EXPECT_EQ(record(), start);
        expectViewsShowTheRecord();
        // An undo with the history already exhausted must leave the record unchanged.
        key(undoKey); // nothing left to undo
        EXPECT_EQ(record(), start);
        key(redoKey);
        key(redoKey);
        EXPECT_EQ(record(), end);
        expectViewsShowTheRecord();
    }
    // Add, Insert, Delete and Cut follow the count; the rest is untouched.
    EXPECT_EQ(enabledStates({"Cut", "Paste", "Add", "Insert", "Delete"}), "10111 10111");
    EXPECT_EQ(editing().clipboardTile(), clipboard);
    EXPECT_EQ(editing().popupTile(), std::optional<std::uint8_t>(0));
    EXPECT_FALSE(action("mnuViewSolid")->isChecked());
    EXPECT_TRUE(action("mnuViewHurty")->isChecked());
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(tileset().fileName, kUntitled);
}

TEST_F(UndoRedo, AStrokeLastsUntilTheLastButtonIsUp)
{
    const RecordSnapshot start = record();
    press(picTile(), square(0, 0), Qt::LeftButton);
    move(picTile(), square(0, 1), Qt::LeftButton);
    // The right button joins, the left one goes up: the right alone erases.
    sendMouse(picTile(), QEvent::MouseButtonPress, square(0, 2), Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
    // The left button goes up while the right is still held, so the stroke goes on and nothing
    // enters the history yet.
    sendMouse(picTile(), QEvent::MouseButtonRelease, square(0, 2), Qt::LeftButton, Qt::RightButton);
    EXPECT_EQ(window->undoStack().count(), 0);
    move(picTile(), square(0, 0), Qt::RightButton);
    move(picTile(), square(7, 7), Qt::RightButton);
    release(picTile(), square(7, 7), Qt::RightButton);
    // Both buttons' painting is now a single entry, so one undo takes all of it back.
    EXPECT_EQ(window->undoStack().count(), 1);
    undoItem()->trigger();
    EXPECT_EQ(record(), start);
    expectViewsShowTheRecord();
}

TEST_F(UndoRedo, UndoDuringAStrokeTakesBackTheStrokeSoFar)
{
    // The first stroke, with nothing in the history yet.
    const RecordSnapshot start = record();
    press(picTile(), square(1, 1), Qt::LeftButton);
    move(picTile(), square(1, 2), Qt::LeftButton);
    // Undo in the middle of a drag pushes the partial stroke and then takes it back, so it is both
    // undone and ready to redo.
    key(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(record(), start);
    EXPECT_FALSE(undoItem()->isEnabled());
    expectViewsShowTheRecord();
    EXPECT_EQ(redoItem()->text(), QStringLiteral("&Redo Paint"));
    // The drag goes on painting: a new stroke.
    move(picTile(), square(2, 2), Qt::LeftButton);
    // Pushing this new stroke removes the undone Paint, which leaves a count of 1 and nothing to
    // redo.
    release(picTile(), square(2, 2), Qt::LeftButton);
    EXPECT_EQ(window->undoStack().count(), 1);
    EXPECT_EQ(tileset().pixel(1, 2, 2), 1);
    EXPECT_FALSE(redoItem()->isEnabled());

    // A stroke that paints nothing new leaves Undo as the history has it.
    key(Qt::CTRL | Qt::Key_Z);
    // Pixel 0 is already set by the fixture's pattern, so this stroke changes nothing.
    press(picTile(), square(0, 0), Qt::LeftButton); // already black
    // A stroke that is under way enables Undo even while the history has nothing to undo.
    EXPECT_TRUE(undoItem()->isEnabled());
    release(picTile(), square(0, 0), Qt::LeftButton);
    // When the stroke ends with no change, no entry is pushed and Undo goes back to what the
    // history allows.
    EXPECT_FALSE(undoItem()->isEnabled());
}

TEST_F(UndoRedo, AStrokeWhoseReleaseWentElsewhereEndsWhenTheWindowLosesTheMouse)
{
    press(picTile(), square(4, 4), Qt::LeftButton);
    move(picTile(), square(4, 5), Qt::LeftButton);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The stroke was committed when the window lost the mouse, even though its release never
    // arrived.
    EXPECT_EQ(window->undoStack().count(), 1);
    other.hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // A press with no button held starts the next stroke however the last one ended.
    press(picTile(), square(6, 6), Qt::LeftButton);
    // The first press's release never came, so this press ends that stroke and starts a third one.
    press(picTile(), square(6, 7), Qt::LeftButton);
    release(picTile(), square(6, 7), Qt::LeftButton);
    EXPECT_EQ(window->undoStack().count(), 3);
}

} // namespace
