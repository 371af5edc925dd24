#include "ui/AppInfo.h"
#include "ui/CommandLine.h"
#include "ui/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorvex::describeApplication();
    const quorvex::CommandLine commandLine =
        quorvex::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.errors.toLocal8Bit().constData(), stderr);
        return *commandLine.exitCode;
    }
    quorvex::startUp(commandLine.file);
    return QApplication::exec();
}
