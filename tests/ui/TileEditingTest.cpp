/*
 * Drives the tile editor's mouse painting and transform buttons, and checks after each step that
 * the pixel record and both views agree. The fixture fills tiles 0 and 2 with distinct patterns
 * and selects tile 1 by pressing its tileset cell, so a write to the wrong tile would show. The
 * edit view draws each of the 8 by 8 pixels as a 16 by 16 square, and the tileset view draws each
 * as a 2 by 2 block. expectViewsShowTheRecord compares both views with images built from the
 * record by the expected-view helpers. Tests either set tile 1 directly with setCurrentTile or
 * send pointer events through the fixture or the real window.
 */
#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWindow>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

const QColor kRed(255, 0, 0);

using Cell = std::pair<int, int>; // row, column

// Three tiles in use, tile 1 current, its neighbours drawn so that a change
// in the wrong tile shows.
class TileEditing : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        tileset().tileCount = 3;
        setTile(0, {"########", "#.......", "#.......", "#.......", "#.......", "#.......",
                    "#.......", "#......."});
        setTile(2, {"........", ".#......", "..#.....", "...#....", "....#...", ".....#..",
                    "......#.", ".......#"});
        window->drawTileset(0);
        // Select tile 1 as the user does, on the tileset view.
        press(picTileset(), {20, 4}, Qt::LeftButton);
        release(picTileset(), {20, 4}, Qt::LeftButton);
        // Cells are 16 pixels wide, so the point (20, 4) lies in cell 1, which spans x 16 to 31 in
        // the first row.
        ASSERT_EQ(currentTile(), 1);
    }

    // Writes tile 1's pixels straight into the record, then calls editTile and drawTile so both
    // views show the new state before any pointer event arrives.
    void setCurrentTile(const std::set<Cell> &on)
    {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                tileset().pixel(1, r, c) = on.count({r, c}) ? 1 : 0;
        window->editTile(1);
        window->drawTile(1);
    }

    std::set<Cell> onPixels(int tile) const
    {
        std::set<Cell> on;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (window->tileset().pixel(tile, r, c) != 0)
                    on.insert({r, c});
        return on;
    }

    QImage expectedEditView(int tile) const
    {
        return test::expectedEditView(window->tileset(), tile);
    }
    QImage expectedSheetCell(int tile) const
    {
        return test::expectedSheetCell(window->tileset(), tile);
    }

    // Cuts tile's 16 by 16 cell out of the tileset view's image, to compare it with
    // expectedSheetCell.
    QImage sheetCell(int tile) const
    {
        return picTileset()->image().copy(cellLeft(tile), cellTop(tile), 16, 16);
    }

    // Both views show the record: the current tile in the edit view and all
    // three tiles in the tileset view.
    void expectViewsShowTheRecord() const
    {
        EXPECT_TRUE(picTile()->image() == expectedEditView(1)) << "edit view";
        for (int tile = 0; tile < 3; ++tile)
            EXPECT_TRUE(sheetCell(tile) == expectedSheetCell(tile)) << "cell " << tile;
    }
};

TEST_F(TileEditing, LeftPressPaintsThePixelBlackInBothViews)
{
    press(picTile(), {0, 0}, Qt::LeftButton);
    EXPECT_EQ(onPixels(1), (std::set<Cell>{{0, 0}}));
    // The press at (0, 0) hits square 0,0, so the whole first 16 by 16 square of the edit view
    // turns black, and the next square starts at x or y 16.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(editPixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(editPixel(16, 0), kWhite);
    EXPECT_EQ(editPixel(0, 16), kWhite);
    // Tile 1's cell starts at x 16 in the tileset view, and its pixel 0,0 covers the 2 by 2 block
    // at x 16 to 17, y 0 to 1.
    EXPECT_EQ(sheetPixel(16, 0), kBlack);
    EXPECT_EQ(sheetPixel(17, 1), kBlack);
    EXPECT_EQ(sheetPixel(18, 0), kWhite);
    expectViewsShowTheRecord();
}

enum class Event
{
    Press,
    Move
};

