#include "support/TempFolder.h"

#include "appinfo/AppInfo.h"
#include "startup/CommandLine.h"
#include "mainwindow/FrmMain.h"
#include "startup/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

const QString kUntitledCaption = QStringLiteral("[Untitled] - Quorvex: Tileset Editor");

// Puts the process back in the folder it was started in however the test
// ends, a failed assertion's early return too; declared after the temporary
// folder it moves into, so it goes back before that folder is deleted.
class CurrentFolderKept
{
  public:
    CurrentFolderKept() = default;
    CurrentFolderKept(const CurrentFolderKept &) = delete;
    CurrentFolderKept &operator=(const CurrentFolderKept &) = delete;
    ~CurrentFolderKept() { QDir::setCurrent(folder_); }

  private:
    const QString folder_ = QDir::currentPath();
};

struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Answers every real message box with OK while it lives and remembers what
// each one showed, so a start-up that reports a failure runs to its end.
class MessageBoxAnswerer
{
  public:
    MessageBoxAnswerer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown.push_back({box->windowTitle(), box->text(), box->icon()});
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
        timer_.start(5);
    }

    std::vector<ShownBox> shown;

  private:
    QTimer timer_;
};

// The window start-up left, which goes away with the test.
struct MainWindowDeleter
{
    void operator()(FrmMain *window) const
    {
        window->hide(); // no close check: nothing to ask about
        delete window;
    }
};
using StartedWindow = std::unique_ptr<FrmMain, MainWindowDeleter>;

// describeApplication() names the whole process; without this, every test
// after one that calls it would run under the program's name instead of the
// one it has in a process of its own.
class ApplicationDescriptionKept
{
  public:
    ~ApplicationDescriptionKept()
    {
        QCoreApplication::setApplicationName(name_);
        QCoreApplication::setApplicationVersion(version_);
        QGuiApplication::setDesktopFileName(desktopFileName_);
    }

  private:
    const QString name_ = QCoreApplication::applicationName();
    const QString version_ = QCoreApplication::applicationVersion();
    const QString desktopFileName_ = QGuiApplication::desktopFileName();
};

// A good one-tile file, the tile's top left pixel on; the same head with a
// count of 0.
const QByteArray kGoodFile =
    QByteArray("R5Y_GOOD1") + QByteArray::fromHex("01 00 00  80 00 00 00 00 00 00 00");
const QByteArray kNoTilesFile =
    QByteArray("R5Y_EMPTY") + QByteArray::fromHex("00 00 00  80 00 00 00 00 00 00 00");

