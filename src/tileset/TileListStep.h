#pragma once

#include "document/TilesetStep.h"

namespace quorvex {

// A step that puts a tile into the list or takes one out at `index`: the
// tiles from there on move.
class TileListStep : public TilesetStep
{
  public:
    TileListStep(TilesetDocument &document, int index, const QString &text)
        : TilesetStep(document, text), index_(static_cast<std::uint8_t>(index))
    {
    }

  protected:
    int index() const { return index_; }

  private:
    std::uint8_t index_;
};

} // namespace quorvex