// One mouse case: the event kind, buttons held, modifiers, position in the edit view, and tile 1's
// pixels before and after.
struct MouseCase
{
    const char *what;
    Event event;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPointF position;
    std::set<Cell> startOn;
    std::set<Cell> endOn;
};

TEST_F(TileEditing, EachPressOrMoveWritesThePixelUnderThePointer)
{
    constexpr auto press = Event::Press, move = Event::Move;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const Qt::MouseButtons left = Qt::LeftButton, right = Qt::RightButton;
    const Qt::MouseButtons middle = Qt::MiddleButton;
    const std::set<Cell> blank;
    const std::set<Cell> one = {{6, 2}};
    // A position maps to a square by dividing by 16: inOne at (40, 100) gives column 2 and row 6,
    // the single pixel in one.
    const QPointF inOne(40, 100);
    // clang-format off
    const MouseCase cases[] = {
        {"bottom right",                    press, left, none, {127, 127}, blank, {{7, 7}}},
        {"second column",                   press, left, none, {16, 0}, blank, {{0, 1}}},
        {"end of the first square",         press, left, none, {15, 15}, blank, {{0, 0}}},
        {"second row",                      press, left, none, {0, 16}, blank, {{1, 0}}},
        {"right press erases",              press, right, none, inOne, one, blank},
        {"right drag erases",               move, right, none, {47, 111}, one, blank},
        {"middle press draws",              press, middle, none, inOne, blank, one},
        {"left and right held draw",        move, left | right, none, inOne, blank, one},
        {"right and middle held draw",      move, right | middle, none, inOne, blank, one},
        {"shift changes nothing",           press, left, Qt::ShiftModifier, inOne, blank, one},
        {"ctrl changes nothing",            press, right, Qt::ControlModifier, inOne, one, blank},
        {"alt changes nothing",             move, left, Qt::AltModifier, inOne, blank, one},
        {"all modifiers",                   press, right, all, inOne, one, blank},
        {"127.5 lies over the last square", press, left, none, {127.5, 127.5}, blank, {{7, 7}}},
        {"127.4 lies over the last square", move, left, none, {127.4, 0.4}, blank, {{0, 7}}},
        {"15.5 rounds to the next square",  press, left, none, {15.5, 14.5}, blank, {{0, 1}}},
        {"no button held",                  move, Qt::NoButton, none, inOne, blank, blank},
        {"x at 128",                        move, left, none, {128, 100}, blank, blank},
        {"y at 128",                        move, right, none, {40, 128}, one, one},
        {"x below 0",                       move, left, none, {-0.5, 100}, blank, blank},
        {"y below 0",                       move, left, none, {40, -3}, blank, blank},
    };
    // clang-format on
    for (const MouseCase &c : cases) {
        // The table fixes the button rule. The right button alone erases, and any other button
        // draws, alone or held with the right one; modifiers never change this. Positions at or
        // past 128 and below 0 write nothing, while 127.5 still hits the last square and 15.5
        // already hits the second.
        SCOPED_TRACE(c.what);
        setCurrentTile(c.startOn);
        // press takes a single button, so the flags become one Qt::MouseButton, and the
        // combined-button cases therefore use moves.
        if (c.event == Event::Press)
            MainWindowFixture::press(picTile(), c.position, Qt::MouseButton(c.buttons.toInt()),
                                     c.modifiers);
        else
            MainWindowFixture::move(picTile(), c.position, c.buttons, c.modifiers);
        EXPECT_EQ(onPixels(1), c.endOn);
        expectViewsShowTheRecord();
        // Releasing after each press leaves no button down for the next case.
        if (c.event == Event::Press)
            release(picTile(), c.position, Qt::MouseButton(c.buttons.toInt()));
    }
}

