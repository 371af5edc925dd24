// What screen readers are given, read in-process through Qt's accessibility
// interfaces: the two views as tables of named cells, the focused cell, the
// announcements when pixels flip or the selection moves, and the names of
// the icon-only buttons.

#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/QtDialogs.h"
#include "document/CellGeometry.h"
#include "views/AccessibleTileView.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QUndoStack>

#include <functional>
#include <utility>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

struct Announcement
{
    QAccessible::Event type;
    QString name;
    // As the screen reader reads it when the event arrives.
    QString description;
    QAccessible::Role role;
    bool focused;
};

std::vector<Announcement> heard;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *target = event->accessibleInterface();
    if (!target) {
        heard.push_back({event->type(), {}, {}, QAccessible::NoRole, false});
        return;
    }
    heard.push_back({event->type(), target->text(QAccessible::Name),
                     target->text(QAccessible::Description), target->role(),
                     target->state().focused != 0});
}

class Accessibility : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        // A screen reader listens from the start, as one does on a desktop.
        setAnnouncementListener(listen);
        MainWindowFixture::SetUp();
        heard.clear();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setAnnouncementListener(nullptr);
    }

    static QAccessibleInterface *of(QObject *object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QAccessibleTableInterface *table(QObject *view)
    {
        QAccessibleInterface *accessible = of(view);
        return accessible ? accessible->tableInterface() : nullptr;
    }
    static QString cellName(QObject *view, int row, int column)
    {
        return table(view)->cellAt(row, column)->text(QAccessible::Name);
    }
    // Announcements come once the command that changed the cells is done.
    static bool wasHeard(QAccessible::Event type, const QString &name)
    {
        QCoreApplication::processEvents();
        return std::any_of(heard.begin(), heard.end(),
                           [&](const Announcement &a) { return a.type == type && a.name == name; });
    }
};

// The events of one kind, in the order sent, as "name|description".
std::vector<QString> heardOf(QAccessible::Event type)
{
    QCoreApplication::processEvents();
    std::vector<QString> of;
    for (const Announcement &a : heard)
        if (a.type == type)
            of.push_back(a.description.isEmpty() ? a.name : a.name + u'|' + a.description);
    return of;
}

// What the announcer said, in order: the notifications that came into view.
std::vector<QString> messagesHeard()
{
    QCoreApplication::processEvents();
    std::vector<QString> said;
    for (const Announcement &a : heard)
        if (a.type == QAccessible::ObjectShow && a.role == QAccessible::Notification)
            said.push_back(a.name);
    return said;
}

TEST_F(Accessibility, ViewsAreNamedTablesOfNamedCells)
{
    const struct
    {
        TileView *view;
        const char *name;
        int rows, columns;
    } views[] = {{picTile(), "Edit view, tile 0", 8, 8}, {picTileset(), "Tile sheet", 8, 32}};
    for (const auto &v : views) {
        SCOPED_TRACE(v.name);
        QAccessibleInterface *accessible = of(v.view);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Table);
        EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(v.name));
        ASSERT_NE(table(v.view), nullptr);
        EXPECT_EQ(table(v.view)->rowCount(), v.rows);
        EXPECT_EQ(table(v.view)->columnCount(), v.columns);
        EXPECT_EQ(accessible->childCount(), v.rows * v.columns);
        // Each cell keeps its object, knows its place and lies on its square.
        QAccessibleInterface *cell = table(v.view)->cellAt(v.rows - 1, 3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, table(v.view)->cellAt(v.rows - 1, 3));
        EXPECT_EQ(cell, accessible->child((v.rows - 1) * v.columns + 3));
        EXPECT_EQ(QAccessible::uniqueId(cell),
                  QAccessible::uniqueId(accessible->child((v.rows - 1) * v.columns + 3)));
        EXPECT_EQ(accessible->indexOfChild(cell), (v.rows - 1) * v.columns + 3);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), accessible);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), v.rows - 1);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 3);
        EXPECT_EQ(accessible->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        EXPECT_EQ(cell->rect().size(), QSize(16, 16));
        EXPECT_EQ(table(v.view)->cellAt(v.rows, 0), nullptr);
    }
}

