#pragma once

#include "document/EditHistory.h"
#include "editing/TileTransforms.h"

namespace quorvex {

// What a transform button does: one step that changes the current tile.
// `wrap` is the Rotate box as read once at the click; only the shifts use
// it. A current tile outside the pixel store, or one the transform leaves
// as it was, records nothing.
void transformCurrentTile(EditHistory &history, TileTransform transform, bool wrap);

} // namespace quorvex
