#include "tileset/InsertTileStep.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

InsertTileStep::InsertTileStep(TilesetDocument &document)
    : AddTileStep(document, document.currentTile(), QStringLiteral("Insert a Tile"))
{
}

void InsertTileStep::run(EditHistory &history)
{
    insertTile(history);
}

} // namespace quorvex
