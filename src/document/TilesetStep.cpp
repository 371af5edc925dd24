#include "document/TilesetStep.h"

namespace quorvex {

TilesetStep::TilesetStep(EditContext &context, const QString &text)
    : context_(&context), currentBefore_(context.tileset.currentTile),
      currentAfter_(context.tileset.currentTile)
{
    setText(text);
}

void TilesetStep::finish()
{
    currentAfter_ = tileset().currentTile;
}

void TilesetStep::undo()
{
    revert();
    tileset().currentTile = currentBefore_;
    showRecord();
}

void TilesetStep::redo()
{
    // The command itself has done the step already when it is pushed.
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    reapply();
    tileset().currentTile = currentAfter_;
    showRecord();
}

void TilesetStep::showRecord()
{
    const Tileset &record = tileset();
    redrawCells();
    views().editTile(record.currentTile);
    Outlines &outlines = context_->outlines;
    outlines.placeOutline(OutlineId::Cursor, record.currentTile);
    outlines.placeOutline(OutlineId::Solid, record.solidStart);
    outlines.placeOutline(OutlineId::Hurty, record.hurtyStart);
    setTileCountAvailability(context_->availability, record.tileCount);
}

} // namespace quorvex
