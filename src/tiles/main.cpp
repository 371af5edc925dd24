// quorvex-tiles: converts tilesets between the editor's files, pictures,
// source code and calculator files. Never opens a window.

#include "tiles/CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int exitCode = quorvex::tiles::runTool(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return exitCode;
}
