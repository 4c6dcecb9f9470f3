#pragma once
// Plays the user in a modal window: the test sets this up, then starts the command that shows the
// window and waits in its event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace mv627::test {

// Runs act on the modal window of type T once it is up and active. A window that never comes up
// within the guard, or one that act leaves open, is closed, so a failed check cannot leave the
// test waiting; the guard is no timing check.
template <class T> void whenModalActive(std::function<void(T*)> act) {
    constexpr int GuardMs = 20000;
    auto* poll = new QTimer;
    auto guard = std::make_shared<QElapsedTimer>();
    guard->start();
    QObject::connect(poll, &QTimer::timeout, [poll, act, guard] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<T*>(modal);
        if ((!window || !window->isActiveWindow()) && guard->elapsed() < GuardMs) return;
        poll->stop();
        poll->deleteLater();
        if (!window) {
            if (modal) modal->close();
            return;
        }
        QPointer<T> alive(window);
        act(window);
        if (alive && alive->isVisible() && alive->isModal()) alive->close();
    });
    poll->start(0);
}

} // namespace mv627::test
