// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "ui/FrmMain.h"

#include "tileset/TileListCommands.h"

namespace quorvex {

void FrmMain::mnuEditCutClick()
{
    cutTile(tileset_, *this, *this, *this);
}

void FrmMain::mnuEditCopyClick()
{
    copyTile(tileset_, *this);
}

void FrmMain::mnuEditPasteClick()
{
    pasteTile(tileset_, *this);
}

void FrmMain::mnuTilesetAddClick()
{
    addTile(tileset_, *this, *this);
}

void FrmMain::mnuTilesetInsertClick()
{
    insertTile(tileset_, *this, *this);
}

void FrmMain::mnuTilesetDeleteClick()
{
    deleteCurrentTile(tileset_, *this, *this, *this, *prompts_);
}

} // namespace quorvex
