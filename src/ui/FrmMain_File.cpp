// File menu and the close check.

#include "ui/FrmMain.h"

#include "document/FileCommands.h"

#include <QSessionManager>

namespace quorvex {

namespace {

// Adapts Qt's session manager to the SessionManager interface that FileCommands::sessionMayEnd
// takes, by forwarding both calls.
class QtSessionManager : public SessionManager
{
  public:
    explicit QtSessionManager(QSessionManager &manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void cancel() override { manager_.cancel(); }

  private:
    QSessionManager &manager_;
};

FileCommands fileCommands(FrmMain &window)
{
    // A fresh FileCommands is built for each command from the window's current tileset, prompts,
    // file dialog and history. The window itself fills the remaining roles.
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

void FrmMain::openCommandLineFile(const QString &path)
{
    fileDialog_->setPath(path);
    fileCommands(*this).openFile(path);
}

bool FrmMain::queryUnload()
{
    return fileCommands(*this).queryUnload();
}

void FrmMain::commitData(SessionManager &manager)
{
    // The tileset is recorded only when the file commands let the session end. Any other answer
    // clears the record, so an earlier permission does not carry over.
    if (fileCommands(*this).sessionMayEnd(manager))
        sessionEndAllowedFor_ = tileset_;
    else
        sessionEndAllowedFor_.reset();
}

void FrmMain::commitDataRequest(QSessionManager &manager)
{
    // The adapter lives only for this call, so commitData must not keep the reference it is given.
    QtSessionManager session(manager);
    commitData(session);
}

} // namespace quorvex
