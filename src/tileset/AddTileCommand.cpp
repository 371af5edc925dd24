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
    history.closeOpenStep();
    EditContext &context = history.context();
    auto step = std::make_unique<AddTileCommand>(context, context.tileset.tileCount,
                                                 QStringLiteral("Add a Tile"));
    addTile(context.tileset, context.views, context.availability);
    history.record(std::move(step));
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
