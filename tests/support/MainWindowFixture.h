#pragma once

// A shown main window with scripted message boxes and file dialog, and ways
// to reach what the user sees and does: menu items, toolbar buttons, the two
// views' images and mouse events with exact (also fractional) positions.

#include "mainwindow/FrmMain.h"
#include "support/MouseEvents.h"
#include "support/ScriptedDialogs.h"
#include "views/TileView.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace quorvex::test {

// Clicks one of the window's push buttons, as the user does.
inline void clickButton(FrmMain &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class MainWindowFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        window = std::make_unique<FrmMain>(&prompts, &fileDialog);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The close check would ask; the tests have already looked at everything.
        window->hide();
        window.reset();
    }

    Tileset &tileset() { return window->tileset(); }
    TilesetDocument &document() { return window->document(); }
    EditingState &editing() { return window->editing(); }
    int currentTile() { return window->document().currentTile(); }

    QAction *action(const char *name) const
    {
        auto *found = window->findChild<QAction *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The tool bar button of a key, and the action it runs.
    QToolButton *toolbarWidget(const QString &key) const
    {
        auto *found = window->findChild<QToolButton *>(QStringLiteral("tbButton") + key);
        EXPECT_NE(found, nullptr) << key.toStdString();
        return found;
    }
    QAction *toolbarButton(const QString &key) const
    {
        QToolButton *button = toolbarWidget(key);
        return button ? button->defaultAction() : nullptr;
    }
    template <typename W = QWidget> W *control(const char *name) const
    {
        auto *found = window->findChild<W *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Enabled states of commands named by their toolbar keys, as 1 or 0 each:
    // first the menu items, then the toolbar buttons ("0011 0011").
    QString enabledStates(std::initializer_list<const char *> keys) const
    {
        static const std::map<std::string, const char *> menuItems = {
            {"Cut", "mnuEditCut"},          {"Copy", "mnuEditCopy"},
            {"Paste", "mnuEditPaste"},      {"Add", "mnuTilesetAdd"},
            {"Insert", "mnuTilesetInsert"}, {"Delete", "mnuTilesetDelete"}};
        QString menu, toolbar;
        for (const char *key : keys) {
            menu += action(menuItems.at(key))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            toolbar += toolbarWidget(QLatin1String(key))->isEnabled() ? QLatin1Char('1')
                                                                      : QLatin1Char('0');
        }
        return menu + QLatin1Char(' ') + toolbar;
    }

    TileView *picTile() const { return control<TileView>("picTile"); }
    TileView *picTileset() const { return control<TileView>("picTileset"); }

    QColor editPixel(int x, int y) const { return picTile()->image().pixelColor(x, y); }
    QColor sheetPixel(int x, int y) const { return picTileset()->image().pixelColor(x, y); }

    static void sendMouse(TileView *view, QEvent::Type type, QPointF position,
                          Qt::MouseButton button, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouseEvent(view, type, position, button, buttons, modifiers);
    }
    static void press(TileView *view, QPointF position, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(view, QEvent::MouseButtonPress, position, button, button, modifiers);
    }
    static void move(TileView *view, QPointF position, Qt::MouseButtons held,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(view, QEvent::MouseMove, position, Qt::NoButton, held, modifiers);
    }
    static void release(TileView *view, QPointF position, Qt::MouseButton button)
    {
        sendMouse(view, QEvent::MouseButtonRelease, position, button, Qt::NoButton);
    }

    // Sets the pixels of a slot from eight rows of '#' (on) and '.' (off).
    void setTile(int tile, const std::array<const char *, 8> &rows)
    {
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                tileset().pixel(tile, row, column) =
                    rows[static_cast<std::size_t>(row)][column] == '#';
    }

    ScriptedPrompts prompts;
    ScriptedFileDialog fileDialog;
    std::unique_ptr<FrmMain> window;
};

} // namespace quorvex::test