TEST_F(Accessibility, CellsSayPixelsTilesAndStarts)
{
    tileset().tileCount = 40;
    tileset().pixel(0, 3, 5) = 1;
    tileset().pixel(12, 7, 7) = 1;
    tileset().pixel(39, 0, 0) = 1;
    tileset().solidStart = 12;
    tileset().hurtyStart = 39;
    window->drawTileset(0);
    window->editTile(0);
    EXPECT_EQ(cellName(picTile(), 3, 5), QStringLiteral("Row 4, column 6, black"));
    EXPECT_EQ(cellName(picTile(), 5, 3), QStringLiteral("Row 6, column 4, white"));
    EXPECT_EQ(cellName(picTileset(), 0, 0), QStringLiteral("Tile 0 of 40"));
    EXPECT_EQ(cellName(picTileset(), 0, 1), QStringLiteral("Tile 1 of 40, blank"));
    EXPECT_EQ(cellName(picTileset(), 0, 12), QStringLiteral("Tile 12 of 40, first solid tile"));
    EXPECT_EQ(cellName(picTileset(), 1, 7), QStringLiteral("Tile 39 of 40, first hurty tile"));
    EXPECT_EQ(cellName(picTileset(), 1, 8), QStringLiteral("Empty"));
    EXPECT_EQ(cellName(picTileset(), 7, 31), QStringLiteral("Empty"));
    tileset().hurtyStart = 12;
    EXPECT_EQ(cellName(picTileset(), 0, 12),
              QStringLiteral("Tile 12 of 40, first solid tile, first hurty tile"));
}

