#include "tileset/TileListCommands.h"

#include "tileset/AddTileStep.h"
#include "tileset/InsertTileStep.h"
#include "tileset/PasteTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/TileListStepNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvex {

namespace {

// Removing the only tile would leave an empty list with no tile to edit, so
// Delete and Cut refuse it even when reached with their items disabled.
bool canRemoveCurrentTile(const TilesetDocument &document)
{
    const Tileset &record = document.record();
    return record.tileCount > 1 && record.isTileInUse(document.currentTile());
}

void copyCurrentToClipboard(TilesetDocument &document)
{
    TilePixels pixels;
    std::copy_n(document.record().tileData(document.currentTile()), kPixelsPerTile, pixels.begin());
    document.editing().setClipboardTile(pixels);
}

} // namespace

void addTile(EditHistory &history)
{
    TilesetDocument &document = history.document();
    history.push(std::make_unique<AddTileStep>(document, document.record().tileCount,
                                               tileListStepName(TileListStepName::Add)));
}

void insertTile(EditHistory &history)
{
    history.push(std::make_unique<InsertTileStep>(history.document()));
}

bool deleteCurrentTile(EditHistory &history, Prompts &prompts)
{
    // A stroke still open belongs before the question, whatever its answer.
    history.closeOpenStep();
    if (!canRemoveCurrentTile(history.document()))
        return false;
    const Message question{QCoreApplication::translate("TileListCommands", "Are you sure?"),
                           QCoreApplication::translate("TileListCommands", "Delete Current Tile"),
                           MessageButtons::YesNo, MessageIcon::None};
    if (prompts.showMessage(question) != MessageAnswer::Yes)
        return false;
    history.push(std::make_unique<RemoveTileStep>(history.document(),
                                                  tileListStepName(TileListStepName::Delete)));
    return true;
}

bool cutTile(EditHistory &history)
{
    TilesetDocument &document = history.document();
    if (!canRemoveCurrentTile(document))
        return false;
    // The clipboard is no work: undoing the Cut leaves it holding the tile.
    copyCurrentToClipboard(document);
    history.push(
        std::make_unique<RemoveTileStep>(document, tileListStepName(TileListStepName::Cut)));
    return true;
}

void copyTile(TilesetDocument &document)
{
    if (!document.record().isTileInUse(document.currentTile()))
        return;
    copyCurrentToClipboard(document);
}

void pasteTile(EditHistory &history)
{
    history.push(std::make_unique<PasteTileStep>(history.document()));
}

} // namespace quorvex
