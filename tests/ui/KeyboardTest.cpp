// The window used with the keyboard alone: the focus order, painting and
// strokes in the edit view, choosing tiles in the sheet, the popup from the
// keyboard and the start commands of the Tileset menu, and a first look
// that is the same as before any of it existed.

#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"

#include "document/CellGeometry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <map>
#include <string>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

class Keyboard : public MainWindowFixture
{
  protected:
    void useTiles(int count)
    {
        tileset().tileCount = static_cast<std::uint8_t>(count);
        window->updateTileCountAvailability();
        window->drawTileset(0);
    }

    static void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(target, key, modifiers);
    }
    // An arrow pressed and let go while Shift stays down (QTest's clicks
    // press and release Shift around every key).
    static void shiftArrow(QWidget *target, Qt::Key arrow)
    {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, arrow, Qt::ShiftModifier);
            QApplication::sendEvent(target, &event);
        }
    }
    // Shift held down over several arrows, then let go.
    static void shiftArrows(QWidget *target, std::initializer_list<Qt::Key> arrows)
    {
        QTest::keyPress(target, Qt::Key_Shift);
        for (Qt::Key arrow : arrows)
            shiftArrow(target, arrow);
        QTest::keyRelease(target, Qt::Key_Shift);
    }

    QPoint pixelCursor() const { return {picTile()->keyboardColumn(), picTile()->keyboardRow()}; }
    QPoint cursorOutline() const { return picTileset()->outlinePosition(2); }
    int steps() { return window->undoStack().count(); }

    // Waits for the popup the next action opens, notes it and closes it,
    // running `choose` on it first.
    void answerPopups(
        std::vector<QPoint> &openedAt, std::function<void(QMenu *)> choose = [](QMenu *) {})
    {
        QTimer::singleShot(0, [&openedAt, choose] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            openedAt.push_back(menu->pos());
            choose(menu);
            if (menu->isVisible())
                menu->close();
        });
    }
};

// The parts of the window that hold no text, as drawn: the two views, the
// picture buttons and the tool bar's buttons. Text is left out so the look
// does not change with the fonts the system has; these parts are where a
// keyboard mark or focus frame would show.
using Look = std::map<QString, QImage>;

const QStringList kPictureButtons = {"cmdUp",    "cmdDown",     "cmdLeft",
                                     "cmdRight", "cmdTurnLeft", "cmdTurnRight"};

Look textFreeLook(FrmMain &window)
{
    Look look;
    const auto add = [&look](QWidget *widget) {
        look[widget->objectName()] = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const char *view : {"picTile", "picTileset"})
        add(window.findChild<QWidget *>(QLatin1String(view)));
    for (const QString &button : kPictureButtons)
        add(window.findChild<QWidget *>(button));
    const auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    for (QToolButton *button : toolBar->findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(QLatin1String("tbButton")))
            add(button);
    }
    return look;
}

// The parts that look different, by name; a part missing from either counts.
std::string changedParts(const Look &seen, const Look &expected)
{
    QStringList changed;
    for (const auto &[name, image] : expected) {
        const auto found = seen.find(name);
        if (found == seen.end() || found->second != image)
            changed << name;
    }
    for (const auto &[name, image] : seen) {
        if (!expected.count(name))
            changed << name;
    }
    return changed.join(QLatin1Char(' ')).toStdString();
}

std::string sha256(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    image.width() * 4));
    return hash.result().toHex().toStdString();
}

// The first look as it was before the keyboard could reach the views, for
// the parts drawn by the program itself rather than from a font: the two
// views (frame included, with Qt's own style) and the pictures the buttons
// hold. A picture drawn differently, or a mark shown from the start, changes
// one of them.
const std::map<QString, std::string> kFirstLook = {
    {"picTile", "75e651ceb6f58c04a1b3868c501c92fda6dbd089991ca26fec893e345bb2907c"},
    {"picTileset", "554bcd14d6aad098f447170b5f8e6fecb1d6cf6c0c603e25dfea887a1b9a91b5"},
    {"cmdUp", "de1121c889c5a6319afc7825b8ff05b7bada381a5c74e1ba05254747a28dceda"},
    {"cmdDown", "e48b879a659b780028709111ac4f27ebf6f12330025c5ff378143f3535a6f727"},
    {"cmdLeft", "898f294b4a6960c80112bbfab44a9483832f0841bcf142db5f4c163830e09365"},
    {"cmdRight", "97f505ab9bc8150c09c49a33df9f90237f535931d9af005a1fc828e9792b3d4a"},
    {"cmdTurnLeft", "76ae5a4d6d7c09cfd502cb0a4d5ef9069989c089a3a762a926a51a37d36878b1"},
    {"cmdTurnRight", "060cf2297a92793ec798eb976e8f4aadcdd19dc782bea5815bc06e92cfb343e9"},
};