TEST_F(Accessibility, TheCellUnderTheKeyboardCursorIsFocusedAndAnnounced)
{
    ASSERT_TRUE(picTile()->hasFocus());
    QTest::keyClick(picTile(), Qt::Key_Right);
    QAccessibleInterface *cell = table(picTile())->cellAt(0, 1);
    EXPECT_EQ(of(picTile())->focusChild(), cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_FALSE(table(picTile())->cellAt(0, 0)->state().focused);
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Row 1, column 2, white")));

    heard.clear();
    QTest::keyClick(picTile(), Qt::Key_Space);
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Row 1, column 2, black")));
    EXPECT_TRUE(wasHeard(QAccessible::TableModelChanged, QStringLiteral("Edit view, tile 0")));
    heard.clear();
    window->mnuEditUndoClick();
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Row 1, column 2, white")));

    // Away from the view, no cell is focused.
    picTileset()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(of(picTile())->focusChild(), nullptr);
    EXPECT_FALSE(cell->state().focused);
}

TEST_F(Accessibility, TheSelectedTileIsTheSelectedCellHoweverItMoves)
{
    tileset().tileCount = 40;
    window->drawTileset(0);
    picTileset()->setFocus(Qt::TabFocusReason);
    heard.clear();
    QTest::keyClick(picTileset(), Qt::Key_Down);
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 32 of 40, blank")));
    QAccessibleInterface *cell = table(picTileset())->cellAt(1, 0);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_EQ(table(picTileset())->selectedCells(), QList<QAccessibleInterface *>{cell});

    // A click moves it as well, and so does a Delete that removes the tile.
    heard.clear();
    press(picTileset(), QPointF(cellLeft(39) + 4, cellTop(39) + 4), Qt::LeftButton);
    release(picTileset(), QPointF(cellLeft(39) + 4, cellTop(39) + 4), Qt::LeftButton);
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 39 of 40, blank")));
    EXPECT_TRUE(table(picTileset())->cellAt(1, 7)->state().selected);
    EXPECT_FALSE(cell->state().selected);

    heard.clear();
    prompts.answers = {MessageAnswer::Yes};
    window->mnuTilesetDeleteClick();
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Empty")));
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Tile 1 of 39, blank")));
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 38 of 39, blank")));
}

TEST_F(Accessibility, IconButtonsAreNamedAfterTheirToolTipsAndTheToolBarHasNoStrayNode)
{
    for (const char *name :
         {"cmdUp", "cmdDown", "cmdLeft", "cmdRight", "cmdTurnLeft", "cmdTurnRight"}) {
        auto *button = control<QPushButton>(name);
        EXPECT_EQ(of(button)->text(QAccessible::Name), button->toolTip()) << name;
    }
    QAccessibleInterface *bar = of(control<QToolBar>("tbToolBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ToolBar);
    QStringList buttons;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface *child = bar->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_FALSE(child->rect().isEmpty()) << i;
        EXPECT_EQ(bar->indexOfChild(child), i);
        if (!child->object()->inherits("QToolBarSeparator"))
            buttons << child->text(QAccessible::Name);
    }
    EXPECT_EQ(buttons, (QStringList{"New", "Open", "Save", "Cut", "Copy", "Paste", "Add a Tile",
                                    "Insert a Tile", "Delete Current Tile"}));
}

TEST_F(Accessibility, EnteringAViewFocusesItsCursorCellAndOnlyThat)
{
    tileset().tileCount = 4;
    window->drawTileset(0);
    picTileset()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(picTileset(), Qt::Key_Right);
    QTest::keyClick(picTileset(), Qt::Key_Right);
    QAccessibleInterface *sheet = of(picTileset());
    QAccessibleInterface *cell = table(picTileset())->cellAt(0, 2);
    // By Tab, and back from the popup (Qt then tells nothing of its own).
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::PopupFocusReason}) {
        SCOPED_TRACE(reason);
        picTile()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        heard.clear();
        picTileset()->setFocus(reason);
        EXPECT_EQ(heardOf(QAccessible::Focus), std::vector<QString>{"Tile 2 of 4, blank"});
        EXPECT_EQ(heard.back().role, QAccessible::Cell);
        EXPECT_TRUE(heard.back().focused);
        EXPECT_TRUE(cell->state().focused);
        EXPECT_FALSE(sheet->state().focused) << "the table claims the focus beside its cell";
        EXPECT_EQ(table(picTileset())->selectedCells(), QList<QAccessibleInterface *>{cell});
    }
    // Qt's own event for the view, as setFocus() sends it, reaches the
    // screen reader as the cell's; told once more, it is not passed twice.
    heard.clear();
    QAccessibleEvent qtFocus(picTileset(), QAccessible::Focus);
    routeAccessibilityEvent(&qtFocus);
    ASSERT_EQ(heardOf(QAccessible::Focus), std::vector<QString>{"Tile 2 of 4, blank"});
    EXPECT_EQ(heard.back().role, QAccessible::Cell);
    announceFocusUnlessTold(picTileset());
    EXPECT_EQ(heardOf(QAccessible::Focus).size(), 1u);
}

TEST_F(Accessibility, EveryMoveInTheSheetSaysTheCellAlsoAtAnEdge)
{
    tileset().tileCount = 3;
    window->drawTileset(0);
    picTileset()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    heard.clear();
    QTest::keyClick(picTileset(), Qt::Key_Right);
    EXPECT_EQ(heardOf(QAccessible::Focus), std::vector<QString>{"Tile 1 of 3, blank"});
    // The old cell is unselected before the new one is selected and focused.
    std::vector<std::pair<QAccessible::Event, QString>> order;
    for (const Announcement &a : heard)
        if (a.type != QAccessible::NameChanged && a.type != QAccessible::TableModelChanged)
            order.emplace_back(a.type, a.name);
    EXPECT_EQ(order, (std::vector<std::pair<QAccessible::Event, QString>>{
                         {QAccessible::SelectionRemove, cellName(picTileset(), 0, 0)},
                         {QAccessible::SelectionAdd, "Tile 1 of 3, blank"},
                         {QAccessible::Focus, "Tile 1 of 3, blank"}}));

    // Stopped at either end, the cell is said again, as a message.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_Home, Qt::Key_Left}) {
        QTest::keyClick(picTileset(), key);
        QCoreApplication::processEvents();
    }
    heard.clear();
    QTest::keyClick(picTileset(), Qt::Key_Up);
    EXPECT_EQ(heardOf(QAccessible::ObjectShow), std::vector<QString>{cellName(picTileset(), 0, 0)});
    EXPECT_TRUE(heardOf(QAccessible::Focus).empty());
}

