// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "ui/FrmMain.h"

namespace quorvex {

void FrmMain::mnuEditCutClick() {}
void FrmMain::mnuEditCopyClick() {}
void FrmMain::mnuEditPasteClick() {}
void FrmMain::mnuTilesetAddClick() {}
void FrmMain::mnuTilesetInsertClick() {}
void FrmMain::mnuTilesetDeleteClick() {}

} // namespace quorvex
