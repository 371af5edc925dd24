/*
 * Checks transformTile, which rewrites one tile's 8x8 pixels in place, against expectedAfter, a
 * per-pixel model that reads a separate copy of the old grid. It also checks transformCurrentTile,
 * which applies a transform to the document's current tile through EditHistory. Single-pixel cases
 * pin each transform's direction, sample tiles check every pixel of each listed transform with and
 * without wrap while the neighbouring tiles are watched for change, and repeated sequences must
 * give the tile back. The TileCommands tests fill a document's fields and check that only the
 * current tile, one undo step and one tile announcement change.
 */
#include "editing/TileTransforms.h"
#include "editing/TileCommands.h"
#include "support/DocumentRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

using Grid = std::array<std::array<std::uint8_t, 8>, 8>;
using Cell = std::pair<int, int>; // row, column

// The ten transforms the loops below go through, with each one named by name() for the scoped
// traces.
constexpr TileTransform kAllTransforms[] = {
    TileTransform::Clear,      TileTransform::Invert,   TileTransform::Up,
    TileTransform::Down,       TileTransform::Left,     TileTransform::Right,
    TileTransform::Horizontal, TileTransform::Vertical, TileTransform::TurnLeft,
    TileTransform::TurnRight,
};

const char *name(TileTransform transform)
{
    switch (transform) {
    case TileTransform::Clear:
        return "Clear";
    case TileTransform::Invert:
        return "Invert";
    case TileTransform::Up:
        return "Up";
    case TileTransform::Down:
        return "Down";
    case TileTransform::Left:
        return "Left";
    case TileTransform::Right:
        return "Right";
    case TileTransform::Horizontal:
        return "Horizontal";
    case TileTransform::Vertical:
        return "Vertical";
    case TileTransform::TurnLeft:
        return "TurnLeft";
    case TileTransform::TurnRight:
        return "TurnRight";
    }
    // Reached only for a value that none of the cases names.
    return "?";
}

Grid gridFromRows(const std::array<const char *, 8> &rows)
{
    // '#' becomes 1 and every other character 0; each of the eight row strings must hold at least
    // eight characters.
    Grid grid{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            grid[r][c] = rows[r][c] == '#' ? 1 : 0;
    return grid;
}

// Tiles without any symmetry a wrong mapping could hide behind.
std::vector<Grid> sampleTiles()
{
    std::vector<Grid> tiles;
    tiles.push_back(gridFromRows({
        "#######.",
        "#.......",
        "#.......",
        "#####...",
        "#.......",
        "#.......",
        "#......#",
        "........",
    }));
    tiles.push_back(gridFromRows({
        "...#....",
        "..##....",
        ".#.#....",
        "...#...#",
        "...#..##",
        "...#.#.#",
        ".#####.#",
        "#.......",
    }));
    // A scattered pattern from a fixed generator.
    Grid scattered{};
    // A linear congruential step on unsigned values that wraps on overflow. Bit 16 of each state
    // becomes one pixel, so the pattern is the same on every run.
    unsigned state = 12345;
    for (auto &row : scattered) {
        for (auto &pixel : row) {
            state = state * 1103515245u + 12345u;
            pixel = (state >> 16) & 1u;
        }
    }
    tiles.push_back(scattered);
    return tiles;
}

void store(Tileset &tileset, int tile, const Grid &grid)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            tileset.pixel(tile, r, c) = grid[r][c];
}