// Messages come as a notification that screen readers speak whatever has
// the focus, its text as its name; it is never drawn.
TEST_F(Accessibility, SpaceSaysTheNewColour)
{
    heard.clear();
    QTest::keyClick(picTile(), Qt::Key_Space);
    QTest::keyClick(picTile(), Qt::Key_Space);
    EXPECT_EQ(heardOf(QAccessible::ObjectShow), (std::vector<QString>{"black", "white"}));
    for (const Announcement &a : heard) {
        if (a.type == QAccessible::ObjectShow) {
            EXPECT_EQ(a.role, QAccessible::Notification);
        }
    }
    auto *announcer = control<QWidget>("announcer");
    EXPECT_TRUE(announcer->isHidden());
    EXPECT_TRUE(announcer->rect().isEmpty());
    EXPECT_FALSE(of(announcer)->state().invisible);
}

TEST_F(Accessibility, CommandsSayWhatTheyDidAfterTheCellTheyMovedTo)
{
    tileset().tileCount = 3;
    window->updateTileCountAvailability();
    window->drawTileset(0);
    picTileset()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picTileset(), Qt::Key_Right);
    QCoreApplication::processEvents();
    const struct
    {
        const char *what;
        std::function<void()> run;
        const char *said;
    } commands[] = {
        {"Invert", [this] { clickButton(*window, "cmdInvert"); }, "Tile 1 inverted"},
        {"Undo", [this] { window->mnuEditUndoClick(); }, "Undo Invert"},
        {"Redo", [this] { window->mnuEditRedoClick(); }, "Redo Invert"},
        {"Flip", [this] { clickButton(*window, "cmdVertical"); }, "Tile 1 flipped vertically"},
        {"Turn", [this] { clickButton(*window, "cmdTurnLeft"); }, "Tile 1 turned left"},
        {"Shift", [this] { clickButton(*window, "cmdDown"); }, "Tile 1 shifted down"},
        {"Add", [this] { window->mnuTilesetAddClick(); }, "Tile 3 added"},
        {"Insert", [this] { window->mnuTilesetInsertClick(); }, "Tile 1 inserted"},
        {"Solid", [this] { window->mnuTilesetStartSolidClick(); },
         "Tile 1 is the first solid tile"},
        {"Hurty popup", [this] { window->mnuTilesetPopupHurtyClick(); },
         "Tile 1 is the first hurty tile"},
        {"Cut", [this] { window->mnuEditCutClick(); }, "Tile 1 cut"},
        {"Paste over a drawing", [this] { window->mnuEditPasteClick(); },
         "Tile 1 replaced by the pasted tile"},
        {"Copy",
         [this] {
             window->mnuEditUndoClick();
             QCoreApplication::processEvents();
             heard.clear();
             window->mnuEditCopyClick();
         },
         "Tile 1 copied"},
        {"Paste over a blank tile",
         [this] {
             window->mnuTilesetInsertClick();
             QCoreApplication::processEvents();
             heard.clear();
             window->mnuEditPasteClick();
         },
         "Tile 1 pasted"},
        {"Show the solid start", [this] { action("mnuViewSolid")->trigger(); },
         "Start of Solid Tiles shown"},
        {"Hide the solid start", [this] { action("mnuViewSolid")->trigger(); },
         "Start of Solid Tiles hidden"},
        {"Show the hurty start", [this] { action("mnuViewHurty")->trigger(); },
         "Start of Hurty Tiles shown"},
        {"Delete",
         [this] {
             prompts.answers = {MessageAnswer::Yes};
             window->mnuTilesetDeleteClick();
         },
         "Tile 1 deleted"},
        {"Delete the last",
         [this] {
             QTest::keyClick(picTileset(), Qt::Key_End);
             QCoreApplication::processEvents();
             heard.clear();
             prompts.answers = {MessageAnswer::Yes};
             window->mnuTilesetDeleteClick();
         },
         "Tile 3 deleted"},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.what);
        heard.clear();
        editing().setPopupTile(static_cast<std::uint8_t>(currentTile()));
        c.run();
        EXPECT_EQ(messagesHeard(), std::vector<QString>{c.said});
        // Any move of the cursor is told before the message, not after it.
        const auto message = std::find_if(heard.begin(), heard.end(), [](const Announcement &a) {
            return a.type == QAccessible::ObjectShow;
        });
        EXPECT_TRUE(std::none_of(message, heard.end(), [](const Announcement &a) {
            return a.type == QAccessible::Focus;
        }));
    }
    // Nothing to undo says nothing.
    while (window->undoStack().canUndo())
        window->mnuEditUndoClick();
    heard.clear();
    window->mnuEditUndoClick();
    EXPECT_TRUE(heardOf(QAccessible::ObjectShow).empty());
}

