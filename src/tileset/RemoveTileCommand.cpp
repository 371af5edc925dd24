/*
 * Delete Current Tile and Cut share one step type: the constructor saves the current tile's
 * pixels, revert reopens its slot and copies them back, and reapply closes the slot again.
 */
#include "tileset/RemoveTileCommand.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileSlots.h"

#include <algorithm>

namespace quorvex {

RemoveTileCommand::RemoveTileCommand(EditContext &context, const QString &text)
    : TileListStep(context, context.tileset.currentTile, text)
{
    // Only a tile in the list is ever removed; for any other index the
    // command refuses and this step is dropped.
    const Tileset &record = context.tileset;
    // The bounds check keeps tileData from being read for an index beyond the list; then removed_
    // is left as constructed.
    if (record.currentTile >= 0 && record.currentTile < record.tileCount)
        removed_.store(record.tileData(record.currentTile));
}

void RemoveTileCommand::deleteCurrent(EditHistory &history, Prompts &prompts)
{
    history.run<RemoveTileCommand>(
        [&](EditContext &context) {
            // The lambda captures prompts by reference, so the Prompts passed in must still exist
            // when history.run calls it.
            deleteCurrentTile(context.tileset, context.views, context.outlines,
                              context.availability, prompts);
        },
        QStringLiteral("Delete Current Tile"));
}

void RemoveTileCommand::cut(EditHistory &history)
{
    history.run<RemoveTileCommand>(
        [](EditContext &context) {
            cutTile(context.tileset, context.views, context.outlines, context.availability);
        },
        QStringLiteral("Cut"));
}

void RemoveTileCommand::revert()
{
    // The slot is opened before the copy so that index() names the restored tile's place once the
    // later tiles have moved back.
    openTileSlot(tileset(), index());
    removed_.copyTo(tileset().tileData(index()));
}

void RemoveTileCommand::reapply()
{
    closeTileSlot(tileset(), index());
}

} // namespace quorvex
