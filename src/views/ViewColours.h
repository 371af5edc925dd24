#pragma once

#include <QColor>

#include <cstdint>

namespace quorvex {

// The colours of the two tile views and their outlines.
inline const QColor kPixelOn(0, 0, 0);
inline const QColor kPixelOff(255, 255, 255);
inline const QColor kCellNotInUse(192, 192, 192);
inline const QColor kCursorOutline(255, 128, 0);
inline const QColor kSolidOutline(255, 255, 0);
inline const QColor kHurtyOutline(192, 192, 0);

inline const QColor &pixelColour(std::uint8_t value)
{
    return value == 0 ? kPixelOff : kPixelOn;
}

} // namespace quorvex
