/*
 * Checks pointer painting in two layers. pixelWriteAt turns a button mask and a pointer position
 * over a 128 by 128 area into a PixelWrite of row, column and value, or nullopt.
 * PaintStrokeStep::paint applies that write to the current tile through the EditHistory, returns
 * it, and makes the recorder see pixel(tile,row,column). Nothing is written or announced when no
 * write results.
 */
#include "editing/Painting.h"
#include "editing/PaintStrokeStep.h"
#include "support/DocumentRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

namespace quorvex {
// Google Test finds this printer by argument-dependent lookup, so it must sit in the quorvex
// namespace; failures then print the write readably.
void PrintTo(const PixelWrite &write, std::ostream *out)
{
    *out << "(row " << write.row << ", column " << write.column << ") = " << int(write.value);
}
} // namespace quorvex

using namespace quorvex;
using namespace quorvex::test;

namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct StepCase
{
    const char *what;
    int buttons;
    double x, y;
    std::optional<PixelWrite> write;
};

TEST(Painting, TurnsAPointerEventIntoThePixelAndValueItWrites)
{
    // On 128 pixels the eight cells are 16 wide, so (40,100) gives column 40/16 = 2 and row 100/16
    // = 6. Only the right button pressed alone gives value 0; any other nonzero mask draws 1.
    const StepCase cases[] = {
        {"top left corner", kLeft, 0, 0, PixelWrite{0, 0, 1}},
        {"bottom right pixel", kLeft, 127, 127, PixelWrite{7, 7, 1}},
        {"x picks the column", kLeft, 16, 0, PixelWrite{0, 1, 1}},
        {"last pixel of a square", kLeft, 15, 15, PixelWrite{0, 0, 1}},
        {"y picks the row", kLeft, 0, 16, PixelWrite{1, 0, 1}},
        {"right button alone erases", kRight, 40, 100, PixelWrite{6, 2, 0}},
        {"middle button draws", kMiddle, 40, 100, PixelWrite{6, 2, 1}},
        {"left and right together draw", kLeft | kRight, 40, 100, PixelWrite{6, 2, 1}},
        {"right and middle together draw", kRight | kMiddle, 40, 100, PixelWrite{6, 2, 1}},
        {"an extra button draws", 8, 40, 100, PixelWrite{6, 2, 1}},
        {"no button", 0, 40, 100, std::nullopt},
        // Halves round to the even neighbour before the division.
        {"14.5 rounds down", kLeft, 14.5, 14.5, PixelWrite{0, 0, 1}},
        {"15.5 rounds up", kLeft, 15.5, 15.5, PixelWrite{1, 1, 1}},
        {"16.5 rounds down", kLeft, 16.5, 0, PixelWrite{0, 1, 1}},
        {"15.4 stays", kLeft, 15.4, 0, PixelWrite{0, 0, 1}},
        // The last half pixel rounds to the far edge but still lies over the tile.
        {"127.4", kLeft, 127.4, 127.4, PixelWrite{7, 7, 1}},
        {"127.5", kLeft, 127.5, 127.5, PixelWrite{7, 7, 1}},
        {"127.99", kRight, 127.99, 64, PixelWrite{4, 7, 0}},
        // Off the drawing area: lower bounds inclusive, upper ones exclusive.
        {"x just left", kLeft, -0.25, 10, std::nullopt},
        {"y just above", kLeft, 10, -0.25, std::nullopt},
        {"x at the width", kLeft, 128, 10, std::nullopt},
        {"y at the height", kLeft, 10, 128, std::nullopt},
        {"far outside", kRight, -500, 900, std::nullopt},
        {"x not a number", kLeft, kNaN, 10, std::nullopt},
        {"y not a number", kLeft, 10, kNaN, std::nullopt},
        {"x infinite", kLeft, kInfinity, 10, std::nullopt},
        {"y minus infinity", kLeft, 10, -kInfinity, std::nullopt},
    };
    // Bounds apply to the raw coordinate: -0.25 would round to 0 yet is refused, while 127.5
    // rounds to 128 and is still accepted as row and column 7.
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pixelWriteAt(c.buttons, c.x, c.y, 128, 128), c.write);
    }
}

TEST(Painting, WritesIntoTheCurrentTileOnlyAndEvenWhenThePixelHasTheValue)
{
    TilesetDocument document;
    Tileset &tileset = document.record();
    tileset.tileCount = 3;
    document.setCurrentTile(2);
    // Tile 1 already holds a pixel at the same spot, so a write landing in the wrong tile would
    // show in the comparison.
    tileset.pixel(1, 3, 5) = 1;
    Tileset expected = tileset;
    EditHistory history(document);
    DocumentRecorder recorder(document);

    // (80,48) is column 5, row 3 in tile 2.
    EXPECT_EQ(PaintStrokeStep::paint(history, kLeft, 80, 48, 128, 128), (PixelWrite{3, 5, 1}));
    expected.pixel(2, 3, 5) = 1;
    EXPECT_EQ(tileset.tiles, expected.tiles);
    // Painting a pixel that is on already is still a write the views must show.
    EXPECT_EQ(PaintStrokeStep::paint(history, kLeft, 81, 49, 128, 128), (PixelWrite{3, 5, 1}));
    // Erasing an already clear pixel leaves the store unchanged, yet the write is still announced.
    EXPECT_EQ(PaintStrokeStep::paint(history, kRight, 0, 0, 128, 128), (PixelWrite{0, 0, 0}));
    EXPECT_EQ(tileset.tiles, expected.tiles);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"pixel(2,3,5)", "pixel(2,3,5)", "pixel(2,0,0)"}));

    EXPECT_EQ(PaintStrokeStep::paint(history, kRight, 88, 50, 128, 128), (PixelWrite{3, 5, 0}));
    expected.pixel(2, 3, 5) = 0;
    // No button, and x equal to the width, both give nullopt with no write and no announcement, so
    // the count stays at four.
    EXPECT_EQ(PaintStrokeStep::paint(history, 0, 40, 40, 128, 128), std::nullopt);
    EXPECT_EQ(PaintStrokeStep::paint(history, kLeft, 128, 40, 128, 128), std::nullopt);
    EXPECT_EQ(tileset.tiles, expected.tiles);
    EXPECT_EQ(recorder.calls.size(), 4u);
}

TEST(Painting, ACurrentTileOutsideThePixelStoreIsLeftAlone)
{
    // -1 and 256 lie just outside the pixel store, so paint returns nullopt and touches nothing.
    for (int current : {-1, 256}) {
        SCOPED_TRACE(current);
        TilesetDocument document;
        document.setCurrentTile(current);
        EditHistory history(document);
        DocumentRecorder recorder(document);
        EXPECT_EQ(PaintStrokeStep::paint(history, kLeft, 0, 0, 128, 128), std::nullopt);
        for (std::uint8_t value : document.record().tiles)
            ASSERT_EQ(value, 0);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

} // namespace
