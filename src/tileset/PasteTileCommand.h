#pragma once

#include "document/EditHistory.h"
#include "editing/TileChangeStep.h"

namespace quorvex {

// The clipboard tile pasted over the current tile.
class PasteTileCommand : public TileChangeStep
{
  public:
    explicit PasteTileCommand(EditContext &context);

    // Runs pasteTile and records the step.
    static void run(EditHistory &history);
};

} // namespace quorvex
