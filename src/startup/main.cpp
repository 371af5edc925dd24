/*
 * Starts the editor. --help and --version are answered before QApplication exists, and otherwise
 * the full parse runs after it, because only QApplication knows options such as -style. The icon
 * style is installed before any window builds its bars.
 */
#include "appinfo/AppInfo.h"
#include "startup/CommandLine.h"
#include "startup/DeferredIconStyle.h"
#include "startup/Startup.h"
#include "startup/TerminationSignals.h"
#include "translation/Translations.h"

#include "mainwindow/FrmMain.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char **argv)
{
    quorvex::describeApplication();
    if (const std::optional<int> exitCode = quorvex::answerBeforeWindowSystem(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    quorvex::installTranslations(quorvex::editorCatalogues());
    const quorvex::CommandLine commandLine =
        quorvex::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode)
        return quorvex::finish(commandLine);
    quorvex::DeferredIconStyle::install();
    // QPointer turns null once the main window deletes itself on close, so the signal handler then
    // skips it.
    const QPointer<quorvex::FrmMain> window = quorvex::startUp(commandLine.file);
    quorvex::handleTerminationSignals([window] {
        if (window)
            window->keepWorkBeforeSignal();
    });
    return QApplication::exec();
}
