// File menu and the close check.

#include "ui/FrmMain.h"

#include "document/FileCommands.h"

namespace quorvex {

namespace {

FileCommands fileCommands(FrmMain &window)
{
    return FileCommands(window.tileset(), window, window, window, window, window.prompts(),
                        window.fileDialog(), &window.history());
}

} // namespace

void FrmMain::mnuFileNewClick()
{
    fileCommands(*this).fileNew();
}
void FrmMain::mnuFileOpenClick()
{
    fileCommands(*this).fileOpen();
}
void FrmMain::mnuFileSaveClick()
{
    fileCommands(*this).fileSave();
}
void FrmMain::mnuFileSaveAsClick()
{
    fileCommands(*this).fileSaveAs();
}
// The close check runs in closeEvent, as for every other way of closing.
void FrmMain::mnuFileExitClick()
{
    close();
}

bool FrmMain::queryUnload()
{
    return fileCommands(*this).queryUnload();
}

} // namespace quorvex
