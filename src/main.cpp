/*
 * Starts the editor: creates the application, installs the icon style, names the application, then
 * hands over to startUp and the event loop.
 */
#include "document/Tileset.h"
#include "ui/DeferredIconStyle.h"
#include "ui/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorvex::DeferredIconStyle::install();
    QApplication::setApplicationName(quorvex::kApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    quorvex::startUp();
    return QApplication::exec();
}
