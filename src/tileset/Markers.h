#pragma once

#include "document/Environment.h"
#include "model/Tileset.h"

namespace quorvex {

// The two start indices the game reads, set from the tileset view's context
// menu, and the outlines that mark them. Setting an index moves its outline
// whether it is shown or not; only the View items show or hide it.

// Sets solidStart to the tile under the context menu and moves the solid
// outline onto its cell. Without a context menu opened yet, nothing changes.
void setStartOfSolidTiles(Tileset &tileset, Outlines &outlines);

// The same for hurtyStart and the hurty outline.
void setStartOfHurtyTiles(Tileset &tileset, Outlines &outlines);

// A View item's check mark decides whether its outline is seen.
void showStartOutline(Outlines &outlines, OutlineId outline, bool checkMark);

} // namespace quorvex
