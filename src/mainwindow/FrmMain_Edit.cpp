// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "mainwindow/FrmMain.h"

#include "tileset/AddTileStep.h"
#include "tileset/InsertTileStep.h"
#include "tileset/PasteTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/TileListCommands.h"

namespace quorvex {

void FrmMain::mnuEditUndoClick()
{
    history_.undo();
}

void FrmMain::mnuEditRedoClick()
{
    history_.redo();
}

void FrmMain::mnuEditCutClick()
{
    RemoveTileStep::cut(history_);
}

void FrmMain::mnuEditCopyClick()
{
    copyTile(tileset_, *this);
}

void FrmMain::mnuEditPasteClick()
{
    PasteTileStep::run(history_);
}

void FrmMain::mnuTilesetAddClick()
{
    AddTileStep::run(history_);
}

void FrmMain::mnuTilesetInsertClick()
{
    InsertTileStep::run(history_);
}

void FrmMain::mnuTilesetDeleteClick()
{
    RemoveTileStep::deleteCurrent(history_, *prompts_);
}

} // namespace quorvex
