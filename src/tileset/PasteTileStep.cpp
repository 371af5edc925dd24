/*
 * Paste as a TileChangeStep built from the current index and the clipboard tile's pixels, using
 * the shared names table for its caption.
 */
#include "tileset/PasteTileStep.h"

#include "tileset/TileListCommands.h"
#include "tileset/TileListStepNames.h"

namespace quorvex {

PasteTileStep::PasteTileStep(TilesetDocument &document)
    : TileChangeStep(document, document.currentTile(), document.editing().clipboardTile().data(),
                     tileListStepName(TileListStepName::Paste))
{
    // A current index outside the tile list has nothing to paste onto, so the step is marked
    // obsolete.
    if (!document.record().isTileInUse(document.currentTile()))
        setObsolete(true);
}

void PasteTileStep::run(EditHistory &history)
{
    pasteTile(history);
}

} // namespace quorvex
