// quorvex-tiles: converts tilesets between the editor's files, pictures,
// source code and calculator files. Never opens a window.

#include "tiles/CommandLine.h"

#include <QCoreApplication>

namespace {

// Qt's image readers warn on stderr about damaged pictures ("libpng error:
// ..."); the program reports every failure itself, in one line.
void dropQtMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropQtMessage);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = quorvex::tiles::runTool(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
