#pragma once

#include "document/CellGeometry.h"
#include "document/TilesetDocument.h"

#include <cstdint>
#include <optional>

namespace quorvex {

// The pixel one mouse event over the edit view writes, and the value it gets.
struct PixelWrite
{
    int row = 0;
    int column = 0;
    std::uint8_t value = 1; // 1 on, 0 off

    bool operator==(const PixelWrite &) const = default;
};

// What a press or a move over the edit view paints. `buttons` is the button
// pressed, or the buttons held during a move (1 left, 2 right, 4 middle);
// x and y are in pixels of a drawing area of `width` by `height`. The right
// button alone erases, any other buttons draw. A point in the last half
// pixel of the area rounds to its far edge yet lies over the last square,
// so it paints that square. No value when no button is held or the point
// lies off the area (or is no number at all).
std::optional<PixelWrite> pixelWriteAt(int buttons, double x, double y, double width,
                                       double height);

// Writes the pixel into the current tile. False, and nothing written,
// when the current tile lies outside the pixel store.
bool applyPixelWrite(TilesetDocument &document, const PixelWrite &write);

} // namespace quorvex
