// quorvex-tiles: converts tilesets between the editor's files, pictures,
// source code and calculator files. Never opens a window.

#include "tiles/CommandLine.h"
#include "translation/Translations.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Qt warns on stderr about what it meets along the way; the program reports
// every failure itself, in one line.
void dropQtMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// A standard stream started closed would be the first free descriptor, so
// the next file opened (a temporary file, a library's) would take its place
// and get the output. Held open read-only, writes to it fail as to a closed
// stream, and the failure is reported.
void holdClosedStandardStreams()
{
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(stream, F_GETFD) < 0) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != stream) {
                ::dup2(held, stream);
                ::close(held);
            }
        }
}

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStandardStreams();
    qInstallMessageHandler(dropQtMessage);
    QCoreApplication application(argc, argv);
    quorvex::installTranslations(quorvex::tilesCatalogues());
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = quorvex::tiles::runTool(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
