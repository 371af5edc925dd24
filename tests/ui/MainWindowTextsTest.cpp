// Every text the user reads or hears from the main window, and the editor's
// --help and --version, against a copy checked in beside this file: a caption,
// a mnemonic, a shortcut, a tool tip or a message that changes by one byte
// fails here. QUORVEX_UPDATE_GOLDEN=1 writes the copy anew from the program
// as it is; the difference then shows in the change under review.

#include "support/FakePrograms.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"

#include "dialogs/FrmAbout.h"
#include "system/Registry.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// The golden copy's path, fixed when the test is built from QUORVEX_UI_GOLDEN_DIR; the test reads
// it, or overwrites it when QUORVEX_UPDATE_GOLDEN is set.
const QString kGoldenFile = QStringLiteral(QUORVEX_UI_GOLDEN_DIR "/main_window_texts.txt");

// Line breaks and tabs inside a text shown as escapes, so that every text
// stays on its own line.
QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled before the other escapes are made, so a text holding a real
    // backslash and an n stays different from one holding a line break: the first becomes \\n and
    // the second \n.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    // The quotes make an empty text show as "" and keep leading or trailing spaces visible in the
    // copy.
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString accessibleText(QAccessibleInterface *node, QAccessible::Text which)
{
    return node ? node->text(which) : QStringLiteral("<none>");
}

// What a screen reader is given for a control or a menu item.
QString heard(QAccessibleInterface *node)
{
    return QStringLiteral("heard %1 %2 %3")
        .arg(quoted(accessibleText(node, QAccessible::Name)),
             quoted(accessibleText(node, QAccessible::Description)),
             quoted(accessibleText(node, QAccessible::Accelerator)));
}

QString shortcuts(const QAction *action)
{
    QStringList keys;
    // PortableText gives the same key names whatever the platform or locale, so the copy does not
    // depend on where the test runs.
    for (const QKeySequence &key : action->shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    // Several shortcuts are joined with ", "; an action with none gives "".
    return quoted(keys.join(QStringLiteral(", ")));
}

void addMenu(QStringList &lines, QMenu *menu)
{
    lines << QStringLiteral("menu %1 %2 heard %3")
                 .arg(menu->objectName(), quoted(menu->title()),
                      quoted(accessibleText(QAccessible::queryAccessibleInterface(menu),
                                            QAccessible::Name)));
    // The accessible menu is fetched once and asked for the child at each action's index.
    QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    const QList<QAction *> items = menu->actions();
    // The index i still advances on separators, so this relies on the accessible menu having one
    // child per action, separators included, in the same order as actions().
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QAction *item = items.at(i);
        if (item->isSeparator()) {
            lines << QStringLiteral("  -");
            continue;
        }
        lines << QStringLiteral("  item %1 %2 keys %3 %4")
                     .arg(item->objectName(), quoted(item->text()), shortcuts(item),
                          heard(accessibleMenu->child(static_cast<int>(i))));
    }
}

void addControls(QStringList &lines, FrmMain &window)
{
    lines << QStringLiteral("caption %1").arg(quoted(window.windowTitle()));
    for (QAction *menu : window.menuBar()->actions())
        addMenu(lines, menu->menu());
    // The tileset popup is not reachable from the menu bar, so it is found by object name and
    // listed after the bar's menus.
    addMenu(lines, window.findChild<QMenu *>(QStringLiteral("mnuTilesetPopup")));

    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    lines
        << QStringLiteral("tool bar %1").arg(heard(QAccessible::queryAccessibleInterface(toolBar)));
    for (QAction *entry : toolBar->actions()) {
        // The button is looked up before the separator test, but it is only used for actions that
        // are not separators.
        QWidget *button = toolBar->widgetForAction(entry);
        if (entry->isSeparator()) {
            lines << QStringLiteral("  -");
            continue;
        }
        lines << QStringLiteral("  button %1 tool tip %2 %3")
                     .arg(button->objectName(), quoted(button->toolTip()),
                          heard(QAccessible::queryAccessibleInterface(button)));
    }

    // Only buttons placed directly on the central widget are listed; buttons nested inside other
    // widgets there are not.
    for (QAbstractButton *button : window.centralWidget()->findChildren<QAbstractButton *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        lines << QStringLiteral("button %1 %2 tool tip %3 %4")
                     .arg(button->objectName(), quoted(button->text()), quoted(button->toolTip()),
                          heard(QAccessible::queryAccessibleInterface(button)));
    }
    // The date and the time change; their panels are checked elsewhere.
    lines << QStringLiteral("status %1")
                 .arg(quoted(window.findChild<QLabel *>(QStringLiteral("sbStatusText"))->text()));
}

QString buttonsName(MessageButtons buttons)
{
    // Each enumerator gets a fixed readable name, so the copy holds words instead of numbers.
    switch (buttons) {
    case MessageButtons::Ok:
        return QStringLiteral("OK");
    case MessageButtons::YesNo:
        return QStringLiteral("Yes No");
    case MessageButtons::YesNoCancel:
        return QStringLiteral("Yes No Cancel");
    case MessageButtons::ReplaceSaveAsCancel:
        return QStringLiteral("Replace, Save As, Cancel");
    case MessageButtons::RecoverDiscard:
        return QStringLiteral("Recover Discard");
    }
    // A value outside the listed enumerators prints as <unknown>, so it still shows as a
    // difference.
    return QStringLiteral("<unknown>");
}

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QStringLiteral("no icon");
    case MessageIcon::Exclamation:
        return QStringLiteral("exclamation");
    case MessageIcon::Warning:
        return QStringLiteral("warning");
    case MessageIcon::Information:
        return QStringLiteral("information");
    }
    // As in buttonsName, a value outside the listed enumerators prints as <unknown>.
    return QStringLiteral("<unknown>");
}

