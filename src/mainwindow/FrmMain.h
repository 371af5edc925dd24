#pragma once

#include "document/EditHistory.h"
#include "document/Environment.h"
#include "document/TilesetDocument.h"
#include "editing/Painting.h"
#include "editing/TileTransforms.h"
#include "model/Tileset.h"

#include <QMainWindow>
#include <QPointF>
#include <QRect>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSessionManager;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace quorvex {

enum class ButtonPicture;
enum class TileTransform;
class ProgramStarter;
class RecoveryKeeper;
class Registry;
class TileView;
class TransferFormats;

// The main window's X11 WM_WINDOW_ROLE, which bench/startup.sh waits for.
inline const QString kMainWindowRole = QStringLiteral("main");

// The three outlines over the tileset view.
enum class OutlineId
{
    Cursor,
    Solid,
    Hurty
};

// The editor's one working window. It owns the document, and its views,
// outlines, enabled states and caption follow what the document announces,
// whoever changed it. Its handlers are grouped by subsystem in FrmMain_*.cpp
// files.
class FrmMain : public QMainWindow
{
    Q_OBJECT

  public:
    // The message boxes and the file dialog default to the real ones; tests
    // pass scripted stand-ins. Either pointer must outlive the window.
    explicit FrmMain(Prompts *prompts = nullptr, FileDialog *fileDialog = nullptr,
                     QWidget *parent = nullptr);
    ~FrmMain() override;

    TilesetDocument &document() { return document_; }
    EditingState &editing() { return document_.editing(); }
    Tileset &tileset() { return tileset_; }
    const Tileset &tileset() const { return tileset_; }
    EditHistory &history() { return history_; }
    // The history as the file commands see it: a tileset saved, or replaced
    // after the save question, also ends the recovery record.
    History &fileHistory() { return fileHistory_; }
    // The record that keeps this window's unsaved work against a crash.
    RecoveryKeeper &recovery() { return *recovery_; }
    QUndoStack &undoStack() { return history_.stack(); }

    // Drawing the two views (FrmMain_TileViews.cpp): tile slot `index`
    // magnified in the edit view, into its cell of the tileset view, and the
    // tileset view's cells from `from` to 255.
    void editTile(int index);
    void drawTile(int index);
    void drawTileset(int from);

    // The outlines over the tileset view (FrmMain_TileViews.cpp); `index` is
    // a slot 0..255.
    void placeOutline(OutlineId outline, int index);
    void setOutlineVisible(OutlineId outline, bool visible);
    bool outlineVisible(OutlineId outline) const;

    // Enabled states of the commands that depend on the number of tiles, and of Paste.
    void only1Tile();        // Delete and Cut off
    void moreThan1Tile();    // Delete and Cut on
    void fullTileset();      // Add and Insert off
    void lessThan255Tiles(); // Add and Insert on
    void enablePaste();      // menu item, then toolbar button
    // Delete and Cut need a second tile, Add and Insert room for one more.
    void updateTileCountAvailability();

    void setCaption(const QString &caption);
    // Sets the caption from fileName.
    void updateCaption();

    // Menu handlers (FrmMain_File.cpp)
    void mnuFileNewClick();
    void mnuFileOpenClick();
    void mnuFileSaveClick();
    void mnuFileSaveAsClick();
    void mnuFileImportClick();
    void mnuFileExportClick();
    void mnuFileExitClick();
    // Opens a file named on the command line as Open does after its dialog,
    // which then starts from that file (FrmMain_File.cpp).
    void openCommandLineFile(const QString &path);
    // The desktop session ends (logout, shutdown): the close check, when the
    // session manager lets the user be asked (FrmMain_File.cpp).
    void commitData(SessionManager &manager);
    // Once the window is shown: offers the newest record of an editor that
    // is no longer running, then opens the file named on the command line
    // unless its tiles were recovered (FrmMain_Recovery.cpp).
    void offerRecovery(const std::optional<QString> &commandLineFile);
    // The process is asked to end by a signal (SIGTERM, SIGHUP, SIGINT),
    // from the event loop: the record gets what it lacks and is on disk
    // when this returns, unless the session manager's question was already
    // answered, whose answer stands (FrmMain_Recovery.cpp).
    void keepWorkBeforeSignal();
    // Menu handlers (FrmMain_Edit.cpp)
    void mnuEditUndoClick();
    void mnuEditRedoClick();
    void mnuEditCutClick();
    void mnuEditCopyClick();
    void mnuEditPasteClick();
    void mnuTilesetAddClick();
    void mnuTilesetInsertClick();
    void mnuTilesetDeleteClick();
    // Menu handlers (FrmMain_ViewMenu.cpp)
    void mnuViewSolidClick();
    void mnuViewHurtyClick();
    void mnuTilesetPopupSolidClick();
    void mnuTilesetPopupHurtyClick();
    // The popup's two commands in the Tileset menu, on the current tile
    // (FrmMain_Keyboard.cpp).
    void mnuTilesetStartSolidClick();
    void mnuTilesetStartHurtyClick();
    // Menu handlers (FrmMain_Help.cpp)
    void mnuHelpAboutClick();

