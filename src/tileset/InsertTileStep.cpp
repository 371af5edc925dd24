#include "tileset/InsertTileStep.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

InsertTileStep::InsertTileStep(EditContext &context)
    : AddTileStep(context, context.tileset.currentTile, QStringLiteral("Insert a Tile"))
{
}

void InsertTileStep::run(EditHistory &history)
{
    history.run<InsertTileStep>([](EditContext &context) {
        insertTile(context.tileset, context.views, context.availability);
    });
}

} // namespace quorvex
