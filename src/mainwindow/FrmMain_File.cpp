// File menu and the close check.

#include "mainwindow/FrmMain.h"

#include "dialogs/QtDialogs.h"
#include "dialogs/QtExportOptionsDialog.h"
#include "dialogs/QtImportDialog.h"
#include "document/FileCommands.h"
#include "document/TransferCommands.h"
#include "transfer/TransferPluginLoader.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSessionManager>
#include <QTimer>

namespace quorvex {

namespace {

// Remembers whether the session manager let the user be asked.
class AskingRecorder : public SessionManager
{
  public:
    // `asked` holds the result of the last allowsInteraction call and stays false if it is never
    // called.
    explicit AskingRecorder(SessionManager &manager) : manager_(manager) {}
    bool allowsInteraction() override { return asked = manager_.allowsInteraction(); }
    void cancel() override { manager_.cancel(); }
    bool asked = false;

  private:
    SessionManager &manager_;
};

// Adapts Qt's session manager to the SessionManager interface that the file commands use.
class QtSessionManager : public SessionManager
{
  public:
    explicit QtSessionManager(QSessionManager &manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void cancel() override { manager_.cancel(); }

  private:
    QSessionManager &manager_;
};

// A fresh FileCommands for each call, over the window's document, prompts and dialog; passing
// fileHistory means a save or a replaced tileset also ends the recovery record.
FileCommands fileCommands(FrmMain &window)
{
    return FileCommands(window.document(), window.prompts(), window.fileDialog(),
                        &window.fileHistory());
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
    // A write counter that differs after the command is taken as the file having been written, so
    // a cancelled or failed save says nothing.
    const int written = ownFileWrites_;
    fileCommands(*this).fileSave();
    tellSavedIfWritten(written);
}
void FrmMain::mnuFileSaveAsClick()
{
    const int written = ownFileWrites_;
    fileCommands(*this).fileSaveAs();
    tellSavedIfWritten(written);
}
void FrmMain::tellSavedIfWritten(int writesBefore)
{
    // Only the last part of the path is said, for example "tiles.dat saved".
    if (ownFileWrites_ != writesBefore)
        tellDone(tr("%1 saved").arg(QFileInfo(tileset_.fileName).fileName()));
}
void FrmMain::mnuFileImportClick()
{
    // Import and Export each build their commands on a FileCommands; the two dialogs are made only
    // on first use.
    FileCommands files = fileCommands(*this);
    TransferCommands(files, tileset_, prompts(), fileDialog(), exportOptionsDialog(),
                     exportSettings_, transferFormats(), importDialog())
        .fileImport();
}
void FrmMain::mnuFileExportClick()
{
    FileCommands files = fileCommands(*this);
    TransferCommands(files, tileset_, prompts(), fileDialog(), exportOptionsDialog(),
                     exportSettings_, transferFormats(), importDialog())
        .fileExport();
}
// The close check runs in closeEvent, as for every other way of closing.
void FrmMain::mnuFileExitClick()
{
    close();
}

void FrmMain::openCommandLineFile(const QString &path)
{
    // The dialog's path is set first, so a later Open dialog starts from this file.
    fileDialog_->setPath(path);
    fileCommands(*this).openFile(path);
}

ExportOptionsDialog &FrmMain::exportOptionsDialog()
{
    // With no dialog injected, the real one is made once and owned by ownExportOptionsDialog_; an
    // injected one is not owned.
    if (!exportOptionsDialog_) {
        ownExportOptionsDialog_ = std::make_unique<QtExportOptionsDialog>(this);
        exportOptionsDialog_ = ownExportOptionsDialog_.get();
    }
    return *exportOptionsDialog_;
}

ImportDialog &FrmMain::importDialog()
{
    if (!importDialog_) {
        ownImportDialog_ = std::make_unique<QtImportDialog>(this);
        importDialog_ = ownImportDialog_.get();
    }
    return *importDialog_;
}

TransferFormats &FrmMain::transferFormats()
{
    // With no formats set, the shared instance is used.
    return transferFormats_ ? *transferFormats_ : sharedTransferFormats();
}

void FrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Ignored, the drag shows that a drop here would not be taken.
    if (dropTarget(event->mimeData()->urls(), transferFormats().catalogue()).route !=
        DropRoute::Refused)
        event->acceptProposedAction();
    else
        event->ignore();
}

void FrmMain::dropEvent(QDropEvent *event)
{
    // The target is worked out again from the drop's own data rather than kept from the drag's
    // entry.
    const DropTarget target = dropTarget(event->mimeData()->urls(), transferFormats().catalogue());
    if (target.route == DropRoute::Refused) {
        event->ignore();
        return;
    }
    // The target is captured by value, because the event is gone by the time the deferred call
    // runs.
    event->acceptProposedAction();
    // The save question waits for the event loop, so the program the file
    // came from is not kept waiting for the drop to end.
    QTimer::singleShot(0, this, [this, target] {
        // New commands are built when the timer fires, on the window's state at that moment.
        FileCommands files = fileCommands(*this);
        TransferCommands transfer(files, tileset_, prompts(), fileDialog(), exportOptionsDialog(),
                                  exportSettings_, transferFormats(), importDialog());
        if (target.route == DropRoute::Open)
            transfer.openDropped(target.path);
        else
            transfer.importDropped(target.path);
    });
}

bool FrmMain::queryUnload()
{
    return fileCommands(*this).queryUnload();
}

// When the end is allowed, a copy of the tileset is kept so a later close with unchanged work is
// not asked again; a refusal drops it. Whether the user was asked is recorded either way.
void FrmMain::commitData(SessionManager &manager)
{
    AskingRecorder recorder(manager);
    if (fileCommands(*this).sessionMayEnd(recorder))
        sessionEndAllowedFor_ = tileset_;
    else
        sessionEndAllowedFor_.reset();
    sessionEndAsked_ = recorder.asked;
}

void FrmMain::commitDataRequest(QSessionManager &manager)
{
    QtSessionManager session(manager);
    commitData(session);
}

} // namespace quorvex
