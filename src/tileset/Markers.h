#pragma once

#include "document/EditHistory.h"

namespace quorvex {

// The two start indices the game reads, set from the tileset view's context
// menu. The window's outlines follow the document's announcement, whether
// they are shown or not; only the View items show or hide them.

// Sets solidStart to the tile under the context menu, as one step. Without
// a context menu opened yet, nothing changes.
void setStartOfSolidTiles(EditHistory &history);

// The same for hurtyStart.
void setStartOfHurtyTiles(EditHistory &history);

} // namespace quorvex
