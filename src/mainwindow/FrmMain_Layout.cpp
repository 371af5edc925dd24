// Building the main window: controls at their places, menus, toolbar and
// status bar.

#include "mainwindow/FrmMain.h"

#include "document/CellGeometry.h"
#include "art/Pictures.h"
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
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <functional>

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

QPushButton *makePictureButton(QWidget *parent, const char *name, ButtonPicture picture,
                               const QString &toolTip, const QRect &geometry)
{
    QPushButton *button = makeButton(parent, name, QString(), geometry);
    button->setIcon(QIcon(QPixmap::fromImage(buttonPicture(picture))));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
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

    cmdClear = makeButton(inner, "cmdClear", QStringLiteral("Clear"), {152, 48, 57, 41});
    cmdInvert = makeButton(inner, "cmdInvert", QStringLiteral("Invert"), {152, 128, 57, 41});
    cmdUp = makePictureButton(inner, "cmdUp", ButtonPicture::Up, QStringLiteral("Shift Up"),
                              {330, 48, 22, 22});
    cmdTurnLeft = makePictureButton(inner, "cmdTurnLeft", ButtonPicture::TurnLeft,
                                    QStringLiteral("Turn Left"), {288, 56, 25, 25});
    cmdTurnRight = makePictureButton(inner, "cmdTurnRight", ButtonPicture::TurnRight,
                                     QStringLiteral("Turn Right"), {368, 56, 25, 25});
    cmdLeft = makePictureButton(inner, "cmdLeft", ButtonPicture::Left, QStringLiteral("Shift Left"),
                                {272, 98, 22, 22});
    chkRotate = new QCheckBox(QStringLiteral("Rotate"), inner);
    chkRotate->setObjectName(QStringLiteral("chkRotate"));
    chkRotate->setGeometry(312, 96, 57, 25);
    chkRotate->setChecked(true);
    chkRotate->setFocusPolicy(Qt::TabFocus);
    cmdRight = makePictureButton(inner, "cmdRight", ButtonPicture::Right,
                                 QStringLiteral("Shift Right"), {384, 98, 22, 22});
    cmdDown = makePictureButton(inner, "cmdDown", ButtonPicture::Down, QStringLiteral("Shift Down"),
                                {330, 144, 22, 22});
    cmdVertical =
        makeButton(inner, "cmdVertical", QStringLiteral("Flip Vertical"), {464, 48, 57, 41});
    cmdHorizontal =
        makeButton(inner, "cmdHorizontal", QStringLiteral("Flip Horizontal"), {464, 128, 57, 41});
    // Two-word captions fit the narrow buttons only on two lines.
    cmdVertical->setText(QStringLiteral("Flip\nVertical"));
    cmdHorizontal->setText(QStringLiteral("Flip\nHorizontal"));

    connect(cmdClear, &QPushButton::clicked, this, &FrmMain::cmdClearClick);
    connect(cmdInvert, &QPushButton::clicked, this, &FrmMain::cmdInvertClick);
    connect(cmdUp, &QPushButton::clicked, this, &FrmMain::cmdUpClick);
    connect(cmdDown, &QPushButton::clicked, this, &FrmMain::cmdDownClick);
    connect(cmdLeft, &QPushButton::clicked, this, &FrmMain::cmdLeftClick);
    connect(cmdRight, &QPushButton::clicked, this, &FrmMain::cmdRightClick);
    connect(cmdHorizontal, &QPushButton::clicked, this, &FrmMain::cmdHorizontalClick);
    connect(cmdVertical, &QPushButton::clicked, this, &FrmMain::cmdVerticalClick);
    connect(cmdTurnLeft, &QPushButton::clicked, this, &FrmMain::cmdTurnLeftClick);
    connect(cmdTurnRight, &QPushButton::clicked, this, &FrmMain::cmdTurnRightClick);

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

    QMenu *mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = makeAction(mnuFile, "mnuFileNew", QStringLiteral("&New"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = makeAction(mnuFile, "mnuFileOpen", QStringLiteral("&Open..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
    mnuFileSave = makeAction(mnuFile, "mnuFileSave", QStringLiteral("&Save"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = makeAction(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    mnuFileImport = makeAction(mnuFile, "mnuFileImport", QStringLiteral("&Import..."));
    mnuFileExport = makeAction(mnuFile, "mnuFileExport", QStringLiteral("&Export..."));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileExit = makeAction(mnuFile, "mnuFileExit", QStringLiteral("E&xit"));

    QMenu *mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QUndoStack &stack = history_.stack();
    mnuEditUndo = makeHistoryAction(mnuEdit, stack.createUndoAction(this, QStringLiteral("&Undo")),
                                    "mnuEditUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, stack,
                                    [this] { mnuEditUndoClick(); });
    mnuEditRedo = makeHistoryAction(
        mnuEdit, stack.createRedoAction(this, QStringLiteral("&Redo")), "mnuEditRedo",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, stack,
        [this] { mnuEditRedoClick(); });
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar0"));
    mnuEditCut = makeAction(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t"),
                            QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = makeAction(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = makeAction(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste"),
                              QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditCut->setEnabled(false);
    mnuEditPaste->setEnabled(false);

    QMenu *mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewSolid = makeAction(mnuView, "mnuViewSolid", QStringLiteral("Start of &Solid Tiles"));
    mnuViewHurty = makeAction(mnuView, "mnuViewHurty", QStringLiteral("Start of &Hurty Tiles"));
    mnuViewSolid->setCheckable(true);
    mnuViewHurty->setCheckable(true);

    QMenu *mnuTileset = bar->addMenu(QStringLiteral("&Tileset"));
    mnuTileset->setObjectName(QStringLiteral("mnuTileset"));
    mnuTilesetAdd = makeAction(mnuTileset, "mnuTilesetAdd", QStringLiteral("&Add a Tile"),
                               QKeySequence(Qt::Key_F1));
    mnuTilesetInsert = makeAction(mnuTileset, "mnuTilesetInsert", QStringLiteral("&Insert a Tile"),
                                  QKeySequence(Qt::Key_F2));
    mnuTilesetDelete =
        makeAction(mnuTileset, "mnuTilesetDelete", QStringLiteral("&Delete Current Tile"),
                   QKeySequence(Qt::Key_Delete));
    // The popup's two commands, for those without a mouse; they act on the
    // current tile.
    mnuTileset->addSeparator()->setObjectName(QStringLiteral("mnuTilesetBar0"));
    mnuTilesetStartSolid = makeAction(mnuTileset, "mnuTilesetStartSolid",
                                      QStringLiteral("Set as Start of Solid Tiles"));
    mnuTilesetStartHurty = makeAction(mnuTileset, "mnuTilesetStartHurty",
                                      QStringLiteral("Set as Start of Hurty Tiles"));
    mnuTilesetDelete->setEnabled(false);

    QMenu *mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout =
        makeAction(mnuHelp, "mnuHelpAbout", QStringLiteral("&About "), QKeySequence(Qt::Key_F12));

    // Never in the menu bar: only the tileset view's context menu.
    mnuTilesetPopup = new QMenu(QStringLiteral("Tileset PopUp"), this);
    mnuTilesetPopup->setObjectName(QStringLiteral("mnuTilesetPopup"));
    mnuTilesetPopupSolid = makeAction(mnuTilesetPopup, "mnuTilesetPopupSolid",
                                      QStringLiteral("Set as Start of Solid Tiles"));
    mnuTilesetPopupHurty = makeAction(mnuTilesetPopup, "mnuTilesetPopupHurty",
                                      QStringLiteral("Set as Start of Hurty Tiles"));

    connect(mnuFileNew, &QAction::triggered, this, &FrmMain::mnuFileNewClick);
    connect(mnuFileOpen, &QAction::triggered, this, &FrmMain::mnuFileOpenClick);
    connect(mnuFileSave, &QAction::triggered, this, &FrmMain::mnuFileSaveClick);
    connect(mnuFileSaveAs, &QAction::triggered, this, &FrmMain::mnuFileSaveAsClick);
    connect(mnuFileImport, &QAction::triggered, this, &FrmMain::mnuFileImportClick);
    connect(mnuFileExport, &QAction::triggered, this, &FrmMain::mnuFileExportClick);
    connect(mnuFileExit, &QAction::triggered, this, &FrmMain::mnuFileExitClick);
    connect(mnuEditCut, &QAction::triggered, this, &FrmMain::mnuEditCutClick);
    connect(mnuEditCopy, &QAction::triggered, this, &FrmMain::mnuEditCopyClick);
    connect(mnuEditPaste, &QAction::triggered, this, &FrmMain::mnuEditPasteClick);
    connect(mnuViewSolid, &QAction::triggered, this, &FrmMain::mnuViewSolidClick);
    connect(mnuViewHurty, &QAction::triggered, this, &FrmMain::mnuViewHurtyClick);
    connect(mnuTilesetAdd, &QAction::triggered, this, &FrmMain::mnuTilesetAddClick);
    connect(mnuTilesetInsert, &QAction::triggered, this, &FrmMain::mnuTilesetInsertClick);
    connect(mnuTilesetDelete, &QAction::triggered, this, &FrmMain::mnuTilesetDeleteClick);
    connect(mnuTilesetStartSolid, &QAction::triggered, this, &FrmMain::mnuTilesetStartSolidClick);
    connect(mnuTilesetStartHurty, &QAction::triggered, this, &FrmMain::mnuTilesetStartHurtyClick);
    connect(mnuHelpAbout, &QAction::triggered, this, &FrmMain::mnuHelpAboutClick);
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

    struct Entry
    {
        const char *key;
        const char *toolTip;
        bool enabled;
    };
    static constexpr Entry entries[] = {
        {"New", "New", true},
        {"Open", "Open", true},
        {"Save", "Save", true},
        {nullptr, nullptr, true},
        {"Cut", "Cut", false},
        {"Copy", "Copy", true},
        {"Paste", "Paste", false},
        {nullptr, nullptr, true},
        {"Add", "Add a Tile", true},
        {"Insert", "Insert a Tile", true},
        {"Delete", "Delete Current Tile", false},
    };
    for (const Entry &entry : entries) {
        if (!entry.key) {
            tbToolBar->addSeparator();
            continue;
        }
        const QString key = QLatin1String(entry.key);
        QAction *button =
            tbToolBar->addAction(QIcon(QPixmap::fromImage(toolbarIcon(key))), QString());
        button->setObjectName(QStringLiteral("tbToolBar") + key);
        button->setData(key);
        button->setToolTip(QLatin1String(entry.toolTip));
        button->setEnabled(entry.enabled);
        if (QWidget *widget = tbToolBar->widgetForAction(button)) {
            widget->setFixedSize(23, 22);
            widget->setObjectName(QStringLiteral("tbButton") + key);
            widget->setAccessibleName(button->toolTip());
        }
        toolbarButtons_.insert(key, button);
        connect(button, &QAction::triggered, this, [this, key] { tbToolBarButtonClick(key); });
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
    makePanel("sbStatusText", 335)->setText(QStringLiteral("Status"));
    statusDate = makePanel("sbStatusDate", 96);
    statusTime = makePanel("sbStatusTime", 96);
    statusDate->setAlignment(Qt::AlignCenter);
    statusTime->setAlignment(Qt::AlignCenter);

    updateDateTime();
    clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FrmMain::updateDateTime);
    clock->start(1000);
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