Grid load(const Tileset &tileset, int tile)
{
    Grid grid{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            grid[r][c] = tileset.pixel(tile, r, c);
    return grid;
}

std::vector<Cell> onPixels(const Tileset &tileset, int tile)
{
    // Listed row by row and left to right, which is the order the single-pixel cases give their
    // targets in. Any nonzero value counts as on.
    std::vector<Cell> cells;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (tileset.pixel(tile, r, c) != 0)
                cells.emplace_back(r, c);
    return cells;
}

// Each transform read from the side of the new tile: which old pixel lands
// on (r, c). The code works in place; this reads a separate copy.
Grid expectedAfter(TileTransform transform, bool wrap, const Grid &old)
{
    // Worked example for TurnLeft: out[r][c] = old[c][7 - r], so the old pixel (0,7) is read when
    // c = 0 and r = 0 and lands at (0,0). For the shifts, the edge line reads the opposite edge
    // with wrap and 0 without it.
    Grid result{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            std::uint8_t &out = result[r][c];
            switch (transform) {
            case TileTransform::Clear:
                out = 0;
                break;
            case TileTransform::Invert:
                out = old[r][c] == 0 ? 1 : 0;
                break;
            case TileTransform::Up:
                out = r < 7 ? old[r + 1][c] : (wrap ? old[0][c] : 0);
                break;
            case TileTransform::Down:
                out = r > 0 ? old[r - 1][c] : (wrap ? old[7][c] : 0);
                break;
            case TileTransform::Left:
                out = c < 7 ? old[r][c + 1] : (wrap ? old[r][0] : 0);
                break;
            case TileTransform::Right:
                out = c > 0 ? old[r][c - 1] : (wrap ? old[r][7] : 0);
                break;
            case TileTransform::Horizontal:
                out = old[r][7 - c];
                break;
            case TileTransform::Vertical:
                out = old[7 - r][c];
                break;
            case TileTransform::TurnLeft:
                out = old[c][7 - r];
                break;
            case TileTransform::TurnRight:
                out = old[7 - c][r];
                break;
            }
        }
    }
    return result;
}

struct SinglePixelCase
{
    TileTransform transform;
    bool wrap;
    Cell from;
    std::vector<Cell> to; // empty: the pixel is gone
};

TEST(TileTransforms, MoveASinglePixelWhereTheButtonSays)
{
    using T = TileTransform;
    const SinglePixelCase cases[] = {
        // The top right corner.
        {T::TurnLeft, true, {0, 7}, {{0, 0}}},
        {T::TurnRight, true, {0, 7}, {{7, 7}}},
        {T::Horizontal, true, {0, 7}, {{0, 0}}},
        {T::Vertical, true, {0, 7}, {{7, 7}}},
        // A pixel off every axis of symmetry.
        {T::Horizontal, false, {2, 1}, {{2, 6}}},
        {T::Vertical, false, {2, 1}, {{5, 1}}},
        {T::TurnLeft, false, {2, 1}, {{6, 2}}},
        {T::TurnRight, false, {2, 1}, {{1, 5}}},
        // The leaving line re-enters on the other side with wrap...
        {T::Up, true, {0, 3}, {{7, 3}}},
        {T::Down, true, {7, 3}, {{0, 3}}},
        {T::Left, true, {4, 0}, {{4, 7}}},
        {T::Right, true, {4, 7}, {{4, 0}}},
        // ...and is lost without it.
        {T::Up, false, {0, 3}, {}},
        {T::Down, false, {7, 3}, {}},
        {T::Left, false, {4, 0}, {}},
        {T::Right, false, {4, 7}, {}},
        // Inside the tile a shift is one step either way.
        {T::Up, false, {5, 2}, {{4, 2}}},
        {T::Down, true, {2, 5}, {{3, 5}}},
        {T::Left, false, {3, 4}, {{3, 3}}},
        {T::Right, true, {3, 4}, {{3, 5}}},
        {T::Clear, false, {3, 3}, {}},
    };
    for (const SinglePixelCase &c : cases) {
        SCOPED_TRACE(std::string(name(c.transform)) + (c.wrap ? " with wrap" : " without wrap") +
                     " from " + std::to_string(c.from.first) + "," + std::to_string(c.from.second));
        // The pixel is set in tile 2 of 4, so there are tiles on both sides of the one
        // transformed.
        Tileset tileset;
        tileset.tileCount = 4;
        tileset.pixel(2, c.from.first, c.from.second) = 1;
        transformTile(tileset, 2, c.transform, c.wrap);
        EXPECT_EQ(onPixels(tileset, 2), c.to);
    }
}

