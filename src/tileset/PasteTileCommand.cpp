#include "tileset/PasteTileCommand.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

PasteTileCommand::PasteTileCommand(EditContext &context)
    : TileChangeStep(context, context.tileset.currentTile, QStringLiteral("Paste"))
{
}

void PasteTileCommand::run(EditHistory &history)
{
    history.closeOpenStep();
    EditContext &context = history.context();
    auto step = std::make_unique<PasteTileCommand>(context);
    pasteTile(context.tileset, context.views);
    history.record(std::move(step));
}

} // namespace quorvex