// Disabled items ignore their shortcuts, and so say nothing: one tile
// cannot be cut or deleted, nothing is on the clipboard or to undo.
TEST_F(Accessibility, DisabledCommandsStaySilent)
{
    picTileset()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (const char *name : {"mnuEditCut", "mnuTilesetDelete", "mnuEditPaste", "mnuEditUndo"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(action(name)->isEnabled());
        const QKeySequence shortcut = action(name)->shortcut();
        ASSERT_FALSE(shortcut.isEmpty());
        heard.clear();
        QTest::keySequence(window.get(), shortcut);
        EXPECT_TRUE(messagesHeard().empty()) << messagesHeard().front().toStdString();
    }
    EXPECT_TRUE(prompts.shown.empty());
    // The same keys speak once the items are enabled: the check above is
    // not silent for want of a shortcut reaching the window.
    heard.clear();
    QTest::keySequence(window.get(), action("mnuEditCopy")->shortcut());
    EXPECT_EQ(messagesHeard(), std::vector<QString>{"Tile 0 copied"});
}

// Save and Save As name the file once it is written, and only then.
TEST_F(Accessibility, SaveAndSaveAsSayTheFileSavedOnceWritten)
{
    TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("kvqsmile.bin"));
    fileDialog.answers = {std::nullopt};
    window->mnuFileSaveAsClick();
    EXPECT_TRUE(messagesHeard().empty()) << "a cancelled Save As";
    fileDialog.answers = {path};
    window->mnuFileSaveAsClick();
    EXPECT_EQ(messagesHeard(), std::vector<QString>{"kvqsmile.bin saved"});
    ASSERT_TRUE(QFileInfo::exists(path));
    heard.clear();
    window->mnuFileSaveClick();
    EXPECT_EQ(messagesHeard(), std::vector<QString>{"kvqsmile.bin saved"});

    // A write that fails is reported, not said to be done.
    heard.clear();
    QFile::remove(path);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kvqsmile.bin")));
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
    window->mnuFileSaveClick();
    EXPECT_FALSE(prompts.shown.empty());
    EXPECT_TRUE(messagesHeard().empty());
}