    // The ten buttons beside the edit view, each a row of this table, which
    // builds them and runs their transform (FrmMain_Tile.cpp).
    struct TransformButton
    {
        QPushButton *FrmMain::*control;
        const char *objectName;
        QRect geometry;
        // Shown on the button; a picture button shows its picture instead.
        const char *caption;
        std::optional<ButtonPicture> picture;
        // The transform, whose row in the transforms' table gives the
        // command's name (a picture button's tool tip, and what a screen
        // reader calls the button), whether Rotate applies and what a screen
        // reader is told once it ran.
        TileTransform transform;
    };
    static const std::array<TransformButton, 10> kTransformButtons;
    void cmdTransformClick(const TransformButton &button);

    // Mouse over the edit view (FrmMain_Tile.cpp)
    void picTileMouseDown(int button, int shift, QPointF position);
    void picTileMouseMove(int buttons, int shift, QPointF position);
    void picTileMouseUp(int button, int buttonsHeld, QPointF position);
    // Mouse over the tileset view (FrmMain_TileViews.cpp)
    void picTilesetMouseDown(int button, int shift, QPointF position);
    void picTilesetMouseMove(int buttons, int shift, QPointF position);
    // Keys over the two views (FrmMain_Keyboard.cpp)
    void picTileKeyDown(int key, int shift);
    void picTileKeyUp(int key, int shift);
    void picTilesetKeyDown(int key, int shift);
    void picTilesetMenuKey();

    Prompts &prompts() { return *prompts_; }
    FileDialog &fileDialog() { return *fileDialog_; }

    // Export's options dialog; null (the default) means the real one. Tests
    // pass a scripted stand-in, which must outlive the window.
    void setExportOptionsDialog(ExportOptionsDialog *dialog) { exportOptionsDialog_ = dialog; }
    ExportOptionsDialog &exportOptionsDialog();
    // Import's dialog of choices and preview; null (the default) means the
    // real one. Tests pass a stand-in, which must outlive the window.
    void setImportDialog(ImportDialog *dialog) { importDialog_ = dialog; }
    ImportDialog &importDialog();
    // Where Import, Export and drops find the other kinds of file: the
    // editor's transfer plugin unless a test sets others.
    void setTransferFormats(TransferFormats *formats) { transferFormats_ = formats; }
    TransferFormats &transferFormats();

    // The registry and the program starter behind the About box's System
    // Info; null (the default) means this platform's own. Tests pass
    // stand-ins, which must outlive the window.
    void setSystemServices(Registry *registry, ProgramStarter *programs)
    {
        registry_ = registry;
        programs_ = programs;
    }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // A file dropped on the window opens or imports it (FrmMain_File.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    void buildControls();
    void buildMenus();
    void buildFileMenu(QMenuBar *bar);
    void buildEditMenu(QMenuBar *bar);
    void buildViewMenu(QMenuBar *bar);
    void buildTilesetMenu(QMenuBar *bar);
    void buildHelpMenu(QMenuBar *bar);
    void buildTilesetPopup();
    void buildToolBar();
    void buildStatusBar();
    // Grows what a translated text needs more room in, once all are built.
    void fitControlsToTexts();
    // The views, outlines, enabled states and caption follow the document.
    void followDocument();
    void showPixel(int tile, int row, int column);
    void showTile(int tile);
    void showTiles(int from);
    void showCurrentTile(int tile);
    void showStarts();
    void updateDateTime();
    // The close check: true lets the window close (FrmMain_File.cpp).
    bool queryUnload();
    void commitDataRequest(QSessionManager &manager);
    // Unloads every other top-level window once this one closes.
    void unloadOtherWindows();
    int outlineIndex(OutlineId outline) const;
    // Ends the stroke being painted, if any (FrmMain_Tile.cpp).
    void endStroke();
    // A stroke has just painted a pixel (FrmMain_Tile.cpp).
    void strokePainted();
    // What a left click and a right click on a tile in use do
    // (FrmMain_TileViews.cpp); `position` in pixels of the drawing area.
    void selectTile(int index);
    void openTilesetPopup(int index, QPoint position, bool byKey = false);
    // Focus order, names for screen readers and the views' keys
    // (FrmMain_Keyboard.cpp).
    void buildKeyboardAccess();
    void endKeyboardStroke();
    void openFirstMenuByKey();
    QString editViewName(int tile) const;
    QString describePixel(int row, int column) const;
    QString describeCell(int row, int column) const;
    // Says what a command did to a screen reader.
    void tellDone(const QString &message);
    void tellStart(StartId start);
    // Save and Save As say the file's name once it is written.
    void tellSavedIfWritten(int writesBefore);
    bool isTileBlank(int tile) const;

