#pragma once

#include "document/Environment.h"
#include "editing/TileTransforms.h"
#include "model/Tileset.h"

namespace quorvex {

// What a transform button does: changes the current tile, then shows it anew
// in both views. `wrap` is the Rotate box as read once at the click; only the
// shifts use it. A current tile outside the pixel store changes and draws
// nothing.
void transformCurrentTile(Tileset &tileset, TileViews &views, TileTransform transform, bool wrap);

} // namespace quorvex