TEST(TileTransforms, MapEveryPixelOfSeveralTilesAndLeaveTheNeighboursAlone)
{
    const std::vector<Grid> tiles = sampleTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (TileTransform transform : kAllTransforms) {
            for (bool wrap : {false, true}) {
                SCOPED_TRACE(std::string(name(transform)) +
                             (wrap ? " with wrap" : " without wrap") + ", tile " +
                             std::to_string(i));
                Tileset tileset;
                tileset.tileCount = 3;
                // Tile 1 holds sample i and its neighbours hold the other two samples, so a
                // transform that wrote past its own tile would change one of them.
                store(tileset, 0, tiles[(i + 1) % tiles.size()]);
                store(tileset, 1, tiles[i]);
                store(tileset, 2, tiles[(i + 2) % tiles.size()]);
                const Tileset before = tileset;
                transformTile(tileset, 1, transform, wrap);
                EXPECT_EQ(load(tileset, 1), expectedAfter(transform, wrap, tiles[i]));
                EXPECT_EQ(load(tileset, 0), load(before, 0));
                EXPECT_EQ(load(tileset, 2), load(before, 2));
            }
        }
    }
}

TEST(TileTransforms, InvertTurnsAnyOnValueOff)
{
    Tileset tileset;
    // Invert sends any nonzero value to 0 and 0 to 1, so the 2 at (1,1) comes back as 1 after the
    // second Invert, not as 2.
    tileset.pixel(0, 1, 1) = 2;
    tileset.pixel(0, 2, 2) = 1;
    transformTile(tileset, 0, TileTransform::Invert, false);
    EXPECT_EQ(tileset.pixel(0, 1, 1), 0);
    EXPECT_EQ(tileset.pixel(0, 2, 2), 0);
    EXPECT_EQ(tileset.pixel(0, 0, 0), 1);
    transformTile(tileset, 0, TileTransform::Invert, false);
    EXPECT_EQ(tileset.pixel(0, 1, 1), 1);
    EXPECT_EQ(onPixels(tileset, 0), (std::vector<Cell>{{1, 1}, {2, 2}}));
}

TEST(TileTransforms, RepeatedTransformsGiveBackTheTile)
{
    using T = TileTransform;
    // Eight wrapped shifts carry each line all the way round, four turns make a full circle, and
    // each pair or the Up, Down, Left, Right run cancels out. The trace names only the first
    // transform, so the last sequence shows as "Up x4".
    const std::vector<std::vector<T>> sequences = {
        std::vector<T>(8, T::Up),       std::vector<T>(8, T::Down),
        std::vector<T>(8, T::Left),     std::vector<T>(8, T::Right),
        std::vector<T>(4, T::TurnLeft), std::vector<T>(4, T::TurnRight),
        {T::TurnLeft, T::TurnRight},    {T::TurnRight, T::TurnLeft},
        {T::Horizontal, T::Horizontal}, {T::Vertical, T::Vertical},
        {T::Invert, T::Invert},         {T::Up, T::Down, T::Left, T::Right},
    };
    for (const Grid &tile : sampleTiles()) {
        for (const std::vector<T> &sequence : sequences) {
            SCOPED_TRACE(std::string(name(sequence.front())) + " x" +
                         std::to_string(sequence.size()));
            Tileset tileset;
            store(tileset, 7, tile);
            for (T transform : sequence)
                transformTile(tileset, 7, transform, true);
            EXPECT_EQ(load(tileset, 7), tile);
        }
    }
}

TEST(TileTransforms, ShiftsWithoutWrapPushOneLineOutEachTime)
{
    for (TileTransform shift :
         {TileTransform::Up, TileTransform::Down, TileTransform::Left, TileTransform::Right}) {
        SCOPED_TRACE(name(shift));
        Tileset tileset;
        // Starting from a fully lit tile, each shift without wrap drops one line of 8 pixels, so
        // after i shifts 8 * (8 - i) remain; after 3 shifts, for example, 40 remain.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                tileset.pixel(0, r, c) = 1;
        for (int i = 1; i <= 8; ++i) {
            transformTile(tileset, 0, shift, false);
            EXPECT_EQ(onPixels(tileset, 0).size(), static_cast<std::size_t>(8 * (8 - i)));
        }
        // The same tileset is reused; store overwrites tile 0 with each sample, and eight shifts
        // without wrap must empty it whatever it held.
        for (const Grid &tile : sampleTiles()) {
            store(tileset, 0, tile);
            for (int i = 0; i < 8; ++i)
                transformTile(tileset, 0, shift, false);
            EXPECT_TRUE(onPixels(tileset, 0).empty());
        }
    }
}

