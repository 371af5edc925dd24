#pragma once

#include "document/CompactTile.h"
#include "document/EditHistory.h"
#include "tileset/TileListStep.h"

namespace quorvex {

// The current tile taken out of the list, by Delete or by Cut. The step
// keeps the removed tile and its index.
class RemoveTileStep : public TileListStep
{
  public:
    RemoveTileStep(EditContext &context, const QString &text);

    // Run deleteCurrentTile and cutTile and record their steps.
    static void deleteCurrent(EditHistory &history, Prompts &prompts);
    static void cut(EditHistory &history);

  private:
    void revert() override;
    void reapply() override;

    CompactTile removed_;
};

} // namespace quorvex
