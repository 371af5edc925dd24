#pragma once

#include "document/TilesetDocument.h"

#include <QUndoCommand>

#include <cstdint>

namespace quorvex {

// One step of the undo history. A command builds its step from the document
// as it finds it and pushes it; the step's redo() does the work, on the push
// as on every later redo, and its undo() takes it back, both through the
// document, which announces what changed. A step that would change nothing
// marks itself obsolete when it is built and is never recorded. A step keeps
// only what its command changes, plus the current tile before and after it.
class TilesetStep : public QUndoCommand
{
  public:
    TilesetStep(TilesetDocument &document, const QString &text);

    // An open step does its work while it grows (a stroke being painted):
    // called once it stops growing, before it is recorded.
    virtual void close() {}

    void undo() final;
    void redo() override;

  protected:
    TilesetDocument &document() const { return *document_; }
    const Tileset &tileset() const { return document_->record(); }
    // The tile that is current after the step, when not the one before.
    void setCurrentAfter(int tile) { currentAfter_ = static_cast<std::int16_t>(tile); }

  private:
    // Change the document (all but the current tile) back to before, or
    // again to after, the step.
    virtual void revert() = 0;
    virtual void apply() = 0;

    TilesetDocument *document_;
    std::int16_t currentBefore_;
    std::int16_t currentAfter_;
};

} // namespace quorvex
