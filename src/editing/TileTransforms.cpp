#include "editing/TileTransforms.h"

#include <array>
#include <utility>

namespace quorvex {

namespace {

constexpr int kLast = kTileSize - 1;

using Line = std::array<std::uint8_t, kTileSize>;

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

// Each shift keeps the leaving line aside first, then moves the other seven
// lines in the order that reads every line before it is overwritten.

void shiftTileUp(Tileset &tileset, int tile, bool wrap)
{
    Line leaving{};
    if (wrap)
        for (int column = 0; column < kTileSize; ++column)
            leaving[column] = tileset.pixel(tile, 0, column);
    for (int row = 1; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, row - 1, column) = tileset.pixel(tile, row, column);
    for (int column = 0; column < kTileSize; ++column)
        tileset.pixel(tile, kLast, column) = wrap ? leaving[column] : 0;
}

void shiftTileDown(Tileset &tileset, int tile, bool wrap)
{
    Line leaving{};
    if (wrap)
        for (int column = 0; column < kTileSize; ++column)
            leaving[column] = tileset.pixel(tile, kLast, column);
    for (int row = kLast - 1; row >= 0; --row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, row + 1, column) = tileset.pixel(tile, row, column);
    for (int column = 0; column < kTileSize; ++column)
        tileset.pixel(tile, 0, column) = wrap ? leaving[column] : 0;
}

void shiftTileLeft(Tileset &tileset, int tile, bool wrap)
{
    Line leaving{};
    if (wrap)
        for (int row = 0; row < kTileSize; ++row)
            leaving[row] = tileset.pixel(tile, row, 0);
    for (int column = 1; column < kTileSize; ++column)
        for (int row = 0; row < kTileSize; ++row)
            tileset.pixel(tile, row, column - 1) = tileset.pixel(tile, row, column);
    for (int row = 0; row < kTileSize; ++row)
        tileset.pixel(tile, row, kLast) = wrap ? leaving[row] : 0;
}

void shiftTileRight(Tileset &tileset, int tile, bool wrap)
{
    Line leaving{};
    if (wrap)
        for (int row = 0; row < kTileSize; ++row)
            leaving[row] = tileset.pixel(tile, row, kLast);
    for (int column = kLast - 1; column >= 0; --column)
        for (int row = 0; row < kTileSize; ++row)
            tileset.pixel(tile, row, column + 1) = tileset.pixel(tile, row, column);
    for (int row = 0; row < kTileSize; ++row)
        tileset.pixel(tile, row, 0) = wrap ? leaving[row] : 0;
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
    std::array<Line, kTileSize> scratch{};
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            scratch[row][column] = tileset.pixel(tile, row, column);
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            tileset.pixel(tile, kLast - column, row) = scratch[row][column];
}

void turnTileRight(Tileset &tileset, int tile)
{
    std::array<Line, kTileSize> scratch{};
    for (int row = 0; row < kTileSize; ++row)
        for (int column = 0; column < kTileSize; ++column)
            scratch[row][column] = tileset.pixel(tile, row, column);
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
        shiftTileUp(tileset, tile, wrap);
        break;
    case TileTransform::Down:
        shiftTileDown(tileset, tile, wrap);
        break;
    case TileTransform::Left:
        shiftTileLeft(tileset, tile, wrap);
        break;
    case TileTransform::Right:
        shiftTileRight(tileset, tile, wrap);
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
