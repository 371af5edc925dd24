// Building the main window: controls at their places, menus, toolbar and
// status bar.

#include "mainwindow/FrmMain.h"

#include "art/Pictures.h"
#include "dialogs/GrowingPlaces.h"
#include "document/CellGeometry.h"
#include "views/TileView.h"
#include "views/ViewColours.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <vector>

namespace quorvex {

namespace {

constexpr int kInnerWidth = 531;
constexpr int kInnerHeight = 349;

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Tab reaches the buttons, a click leaves the focus where it was: a click
    // and then Space must not run the transform twice.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A menu of captions only. Its items lend their pictures to the tool bar's
// buttons, and Qt keeps a column for the pictures of a menu's items even when
// they are not shown there, which would widen the menu and move its captions.
class CaptionMenu : public QMenu
{
  public:
    using QMenu::QMenu;

  protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override
    {
        QMenu::initStyleOption(option, action);
        option->maxIconWidth = 0;
    }
};

QMenu *addCaptionMenu(QMenuBar *bar, const QString &title)
{
    auto *menu = new CaptionMenu(title, bar);
    bar->addMenu(menu);
    return menu;
}

QAction *makeAction(QMenu *menu, const char *name, const QString &caption,
                    const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // Window-wide, so the shortcut works wherever the focus is.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Undo or Redo from the history's stack, so that its text names the step it
// takes back or does again. The item runs `handler` instead of the stack's
// own slot, which would leave a stroke still being painted out of the history.
QAction *makeHistoryAction(QMenu *menu, QAction *action, const char *name,
                           const QList<QKeySequence> &shortcuts, QUndoStack &stack,
                           const std::function<void()> &handler)
{
    menu->addAction(action);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    action->disconnect(&stack);
    QObject::connect(action, &QAction::triggered, menu, [handler] { handler(); });
    return action;
}

} // namespace

void FrmMain::buildControls()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(applicationIcon())));

    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("innerArea"));
    inner->setFixedSize(kInnerWidth, kInnerHeight);
    // The controls' fixed sizes were laid out for a small dialog font.
    QFont controlFont = inner->font();
    controlFont.setPointSizeF(8);
    inner->setFont(controlFont);
    setCentralWidget(inner);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    picTile = new TileView(128, 128, inner);
    picTile->setObjectName(QStringLiteral("picTile"));
    picTile->move(8, 40);

    picTileset = new TileView(512, 128, inner);
    picTileset->setObjectName(QStringLiteral("picTileset"));
    picTileset->move(8, 192);
    // Drawn in this order, so the cursor lies over the two markers.
    solidOutline_ = picTileset->addOutline(kSolidOutline, kCellSize, 2, false);
    hurtyOutline_ = picTileset->addOutline(kHurtyOutline, kCellSize, 2, false);
    cursorOutline_ = picTileset->addOutline(kCursorOutline, kCellSize, 2, true);
    // As built: cursor, solid and hurty on cells 0, 1 and 2; the load moves them to 0.
    placeOutline(OutlineId::Cursor, 0);
    placeOutline(OutlineId::Solid, 1);
    placeOutline(OutlineId::Hurty, 2);

    for (const TransformButton &row : kTransformButtons) {
        // Screen readers list the controls in the order they are built, and
        // the Rotate box sits between the shifts left and right.
        if (row.control == &FrmMain::cmdRight) {
            chkRotate = new QCheckBox(tr("Rotate"), inner);
            chkRotate->setObjectName(QStringLiteral("chkRotate"));
            chkRotate->setGeometry(312, 96, 57, 25);
            chkRotate->setChecked(true);
            chkRotate->setFocusPolicy(Qt::TabFocus);
        }
        const QString caption = row.caption[0] ? tr(row.caption) : QString();
        const QString name = transformInfo(row.transform).name.toString();
        QPushButton *button = makeButton(inner, row.objectName, caption, row.geometry);
        if (row.picture) {
            button->setIcon(QIcon(QPixmap::fromImage(buttonPicture(*row.picture))));
            button->setIconSize(QSize(16, 16));
            button->setToolTip(name);
        }
        if (caption != name)
            button->setAccessibleName(name);
        connect(button, &QPushButton::clicked, this, [this, &row] { cmdTransformClick(row); });
        this->*row.control = button;
    }

    // A press with no button held starts a new stroke, even when the
    // release of the one before went to another window.
    connect(picTile, &TileView::firstButtonDown, this, &FrmMain::endStroke);
    connect(picTile, &TileView::mouseDown, this, &FrmMain::picTileMouseDown);
    connect(picTile, &TileView::mouseMove, this, &FrmMain::picTileMouseMove);
    connect(picTile, &TileView::mouseUp, this, &FrmMain::picTileMouseUp);
    connect(picTileset, &TileView::mouseDown, this, &FrmMain::picTilesetMouseDown);
    connect(picTileset, &TileView::mouseMove, this, &FrmMain::picTilesetMouseMove);
}

void FrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    buildFileMenu(bar);
    buildEditMenu(bar);
    buildViewMenu(bar);
    buildTilesetMenu(bar);
    buildHelpMenu(bar);
    buildTilesetPopup();
}

void FrmMain::buildFileMenu(QMenuBar *bar)
{
    QMenu *mnuFile = addCaptionMenu(bar, tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = makeAction(mnuFile, "mnuFileNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen =
        makeAction(mnuFile, "mnuFileOpen", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    mnuFileSave =
        makeAction(mnuFile, "mnuFileSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = makeAction(mnuFile, "mnuFileSaveAs", tr("Save &As..."));
    mnuFileImport = makeAction(mnuFile, "mnuFileImport", tr("&Import..."));
    mnuFileExport = makeAction(mnuFile, "mnuFileExport", tr("&Export..."));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileExit = makeAction(mnuFile, "mnuFileExit", tr("E&xit"));

    connect(mnuFileSaveAs, &QAction::triggered, this, &FrmMain::mnuFileSaveAsClick);
    connect(mnuFileImport, &QAction::triggered, this, &FrmMain::mnuFileImportClick);
    connect(mnuFileExport, &QAction::triggered, this, &FrmMain::mnuFileExportClick);
    connect(mnuFileExit, &QAction::triggered, this, &FrmMain::mnuFileExitClick);
}

void FrmMain::buildEditMenu(QMenuBar *bar)
{
    QMenu *mnuEdit = addCaptionMenu(bar, tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QUndoStack &stack = history_.stack();
    mnuEditUndo = makeHistoryAction(mnuEdit, stack.createUndoAction(this), "mnuEditUndo",
                                    {QKeySequence(Qt::CTRL | Qt::Key_Z)}, stack,
                                    [this] { mnuEditUndoClick(); });
    mnuEditRedo = makeHistoryAction(
        mnuEdit, stack.createRedoAction(this), "mnuEditRedo",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, stack,
        [this] { mnuEditRedoClick(); });
    // The stack would glue its step's name after a prefix; a language may
    // need the name elsewhere in the caption, so the captions are whole
    // sentences of ours. Connected after the stack's own, so they win.
    const auto showUndo = [this](const QString &step) {
        mnuEditUndo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
    };
    const auto showRedo = [this](const QString &step) {
        mnuEditRedo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
    };
    connect(&stack, &QUndoStack::undoTextChanged, mnuEditUndo, showUndo);
    connect(&stack, &QUndoStack::redoTextChanged, mnuEditRedo, showRedo);
    showUndo(stack.undoText());
    showRedo(stack.redoText());
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar0"));
    mnuEditCut = makeAction(mnuEdit, "mnuEditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy =
        makeAction(mnuEdit, "mnuEditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste =
        makeAction(mnuEdit, "mnuEditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditCut->setEnabled(false);
    mnuEditPaste->setEnabled(false);
}

void FrmMain::buildViewMenu(QMenuBar *bar)
{
    QMenu *mnuView = bar->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewSolid = makeAction(mnuView, "mnuViewSolid", tr("Start of &Solid Tiles"));
    mnuViewHurty = makeAction(mnuView, "mnuViewHurty", tr("Start of &Hurty Tiles"));
    mnuViewSolid->setCheckable(true);
    mnuViewHurty->setCheckable(true);

    connect(mnuViewSolid, &QAction::triggered, this, &FrmMain::mnuViewSolidClick);
    connect(mnuViewHurty, &QAction::triggered, this, &FrmMain::mnuViewHurtyClick);
}

void FrmMain::buildTilesetMenu(QMenuBar *bar)
{
    QMenu *mnuTileset = addCaptionMenu(bar, tr("&Tileset"));
    mnuTileset->setObjectName(QStringLiteral("mnuTileset"));
    mnuTilesetAdd =
        makeAction(mnuTileset, "mnuTilesetAdd", tr("&Add a Tile"), QKeySequence(Qt::Key_F1));
    mnuTilesetInsert =
        makeAction(mnuTileset, "mnuTilesetInsert", tr("&Insert a Tile"), QKeySequence(Qt::Key_F2));
    mnuTilesetDelete = makeAction(mnuTileset, "mnuTilesetDelete", tr("&Delete Current Tile"),
                                  QKeySequence(Qt::Key_Delete));
    // The popup's two commands, for those without a mouse; they act on the
    // current tile.
    mnuTileset->addSeparator()->setObjectName(QStringLiteral("mnuTilesetBar0"));
    mnuTilesetStartSolid =
        makeAction(mnuTileset, "mnuTilesetStartSolid", tr("Set as Start of Solid Tiles"));
    mnuTilesetStartHurty =
        makeAction(mnuTileset, "mnuTilesetStartHurty", tr("Set as Start of Hurty Tiles"));
    mnuTilesetDelete->setEnabled(false);

    connect(mnuTilesetStartSolid, &QAction::triggered, this, &FrmMain::mnuTilesetStartSolidClick);
    connect(mnuTilesetStartHurty, &QAction::triggered, this, &FrmMain::mnuTilesetStartHurtyClick);
}

void FrmMain::buildHelpMenu(QMenuBar *bar)
{
    QMenu *mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout = makeAction(mnuHelp, "mnuHelpAbout", tr("&About "), QKeySequence(Qt::Key_F12));

    connect(mnuHelpAbout, &QAction::triggered, this, &FrmMain::mnuHelpAboutClick);
}

void FrmMain::buildTilesetPopup()
{
    // Never in the menu bar: only the tileset view's context menu.
    mnuTilesetPopup = new QMenu(tr("Tileset PopUp"), this);
    mnuTilesetPopup->setObjectName(QStringLiteral("mnuTilesetPopup"));
    mnuTilesetPopupSolid =
        makeAction(mnuTilesetPopup, "mnuTilesetPopupSolid", tr("Set as Start of Solid Tiles"));
    mnuTilesetPopupHurty =
        makeAction(mnuTilesetPopup, "mnuTilesetPopupHurty", tr("Set as Start of Hurty Tiles"));

    connect(mnuTilesetPopupSolid, &QAction::triggered, this, &FrmMain::mnuTilesetPopupSolidClick);
    connect(mnuTilesetPopupHurty, &QAction::triggered, this, &FrmMain::mnuTilesetPopupHurtyClick);
}

void FrmMain::buildToolBar()
{
    tbToolBar = new QToolBar(centralWidget());
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setGeometry(0, 0, kInnerWidth, 28);
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The tool bar's buttons are the menu items' own actions, so a command is
    // enabled or not in both at once and both run it the same way.
    struct Entry
    {
        QAction *FrmMain::*action; // null for a separator
        const char *key;
        const char *toolTip;
        void (FrmMain::*click)();
    };
    static constexpr Entry entries[] = {
        {&FrmMain::mnuFileNew, "New", QT_TRANSLATE_NOOP("quorvex::FrmMain", "New"),
         &FrmMain::mnuFileNewClick},
        {&FrmMain::mnuFileOpen, "Open", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Open"),
         &FrmMain::mnuFileOpenClick},
        {&FrmMain::mnuFileSave, "Save", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Save"),
         &FrmMain::mnuFileSaveClick},
        {nullptr, nullptr, nullptr, nullptr},
        {&FrmMain::mnuEditCut, "Cut", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Cut"),
         &FrmMain::mnuEditCutClick},
        {&FrmMain::mnuEditCopy, "Copy", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Copy"),
         &FrmMain::mnuEditCopyClick},
        {&FrmMain::mnuEditPaste, "Paste", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Paste"),
         &FrmMain::mnuEditPasteClick},
        {nullptr, nullptr, nullptr, nullptr},
        {&FrmMain::mnuTilesetAdd, "Add", QT_TRANSLATE_NOOP("quorvex::FrmMain", "Add a Tile"),
         &FrmMain::mnuTilesetAddClick},
        {&FrmMain::mnuTilesetInsert, "Insert",
         QT_TRANSLATE_NOOP("quorvex::FrmMain", "Insert a Tile"), &FrmMain::mnuTilesetInsertClick},
        {&FrmMain::mnuTilesetDelete, "Delete",
         QT_TRANSLATE_NOOP("quorvex::FrmMain", "Delete Current Tile"),
         &FrmMain::mnuTilesetDeleteClick},
    };
    for (const Entry &entry : entries) {
        if (!entry.action) {
            tbToolBar->addSeparator();
            continue;
        }
        const QString key = QLatin1String(entry.key);
        QAction *action = this->*entry.action;
        action->setIcon(QIcon(QPixmap::fromImage(toolbarIcon(key))));
        // The menus show captions only.
        action->setIconVisibleInMenu(false);
        action->setToolTip(tr(entry.toolTip));
        action->setData(key);
        // A command of the tool bar that fails ends where it failed, with no
        // message, and the window runs on.
        connect(action, &QAction::triggered, this, [this, click = entry.click] {
            try {
                (this->*click)();
            } catch (...) {
            }
        });
        tbToolBar->addAction(action);
        if (QWidget *widget = tbToolBar->widgetForAction(action)) {
            widget->setFixedSize(23, 22);
            widget->setObjectName(QStringLiteral("tbButton") + key);
            widget->setAccessibleName(action->toolTip());
        }
    }
}

void FrmMain::buildStatusBar()
{
    sbStatusBar = new QStatusBar(centralWidget());
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setGeometry(0, 331, kInnerWidth, 18);
    sbStatusBar->setSizeGripEnabled(false);

    auto makePanel = [this](const char *name, int width) {
        auto *panel = new QLabel(sbStatusBar);
        panel->setObjectName(QLatin1String(name));
        panel->setFixedWidth(width);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        sbStatusBar->addWidget(panel);
        return panel;
    };
    makePanel("sbStatusText", 335)->setText(tr("Status"));
    statusDate = makePanel("sbStatusDate", 96);
    statusTime = makePanel("sbStatusTime", 96);
    statusDate->setAlignment(Qt::AlignCenter);
    statusTime->setAlignment(Qt::AlignCenter);

    updateDateTime();
    clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FrmMain::updateDateTime);
    clock->start(1000);
}

// The places and sizes are those of the English captions, and stay exactly
// so while those fit. A caption of another language that needs more room
// widens its button rather than wrapping or being cut, moving the controls
// beyond it apart and the window's edge with them; the menu bar and the
// status bar's panels may need a wider window too.
void FrmMain::fitControlsToTexts()
{
    // The English captions fit their places by design, and measuring every
    // caption's ink would cost the start a few percent: with the window's
    // own texts shown there is nothing to fit. Every language's catalogue
    // translates the File menu's caption (the English one holds only plural
    // forms), so it tells which is shown.
    if (tr("&File") == QLatin1String("&File"))
        return;
    int panelsGrowth = 0;
    for (QLabel *panel : {sbStatusBar->findChild<QLabel *>(QStringLiteral("sbStatusText")),
                          statusDate, statusTime}) {
        const int growth = std::max(0, panel->sizeHint().width() - panel->width());
        panel->setFixedWidth(panel->width() + growth);
        panelsGrowth += growth;
    }
    std::vector<ControlPlace> places = {
        {tbToolBar, tbToolBar->geometry(), true},     {picTile, picTile->geometry()},
        {picTileset, picTileset->geometry()},         {chkRotate, chkRotate->geometry()},
        {sbStatusBar, sbStatusBar->geometry(), true},
    };
    for (const TransformButton &row : kTransformButtons)
        places.push_back({this->*row.control, (this->*row.control)->geometry()});
    const int minimumWidth = std::max(menuBar()->sizeHint().width(), kInnerWidth + panelsGrowth);
    centralWidget()->setFixedSize(
        placeControls(places, QSize(kInnerWidth, kInnerHeight), minimumWidth));
}

void FrmMain::updateDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    if (statusDate->text() != date)
        statusDate->setText(date);
    if (statusTime->text() != time)
        statusTime->setText(time);
}

} // namespace quorvex
