#include "tileset/RemoveTileStep.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileSlots.h"

#include <algorithm>

namespace quorvex {

RemoveTileStep::RemoveTileStep(EditContext &context, const QString &text)
    : TileListStep(context, context.tileset.currentTile, text)
{
    // Only a tile in the list is ever removed; for any other index the
    // command refuses and this step is dropped.
    const Tileset &record = context.tileset;
    if (record.isTileInUse(record.currentTile))
        removed_.store(record.tileData(record.currentTile));
}

void RemoveTileStep::deleteCurrent(EditHistory &history, Prompts &prompts)
{
    history.run<RemoveTileStep>(
        [&](EditContext &context) {
            deleteCurrentTile(context.tileset, context.views, context.outlines,
                              context.availability, prompts);
        },
        QStringLiteral("Delete Current Tile"));
}

void RemoveTileStep::cut(EditHistory &history)
{
    history.run<RemoveTileStep>(
        [](EditContext &context) {
            cutTile(context.tileset, context.views, context.outlines, context.availability);
        },
        QStringLiteral("Cut"));
}

void RemoveTileStep::revert()
{
    openTileSlot(tileset(), index());
    removed_.copyTo(tileset().tileData(index()));
}

void RemoveTileStep::reapply()
{
    closeTileSlot(tileset(), index());
}

} // namespace quorvex
