// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "ui/FrmMain.h"

#include "tileset/AddTileCommand.h"
#include "tileset/InsertTileCommand.h"
#include "tileset/PasteTileCommand.h"
#include "tileset/RemoveTileCommand.h"
#include "tileset/TileListCommands.h"

namespace quorvex {

void FrmMain::mnuEditUndoClick()
{
    // Undo and redo step through the same history that the cut, paste, add, insert and delete
    // commands are run on.
    history_.undo();
}

void FrmMain::mnuEditRedoClick()
{
    history_.redo();
}

void FrmMain::mnuEditCutClick()
{
    RemoveTileCommand::cut(history_);
}

void FrmMain::mnuEditCopyClick()
{
    // Copy is given no history, so it adds no undo step.
    copyTile(tileset_, *this);
}

void FrmMain::mnuEditPasteClick()
{
    PasteTileCommand::run(history_);
}

void FrmMain::mnuTilesetAddClick()
{
    AddTileCommand::run(history_);
}

void FrmMain::mnuTilesetInsertClick()
{
    InsertTileCommand::run(history_);
}

void FrmMain::mnuTilesetDeleteClick()
{
    // Unlike cut, delete is also given the prompts, so it can ask the user before removing the
    // tile.
    RemoveTileCommand::deleteCurrent(history_, *prompts_);
}

} // namespace quorvex