// Each way the program can be started: what it prints and its exit code when
// it ends at once; otherwise what the shown main window holds and which
// warning (Open's) it showed on the way.
TEST(CommandLine, EachKindOfArgumentsStartsOrEndsTheProgramAsExpected)
{
    const ApplicationDescriptionKept kept;
    describeApplication();
    TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeFile(QStringLiteral("kvqgood1.bin"), kGoodFile);
    folder.writeFile(QStringLiteral("kvqempty.bin"), kNoTilesFile);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kvqdir00.bin")));
    // Relative names are taken from the folder the program was started in.
    const CurrentFolderKept startedIn;
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString good = folder.filePath(QStringLiteral("kvqgood1.bin"));
    const QString missing = folder.filePath(QStringLiteral("kvqnone0.bin"));
    const QString directory = folder.filePath(QStringLiteral("kvqdir00.bin"));
    const QString noTiles = folder.filePath(QStringLiteral("kvqempty.bin"));
    const QString cannotOpen = QStringLiteral("The tileset \"%1\" could not be opened.\n\n");

    const struct Case
    {
        const char *what;
        QStringList arguments;
        std::optional<int> exitCode;
        QString output;     // exit: printed on standard output; start: the caption
        QString errorStart; // exit: standard error starts with it; start: the warning
        int tileCount = 1;
    } cases[] = {
        {"none", {}, std::nullopt, kUntitledCaption, {}},
        {"a good file, named relatively",
         {QStringLiteral("kvqgood1.bin")},
         std::nullopt,
         QStringLiteral("[%1] - Quorvex: Tileset Editor").arg(good),
         {}},
        {"a missing file", {missing}, std::nullopt, kUntitledCaption, cannotOpen.arg(missing)},
        {"a directory", {directory}, std::nullopt, kUntitledCaption, cannotOpen.arg(directory)},
        {"a file without tiles",
         {noTiles},
         std::nullopt,
         kUntitledCaption,
         cannotOpen.arg(noTiles) + QStringLiteral("The file holds no tiles.")},
        {"--help", {QStringLiteral("--help")}, 0, {}, {}},
        {"--version", {QStringLiteral("--version")}, 0, "Quorvex: Tileset Editor 1.0\n", {}},
        {"an unknown option",
         {QStringLiteral("--frobnicate"), good},
         2,
         {},
         QStringLiteral("Unknown option 'frobnicate'.\n\nUsage: ")},
        {"two files",
         {good, noTiles},
         2,
         {},
         QStringLiteral("Only one file can be opened at a time.\n\nUsage: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CommandLine commandLine =
            parseCommandLine(QStringList{QStringLiteral("quorvex-tileset-editor")} + c.arguments);
        ASSERT_EQ(commandLine.exitCode, c.exitCode);
        if (c.exitCode) {
            if (c.arguments.first() == QLatin1String("--help")) {
                EXPECT_TRUE(commandLine.output.startsWith(QStringLiteral("Usage: ")));
                EXPECT_TRUE(commandLine.output.contains(QStringLiteral("[options] [FILE]")));
                EXPECT_TRUE(commandLine.output.contains(QStringLiteral("--version")));
            } else {
                EXPECT_EQ(commandLine.output, c.output);
            }
            EXPECT_TRUE(commandLine.errors.startsWith(c.errorStart))
                << commandLine.errors.toStdString();
            EXPECT_EQ(commandLine.errors.isEmpty(), c.errorStart.isEmpty());
            EXPECT_FALSE(commandLine.file.has_value());
            continue;
        }
        EXPECT_TRUE(commandLine.output.isEmpty());
        EXPECT_TRUE(commandLine.errors.isEmpty());

        MessageBoxAnswerer answerer;
        const StartedWindow window(startUp(commandLine.file));
        ASSERT_NE(window, nullptr);
        // The file opens from the event loop, once the window is shown.
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.output);
        EXPECT_EQ(window->tileset().tileCount, c.tileCount);
        const bool loaded = c.output != kUntitledCaption;
        EXPECT_EQ(window->tileset().pixel(0, 0, 0), loaded ? 1 : 0);
        if (c.errorStart.isEmpty()) {
            EXPECT_TRUE(answerer.shown.empty());
        } else {
            ASSERT_EQ(answerer.shown.size(), 1u);
            EXPECT_EQ(answerer.shown[0].title, QStringLiteral("Quorvex: Tileset Editor"));
            EXPECT_TRUE(answerer.shown[0].text.startsWith(c.errorStart))
                << answerer.shown[0].text.toStdString();
            EXPECT_FALSE(answerer.shown[0].text.section(QStringLiteral("\n\n"), 1).isEmpty())
                << "gives the reason";
            EXPECT_EQ(answerer.shown[0].icon, QMessageBox::Warning);
        }
        // Open's dialog then starts from the file named, whether or not it opened.
        if (commandLine.file) {
            EXPECT_EQ(window->fileDialog().path(), *commandLine.file);
        }
    }
}

TEST(CommandLine, NamesTheApplicationAndItsDesktopEntry)
{
    const ApplicationDescriptionKept kept;
    describeApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quorvex: Tileset Editor"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(QUORVEX_DESKTOP_ID));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.quorvex.tileset_editor"));
}

// The real program: what it prints, where, and its exit code, and that it
// ends at once (a window would keep it running until the time-out). Help and
// version also work where no display is.
TEST(CommandLine, TheProgramPrintsAndExitsWithoutAWindow)
{
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char *outputStart;
        const char *errorStart;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: ", ""},
        {{QStringLiteral("--help-all")}, 2, "", "Unknown option 'help-all'."},
        {{QStringLiteral("-h")}, 0, "Usage: ", ""},
        {{QStringLiteral("--version")}, 0, "Quorvex: Tileset Editor 1.0\n", ""},
        {{QStringLiteral("-v")}, 0, "Quorvex: Tileset Editor 1.0\n", ""},
        {{QStringLiteral("--frobnicate")}, 2, "", "Unknown option 'frobnicate'."},
        {{QStringLiteral("a.bin"), QStringLiteral("b.bin")}, 2, "", "Only one file"},
    };
    const TempFolder runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (c.exitCode == 0) {
            // Help and version need no window system: none is offered.
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QLatin1String(name));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        // As in a desktop session; without it Qt warns on standard error.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEX_EDITOR), c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000)) << "still running: a window was shown";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QByteArray output = program.readAllStandardOutput();
        const QByteArray errors = program.readAllStandardError();
        EXPECT_TRUE(output.startsWith(c.outputStart)) << output.toStdString();
        EXPECT_TRUE(errors.startsWith(c.errorStart)) << errors.toStdString();
        EXPECT_EQ(output.isEmpty(), *c.outputStart == '\0');
        if (c.exitCode != 0) {
            EXPECT_TRUE(errors.contains("Usage: ")) << "the usage goes to standard error";
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        }
    }
}

} // namespace