TEST_F(Keyboard, FirstLookOfTheViewsAndButtonPicturesIsAsBefore)
{
    const Look look = textFreeLook(*window);
    for (const auto &[name, expected] : kFirstLook) {
        SCOPED_TRACE(name.toStdString());
        const auto *widget = window->findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr);
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            EXPECT_EQ(sha256(button->icon().pixmap(button->iconSize()).toImage()), expected);
        else
            EXPECT_EQ(sha256(look.at(name)), expected);
    }
}

TEST_F(Keyboard, WindowLooksAsBeforeUntilAKeyIsPressed)
{
    const Look before = textFreeLook(*window);
    ASSERT_EQ(before.size(), 2u + 6u + 9u);
    // Focus taken by a click shows no mark either.
    press(picTileset(), {5, 5}, Qt::LeftButton);
    release(picTileset(), {5, 5}, Qt::LeftButton);
    picTileset()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(changedParts(textFreeLook(*window), before), "");
    EXPECT_FALSE(picTileset()->isKeyboardMarkShown());

    // Shortcuts and keys the view does not use leave the look alone.
    for (QKeyCombination shortcut :
         {Qt::CTRL | Qt::Key_V, QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_A),
          QKeyCombination(Qt::Key_Return), Qt::SHIFT | Qt::Key_Shift}) {
        key(picTileset(), shortcut.key(), shortcut.keyboardModifiers());
        EXPECT_FALSE(picTileset()->isKeyboardMarkShown())
            << QKeySequence(shortcut).toString().toStdString();
    }
    EXPECT_EQ(changedParts(textFreeLook(*window), before), "");

    key(picTileset(), Qt::Key_Home);
    EXPECT_TRUE(picTileset()->isKeyboardMarkShown());
    EXPECT_EQ(changedParts(textFreeLook(*window), before), "picTileset");
}

