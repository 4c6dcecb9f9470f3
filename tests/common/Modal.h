#pragma once
// Plays the user in a modal window: the test sets this up, then starts the command that shows the
// window and waits in its event loop.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mv627::test {

namespace detail {

// Looks for the window whenever a window is shown or activated, and once at the start, rather
// than at every turn of the event loop: a timer that is always due would keep every step of a
// virtual clock draining events a thousand times over.
template <class T> class ModalWatch : public QObject {
public:
    ModalWatch(std::function<void(T*)> act, int guardMs) : act_(std::move(act)) {
        qApp->installEventFilter(this);
        guard_.setSingleShot(true);
        connect(&guard_, &QTimer::timeout, this, [this] { finish(true); });
        guard_.start(guardMs);
        lookSoon();
    }
    ~ModalWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
            lookSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // On the next turn of the event loop, as a timer of zero would have looked.
    void lookSoon() {
        if (lookPending_ || finished_) return;
        lookPending_ = true;
        QTimer::singleShot(0, this, [this] {
            lookPending_ = false;
            finish(false);
        });
    }

    // Acts once the window is up and active, or when the guard has run out whatever is up.
    void finish(bool guardOut) {
        if (finished_) return;
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<T*>(modal);
        if ((!window || !window->isActiveWindow()) && !guardOut) return;
        finished_ = true;
        guard_.stop();
        qApp->removeEventFilter(this);
        deleteLater();
        if (!window) {
            if (modal) modal->close();
            return;
        }
        QPointer<T> alive(window);
        act_(window);
        if (alive && alive->isVisible() && alive->isModal()) alive->close();
    }

    std::function<void(T*)> act_;
    QTimer guard_;
    bool lookPending_ = false;
    bool finished_ = false;
};

} // namespace detail

// Runs act on the modal window of type T once it is up and active. A window that never comes up
// within the guard, or one that act leaves open, is closed, so a failed check cannot leave the
// test waiting; the guard is no timing check.
template <class T> void whenModalActive(std::function<void(T*)> act) {
    constexpr int GuardMs = 20000;
    new detail::ModalWatch<T>(std::move(act), GuardMs);
}

} // namespace mv627::test
