#include "tileset/AddTileStep.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileSlots.h"

namespace quorvex {

AddTileStep::AddTileStep(EditContext &context, int index, const QString &text)
    : TileListStep(context, index, text)
{
}

void AddTileStep::run(EditHistory &history)
{
    history.run<AddTileStep>(
        [](EditContext &context) { addTile(context.tileset, context.views, context.availability); },
        history.context().tileset.tileCount, QStringLiteral("Add a Tile"));
}

// The new tile is blank again by the time this step is undone, so nothing
// but its place is kept.
void AddTileStep::revert()
{
    closeTileSlot(tileset(), index());
}

void AddTileStep::reapply()
{
    openTileSlot(tileset(), index());
}

} // namespace quorvex
