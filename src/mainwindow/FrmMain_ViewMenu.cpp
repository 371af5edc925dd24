// View menu and the tileset view's context menu: the solid and hurty markers.

#include "mainwindow/FrmMain.h"

#include "tileset/SetStartStep.h"

#include <QAction>

namespace quorvex {

// The View items are checkable, so Qt has already flipped the check mark by
// the time these run; the outline follows what the item now shows.
void FrmMain::mnuViewSolidClick()
{
    setOutlineVisible(OutlineId::Solid, mnuViewSolid->isChecked());
}

void FrmMain::mnuViewHurtyClick()
{
    setOutlineVisible(OutlineId::Hurty, mnuViewHurty->isChecked());
}

void FrmMain::mnuTilesetPopupSolidClick()
{
    SetStartStep::run(history_, StartId::Solid);
    tellStart(StartId::Solid);
}

void FrmMain::mnuTilesetPopupHurtyClick()
{
    SetStartStep::run(history_, StartId::Hurty);
    tellStart(StartId::Hurty);
}

} // namespace quorvex
