/*
 * Insert a Tile as an AddTileStep placed at the current tile, so Add's obsolete check and its
 * slot-only undo apply unchanged.
 */
#include "tileset/InsertTileStep.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileListStepNames.h"

namespace quorvex {

InsertTileStep::InsertTileStep(TilesetDocument &document)
    : AddTileStep(document, document.currentTile(), tileListStepName(TileListStepName::Insert))
{
}

void InsertTileStep::run(EditHistory &history)
{
    insertTile(history);
}

} // namespace quorvex
