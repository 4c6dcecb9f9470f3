/*
 * Watches one window and runs a callback when that window counts as activated. The first show
 * always counts, run once the show has been handled. After that, an activation counts only if
 * focus went to another top-level widget of this application in between, and that widget was not a
 * QMessageBox. The focus-change signal sets a flag, and the window's WindowActivate event consumes
 * it.
 */
#include "ActivationWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace mv627 {

// The watcher is parented to the window, so it is deleted with it, and queued calls to it are
// dropped at that point.
ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> onActivated)
    : QObject(window), window_(window), onActivated_(std::move(onActivated)) {
    window_->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatcher::onFocusWindowChanged);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Events pass through: the filter only observes and never swallows.
    if (watched != window_) return false;
    // shown_ keeps later shows, such as after a hide, from counting as first.
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        otherWindowActive_ = false;
        // After the show has finished, as the window would see it; dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { onActivated_(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowActivate && otherWindowActive_) {
        otherWindowActive_ = false;
        onActivated_();
    }
    return false;
}

void ActivationWatcher::onFocusWindowChanged(QWindow* window) {
    // A null window means focus left the application, and focus on the watched window itself is
    // not "another window"; neither sets the flag.
    if (!shown_ || !window || window == window_->windowHandle()) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            // Focus moving to a window that belongs to no top-level widget leaves the flag as it
            // was.
            if (!qobject_cast<QMessageBox*>(top)) otherWindowActive_ = true;
            return;
        }
    }
}

} // namespace mv627
