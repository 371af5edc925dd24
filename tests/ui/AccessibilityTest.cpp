// What screen readers are given, read in-process through Qt's accessibility
// interfaces: the two views as tables of named cells, the focused cell, the
// announcements when pixels flip or the selection moves, and the names of
// the icon-only buttons.

#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"
#include "views/AccessibleTileView.h"

#include <QAccessible>
#include <QPushButton>
#include <QToolBar>

#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

struct Announcement
{
    QAccessible::Event type;
    QString name;
};

std::vector<Announcement> heard;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *target = event->accessibleInterface();
    heard.push_back({event->type(), target ? target->text(QAccessible::Name) : QString()});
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

TEST_F(Accessibility, ViewsAreNamedTablesOfNamedCells)
{
    const struct
    {
        TileView *view;
        const char *name;
        int rows, columns;
    } views[] = {{picTile(), "Edit view", 8, 8}, {picTileset(), "Tile sheet", 8, 32}};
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
    tileset().solidStart = 12;
    tileset().hurtyStart = 39;
    window->drawTileset(0);
    window->editTile(0);
    EXPECT_EQ(cellName(picTile(), 3, 5), QStringLiteral("Row 3, column 5, black"));
    EXPECT_EQ(cellName(picTile(), 5, 3), QStringLiteral("Row 5, column 3, white"));
    EXPECT_EQ(cellName(picTileset(), 0, 0), QStringLiteral("Tile 0 of 40"));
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
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Row 0, column 1, white")));

    heard.clear();
    QTest::keyClick(picTile(), Qt::Key_Space);
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Row 0, column 1, black")));
    EXPECT_TRUE(wasHeard(QAccessible::TableModelChanged, QStringLiteral("Edit view")));
    heard.clear();
    window->mnuEditUndoClick();
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Row 0, column 1, white")));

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
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 32 of 40")));
    QAccessibleInterface *cell = table(picTileset())->cellAt(1, 0);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_EQ(table(picTileset())->selectedCells(), QList<QAccessibleInterface *>{cell});

    // A click moves it as well, and so does a Delete that removes the tile.
    heard.clear();
    press(picTileset(), QPointF(cellLeft(39) + 4, cellTop(39) + 4), Qt::LeftButton);
    release(picTileset(), QPointF(cellLeft(39) + 4, cellTop(39) + 4), Qt::LeftButton);
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 39 of 40")));
    EXPECT_TRUE(table(picTileset())->cellAt(1, 7)->state().selected);
    EXPECT_FALSE(cell->state().selected);

    heard.clear();
    prompts.answers = {MessageAnswer::Yes};
    window->mnuTilesetDeleteClick();
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Empty")));
    EXPECT_TRUE(wasHeard(QAccessible::NameChanged, QStringLiteral("Tile 1 of 39")));
    EXPECT_TRUE(wasHeard(QAccessible::Focus, QStringLiteral("Tile 38 of 39")));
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

} // namespace
