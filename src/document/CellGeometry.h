#pragma once

namespace quorvex {

// The tileset view is a sheet of 32 by 8 cells of 16 by 16 pixels.
constexpr int kCellSize = 16;
constexpr int kSheetColumns = 32;
constexpr int kSheetRows = 8;
// A tile pixel is a 2 by 2 block in its cell, and a 16 by 16 square in the edit view.
constexpr int kSheetBlock = 2;
constexpr int kEditSquareSize = 16;

constexpr int cellLeft(int index)
{
    return kCellSize * (index % kSheetColumns);
}

constexpr int cellTop(int index)
{
    return kCellSize * (index / kSheetColumns);
}

} // namespace quorvex
