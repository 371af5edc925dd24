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
    // The step that gives slot `tile` the 64 pixels at `after`. A slot
    // outside the pixel store, or pixels equal to the tile's, give an
    // obsolete step.
    TileChangeStep(TilesetDocument &document, int tile, const std::uint8_t *after,
                   const QString &text);

    int tile() const { return tile_; }

  protected:
    // A step whose work is done before it is recorded (a stroke): keeps the
    // tile as it is now, before the work, until takeDifference().
    TileChangeStep(TilesetDocument &document, int tile, const QString &text);
    // Takes the difference from the tile as the work left it; an obsolete
    // step when the work changed nothing.
    void takeDifference();

    // The work was done live, so the push's redo() must not do it again.
    // Kept here rather than in the stroke, where it would grow every
    // stroke's step by the padding of one more field.
    bool workDone_ = false;

  private:
    void revert() override { flip(); }
    void apply() override { flip(); }
    void takeDifferenceTo(const std::uint8_t *after);
    void flip();

    bool inStore_;
    std::uint8_t tile_;
    // The tile before the work until takeDifference(), then the difference.
    CompactTile difference_;
};

} // namespace quorvex
