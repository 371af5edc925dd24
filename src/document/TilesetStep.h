#pragma once

#include "document/Environment.h"
#include "model/Tileset.h"

#include <QUndoCommand>

#include <cstdint>

namespace quorvex {

// The record and the window's services that every step of the undo history
// shares; each step holds a pointer to it, not copies of the references.
struct EditContext
{
    Tileset &tileset;
    TileViews &views;
    Outlines &outlines;
    Availability &availability;
};

// One step of the undo history. A step is recorded after its command has run,
// so the redo() that QUndoStack::push calls does nothing; every later undo or
// redo changes the record back or forth and brings the window up to date.
// A step keeps only what its command changed, plus the current tile before
// and after it.
class TilesetStep : public QUndoCommand
{
  public:
    TilesetStep(EditContext &context, const QString &text);

    // Called once the command has run: takes what the step needs from the
    // record as the command left it.
    virtual void finish();
    // True when the command left the record as it found it; such a step is
    // never recorded.
    virtual bool changesNothing() const = 0;

    void undo() final;
    void redo() final;

  protected:
    Tileset &tileset() const { return context_->tileset; }
    TileViews &views() const { return context_->views; }

  private:
    // Change the record (all but currentTile) back to before, or again to after, the step.
    virtual void revert() = 0;
    virtual void reapply() = 0;
    // Redraws the tileset view's cells the step changes.
    virtual void redrawCells() = 0;
    // The edit view, the three outlines and the tile-count commands' enabled
    // states, after the record was changed back or forth.
    void showRecord();

    EditContext *context_;
    std::int16_t currentBefore_;
    std::int16_t currentAfter_;
    bool pushed_ = false;
};

} // namespace quorvex
