#pragma once

#include "model/Tileset.h"

namespace quorvex {

// Moving whole tiles inside the list. Both keep every slot beyond the list blank.

// Moves the tiles from `index` on up by one, blanks slot `index` and counts
// one tile more. The list must have room for it.
void openTileSlot(Tileset &tileset, int index);

// Moves the tiles after `index` down by one over it, blanks the slot the
// last tile leaves and counts one tile less.
void closeTileSlot(Tileset &tileset, int index);

} // namespace quorvex