// Delete's question is read with the tile it deletes; what it shows stays.
TEST_F(Accessibility, DeletesQuestionDescribesTheTileItDeletes)
{
    tileset().tileCount = 3;
    window->updateTileCountAvailability();
    window->drawTileset(0);
    window->editTile(0);
    picTileset()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picTileset(), Qt::Key_Right);
    prompts.answers = {MessageAnswer::No};
    window->mnuTilesetDeleteClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Delete Current Tile"));
    EXPECT_EQ(prompts.shown[0].accessibleDescription, QStringLiteral("Tile 1 will be deleted"));

    // The real box carries it as its description, beside the same texts.
    QWidget owner;
    QtPrompts boxes(&owner);
    bool seen = false;
    whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->text(), QStringLiteral("Are you sure?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete Current Tile"));
        EXPECT_EQ(of(box)->text(QAccessible::Description),
                  QStringLiteral("Tile 1 will be deleted"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(boxes.showMessage(prompts.shown[0]), MessageAnswer::No);
    EXPECT_TRUE(seen);
}

// Unused slots are out of sight for a screen reader, so a row read aloud
// is the tiles in use; they show and hide as tiles come and go, before the
// focus moves and the command says what it did.
TEST_F(Accessibility, UnusedSlotsAreHiddenAndShowAsTilesComeAndGo)
{
    tileset().tileCount = 2;
    window->updateTileCountAvailability();
    window->drawTileset(0);
    const auto hidden = [this](int row, int column) {
        return table(picTileset())->cellAt(row, column)->state().invisible != 0;
    };
    EXPECT_FALSE(hidden(0, 1));
    EXPECT_TRUE(hidden(0, 2));
    EXPECT_TRUE(hidden(7, 31));
    for (int index = 0; index < kTileSize * kTileSize; ++index)
        EXPECT_EQ(table(picTile())->cellAt(index / kTileSize, index % kTileSize)->state().invisible,
                  0u);

    picTileset()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // What each command is heard to do, in order, leaving out the renames.
    const auto told = [] {
        QCoreApplication::processEvents();
        std::vector<QString> events;
        for (const Announcement &a : heard) {
            if (a.type == QAccessible::ObjectShow)
                events.push_back((a.role == QAccessible::Notification ? "said " : "shown ") +
                                 a.name);
            else if (a.type == QAccessible::ObjectHide)
                events.push_back("hidden " + a.name);
            else if (a.type == QAccessible::Focus)
                events.push_back("focus " + a.name);
        }
        return events;
    };
    heard.clear();
    window->mnuTilesetAddClick();
    EXPECT_EQ(told(), (std::vector<QString>{"shown Tile 2 of 3, blank", "said Tile 2 added"}));
    EXPECT_FALSE(hidden(0, 2));

    QTest::keyClick(picTileset(), Qt::Key_End);
    heard.clear();
    prompts.answers = {MessageAnswer::Yes};
    window->mnuTilesetDeleteClick();
    EXPECT_EQ(told(), (std::vector<QString>{"hidden Empty", "focus Tile 1 of 2, blank",
                                            "said Tile 2 deleted"}));
    EXPECT_TRUE(hidden(0, 2));

    // A new tileset hides all but its one tile; nothing is said twice.
    tileset().tileCount = 40;
    window->drawTileset(0);
    QCoreApplication::processEvents();
    heard.clear();
    tileset().tileCount = 1;
    window->drawTileset(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(heardOf(QAccessible::ObjectHide).size(), 39u);
    EXPECT_TRUE(hidden(0, 1));
    EXPECT_TRUE(hidden(1, 7));
}

// A new row is read whole by a screen reader; the cursor's cell is said
// after it, so it is what the user hears last. Along a row, the cell alone.
TEST_F(Accessibility, UpOrDownInTheEditViewEndsOnTheCursorsCell)
{
    ASSERT_TRUE(picTile()->hasFocus());
    QTest::keyClick(picTile(), Qt::Key_Right);
    QTest::keyClick(picTile(), Qt::Key_Right);
    QCoreApplication::processEvents();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<QString> said;
    } moves[] = {
        {Qt::Key_Down, Qt::NoModifier, {"Row 2, column 3, white"}},
        {Qt::Key_Right, Qt::NoModifier, {}},
        {Qt::Key_Up, Qt::NoModifier, {"Row 1, column 4, white"}},
        // Painting down: the cell as it is once painted.
        {Qt::Key_Down, Qt::ShiftModifier, {"Row 2, column 4, black"}},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.key);
        heard.clear();
        QTest::keyClick(picTile(), m.key, m.modifiers);
        EXPECT_EQ(messagesHeard(), m.said);
        if (m.said.empty())
            continue;
        // The focus comes first, the cell said again last of all: nothing
        // spoken follows (the sheet's thumbnail renamed after a paint is
        // not spoken, as it has not the focus).
        std::vector<QString> spoken;
        for (const Announcement &a : heard)
            if (a.type == QAccessible::Focus ||
                (a.type == QAccessible::ObjectShow && a.role == QAccessible::Notification))
                spoken.push_back(a.name);
        EXPECT_EQ(spoken, (std::vector<QString>{m.said.front(), m.said.front()}));
    }
}

