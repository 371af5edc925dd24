#include "tileset/AddTileCommand.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileSlots.h"

namespace quorvex {

AddTileCommand::AddTileCommand(EditContext &context, int index, const QString &text)
    : TileListStep(context, index, text)
{
}

void AddTileCommand::run(EditHistory &history)
{
    history.run<AddTileCommand>(
        [](EditContext &context) { addTile(context.tileset, context.views, context.availability); },
        history.context().tileset.tileCount, QStringLiteral("Add a Tile"));
}

// The new tile is blank again by the time this step is undone, so nothing
// but its place is kept.
void AddTileCommand::revert()
{
    closeTileSlot(tileset(), index());
}

void AddTileCommand::reapply()
{
    openTileSlot(tileset(), index());
}

} // namespace quorvex
