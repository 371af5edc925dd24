#include "editing/TileTransforms.h"

#include <array>
#include <utility>

namespace quorvex {

namespace {

constexpr int kLast = kTileSize - 1;

using Line = std::array<std::uint8_t, kTileSize>;
using Grid = std::array<Line, kTileSize>;

Grid copyOf(const Tileset &tileset, int tile)
{
    Grid grid{};
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            grid[row][column] = tileset.pixel(tile, row, column);
    return grid;
}

} // namespace

void clearTile(Tileset &tileset, int tile)
{
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, row, column) = 0;
}

void invertTile(Tileset &tileset, int tile)
{
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            std::uint8_t &pixel = tileset.pixel(tile, row, column);
            pixel = pixel == 0 ? 1 : 0;
        }
    }
}

void shiftTile(Tileset &tileset, int tile, TileTransform direction, bool wrap)
{
    int rowStep = 0;
    int columnStep = 0;
    switch (direction) {
    case TileTransform::Up:
        rowStep = -1;
        break;
    case TileTransform::Down:
        rowStep = 1;
        break;
    case TileTransform::Left:
        columnStep = -1;
        break;
    case TileTransform::Right:
        columnStep = 1;
        break;
    default:
        return;
    }
    // Read from a copy, so one loop serves all four directions: read in
    // place, each direction would need its own order of rows or columns.
    const Grid before = copyOf(tileset, tile);
    for (int row = 0; row < kTileSize; ++row) {
        for (int column = 0; column < kTileSize; ++column) {
            const int fromRow = row - rowStep;
            const int fromColumn = column - columnStep;
            const bool entering =
                fromRow < 0 || fromRow > kLast || fromColumn < 0 || fromColumn > kLast;
            if (entering && !wrap)
                tileset.pixel(tile, row, column) = 0;
            else
                tileset.pixel(tile, row, column) =
                    before[(fromRow + kTileSize) % kTileSize][(fromColumn + kTileSize) % kTileSize];
        }
    }
}

void flipTileHorizontal(Tileset &tileset, int tile)
{
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize / 2; ++column)
            std::swap(tileset.pixel(tile, row, column), tileset.pixel(tile, row, kLast - column));
}

void flipTileVertical(Tileset &tileset, int tile)
{
    for (int row = 0; row < kTileSize / 2; ++row)
        for (int column = 0; column < kTileSize; ++column)
            std::swap(tileset.pixel(tile, row, column), tileset.pixel(tile, kLast - row, column));
}

// The turns read only from a copy, since every pixel moves to a place whose
// own pixel is still to be read.

void turnTileLeft(Tileset &tileset, int tile)
{
    const Grid scratch = copyOf(tileset, tile);
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, kLast - column, row) = scratch[row][column];
}

void turnTileRight(Tileset &tileset, int tile)
{
    const Grid scratch = copyOf(tileset, tile);
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, column, kLast - row) = scratch[row][column];
}

void transformTile(Tileset &tileset, int tile, TileTransform transform, bool wrap)
{
    switch (transform) {
    case TileTransform::Clear:
        clearTile(tileset, tile);
        break;
    case TileTransform::Invert:
        invertTile(tileset, tile);
        break;
    case TileTransform::Up:
    case TileTransform::Down:
    case TileTransform::Left:
    case TileTransform::Right:
        shiftTile(tileset, tile, transform, wrap);
        break;
    case TileTransform::Horizontal:
        flipTileHorizontal(tileset, tile);
        break;
    case TileTransform::Vertical:
        flipTileVertical(tileset, tile);
        break;
    case TileTransform::TurnLeft:
        turnTileLeft(tileset, tile);
        break;
    case TileTransform::TurnRight:
        turnTileRight(tileset, tile);
        break;
    }
}

} // namespace quorvex
