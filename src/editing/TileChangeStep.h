#pragma once

#include "document/CompactTile.h"
#include "document/TilesetStep.h"

namespace quorvex {

// A step that changes the pixels of one tile and nothing else (a stroke, a
// transform, a paste). It keeps the exclusive-or of the tile before and
// after, which turns either into the other, so undo and redo are the same
// operation and give back every byte exactly.
class TileChangeStep : public TilesetStep
{
  public:
    // Takes the tile's pixels as they are now, before the command. A slot
    // outside the pixel store gives a step that changes nothing.
    TileChangeStep(EditContext &context, int tile, const QString &text);

    int tile() const { return tile_; }

    void finish() override;
    bool changesNothing() const override;

  private:
    void revert() override { flip(); }
    void reapply() override { flip(); }
    void redrawCells() override;
    void flip();

    bool inStore_;
    std::uint8_t tile_;
    // The tile before the command until finish(), then the difference.
    CompactTile difference_;
};

} // namespace quorvex
