#pragma once

#include "document/CompactTile.h"
#include "document/EditHistory.h"
#include "document/Environment.h"
#include "tileset/TileListStep.h"

namespace quorvex {

// The current tile taken out of the list, by Delete or by Cut. The step
// keeps the removed tile and its index. Obsolete when the current tile is
// not in the list or is the only one.
class RemoveTileStep : public TileListStep
{
  public:
    RemoveTileStep(TilesetDocument &document, const QString &text);

    // Run deleteCurrentTile and cutTile.
    static void deleteCurrent(EditHistory &history, Prompts &prompts);
    static void cut(EditHistory &history);

  private:
    void revert() override;
    void apply() override;

    CompactTile removed_;
};

} // namespace quorvex
