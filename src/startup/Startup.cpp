#include "startup/Startup.h"

#include "mainwindow/FrmMain.h"
#include "startup/FrmSplash.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace quorvex {

namespace {
constexpr int kSplashExposeWaitMs = 500;
}

FrmMain *startUp(const std::optional<QString> &file)
{
    auto *splash = new FrmSplash;
    splash->show();
    // Qt handles pending events once while showing a splash screen, which
    // paints it if the window system has exposed it by then; painting it
    // again would only wait for the X server. A window manager may expose it
    // a moment later, and nothing else gets a turn of the event loop until
    // the main window has loaded: wait for that moment, briefly, rather than
    // leave the splash blank.
    const QDeadlineTimer deadline(kSplashExposeWaitMs);
    while (!splash->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    auto *main = new FrmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);

    splash->close();
    delete splash;

    main->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        main->move(screen->availableGeometry().center() - main->rect().center());
    main->show();
    // From the event loop, once the window is up: looking for records must
    // not slow the start, and the file waits for the answer about them.
    QTimer::singleShot(0, main, [main, file] { main->offerRecovery(file); });
    return main;
}

} // namespace quorvex