TEST_F(Keyboard, KeyboardMarkShowsOnBlackAndOnWhiteAndOnlyWithTheFocus)
{
    setTile(0, {"#.......", "........", "........", "........", "........", "........", "........",
                "........"});
    window->editTile(0);
    ASSERT_TRUE(picTile()->hasFocus());
    EXPECT_EQ(picTile()->grab().toImage().copy(2, 2, 128, 128), picTile()->image());
    key(picTile(), Qt::Key_Left);
    const QImage atBlack = picTile()->grab().toImage();
    key(picTile(), Qt::Key_Right);
    const QImage atWhite = picTile()->grab().toImage();
    // The drawing area starts 2 pixels in; the mark's ring is 2 pixels
    // inside the square, so it shows at (4, 4) of the widget for square 0.
    const auto tones = [](const QImage &image, QPoint square) {
        QSet<QRgb> seen;
        for (int i = 0; i < 12; ++i)
            seen.insert(image.pixel(2 + square.x() + 2 + i, 2 + square.y() + 2));
        return seen;
    };
    EXPECT_TRUE(tones(atBlack, {0, 0}).contains(qRgb(255, 255, 255)));
    EXPECT_TRUE(tones(atWhite, {16, 0}).contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(tones(atWhite, {16, 0}).contains(qRgb(255, 255, 255)));
    // The kept image never holds the mark; the square the cursor left is
    // drawn plain again.
    EXPECT_EQ(picTile()->image(), expectedEditView(tileset(), 0));
    EXPECT_EQ(atWhite.copy(2, 2, 16, 16), picTile()->image().copy(0, 0, 16, 16));

    control<QPushButton>("cmdClear")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(picTile()->grab().toImage().copy(2, 2, 128, 128), picTile()->image());
}

TEST_F(Keyboard, TabRunsThroughViewsButtonsAndRotateAndClicksLeaveFocusAlone)
{
    ASSERT_EQ(QApplication::focusWidget(), picTile());
    const QStringList forward = {"cmdClear",     "cmdInvert",   "cmdTurnLeft",   "cmdUp",
                                 "cmdTurnRight", "cmdLeft",     "chkRotate",     "cmdRight",
                                 "cmdDown",      "cmdVertical", "cmdHorizontal", "picTileset",
                                 "picTile"};
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i) {
        key(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (int i = 0; i < forward.size(); ++i) {
        key(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        seen << QApplication::focusWidget()->objectName();
    }
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << "picTile";
    EXPECT_EQ(seen, backward);

    // Space presses the focused button once; a click then Space runs the
    // transform once and Space goes on to the edit view.
    setTile(0, {"#.......", "........", "........", "........", "........", "........", "........",
                "........"});
    auto *invert = control<QPushButton>("cmdInvert");
    invert->setFocus(Qt::TabFocusReason);
    key(invert, Qt::Key_Space);
    EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
    EXPECT_EQ(tileset().pixel(0, 7, 7), 1);
    picTile()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(invert, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), picTile());
    EXPECT_EQ(tileset().pixel(0, 7, 7), 0);
    key(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(tileset().pixel(0, 7, 7), 0) << "the transform ran twice";
    EXPECT_EQ(tileset().pixel(0, 0, 0), 0) << "Space toggled the pixel under the cursor";

    auto *rotate = control<QCheckBox>("chkRotate");
    rotate->setFocus(Qt::TabFocusReason);
    key(rotate, Qt::Key_Space);
    EXPECT_FALSE(rotate->isChecked());
}

TEST_F(Keyboard, ArrowsMoveThePixelCursorAndStopAtTheEdges)
{
    EXPECT_EQ(pixelCursor(), QPoint(0, 0));
    const struct
    {
        Qt::Key arrow;
        int presses;
        QPoint expected;
    } moves[] = {{Qt::Key_Left, 1, {0, 0}}, {Qt::Key_Up, 1, {0, 0}},    {Qt::Key_Right, 3, {3, 0}},
                 {Qt::Key_Down, 2, {3, 2}}, {Qt::Key_Right, 9, {7, 2}}, {Qt::Key_Down, 9, {7, 7}},
                 {Qt::Key_Left, 2, {5, 7}}, {Qt::Key_Up, 9, {5, 0}},    {Qt::Key_End, 1, {7, 0}},
                 {Qt::Key_Down, 3, {7, 3}}, {Qt::Key_Home, 1, {0, 3}},  {Qt::Key_Home, 1, {0, 3}}};
    for (const auto &m : moves) {
        for (int i = 0; i < m.presses; ++i)
            key(picTile(), m.arrow);
        EXPECT_EQ(pixelCursor(), m.expected) << m.arrow;
    }
    EXPECT_EQ(steps(), 0);
    for (std::uint8_t value : tileset().tiles)
        ASSERT_EQ(value, 0) << "a plain arrow painted";
}

TEST_F(Keyboard, SpaceTogglesThePixelAsOnePaintStepEach)
{
    key(picTile(), Qt::Key_Right);
    key(picTile(), Qt::Key_Down);
    key(picTile(), Qt::Key_Space);
    EXPECT_EQ(tileset().pixel(0, 1, 1), 1);
    EXPECT_EQ(editPixel(16 + 8, 16 + 8), kBlack);
    EXPECT_EQ(sheetPixel(2, 2), kBlack);
    key(picTile(), Qt::Key_Space);
    EXPECT_EQ(tileset().pixel(0, 1, 1), 0);
    ASSERT_EQ(steps(), 2);
    EXPECT_EQ(window->undoStack().text(0), QStringLiteral("Paint"));
    EXPECT_TRUE(action("mnuEditUndo")->isEnabled());

    key(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tileset().pixel(0, 1, 1), 1);
    EXPECT_EQ(editPixel(16 + 8, 16 + 8), kBlack);
    key(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tileset().pixel(0, 1, 1), 0);
    EXPECT_EQ(picTile()->image(), expectedEditView(tileset(), 0));
}

TEST_F(Keyboard, ShiftArrowsPaintOneStrokeInTheLastToggledColour)
{
    // Before any toggle a stroke paints black, the start pixel left alone.
    shiftArrows(picTile(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
    EXPECT_EQ(tileset().pixel(0, 0, 1), 1);
    EXPECT_EQ(tileset().pixel(0, 0, 2), 1);
    EXPECT_EQ(tileset().pixel(0, 1, 2), 1);
    EXPECT_EQ(picTile()->image(), expectedEditView(tileset(), 0));
    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(window->undoStack().text(0), QStringLiteral("Paint"));

    // Space turns a black pixel white, and the next stroke erases; a stroke
    // that runs into the edge paints nothing more there.
    key(picTile(), Qt::Key_Space);
    EXPECT_EQ(tileset().pixel(0, 1, 2), 0);
    shiftArrows(picTile(), {Qt::Key_Up, Qt::Key_Left, Qt::Key_Up});
    EXPECT_EQ(tileset().pixel(0, 0, 2), 0);
    EXPECT_EQ(tileset().pixel(0, 0, 1), 0);
    EXPECT_EQ(pixelCursor(), QPoint(1, 0));
    EXPECT_EQ(steps(), 3);

    // Undo takes back each stroke whole.
    key(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tileset().pixel(0, 0, 2), 1);
    EXPECT_EQ(tileset().pixel(0, 0, 1), 1);
    key(window.get(), Qt::Key_Z, Qt::ControlModifier);
    key(window.get(), Qt::Key_Z, Qt::ControlModifier);
    for (std::uint8_t value : tileset().tiles)
        ASSERT_EQ(value, 0);
    EXPECT_EQ(picTile()->image(), expectedEditView(tileset(), 0));
}

TEST_F(Keyboard, AStrokeEndsWithShiftsReleaseOrTheNextCommand)
{
    shiftArrows(picTile(), {Qt::Key_Right});
    shiftArrows(picTile(), {Qt::Key_Right});
    EXPECT_EQ(steps(), 2) << "two presses of Shift, two strokes";

    // Shift still held: a command in between ends the stroke, and Undo takes
    // back the part painted so far.
    QTest::keyPress(picTile(), Qt::Key_Shift);
    shiftArrow(picTile(), Qt::Key_Down);
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(tileset().pixel(0, 1, 2), 0);
    shiftArrow(picTile(), Qt::Key_Down);
    QTest::keyRelease(picTile(), Qt::Key_Shift);
    EXPECT_EQ(tileset().pixel(0, 2, 2), 1);
    EXPECT_EQ(steps(), 3);
    EXPECT_EQ(window->undoStack().index(), 3);
}

TEST_F(Keyboard, ShiftComingAndGoingLeavesAMouseStrokeWhole)
{
    press(picTile(), {8, 8}, Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyRelease(picTile(), Qt::Key_Shift);
    move(picTile(), {24, 8}, Qt::LeftButton);
    QTest::keyPress(picTile(), Qt::Key_Shift);
    QTest::keyRelease(picTile(), Qt::Key_Shift);
    move(picTile(), {40, 8}, Qt::LeftButton);
    release(picTile(), {40, 8}, Qt::LeftButton);
    EXPECT_EQ(steps(), 1);
    action("mnuEditUndo")->trigger();
    for (std::uint8_t value : tileset().tiles)
        ASSERT_EQ(value, 0);
}

TEST_F(Keyboard, SheetKeysMoveTheSelectionOverTilesInUseOnly)
{
    const struct
    {
        int tiles;
        int from;
        Qt::Key key;
        int expected;
    } cases[] = {
        {1, 0, Qt::Key_Right, 0},      {1, 0, Qt::Key_Down, 0},
        {1, 0, Qt::Key_End, 0},        {1, 0, Qt::Key_Left, 0},
        {255, 0, Qt::Key_End, 254},    {255, 254, Qt::Key_Right, 254},
        {255, 254, Qt::Key_Home, 0},   {255, 0, Qt::Key_Left, 0},
        {255, 5, Qt::Key_Up, 0},       {255, 200, Qt::Key_Down, 232},
        {255, 230, Qt::Key_Down, 254}, {255, 31, Qt::Key_Right, 32},
        {255, 32, Qt::Key_Left, 31},   {40, 10, Qt::Key_Down, 39},
        {40, 39, Qt::Key_Up, 7},       {40, 35, Qt::Key_Down, 39},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tiles << " tiles, from " << c.from << ", key "
                                        << QKeySequence(c.key).toString().toStdString());
        useTiles(c.tiles);
        for (int i = 0; i < c.tiles; ++i)
            tileset().pixel(i, i % 8, i / 32) = 1;
        window->drawTileset(0);
        window->editTile(currentTile());
        // Where a left click would put things.
        press(picTileset(), QPointF(cellLeft(c.from) + 3, cellTop(c.from) + 3), Qt::LeftButton);
        release(picTileset(), QPointF(cellLeft(c.from) + 3, cellTop(c.from) + 3), Qt::LeftButton);
        ASSERT_EQ(currentTile(), c.from);
        const QImage sheetBefore = picTileset()->image();

        key(picTileset(), c.key);
        EXPECT_EQ(currentTile(), c.expected);
        EXPECT_EQ(cursorOutline(), QPoint(cellLeft(c.expected), cellTop(c.expected)));
        EXPECT_EQ(picTile()->image(), expectedEditView(tileset(), c.expected));
        EXPECT_EQ(picTileset()->image(), sheetBefore) << "the sheet was redrawn";
        EXPECT_EQ(steps(), 0);
        for (int i = 0; i < c.tiles; ++i)
            tileset().pixel(i, i % 8, i / 32) = 0;
    }
}

TEST_F(Keyboard, MenuKeyAndShiftF10OpenThePopupOnceAtTheSelectedTile)
{
    useTiles(40);
    picTileset()->setFocus(Qt::TabFocusReason);
    key(picTileset(), Qt::Key_Right);
    key(picTileset(), Qt::Key_Down);
    ASSERT_EQ(currentTile(), 33);
    const QPoint cell = picTileset()->mapToGlobal(picTileset()->drawingAreaOrigin() +
                                                  QPoint(cellLeft(33), cellTop(33)));

    std::vector<QPoint> opened;
    answerPopups(opened, [](QMenu *menu) { menu->actions().at(0)->trigger(); });
    key(picTileset(), Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(QRect(cell, QSize(16, 16)).contains(opened[0]));
    EXPECT_EQ(tileset().solidStart, 33);
    EXPECT_EQ(editing().popupTile(), 33);

    // The context menu key reaches the view as X11 delivers it: Qt's
    // keyboard context menu event, then the key itself.
    key(picTileset(), Qt::Key_Left);
    opened.clear();
    answerPopups(opened, [](QMenu *menu) { menu->actions().at(1)->trigger(); });
    QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                              picTileset()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(picTileset(), &fromKey);
    key(picTileset(), Qt::Key_Menu);
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(tileset().hurtyStart, 32);

    // Shift+F10 over the edit view opens nothing.
    opened.clear();
    answerPopups(opened);
    picTile()->setFocus(Qt::TabFocusReason);
    key(picTile(), Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
}

TEST_F(Keyboard, ThePopupOpenedByAKeyStartsOnItsFirstItemAndByTheMouseOnNone)
{
    useTiles(3);
    picTileset()->setFocus(Qt::TabFocusReason);
    const auto highlighted = [](std::function<void()> open) {
        QAction *active = nullptr;
        bool seen = false;
        // Looked at once the menu has settled, then closed.
        QTimer::singleShot(50, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                seen = true;
                active = menu->activeAction();
                menu->close();
            }
        });
        open();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen);
        return active ? active->objectName() : QString();
    };
    EXPECT_EQ(highlighted([this] { key(picTileset(), Qt::Key_F10, Qt::ShiftModifier); }),
              QStringLiteral("mnuTilesetPopupSolid"));
    EXPECT_EQ(highlighted([this] {
                  press(picTileset(), {cellLeft(1) + 4.0, cellTop(1) + 4.0}, Qt::RightButton);
              }),
              QString());
    release(picTileset(), {cellLeft(1) + 4.0, cellTop(1) + 4.0}, Qt::RightButton);
}

TEST_F(Keyboard, F10OpensTheFileMenuAndReturnOrEnterPressTheFocusedButton)
{
    useTiles(3);
    picTileset()->setFocus(Qt::TabFocusReason);
    key(picTileset(), Qt::Key_F10);
    auto *fileMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_EQ(fileMenu->objectName(), QStringLiteral("mnuFile"));
    fileMenu->close();
    QCoreApplication::processEvents();

    auto *invert = control<QPushButton>("cmdInvert");
    invert->setFocus(Qt::TabFocusReason);
    key(invert, Qt::Key_Return);
    EXPECT_EQ(tileset().pixel(0, 3, 3), 1);
    key(invert, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(tileset().pixel(0, 3, 3), 0);
    EXPECT_EQ(steps(), 2);
    // Return with Ctrl is not a press.
    key(invert, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(steps(), 2);
}

// F10 enters the menus as Alt+F does: the menu bar keeps the keyboard, so
// Right opens the next menu on its first item without the focus passing
// through the window, and Escape leaves the same way.
TEST_F(Keyboard, F10GoesThroughTheMenusAsAltFDoes)
{
    useTiles(3);
    struct Seen
    {
        QString menu;
        QString item;
        QWidget *focus;
        bool operator==(const Seen &) const = default;
    };
    const auto seen = [] {
        QCoreApplication::processEvents();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return Seen{menu ? menu->objectName() : QString(),
                    menu && menu->activeAction() ? menu->activeAction()->text() : QString(),
                    QApplication::focusWidget()};
    };
    std::vector<std::vector<Seen>> routes;
    for (const bool byF10 : {false, true}) {
        SCOPED_TRACE(byF10 ? "F10" : "Alt+F");
        picTileset()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        std::vector<Seen> steps;
        if (byF10)
            key(picTileset(), Qt::Key_F10);
        else
            QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
        steps.push_back(seen());
        for (Qt::Key next :
             {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Escape}) {
            QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                : QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, next);
            steps.push_back(seen());
            // The window's views never take the keyboard between two menus.
            if (next == Qt::Key_Right) {
                EXPECT_NE(steps.back().focus, picTileset());
            }
        }
        EXPECT_EQ(steps[0].menu, QStringLiteral("mnuFile"));
        EXPECT_EQ(steps[1].menu, QStringLiteral("mnuEdit"));
        EXPECT_FALSE(steps[1].item.isEmpty()) << "the next menu opens on its first item";
        EXPECT_EQ(steps[2].menu, QStringLiteral("mnuView"));
        EXPECT_EQ(steps.back().menu, QString());
        EXPECT_EQ(steps.back().focus, picTileset());
        routes.push_back(steps);
    }
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_TRUE(routes[0] == routes[1]);
}

TEST_F(Keyboard, TilesetMenuSetsEitherStartOnTheCurrentTile)
{
    useTiles(70);
    picTileset()->setFocus(Qt::TabFocusReason);
    key(picTileset(), Qt::Key_End);
    action("mnuTilesetStartSolid")->trigger();
    key(picTileset(), Qt::Key_Up);
    action("mnuTilesetStartHurty")->trigger();
    EXPECT_EQ(tileset().solidStart, 69);
    EXPECT_EQ(tileset().hurtyStart, 37);
    EXPECT_EQ(picTileset()->outlinePosition(0), QPoint(cellLeft(69), cellTop(69)));
    EXPECT_EQ(picTileset()->outlinePosition(1), QPoint(cellLeft(37), cellTop(37)));
    EXPECT_FALSE(window->outlineVisible(OutlineId::Solid));
    EXPECT_EQ(window->undoStack().text(1), QStringLiteral("Set as Start of Hurty Tiles"));
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(tileset().hurtyStart, 0);
    EXPECT_EQ(picTileset()->outlinePosition(1), QPoint(0, 0));
}

} // namespace
