// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "mainwindow/FrmMain.h"

#include "tileset/AddTileStep.h"
#include "tileset/InsertTileStep.h"
#include "tileset/PasteTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/TileListCommands.h"

#include <QUndoStack>

namespace quorvex {

void FrmMain::mnuEditUndoClick()
{
    const QString step = history_.stack().undoText();
    const int before = history_.stack().index();
    history_.undo();
    if (!step.isEmpty() && history_.stack().index() != before)
        tellDone(tr("Undo %1").arg(step));
}

void FrmMain::mnuEditRedoClick()
{
    const QString step = history_.stack().redoText();
    const int before = history_.stack().index();
    history_.redo();
    if (!step.isEmpty() && history_.stack().index() != before)
        tellDone(tr("Redo %1").arg(step));
}

void FrmMain::mnuEditCutClick()
{
    const int tile = document_.currentTile();
    const int count = tileset_.tileCount;
    RemoveTileStep::cut(history_);
    if (tileset_.tileCount < count)
        tellDone(tr("Tile %1 cut").arg(tile));
}

void FrmMain::mnuEditCopyClick()
{
    copyTile(document_);
}

void FrmMain::mnuEditPasteClick()
{
    const int before = history_.stack().index();
    PasteTileStep::run(history_);
    if (history_.stack().index() != before)
        tellDone(tr("Tile %1 pasted").arg(document_.currentTile()));
}

void FrmMain::mnuTilesetAddClick()
{
    const int count = tileset_.tileCount;
    AddTileStep::run(history_);
    if (tileset_.tileCount > count)
        tellDone(tr("Tile %1 added").arg(count));
}

void FrmMain::mnuTilesetInsertClick()
{
    const int count = tileset_.tileCount;
    InsertTileStep::run(history_);
    if (tileset_.tileCount > count)
        tellDone(tr("Tile %1 inserted").arg(document_.currentTile()));
}

void FrmMain::mnuTilesetDeleteClick()
{
    const int tile = document_.currentTile();
    const int count = tileset_.tileCount;
    RemoveTileStep::deleteCurrent(history_, *prompts_);
    if (tileset_.tileCount < count)
        tellDone(tr("Tile %1 deleted").arg(tile));
}

} // namespace quorvex
