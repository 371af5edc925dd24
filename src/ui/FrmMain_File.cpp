// File menu and the close check.

#include "ui/FrmMain.h"

namespace quorvex {

void FrmMain::mnuFileNewClick() {}
void FrmMain::mnuFileOpenClick() {}
void FrmMain::mnuFileSaveClick() {}
void FrmMain::mnuFileSaveAsClick() {}
void FrmMain::mnuFileExitClick() { close(); }

bool FrmMain::queryUnload()
{
    return true;
}

} // namespace quorvex
