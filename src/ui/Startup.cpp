#include "ui/Startup.h"

#include "ui/FrmMain.h"
#include "ui/FrmSplash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace quorvex {

FrmMain *startUp(const std::optional<QString> &file)
{
    auto *splash = new FrmSplash;
    splash->show();
    // Painted now: nothing else gets a turn of the event loop until the
    // main window has loaded.
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    auto *main = new FrmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);

    splash->close();
    delete splash;

    main->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        main->move(screen->availableGeometry().center() - main->rect().center());
    main->show();
    if (file)
        main->openCommandLineFile(*file);
    return main;
}

} // namespace quorvex
