/*
 * Paste as a TileChangeStep on the current tile's index; run hands the history a call to pasteTile
 * and leaves the changing to it.
 */
#include "tileset/PasteTileCommand.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

PasteTileCommand::PasteTileCommand(EditContext &context)
    : TileChangeStep(context, context.tileset.currentTile, QStringLiteral("Paste"))
{
}

void PasteTileCommand::run(EditHistory &history)
{
    history.run<PasteTileCommand>(
        [](EditContext &context) { pasteTile(context.tileset, context.views); });
}

} // namespace quorvex
