#pragma once

#include "document/EditHistory.h"
#include "document/TilesetStep.h"

namespace quorvex {

// One of the two "Set as Start" commands: the old and the new index.
class SetStartStep : public TilesetStep
{
  public:
    // `start` is OutlineId::Solid or OutlineId::Hurty.
    SetStartStep(EditContext &context, OutlineId start);

    // Runs setStartOfSolidTiles or setStartOfHurtyTiles and records the step.
    static void run(EditHistory &history, OutlineId start);

    void finish() override;
    bool changesNothing() const override { return before_ == after_; }

  private:
    std::uint8_t &start() const;
    void revert() override { start() = before_; }
    void reapply() override { start() = after_; }
    void redrawCells() override {}

    bool solid_;
    std::uint8_t before_;
    std::uint8_t after_;
};

} // namespace quorvex
