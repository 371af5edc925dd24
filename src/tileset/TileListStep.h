#pragma once

#include "document/TilesetStep.h"

namespace quorvex {

// A step that puts a tile into the list or takes one out at `index`: the
// cells from there on change. The command changed something when it changed
// the number of tiles.
class TileListStep : public TilesetStep
{
  public:
    TileListStep(EditContext &context, int index, const QString &text)
        : TilesetStep(context, text), index_(static_cast<std::uint8_t>(index)),
          countBefore_(context.tileset.tileCount)
    {
    }

    void finish() override
    {
        TilesetStep::finish();
        changed_ = tileset().tileCount != countBefore_;
    }
    bool changesNothing() const override { return !changed_; }

  protected:
    int index() const { return index_; }

  private:
    void redrawCells() override { views().drawTileset(index_); }

    std::uint8_t index_;
    std::uint8_t countBefore_;
    bool changed_ = false;
};

} // namespace quorvex
