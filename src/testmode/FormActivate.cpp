/*
 * Runs a handler when a form counts as activated. The first show counts, with the handler queued
 * until the show has been handled. After that, an activation counts only if focus had passed to
 * another top-level widget of this application that was not a QMessageBox. onFocusWindowChanged
 * sets otherFormActive_, and the next WindowActivate on the form consumes it. Focus leaving for
 * another program never sets it.
 */
#include "FormActivate.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace mv627 {

// Parented to the form: it dies with it, and a queued first-show call is dropped if the form is
// gone.
FormActivate::FormActivate(QWidget* form, std::function<void()> handler)
    : QObject(form), form_(form), handler_(std::move(handler)) {
    form_->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FormActivate::onFocusWindowChanged);
}

bool FormActivate::eventFilter(QObject* watched, QEvent* event) {
    // The filter never consumes an event; the form still receives all of them.
    if (watched != form_) return false;
    // Only the first Show counts; hiding and showing again does not rerun the handler.
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        otherFormActive_ = false;
        // After the show has finished, as the window would see it; dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { handler_(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::WindowActivate && otherFormActive_) {
        // The flag is cleared before the handler runs, so one return from another window gives one
        // call.
        otherFormActive_ = false;
        handler_();
    }
    return false;
}

void FormActivate::onFocusWindowChanged(QWindow* window) {
    // Null means the application lost focus, which leaves the flag untouched.
    if (!shown_ || !window || window == form_->windowHandle()) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            // Message boxes are skipped, so closing one does not count as coming back from another
            // form.
            if (!qobject_cast<QMessageBox*>(top)) otherFormActive_ = true;
            return;
        }
    }
}

} // namespace mv627
