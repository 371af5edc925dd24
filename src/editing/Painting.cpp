#include "editing/Painting.h"

#include "document/PointerMath.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

namespace quorvex {

namespace {

// The square under a coordinate that already lies inside the drawing area.
std::optional<int> squareAt(double value, double extent)
{
    // From the middle of the last pixel on, a coordinate rounds to the far
    // edge of the area; it still points at the last pixel, so its square is
    // the last one and never one beyond the tile.
    const auto square = cellCoordinate(std::min(value, extent - 1.0), kEditSquareSize);
    if (!square || *square < 0 || *square >= kTileSize)
        return std::nullopt;
    return square;
}

} // namespace

std::optional<PixelWrite> pixelWriteAt(int buttons, double x, double y, double width, double height)
{
    // Written so that a NaN coordinate fails the test as well.
    const bool inside = x >= 0.0 && x < width && y >= 0.0 && y < height;
    if (!inside || buttons == 0)
        return std::nullopt;
    const auto column = squareAt(x, width);
    const auto row = squareAt(y, height);
    if (!column || !row)
        return std::nullopt;
    const std::uint8_t value = buttons == Qt::RightButton ? 0 : 1;
    return PixelWrite{*row, *column, value};
}

bool applyPixelWrite(TilesetDocument &document, const PixelWrite &write)
{
    const int tile = document.currentTile();
    if (!isTileSlot(tile))
        return false;
    document.setPixel(tile, write.row, write.column, write.value);
    return true;
}

} // namespace quorvex
