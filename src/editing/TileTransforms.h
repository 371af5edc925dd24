#pragma once

#include "model/Tileset.h"

#include <QString>

#include <cstdint>

namespace quorvex {

// The whole-tile changes of the buttons beside the edit view. Each works in
// place on the 64 pixels of one slot and touches nothing else of the record.
// The slot must lie in 0..255.
enum class TileTransform
{
    Clear,
    Invert, // off pixels become on; every other value becomes off
    // One-pixel shifts. With Rotate the line that leaves re-enters on the
    // opposite side in its own order; without it that line is lost and the
    // vacated line is left off.
    Up,
    Down,
    Left,
    Right,
    Horizontal, // left and right exchanged
    Vertical,   // top and bottom exchanged
    TurnLeft,   // a quarter turn anticlockwise
    TurnRight,  // a quarter turn clockwise
};

inline constexpr TileTransform kTileTransforms[] = {
    TileTransform::Clear,      TileTransform::Invert,   TileTransform::Up,
    TileTransform::Down,       TileTransform::Left,     TileTransform::Right,
    TileTransform::Horizontal, TileTransform::Vertical, TileTransform::TurnLeft,
    TileTransform::TurnRight,
};

// A text of the transforms' table: English as written there, marked for
// translation, and given in the user's language by toString().
struct TransformText
{
    const char *source;
    QString toString() const;
};

// One row of the transforms' table: everything the editor knows of one.
struct TransformInfo
{
    // Changes one tile's 64 pixels (in the store's layout) in place; `wrap`
    // is the Rotate box, which only the shifts read.
    void (*apply)(std::uint8_t *pixels, bool wrap);
    // Whether the Rotate box applies.
    bool wraps;
    // The button's caption on one line, which is also the step's name.
    TransformText name;
    // What a screen reader is told once it is done; %1 is the tile.
    TransformText announcement;
};

const TransformInfo &transformInfo(TileTransform transform);

// Runs one transform on a tile; `wrap` is the Rotate box, which only the
// four shifts read.
void transformTile(Tileset &tileset, int tile, TileTransform transform, bool wrap);

} // namespace quorvex
