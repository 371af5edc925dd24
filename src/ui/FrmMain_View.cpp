// View menu and the tileset view's context menu: the solid and hurty markers.

#include "ui/FrmMain.h"

namespace quorvex {

void FrmMain::mnuViewSolidClick() {}
void FrmMain::mnuViewHurtyClick() {}
void FrmMain::mnuTilesetPopupSolidClick() {}
void FrmMain::mnuTilesetPopupHurtyClick() {}

} // namespace quorvex
