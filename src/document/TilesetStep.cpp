/*
 * Undo and redo restore the step's own changes first, then the current tile; both tiles start as
 * the one current when the step is built.
 */
#include "document/TilesetStep.h"

namespace quorvex {

TilesetStep::TilesetStep(TilesetDocument &document, const QString &text)
    : document_(&document), currentBefore_(static_cast<std::int16_t>(document.currentTile())),
      currentAfter_(currentBefore_)
{
    setText(text);
}

void TilesetStep::undo()
{
    revert();
    document_->setCurrentTile(currentBefore_);
}

void TilesetStep::redo()
{
    apply();
    document_->setCurrentTile(currentAfter_);
}

} // namespace quorvex
