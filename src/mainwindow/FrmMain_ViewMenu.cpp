// View menu and the tileset view's context menu: the solid and hurty markers.

#include "mainwindow/FrmMain.h"

#include "tileset/Markers.h"
#include "tileset/SetStartStep.h"

#include <QAction>

namespace quorvex {

// The View items are checkable, so Qt has already flipped the check mark by
// the time these run; the outline follows what the item now shows.
void FrmMain::mnuViewSolidClick()
{
    showStartOutline(*this, OutlineId::Solid, mnuViewSolid->isChecked());
}

void FrmMain::mnuViewHurtyClick()
{
    showStartOutline(*this, OutlineId::Hurty, mnuViewHurty->isChecked());
}

void FrmMain::mnuTilesetPopupSolidClick()
{
    SetStartStep::run(history_, OutlineId::Solid);
    tellStart(OutlineId::Solid);
}

void FrmMain::mnuTilesetPopupHurtyClick()
{
    SetStartStep::run(history_, OutlineId::Hurty);
    tellStart(OutlineId::Hurty);
}

} // namespace quorvex
