#include "tileset/InsertTileCommand.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

InsertTileCommand::InsertTileCommand(EditContext &context)
    : AddTileCommand(context, context.tileset.currentTile, QStringLiteral("Insert a Tile"))
{
}

void InsertTileCommand::run(EditHistory &history)
{
    history.closeOpenStep();
    EditContext &context = history.context();
    auto step = std::make_unique<InsertTileCommand>(context);
    insertTile(context.tileset, context.views, context.availability);
    history.record(std::move(step));
}

} // namespace quorvex
