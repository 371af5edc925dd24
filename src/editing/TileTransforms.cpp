/*
 * Carries out the ten whole-tile transforms in place on one tile's pixels, each described by one
 * table row holding its function, whether Rotate applies, its caption and its announcement.
 * transformInfo finds a row by the enum's value, and transformTile runs that row's function on a
 * tile of the tileset, passing the Rotate box on only where the row says it wraps. The shifts and
 * turns first take a Grid copy and read from it, while the flips swap pairs in place.
 */
#include "editing/TileTransforms.h"

#include "document/StepName.h"

#include <array>
#include <utility>

namespace quorvex {

namespace {

// The index of the last row and column; on a tile 8 pixels wide it is 7, so column 0 mirrors to 7
// and 3 to 4.
constexpr int kLast = kTileSize - 1;

using Line = std::array<std::uint8_t, kTileSize>;
using Grid = std::array<Line, kTileSize>;

std::uint8_t &at(std::uint8_t *pixels, int row, int column)
{
    return pixels[pixelOffset(row, column)];
}

Grid copyOf(std::uint8_t *pixels)
{
    Grid grid{};
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            grid[row][column] = at(pixels, row, column);
    return grid;
}

void clearPixels(std::uint8_t *pixels, bool /*wrap*/)
{
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[i] = 0;
}

// Any non-zero value counts as on, so a pixel of 5 becomes 0 and, inverted again, 1 rather than 5.
void invertPixels(std::uint8_t *pixels, bool /*wrap*/)
{
    for (int i = 0; i < kPixelsPerTile; ++i)
        pixels[i] = pixels[i] == 0 ? 1 : 0;
}

// Read from a copy, so one loop serves all four directions: read in place,
// each direction would need its own order of rows or columns.
void shiftPixels(std::uint8_t *pixels, int rowStep, int columnStep, bool wrap)
{
    const Grid before = copyOf(pixels);
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            // Each target pulls from one step back against the move: for Up (rowStep -1), row 0
            // reads row 1 and the last row reads one past the end.
            const int fromRow = row - rowStep;
            const int fromColumn = column - columnStep;
            const bool entering =
                fromRow < 0 || fromRow > kLast || fromColumn < 0 || fromColumn > kLast;
            if (entering && !wrap)
                at(pixels, row, column) = 0;
            else
                at(pixels, row, column) =
                    before[(fromRow + kTileSize) % kTileSize][(fromColumn + kTileSize) % kTileSize];
        }
    }
}

void flipHorizontal(std::uint8_t *pixels, bool /*wrap*/)
{
    // Each pair is swapped once, so the loop stops at the middle; running to the end would swap
    // every pair back.
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize / 2; ++column)
            std::swap(at(pixels, row, column), at(pixels, row, kLast - column));
}

void flipVertical(std::uint8_t *pixels, bool /*wrap*/)
{
    for (int row = 0; row < kTileSize / 2; ++row)
        for (int column = 0; column < kTileSize; ++column)
            std::swap(at(pixels, row, column), at(pixels, kLast - row, column));
}

// The turns read only from a copy, since every pixel moves to a place whose
// own pixel is still to be read.

void turnLeft(std::uint8_t *pixels, bool /*wrap*/)
{
    const Grid scratch = copyOf(pixels);
    // Pixel (row, column) lands at (kLast - column, row): the top-right corner goes to the
    // top-left, an anticlockwise turn.
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            at(pixels, kLast - column, row) = scratch[row][column];
}

void turnRight(std::uint8_t *pixels, bool /*wrap*/)
{
    const Grid scratch = copyOf(pixels);
    // Pixel (row, column) lands at (column, kLast - row): the top-left corner goes to the
    // top-right.
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            at(pixels, column, kLast - row) = scratch[row][column];
}

// In the order of TileTransform.
const TransformInfo kTransformTable[] = {
    {clearPixels,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Clear")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 cleared")}},
    {invertPixels,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Invert")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 inverted")}},
    {[](std::uint8_t *p, bool wrap) { shiftPixels(p, -1, 0, wrap); },
     true,
     {QT_TRANSLATE_NOOP("TileTransforms", "Shift Up")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 shifted up")}},
    {[](std::uint8_t *p, bool wrap) { shiftPixels(p, 1, 0, wrap); },
     true,
     {QT_TRANSLATE_NOOP("TileTransforms", "Shift Down")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 shifted down")}},
    {[](std::uint8_t *p, bool wrap) { shiftPixels(p, 0, -1, wrap); },
     true,
     {QT_TRANSLATE_NOOP("TileTransforms", "Shift Left")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 shifted left")}},
    {[](std::uint8_t *p, bool wrap) { shiftPixels(p, 0, 1, wrap); },
     true,
     {QT_TRANSLATE_NOOP("TileTransforms", "Shift Right")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 shifted right")}},
    {flipHorizontal,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Flip Horizontal")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 flipped horizontally")}},
    {flipVertical,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Flip Vertical")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 flipped vertically")}},
    {turnLeft,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Turn Left")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 turned left")}},
    {turnRight,
     false,
     {QT_TRANSLATE_NOOP("TileTransforms", "Turn Right")},
     {QT_TRANSLATE_NOOP("TileTransforms", "Tile %1 turned right")}},
};
// transformInfo indexes this table by the enum's value, so it needs one row per transform in the
// enum's order; the assertion checks the count only.
static_assert(std::size(kTransformTable) == std::size(kTileTransforms));

} // namespace

QString TransformText::toString() const
{
    // Shared: every transform step holds its name for as long as the
    // history keeps it.
    return stepName("TileTransforms", source);
}

const TransformInfo &transformInfo(TileTransform transform)
{
    return kTransformTable[static_cast<std::size_t>(transform)];
}

void transformTile(Tileset &tileset, int tile, TileTransform transform, bool wrap)
{
    // The tileset's own pixels change; TransformTileStep instead applies the row to a copy so the
    // change can be recorded.
    const TransformInfo &info = transformInfo(transform);
    // A shift reads the Rotate box; nothing else may, whatever it shows.
    info.apply(tileset.tileData(tile), info.wraps && wrap);
}

} // namespace quorvex
