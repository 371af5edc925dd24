#pragma once

#include "document/EditHistory.h"
#include "editing/TileChangeStep.h"

namespace quorvex {

// The clipboard tile pasted over the current tile; obsolete when the current
// tile is not in the list or already holds the clipboard's pixels.
class PasteTileStep : public TileChangeStep
{
  public:
    explicit PasteTileStep(TilesetDocument &document);

    // Runs pasteTile.
    static void run(EditHistory &history);
};

} // namespace quorvex
