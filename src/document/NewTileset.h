#pragma once

#include "document/Environment.h"
#include "model/Tileset.h"

namespace quorvex {

// Resets the record to one blank tile, puts the three outlines on cell 0, sets
// the tile-count commands for a single tile and redraws both views. Leaves the
// clipboard, Paste, popupTile, saveAsFromSave, the outlines' visibility and
// the caption as they are.
void newTileset(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability);

} // namespace quorvex
