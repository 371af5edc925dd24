#include "tileset/AddTileStep.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

AddTileStep::AddTileStep(TilesetDocument &document, int index, const QString &text)
    : TileListStep(document, index, text)
{
    // Inserting just past the last tile is sound, so only an index beyond
    // that is refused.
    const int count = document.record().tileCount;
    setObsolete(count >= kMaxTiles || index < 0 || index > count);
}

void AddTileStep::run(EditHistory &history)
{
    addTile(history);
}

// The new tile is blank again by the time this step is undone, so nothing
// but its place is kept.
void AddTileStep::revert()
{
    document().closeTileSlot(index());
}

void AddTileStep::apply()
{
    document().openTileSlot(index());
}

} // namespace quorvex
