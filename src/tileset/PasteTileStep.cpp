#include "tileset/PasteTileStep.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

PasteTileStep::PasteTileStep(EditContext &context)
    : TileChangeStep(context, context.tileset.currentTile, QStringLiteral("Paste"))
{
}

void PasteTileStep::run(EditHistory &history)
{
    history.run<PasteTileStep>(
        [](EditContext &context) { pasteTile(context.tileset, context.views); });
}

} // namespace quorvex
