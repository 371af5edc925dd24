/*
 * Delete and Cut as one undoable step that saves the removed tile's pixels; apply closes its slot,
 * and revert reopens it and writes them back.
 */
#include "tileset/RemoveTileStep.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

RemoveTileStep::RemoveTileStep(TilesetDocument &document, const QString &text)
    : TileListStep(document, document.currentTile(), text)
{
    const Tileset &record = document.record();
    const int current = document.currentTile();
    if (record.tileCount <= 1 || !record.isTileInUse(current)) {
        setObsolete(true);
        return;
    }
    // Stored only after the checks pass, so an obsolete step holds no tile.
    removed_.store(record.tileData(current));
    // Removing the last tile leaves the one before it current.
    if (current == record.tileCount - 1)
        setCurrentAfter(current - 1);
}

void RemoveTileStep::deleteCurrent(EditHistory &history, Prompts &prompts)
{
    deleteCurrentTile(history, prompts);
}

void RemoveTileStep::cut(EditHistory &history)
{
    cutTile(history);
}

void RemoveTileStep::revert()
{
    document().openTileSlot(index());
    // The pixels go straight into the record, so tileEdited is called afterwards to announce the
    // restored tile.
    removed_.copyTo(document().record().tileData(index()));
    document().tileEdited(index());
}

void RemoveTileStep::apply()
{
    document().closeTileSlot(index());
}

} // namespace quorvex
