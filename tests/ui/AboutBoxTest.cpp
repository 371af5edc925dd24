#include "support/FakePrograms.h"
#include "support/InMemoryRegistry.h"
#include "support/MainWindowFixture.h"
#include "dialogs/FrmAbout.h"
#include "system/Registry.h"

#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// The box's controls have fixed places, so whether a text shows whole there
// depends on the face it is drawn in, and the default face is whatever the
// machine's font configuration picks. While it lives, the application's
// font is DejaVu Sans by name (Debian's fonts-dejavu-core, which make
// installs), so the box's checks do not change with the system's fonts. It
// is set before the main window is built, whose size the box is centred on.
class NamedFaceKept
{
  public:
    NamedFaceKept() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"))); }
    NamedFaceKept(const NamedFaceKept &) = delete;
    NamedFaceKept &operator=(const NamedFaceKept &) = delete;
    ~NamedFaceKept() { QApplication::setFont(font_); }

  private:
    const QFont font_ = QApplication::font();
};

class AboutBox : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->setSystemServices(&registry, &programs);
    }

    // Presses F12 and runs `act` on the About box once its modal loop runs.
    // A box that `act` leaves open is closed, so a failing check cannot hang
    // the test. Returns the box, which is null once it has been deleted.
    QPointer<FrmAbout> openAbout(const std::function<void(FrmAbout &)> &act)
    {
        // The desktop gives the main window back the focus when a box closes;
        // the offscreen platform leaves that to the test.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));

        QPointer<FrmAbout> box;
        bool modal = false;
        QTimer opened;
        opened.setSingleShot(true);
        QObject::connect(&opened, &QTimer::timeout, [&] {
            box = window->findChild<FrmAbout *>();
            modal = box && QApplication::activeModalWidget() == box;
            // Keys reach the box once it is the active window, which the
            // offscreen platform does not make it by itself.
            if (modal) {
                box->activateWindow();
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return !box || QApplication::activeWindow() == box; }));
            }
            if (box && QApplication::activeWindow() == box)
                act(*box);
            if (box && box->isVisible()) {
                ADD_FAILURE() << "the About box is still open";
                box->done(QDialog::Rejected);
            }
        });
        opened.start(0);
        QTest::keyClick(window.get(), Qt::Key_F12);
        EXPECT_TRUE(modal) << "F12 showed no modal About box";
        return box;
    }

    template <typename W = QWidget> static W *child(FrmAbout &box, const char *name)
    {
        auto *found = box.findChild<W *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Presses a key where the keyboard focus is, as the user does.
    static void press(FrmAbout &box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    const NamedFaceKept face;
    InMemoryRegistry registry;
    FakePrograms programs;
};

struct Place
{
    const char *name;
    QRect geometry;
    const char *text; // null: no text to check
};

TEST_F(AboutBox, F12ShowsTheLoadedBoxCentredOverTheMainWindowAndEnterPressesOk)
{
    const Place places[] = {
        {"picIcon", {16, 16, 32, 32}, nullptr},
        {"lblTitle", {70, 16, 273, 32}, "Quorvex: Tileset Editor"},
        {"lblVersion", {70, 52, 273, 15}, "Version 1.0"},
        {"lblDescription",
         {70, 115, 273, 30},
         "Tileset Editor for the game Quorvex for the TI-83 and TI-83+ calculators."},
        {"lblDisclaimer",
         {17, 167, 258, 55},
         "Disclaimer: The author of this program takes no responsibility for the effects of "
         "using this software. It has been tested and at the time of release no known bugs were "
         "apparent."},
        {"cmdOK", {283, 167, 98, 23}, "OK"},
        {"cmdSysInfo", {284, 197, 97, 23}, "&System Info..."},
        {"Line1(1)", {15, 154, 363, 1}, nullptr},
        {"Line1(0)", {16, 155, 362, 2}, nullptr},
    };
    int okClicks = -1;
    const QPointer<FrmAbout> box = openAbout([&](FrmAbout &about) {
        ASSERT_EQ(QFontInfo(about.font()).family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tileset Editor"));
        EXPECT_EQ(about.parentWidget(), window.get());
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.size(), QSize(391, 230));
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        const Qt::WindowFlags flags = about.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType button :
             {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags.testFlag(button)) << button;
        const QPoint offset = about.frameGeometry().center() - window->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();

        for (const Place &place : places) {
            SCOPED_TRACE(place.name);
            QWidget *control = child(about, place.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), place.geometry);
            if (!place.text)
                continue;
            if (auto *label = qobject_cast<QLabel *>(control)) {
                EXPECT_EQ(label->text(), QString::fromUtf8(place.text));
                // The whole text shows within the label.
                EXPECT_LE(label->wordWrap() ? label->heightForWidth(label->width())
                                            : label->sizeHint().height(),
                          label->height());
                EXPECT_LE(label->sizeHint().width(), label->width());
            } else if (auto *button = qobject_cast<QPushButton *>(control)) {
                EXPECT_EQ(button->text(), QString::fromUtf8(place.text));
            }
        }

        auto *ok = child<QPushButton>(about, "cmdOK");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(about.focusWidget(), ok);
        QSignalSpy clicks(ok, &QPushButton::clicked);
        press(about, Qt::Key_Return);
        okClicks = int(clicks.count());
    });
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(box, nullptr) << "the box is deleted once closed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutBox, EscapePressesOk)
{
    int okClicks = -1;
    const QPointer<FrmAbout> box = openAbout([&](FrmAbout &about) {
        QSignalSpy clicks(child<QPushButton>(about, "cmdOK"), &QPushButton::clicked);
        press(about, Qt::Key_Escape);
        okClicks = int(clicks.count());
    });
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(box, nullptr);
}

TEST_F(AboutBox, ShowsTheIconOnLightGreyAndASunkenSeparator)
{
    openAbout([&](FrmAbout &about) {
        const QImage seen = about.grab().toImage();
        EXPECT_EQ(seen.pixelColor(16, 16), QColor(0, 0, 0));            // icon's frame
        EXPECT_EQ(seen.pixelColor(16 + 31, 16), QColor(192, 192, 192)); // see-through corner
        EXPECT_EQ(seen.pixelColor(15, 154), QColor(128, 128, 128));
        EXPECT_EQ(seen.pixelColor(377, 154), QColor(128, 128, 128));
        EXPECT_EQ(seen.pixelColor(16, 155), QColor(255, 255, 255));
        EXPECT_EQ(seen.pixelColor(377, 156), QColor(255, 255, 255));
        press(about, Qt::Key_Escape);
    });
}

TEST_F(AboutBox, TheNextAboutIsLoadedAfresh)
{
    const QPointer<FrmAbout> first = openAbout([&](FrmAbout &about) {
        child<QLabel>(about, "lblTitle")->setText(QStringLiteral("changed"));
        press(about, Qt::Key_Escape);
    });
    EXPECT_EQ(first, nullptr);
    openAbout([&](FrmAbout &about) {
        EXPECT_EQ(child<QLabel>(about, "lblTitle")->text(),
                  QStringLiteral("Quorvex: Tileset Editor"));
        press(about, Qt::Key_Return);
    });
}

TEST_F(AboutBox, SystemInfoWithoutAToolSaysSoAndTheBoxStaysOpen)
{
    prompts.answers = {MessageAnswer::Ok};
    openAbout([&](FrmAbout &about) {
        QTest::mouseClick(child<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList({"System Information Is Unavailable At This Time"}));
        EXPECT_TRUE(about.isVisible());
        press(about, Qt::Key_Escape);
    });
    EXPECT_TRUE(programs.started.isEmpty());
}

TEST_F(AboutBox, AltSStartsTheRegisteredToolAndTheBoxStaysOpen)
{
    registry.setValue(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                      kRegString, "/opt/tools/msinfo");
    programs.startable << QStringLiteral("/opt/tools/msinfo");
    openAbout([&](FrmAbout &about) {
        press(about, Qt::Key_S, Qt::AltModifier);
        // A mnemonic shows the button going down and up before it clicks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !programs.started.isEmpty(); }, 2000));
        EXPECT_EQ(programs.started, QStringList({"/opt/tools/msinfo"}));
        EXPECT_TRUE(about.isVisible());
        press(about, Qt::Key_Return);
    });
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