TEST_F(Accessibility, AMessageIsHeardWhateverHasTheFocus)
{
    auto *up = control<QPushButton>("cmdUp");
    up->setFocus(Qt::TabFocusReason);
    QTest::keyClick(up, Qt::Key_Space);
    EXPECT_EQ(heardOf(QAccessible::ObjectShow), std::vector<QString>{"Tile 0 shifted up"});
    up->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    heard.clear();
    window->mnuTilesetAddClick();
    EXPECT_EQ(messagesHeard(), std::vector<QString>{"Tile 1 added"});
}

TEST_F(Accessibility, ANewCaptionIsToldAsTheWindowsNewNameOnce)
{
    window->setCaption(QStringLiteral("tiles.qts - Quorvex: Tileset Editor"));
    window->setCaption(QStringLiteral("tiles.qts - Quorvex: Tileset Editor"));
    EXPECT_EQ(heardOf(QAccessible::NameChanged),
              std::vector<QString>{"tiles.qts - Quorvex: Tileset Editor"});
}

// Every name in the window's tree, its menus' items included.
void collectNames(QAccessibleInterface *node, QStringList &names, int depth = 0)
{
    if (!node || depth > 8)
        return;
    names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names, depth + 1);
}

TEST_F(Accessibility, BarsMenusAndItemsAreNamedWithoutStraySpaces)
{
    EXPECT_EQ(of(control<QToolBar>("tbToolBar"))->text(QAccessible::Name),
              QStringLiteral("Tool bar"));
    auto *popup = control<QMenu>("mnuTilesetPopup");
    EXPECT_EQ(of(popup)->text(QAccessible::Name), QStringLiteral("Tile menu"));
    tileset().tileCount = 3;
    window->drawTileset(0);
    picTileset()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picTileset(), Qt::Key_End);
    EXPECT_EQ(of(picTile())->text(QAccessible::Name), QStringLiteral("Edit view, tile 2"));

    QStringList names;
    collectNames(of(window.get()), names);
    collectNames(of(popup), names);
    EXPECT_TRUE(names.contains(QStringLiteral("About")));
    for (const QString &name : names)
        EXPECT_EQ(name, name.trimmed());
    // The menu itself shows the caption as it always has.
    EXPECT_EQ(action("mnuHelpAbout")->text(), QStringLiteral("&About "));

    // The About item is the Help menu's, and works as Qt's own items do.
    QAccessibleInterface *help = of(control<QMenu>("mnuHelp"));
    QAccessibleInterface *about = help->child(0);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->parent(), help);
    EXPECT_EQ(about->role(), QAccessible::MenuItem);
    EXPECT_EQ(about->text(QAccessible::Accelerator), QKeySequence(Qt::Key_F12).toString());
    ASSERT_NE(about->actionInterface(), nullptr);
    EXPECT_EQ(about->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});

    // The View items say whether they are checked.
    QAccessibleInterface *viewMenu = of(control<QMenu>("mnuView"));
    for (bool checked : {true, false}) {
        action("mnuViewSolid")->setChecked(checked);
        EXPECT_TRUE(viewMenu->child(0)->state().checkable);
        EXPECT_EQ(viewMenu->child(0)->state().checked, checked);
    }
}

} // namespace
