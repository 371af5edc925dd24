// The route's own rules, on a small window of two tile views and a button:
// when a focus already passed on is passed again, what a view without cells
// gives, the span a change of cells is told with, and that nothing is said
// while no one listens. What the editor's window says is in
// AccessibilityTest.

#include "views/AnnouncementRoute.h"
#include "views/AccessibleInterfaces.h"
#include "views/Announcer.h"
#include "views/TileView.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace quorvex;

namespace {

struct Heard
{
    QString name;
    QAccessible::Role role;
};

std::vector<Heard> focuses;
// Of each change of a table's cells: first row, last row, first column,
// last column.
std::vector<std::vector<int>> spans;
// Of each window activation passed on: whether the window was active.
std::vector<bool> activations;

void listen(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active)
        activations.push_back(event->accessibleInterface()->state().active);
    if (event->type() == QAccessible::TableModelChanged) {
        const auto *change = static_cast<QAccessibleTableModelChangeEvent *>(event);
        spans.push_back(
            {change->firstRow(), change->lastRow(), change->firstColumn(), change->lastColumn()});
    }
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface *target = event->accessibleInterface();
    focuses.push_back(target ? Heard{target->text(QAccessible::Name), target->role()}
                             : Heard{{}, QAccessible::NoRole});
}

std::vector<QString> focusNames()
{
    std::vector<QString> names;
    for (const Heard &h : focuses)
        names.push_back(h.name);
    return names;
}

class AnnouncementRouteTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        installAccessibleInterfaces();
        setAnnouncementListener(listen);
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        grid = new TileView(48, 32, window.get());
        grid->setCellDescriber([this](int row, int column) {
            const QString said =
                marked.count({row, column}) ? QStringLiteral(", marked") : QString();
            return QStringLiteral("Cell %1, %2%3").arg(row).arg(column).arg(said);
        });
        grid->setCellGrid(16, 3, 2, 2);
        grid->setFocusPolicy(Qt::StrongFocus);
        bare = new TileView(16, 16, window.get());
        bare->setAccessibleName(QStringLiteral("Bare view"));
        button = new QPushButton(QStringLiteral("Other"), window.get());
        announcer = new Announcer(window.get());
        layout->addWidget(grid);
        layout->addWidget(bare);
        layout->addWidget(button);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        focuses.clear();
        spans.clear();
        activations.clear();
    }
    void TearDown() override
    {
        window.reset();
        setAnnouncementListener(nullptr);
    }

    static void routeFocusOf(QObject *object)
    {
        QAccessibleEvent focus(object, QAccessible::Focus);
        routeAccessibilityEvent(&focus);
    }

    std::set<std::pair<int, int>> marked;
    std::unique_ptr<QWidget> window;
    TileView *grid = nullptr;
    TileView *bare = nullptr;
    QPushButton *button = nullptr;
    Announcer *announcer = nullptr;
};

TEST_F(AnnouncementRouteTest, AFocusIsPassedAgainOnlyAfterAnotherOrToANewListener)
{
    ASSERT_TRUE(grid->hasFocus());
    // Taking the focus told of the cell already.
    announceFocusUnlessTold(grid);
    EXPECT_TRUE(focuses.empty());

    // Something else was told of since: the cell is told again, once.
    routeFocusOf(button);
    announceFocusUnlessTold(grid);
    announceFocusUnlessTold(grid);
    EXPECT_EQ(focusNames(), (std::vector<QString>{"Other", "Cell 0, 0"}));

    // A listener that comes later has heard nothing yet.
    focuses.clear();
    setAnnouncementListener(listen);
    announceFocusUnlessTold(grid);
    EXPECT_EQ(focusNames(), std::vector<QString>{"Cell 0, 0"});

    // Only the view holding the focus tells of its cell.
    focuses.clear();
    routeFocusOf(button);
    button->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    focuses.clear();
    announceFocusUnlessTold(grid);
    EXPECT_TRUE(focuses.empty());
}

TEST_F(AnnouncementRouteTest, AViewWithoutCellsPassesItsOwnFocus)
{
    routeFocusOf(bare);
    ASSERT_EQ(focuses.size(), 1u);
    EXPECT_EQ(focuses[0].name, QStringLiteral("Bare view"));
    EXPECT_EQ(focuses[0].role, QAccessible::Table);
    // Nor does it tell of a cell of its own.
    focuses.clear();
    bare->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    announceFocusedCell(bare);
    EXPECT_TRUE(focuses.empty());
}

TEST_F(AnnouncementRouteTest, ChangedCellsAreToldWithTheSpanTheyCover)
{
    const struct
    {
        std::set<std::pair<int, int>> marked;
        std::vector<int> span;
    } changes[] = {
        {{{0, 1}, {1, 2}}, {0, 1, 1, 2}},
        {{{0, 1}, {1, 2}, {1, 0}}, {1, 1, 0, 0}},
        {{{1, 0}, {0, 1}}, {1, 1, 2, 2}},
    };
    for (const auto &c : changes) {
        spans.clear();
        marked = c.marked;
        announceCellChanges(grid);
        EXPECT_EQ(spans, std::vector<std::vector<int>>{c.span});
    }
    // Nothing changed, no span.
    spans.clear();
    announceCellChanges(grid);
    EXPECT_TRUE(spans.empty());
}

TEST_F(AnnouncementRouteTest, NothingIsSaidWhileNoOneListens)
{
    ASSERT_FALSE(QAccessible::isActive()) << "a bridge listens on this platform";
    setAnnouncementListener(nullptr);
    EXPECT_FALSE(announcementsWanted());
    announceMessage(grid, QStringLiteral("Tile 1 added"));
    EXPECT_TRUE(announcer->message().isEmpty());

    setAnnouncementListener(listen);
    EXPECT_TRUE(announcementsWanted());
    announceMessage(grid, QStringLiteral("Tile 1 added"));
    EXPECT_EQ(announcer->message(), QStringLiteral("Tile 1 added"));
}

} // namespace

// A popup menu takes the keyboard from its window and gives it back while the
// window stays the active one, and Qt tells of the window's activation each
// time: a screen reader would read the window's title after the menu's first
// item, as if the menu had closed. Only a change is passed on.
TEST_F(AnnouncementRouteTest, AWindowsActivationIsPassedOnOnlyWhenItChanges)
{
    const auto routeActivationOf = [](QWidget *of) {
        QAccessible::State active;
        active.active = true;
        QAccessibleStateChangeEvent change(of, active);
        routeAccessibilityEvent(&change);
    };
    // A main window, as screen readers read a window's title of one only.
    QMainWindow main;
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    routeActivationOf(&main);
    routeActivationOf(&main);
    EXPECT_EQ(activations, std::vector<bool>{true});

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    routeActivationOf(&main);
    routeActivationOf(&main);
    EXPECT_EQ(activations, (std::vector<bool>{true, false}));

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    routeActivationOf(&main);
    EXPECT_EQ(activations, (std::vector<bool>{true, false, true}));
}