TEST_F(TileEditing, DragKeepsPaintingAfterThePointerLeftAndCameBack)
{
    press(picTile(), {8, 8}, Qt::LeftButton);
    move(picTile(), {24, 24}, Qt::LeftButton);
    // Out of the view with the button still held: the window keeps sending moves.
    for (QPointF outside : {QPointF(-1, 40), QPointF(140, 40), QPointF(40, 128), QPointF(40, -20),
                            QPointF(-200, 500)})
        move(picTile(), outside, Qt::LeftButton);
    EXPECT_EQ(onPixels(1), (std::set<Cell>{{0, 0}, {1, 1}}));
    move(picTile(), {40, 40}, Qt::LeftButton);
    move(picTile(), {127, 40}, Qt::LeftButton);
    release(picTile(), {127, 40}, Qt::LeftButton);
    // With the button up, moving over the view paints nothing.
    move(picTile(), {100, 100}, Qt::NoButton);
    // Back inside, (40, 40) gives 2,2 and (127, 40) gives row 2, column 7, with columns 3 to 6
    // left off, so only the pixel under each event is written.
    EXPECT_EQ(onPixels(1), (std::set<Cell>{{0, 0}, {1, 1}, {2, 2}, {2, 7}}));
    expectViewsShowTheRecord();

    // Erasing along the same line with the right button.
    press(picTile(), {127, 40}, Qt::RightButton);
    move(picTile(), {40, 40}, Qt::RightButton);
    move(picTile(), {40, 300}, Qt::RightButton);
    move(picTile(), {8, 8}, Qt::RightButton);
    release(picTile(), {8, 8}, Qt::RightButton);
    // On the way back the erasing moves hit 2,7, 2,2 and 0,0, while the move to y 300 outside the
    // view touches nothing, leaving only 1,1.
    EXPECT_EQ(onPixels(1), (std::set<Cell>{{1, 1}}));
    expectViewsShowTheRecord();
}

// Driven through the window as a real pointer is: Qt keeps sending the moves
// to the pressed view, also over the tileset view below it, which must not
// select anything then.
TEST_F(TileEditing, RealPointerDragOutsideTheViewAndBack)
{
    QWindow *handle = window->windowHandle();
    // Turns a point in the edit view's drawing area into window coordinates, since these QTest
    // events go to the window handle.
    auto at = [&](QPoint inDrawingArea) {
        return picTile()->mapTo(window.get(), picTile()->drawingAreaOrigin() + inDrawingArea);
    };
    const QPoint overSheetCell0 =
        picTileset()->mapTo(window.get(), picTileset()->drawingAreaOrigin() + QPoint(4, 4));
    QTest::mousePress(handle, Qt::LeftButton, {}, at({3, 3}));
    QTest::mouseMove(handle, at({20, 3}));
    QTest::mouseMove(handle, overSheetCell0);
    QTest::mouseMove(handle, at({300, 3}));
    QTest::mouseMove(handle, at({36, 3}));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at({36, 3}));
    // The points (3, 3), (20, 3) and (36, 3) fall in columns 0, 1 and 2 of row 0.
    EXPECT_EQ(onPixels(1), (std::set<Cell>{{0, 0}, {0, 1}, {0, 2}}));
    // Passing over tileset cell 0 with the button held did not make tile 0 current.
    EXPECT_EQ(currentTile(), 1);
    expectViewsShowTheRecord();
}

TEST_F(TileEditing, PaintingFillsOnlyItsSquareAndAlwaysFillsIt)
{
    // Marks the views behind the record's back: a full redraw would wipe them.
    picTile()->fillRect(96, 96, 111, 111, kRed);
    // This mark covers the square at column 2, row 3, the square the press below hits, since (40,
    // 56) divided by 16 gives (2.5, 3.5).
    picTile()->fillRect(32, 48, 47, 63, kRed);
    picTileset()->fillRect(cellLeft(2), cellTop(2), cellLeft(2) + 15, cellTop(2) + 15, kRed);

    // The pixel at row 3, column 2 is off already; erasing it still paints its square.
    press(picTile(), {40, 56}, Qt::RightButton);
    EXPECT_EQ(editPixel(32, 48), kWhite);
    EXPECT_EQ(editPixel(47, 63), kWhite);
    // The mark on square 6,6 survives, so only the pressed square was redrawn.
    EXPECT_EQ(editPixel(100, 100), kRed);
    // Tile 2's cell keeps its mark, so painting touches no other tile's cell.
    EXPECT_EQ(sheetPixel(cellLeft(2) + 3, cellTop(2) + 3), kRed);

    picTileset()->fillRect(cellLeft(1), cellTop(1), cellLeft(1) + 15, cellTop(1) + 15, kRed);
    // This move hits the same square again, and afterwards tile 1's whole cell matches the record,
    // mark included.
    move(picTile(), {41, 57}, Qt::RightButton);
    EXPECT_TRUE(sheetCell(1) == expectedSheetCell(1)) << "the current tile's cell is redrawn";
    EXPECT_TRUE(onPixels(1).empty());
}

