#pragma once

#include "document/EditHistory.h"
#include "editing/TileChangeStep.h"

namespace quorvex {

// The clipboard tile pasted over the current tile.
class PasteTileStep : public TileChangeStep
{
  public:
    explicit PasteTileStep(EditContext &context);

    // Runs pasteTile and records the step.
    static void run(EditHistory &history);
};

} // namespace quorvex