    // Clears the undo history and ends the recovery record with it.
    class FileHistory : public History
    {
      public:
        explicit FileHistory(FrmMain &window) : window_(window) {}
        void clear() override;
        void markSaved() override;

      private:
        FrmMain &window_;
    };

    TilesetDocument document_;
    Tileset &tileset_ = document_.record();
    EditHistory history_{document_};
    FileHistory fileHistory_{*this};
    // How often the tileset was written to its own file.
    int ownFileWrites_ = 0;
    std::unique_ptr<Prompts> ownPrompts_;
    std::unique_ptr<FileDialog> ownFileDialog_;
    Prompts *prompts_ = nullptr;
    FileDialog *fileDialog_ = nullptr;
    std::unique_ptr<ExportOptionsDialog> ownExportOptionsDialog_;
    ExportOptionsDialog *exportOptionsDialog_ = nullptr;
    std::unique_ptr<ImportDialog> ownImportDialog_;
    ImportDialog *importDialog_ = nullptr;
    TransferFormats *transferFormats_ = nullptr;
    // Export's last choices, kept for the rest of the run.
    ExportSettings exportSettings_;
    Registry *registry_ = nullptr;
    ProgramStarter *programs_ = nullptr;
    // The work as it was when the session's end was allowed. Qt does not
    // close the window then; the close that ends the program afterwards does
    // not ask again while the work is unchanged.
    std::optional<Tileset> sessionEndAllowedFor_;
    // Whether the user was asked when the session's end was allowed; if not,
    // the recovery record stays, as no question was answered.
    bool sessionEndAsked_ = false;
    std::unique_ptr<RecoveryKeeper> recovery_;

    // Controls, named as the user-visible objects they are (object names match).
    TileView *picTile = nullptr;
    TileView *picTileset = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdInvert = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdLeft = nullptr;
    QPushButton *cmdRight = nullptr;
    QPushButton *cmdHorizontal = nullptr;
    QPushButton *cmdVertical = nullptr;
    QPushButton *cmdTurnLeft = nullptr;
    QPushButton *cmdTurnRight = nullptr;
    QCheckBox *chkRotate = nullptr;
    QToolBar *tbToolBar = nullptr;
    QStatusBar *sbStatusBar = nullptr;
    QLabel *statusDate = nullptr;
    QLabel *statusTime = nullptr;
    QTimer *clock = nullptr;

    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFileImport = nullptr;
    QAction *mnuFileExport = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuEditUndo = nullptr;
    QAction *mnuEditRedo = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;
    QAction *mnuViewSolid = nullptr;
    QAction *mnuViewHurty = nullptr;
    QAction *mnuTilesetAdd = nullptr;
    QAction *mnuTilesetInsert = nullptr;
    QAction *mnuTilesetDelete = nullptr;
    QAction *mnuTilesetStartSolid = nullptr;
    QAction *mnuTilesetStartHurty = nullptr;
    QAction *mnuHelpAbout = nullptr;
    QMenu *mnuTilesetPopup = nullptr;
    QAction *mnuTilesetPopupSolid = nullptr;
    QAction *mnuTilesetPopupHurty = nullptr;

    int cursorOutline_ = 0;
    int solidOutline_ = 0;
    int hurtyOutline_ = 0;
    // What Shift+arrow paints: the value of the last pixel Space toggled.
    std::uint8_t keyboardPaintValue_ = 1;
    // The stroke being painted was started by Shift+arrow, so Shift's
    // release ends it; a mouse stroke goes on while Shift comes and goes.
    bool keyboardStroke_ = false;
};

} // namespace quorvex