// The editor's own output for one option, run as the user runs it.
void addProgramOutput(QStringList &lines, const QString &option)
{
    const TempFolder runtimeDir;
    ASSERT_TRUE(runtimeDir.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these keeps the test run's own platform and display settings from reaching the
    // editor.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    // The editor gets a fresh runtime folder of its own.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEX_EDITOR), {option});
    // A run longer than 30 seconds fails the test and names the option.
    ASSERT_TRUE(program.waitForFinished(30000)) << option.toStdString();
    // The exit code is part of the copy, so a change in it fails like a change in text.
    lines << QStringLiteral("$ quorvex-tileset-editor %1 (exit code %2)")
                 .arg(option)
                 .arg(program.exitCode());
    // Qt's usage line names the program as it was started.
    QString output = QString::fromUtf8(program.readAllStandardOutput());
    // Replacing the build path with a fixed name keeps the copy the same whatever folder the
    // editor was built in.
    output.replace(QStringLiteral(QUORVEX_EDITOR), QStringLiteral("quorvex-tileset-editor"));
    // Output that ends in a newline leaves one empty line in the copy after the last line of text.
    lines << output.split(QLatin1Char('\n'));
}

class MainWindowTexts : public MainWindowFixture
{
  protected:
    // The messages the user can meet, each from the command that shows it.
    void addMessages(QStringList &lines)
    {
        const TempFolder folder;
        ASSERT_TRUE(folder.isValid());
        // Each prompt takes the next scripted answer in order; 213 checks that every answer was
        // used.
        prompts.answers = {MessageAnswer::Cancel};
        action("mnuFileNew")->trigger();
        prompts.answers = {MessageAnswer::Ok};
        // The first file dialog gets level.bin inside the temporary folder, and a second one gets
        // no name.
        fileDialog.answers = {folder.filePath(QStringLiteral("level.bin")), std::nullopt};
        action("mnuFileSaveAs")->trigger();
        action("mnuTilesetAdd")->trigger();
        prompts.answers = {MessageAnswer::No};
        action("mnuTilesetDelete")->trigger();

        EmptyRegistry registry;
        FakePrograms programs;
        // The fake registry and programs keep System Info from reaching the real system. They are
        // locals, so 207 detaches them before they go out of scope.
        window->setSystemServices(&registry, &programs);
        prompts.answers = {MessageAnswer::Ok};
        bool aboutShown = false;
        // The About box is modal and blocks trigger() at 205, so this lambda is queued with a zero
        // timer to run inside its event loop. There it presses System Info and then closes the
        // box.
        QTimer::singleShot(0, window.get(), [&] {
            auto *about = window->findChild<FrmAbout *>();
            ASSERT_NE(about, nullptr);
            aboutShown = true;
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")),
                              Qt::LeftButton);
            about->done(QDialog::Rejected);
        });
        action("mnuHelpAbout")->trigger();
        // Fails if the queued lambda never found the About box.
        EXPECT_TRUE(aboutShown);
        window->setSystemServices(nullptr, nullptr);

        // Messages are listed in the order they were shown, after all the commands have run.
        for (const Message &message : prompts.shown)
            lines << QStringLiteral("message %1 %2 %3 %4")
                         .arg(quoted(message.title), quoted(message.text),
                              buttonsName(message.buttons), iconName(message.icon));
        EXPECT_TRUE(prompts.answers.empty());
    }
};

TEST_F(MainWindowTexts, StayByteForByte)
{
    QStringList lines;
    addControls(lines, *window);
    addMessages(lines);
    addProgramOutput(lines, QStringLiteral("--help"));
    addProgramOutput(lines, QStringLiteral("--version"));
    // The lines are joined with a newline added at the end, so the copy ends in exactly one.
    const QByteArray seen = lines.join(QLatin1Char('\n')).toUtf8() + '\n';

    QFile golden(kGoldenFile);
    // In update mode the copy is rewritten from what was seen and nothing is compared.
    if (qEnvironmentVariableIsSet("QUORVEX_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(seen);
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << kGoldenFile.toStdString();
    // Both sides end in a newline, so each split ends in the same empty element.
    const QList<QByteArray> expected = golden.readAll().split('\n');
    const QList<QByteArray> seenLines = seen.split('\n');
    // The loop runs to the longer of the two lists, and a missing line reads as <end>. Extra or
    // missing lines therefore fail too. ASSERT_EQ stops at the first difference and reports its
    // line counted from 1.
    for (qsizetype i = 0; i < std::max(expected.size(), seenLines.size()); ++i) {
        const QByteArray want = expected.value(i, "<end>");
        const QByteArray got = seenLines.value(i, "<end>");
        ASSERT_EQ(got.toStdString(), want.toStdString())
            << "line " << i + 1 << " of " << kGoldenFile.toStdString();
    }
}

} // namespace