struct ButtonCase
{
    const char *button;
    bool rotate;
    std::set<Cell> startOn;
    std::set<Cell> endOn;
};

// Every pixel on except off, which is what inverting a tile with only that pixel on should give.
std::set<Cell> allBut(Cell off)
{
    std::set<Cell> on;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (Cell(r, c) != off)
                on.insert({r, c});
    return on;
}

TEST_F(TileEditing, TransformButtonsChangeTheCurrentTileInBothViews)
{
    const std::set<Cell> pixel = {{2, 1}};
    // Turning left maps row r, column c to row 7 - c, column r, so 2,1 becomes 6,2. Turning right
    // maps it to row c, column 7 - r, giving 1,5. The horizontal flip takes column c to 7 - c, and
    // the vertical flip takes row r to 7 - r.
    const ButtonCase cases[] = {
        {"cmdClear", true, {{2, 1}, {0, 0}, {7, 7}}, {}},
        {"cmdInvert", true, pixel, allBut({2, 1})},
        {"cmdUp", true, pixel, {{1, 1}}},
        {"cmdDown", false, pixel, {{3, 1}}},
        {"cmdLeft", true, pixel, {{2, 0}}},
        {"cmdRight", false, pixel, {{2, 2}}},
        {"cmdHorizontal", true, pixel, {{2, 6}}},
        {"cmdVertical", false, pixel, {{5, 1}}},
        {"cmdTurnLeft", true, pixel, {{6, 2}}},
        {"cmdTurnRight", false, pixel, {{1, 5}}},
        {"cmdTurnLeft", false, {{0, 7}}, {{0, 0}}},
        {"cmdTurnRight", true, {{0, 7}}, {{7, 7}}},
        // The line that leaves wraps round only while Rotate is checked.
        {"cmdUp", true, {{0, 3}, {4, 4}}, {{7, 3}, {3, 4}}},
        {"cmdUp", false, {{0, 3}, {4, 4}}, {{3, 4}}},
        {"cmdDown", true, {{7, 3}}, {{0, 3}}},
        {"cmdDown", false, {{7, 3}}, {}},
        {"cmdLeft", true, {{4, 0}}, {{4, 7}}},
        {"cmdLeft", false, {{4, 0}}, {}},
        {"cmdRight", true, {{4, 7}}, {{4, 0}}},
        {"cmdRight", false, {{4, 7}}, {}},
    };
    auto *rotate = control<QCheckBox>("chkRotate");
    // Rotate starts checked, and the loop clicks it only when a case needs the other state, so
    // each case runs with the state it names.
    ASSERT_TRUE(rotate->isChecked());
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.rotate ? " with Rotate" : " without Rotate"));
        if (rotate->isChecked() != c.rotate)
            QTest::mouseClick(rotate, Qt::LeftButton);
        ASSERT_EQ(rotate->isChecked(), c.rotate);
        setCurrentTile(c.startOn);
        QTest::mouseClick(control<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(onPixels(1), c.endOn);
        expectViewsShowTheRecord();
        // A transform never changes the tile count or which tile is current.
        EXPECT_EQ(tileset().tileCount, 3);
        EXPECT_EQ(currentTile(), 1);
    }
}

TEST_F(TileEditing, PictureButtonsExplainThemselvesInToolTips)
{
    std::set<QString> tips;
    for (const char *name :
         {"cmdUp", "cmdDown", "cmdLeft", "cmdRight", "cmdTurnLeft", "cmdTurnRight"}) {
        auto *button = control<QPushButton>(name);
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        tips.insert(button->toolTip());
    }
    // All six tips differ, so no two buttons share an explanation.
    EXPECT_EQ(tips.size(), 6u);
}

} // namespace
