#pragma once

#include <cmath>
#include <optional>

namespace quorvex {

// Rounds a pointer coordinate to the nearest whole pixel, a half going to the
// even neighbour. No value when the coordinate is not finite or too large to
// be a pixel position at all, so callers treat it as a point off the view.
inline std::optional<int> roundHalfEven(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1.0e9)
        return std::nullopt;
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}

// Cell coordinate of a pointer coordinate for cells of `cellSize` pixels: the
// rounded value divided with the quotient truncated toward zero, so -15..15
// all fall in cell 0.
inline std::optional<int> cellCoordinate(double value, int cellSize)
{
    const auto rounded = roundHalfEven(value);
    if (!rounded)
        return std::nullopt;
    return *rounded / cellSize;
}

} // namespace quorvex
