// View menu and the tileset view's context menu: the solid and hurty markers.

#include "mainwindow/FrmMain.h"

#include "tileset/SetStartStep.h"

#include <QAction>

namespace quorvex {

// The View items are checkable, so Qt has already flipped the check mark by
// the time these run; the outline follows what the item now shows.
void FrmMain::mnuViewSolidClick()
{
    const bool shown = mnuViewSolid->isChecked();
    setOutlineVisible(OutlineId::Solid, shown);
    tellDone(shown ? tr("Start of Solid Tiles shown") : tr("Start of Solid Tiles hidden"));
}

void FrmMain::mnuViewHurtyClick()
{
    const bool shown = mnuViewHurty->isChecked();
    setOutlineVisible(OutlineId::Hurty, shown);
    tellDone(shown ? tr("Start of Hurty Tiles shown") : tr("Start of Hurty Tiles hidden"));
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
