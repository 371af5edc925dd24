#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quorvex::test {

// Runs `act` on the modal window once it is shown, from inside its event
// loop; a window that `act` left open is closed, so a failing test ends.
inline void whenModalShows(const std::function<void(QWidget *)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    int tries = 0;
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries]() mutable {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal && ++tries < 400)
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    timer->start();
}

} // namespace quorvex::test
