#include "mainwindow/FrmMain.h"

#include "appinfo/AppInfo.h"
#include "dialogs/QtDialogs.h"
#include "document/FileCommands.h"
#include "document/NewTileset.h"
#include "model/ApplicationTitle.h"
#include "recovery/RecoveryKeeper.h"
#include "views/AccessibleTileView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace quorvex {

FrmMain::FrmMain(Prompts *prompts, FileDialog *fileDialog, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    if (!prompts) {
        ownPrompts_ = std::make_unique<QtPrompts>(this);
        prompts = ownPrompts_.get();
    }
    if (!fileDialog) {
        ownFileDialog_ = std::make_unique<QtFileDialog>(this);
        fileDialog = ownFileDialog_.get();
    }
    prompts_ = prompts;
    fileDialog_ = fileDialog;
    // Nothing is read or written here: the folder is asked for at the first write.
    recovery_ = std::make_unique<RecoveryKeeper>(tileset_, history_, *prompts_,
                                                 [] { return recoveryFolder(kDesktopId); });

    setWindowTitle(kApplicationTitle);
    setAcceptDrops(true);
    // The splash carries the same application name as its title; the role
    // tells this window apart for the session manager and start-up probes.
    setWindowRole(kMainWindowRole);
    buildControls();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    fitControlsToTexts();
    buildKeyboardAccess();
    followDocument();

    // Direct: the session manager is only valid during the signal.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &FrmMain::commitDataRequest,
            Qt::DirectConnection);

    // The load: a blank one-tile tileset, shown as the document announces it.
    newTileset(document_);
}

FrmMain::~FrmMain()
{
    // Gone without the close check (a session that gave no leave to ask, a
    // test): the work not yet in the record goes there.
    recovery_->keepLatest();
}

void FrmMain::FileHistory::clear()
{
    window_.history_.clear();
    window_.recovery_->workEnded();
}

void FrmMain::FileHistory::markSaved()
{
    ++window_.ownFileWrites_;
    window_.recovery_->workEnded();
}

void FrmMain::setCaption(const QString &caption)
{
    // Qt reads "[*]" in a title as the modified marker; doubling it keeps a
    // path that happens to contain it shown as it is.
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (title == windowTitle())
        return;
    setWindowTitle(title);
    // Qt tells screen readers nothing of a new title; they say a changed
    // name of the active window, such as the file name after Save As.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    sendAnnouncement(&renamed);
}

void FrmMain::updateCaption()
{
    setCaption(windowCaption(tileset_.fileName));
}

void FrmMain::updateTileCountAvailability()
{
    const int count = tileset_.tileCount;
    if (count > 1)
        moreThan1Tile();
    else
        only1Tile();
    if (count >= kMaxTiles)
        fullTileset();
    else
        lessThan255Tiles();
}

// Each command is one action, shared by its menu item, its tool bar button
// and its shortcut.
void FrmMain::only1Tile()
{
    mnuTilesetDelete->setEnabled(false);
    mnuEditCut->setEnabled(false);
}

void FrmMain::moreThan1Tile()
{
    mnuTilesetDelete->setEnabled(true);
    mnuEditCut->setEnabled(true);
}

void FrmMain::fullTileset()
{
    mnuTilesetAdd->setEnabled(false);
    mnuTilesetInsert->setEnabled(false);
}

void FrmMain::lessThan255Tiles()
{
    mnuTilesetAdd->setEnabled(true);
    mnuTilesetInsert->setEnabled(true);
}

void FrmMain::enablePaste()
{
    mnuEditPaste->setEnabled(true);
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    const bool endOfAllowedSession =
        sessionEndAllowedFor_ && sameWork(*sessionEndAllowedFor_, tileset_);
    if (!endOfAllowedSession && !queryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    // The work ends with the answered save question; a session that ended
    // without one keeps its record for the next start.
    if (endOfAllowedSession && !sessionEndAsked_)
        recovery_->keepLatest();
    else
        recovery_->workEnded();
    unloadOtherWindows();
}

void FrmMain::changeEvent(QEvent *event)
{
    // A window that loses the mouse to another one (a message box, a menu)
    // may never hear the release that would end a stroke.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endStroke();
    QMainWindow::changeEvent(event);
}

void FrmMain::unloadOtherWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWidget *window = *it;
        if (window != this && window->isVisible() && !window->inherits("QMenu"))
            window->close();
    }
}

} // namespace quorvex
