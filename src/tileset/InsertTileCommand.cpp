/*
 * Insert a Tile as an undoable step: an AddTileCommand whose slot is the current tile's index, so
 * undo closes that slot and redo reopens it.
 */
#include "tileset/InsertTileCommand.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

InsertTileCommand::InsertTileCommand(EditContext &context)
    : AddTileCommand(context, context.tileset.currentTile, QStringLiteral("Insert a Tile"))
{
}

void InsertTileCommand::run(EditHistory &history)
{
    history.run<InsertTileCommand>([](EditContext &context) {
        insertTile(context.tileset, context.views, context.availability);
    });
}

} // namespace quorvex
