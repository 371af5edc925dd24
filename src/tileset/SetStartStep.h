#pragma once

#include "document/EditHistory.h"
#include "document/TilesetStep.h"

namespace quorvex {

// One of the two "Set as Start" commands: the old and the new index. Obsolete
// before any context menu was opened, or when the start is there already.
class SetStartStep : public TilesetStep
{
  public:
    SetStartStep(TilesetDocument &document, StartId start);

    // Runs setStartOfSolidTiles or setStartOfHurtyTiles.
    static void run(EditHistory &history, StartId start);

  private:
    void revert() override;
    void apply() override;

    StartId start_;
    std::uint8_t before_;
    std::uint8_t after_;
};

} // namespace quorvex
