#pragma once

#include "document/EditHistory.h"
#include "tileset/TileListStep.h"

namespace quorvex {

// A blank tile put into the list at `index`: Add a Tile, at the end.
class AddTileStep : public TileListStep
{
  public:
    AddTileStep(EditContext &context, int index, const QString &text);

    // Runs addTile and records the step.
    static void run(EditHistory &history);

  private:
    void revert() override;
    void reapply() override;
};

} // namespace quorvex