// A document with something in every field, to see that a command keeps it.
void makeBusy(TilesetDocument &document)
{
    // Current tile 6 holds sample 0 (6 % 3); hurtyStart 200 lies far past tileCount 9, and the
    // clipboard, popup tile, packed rows and file name are all set so any change to them would
    // show.
    Tileset &tileset = document.record();
    tileset.tileCount = 9;
    tileset.solidStart = 4;
    tileset.hurtyStart = 200;
    const std::vector<Grid> tiles = sampleTiles();
    for (int t = 0; t < 9; ++t)
        store(tileset, t, tiles[static_cast<std::size_t>(t) % tiles.size()]);
    tileset.packedRows.fill(0x5A);
    tileset.fileName = QStringLiteral("/tmp/kvqlevel.bin");
    document.setCurrentTile(6);
    TilePixels clipboard;
    clipboard.fill(1);
    document.editing().setClipboardTile(clipboard);
    document.editing().setPopupTile(3);
}

TEST(TileCommands, ChangeOnlyTheCurrentTileAsOneStepThatAnnouncesIt)
{
    for (TileTransform transform : kAllTransforms) {
        SCOPED_TRACE(name(transform));
        TilesetDocument document;
        makeBusy(document);
        EditHistory history(document);
        const Tileset before = document.record();
        // The recorder is attached after makeBusy and after the copy is taken, so its calls hold
        // only what the transform announces.
        DocumentRecorder recorder(document);
        transformCurrentTile(history, transform, true);

        const Tileset &tileset = document.record();
        EXPECT_EQ(load(tileset, 6), expectedAfter(transform, true, load(before, 6)));
        // Every slot up to kTileSlots is compared, including the unused ones past tileCount.
        for (int t = 0; t < kTileSlots; ++t) {
            if (t != 6) {
                ASSERT_EQ(load(tileset, t), load(before, t)) << "tile " << t;
            }
        }
        EXPECT_EQ(tileset.tileCount, 9);
        EXPECT_EQ(tileset.solidStart, 4);
        EXPECT_EQ(tileset.hurtyStart, 200);
        EXPECT_EQ(document.currentTile(), 6);
        EXPECT_EQ(tileset.packedRows, before.packedRows);
        EXPECT_EQ(document.editing().popupTile(), std::optional<std::uint8_t>(3));
        EXPECT_EQ(tileset.fileName, before.fileName);
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"tile(6)"}));
        ASSERT_EQ(history.stack().count(), 1);
        // The one undo step is labelled with the transform's name from transformInfo.
        EXPECT_EQ(history.stack().text(0), transformInfo(transform).name.toString());
    }
}

// Clear of a blank tile, a shift without wrap of a blank tile: the views
// already show the tile as it is.
TEST(TileCommands, ATransformThatChangesNothingRecordsAndAnnouncesNothing)
{
    for (TileTransform transform : {TileTransform::Clear, TileTransform::Left}) {
        SCOPED_TRACE(name(transform));
        TilesetDocument document;
        document.record().tileCount = 1;
        EditHistory history(document);
        DocumentRecorder recorder(document);
        // Wrap is off, so Left moves the blank tile's edge out and brings in zeros, and the result
        // equals the tile as it was.
        transformCurrentTile(history, transform, false);
        EXPECT_EQ(history.stack().count(), 0);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST(TileCommands, ACurrentTileOutsideThePixelStoreIsLeftAlone)
{
    // Each index lies outside the pixel store, so the tiles must match the copy byte for byte with
    // no step and no announcement.
    for (int current : {-1, 256, 32767}) {
        SCOPED_TRACE(current);
        TilesetDocument document;
        makeBusy(document);
        document.setCurrentTile(current);
        EditHistory history(document);
        const Tileset before = document.record();
        DocumentRecorder recorder(document);
        transformCurrentTile(history, TileTransform::Invert, true);
        EXPECT_EQ(document.record().tiles, before.tiles);
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(history.stack().count(), 0);
    }
}

} // namespace
