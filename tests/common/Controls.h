#pragma once
// A window's controls by their object names, for the widget tests: a name that is not there ends
// the test at once, naming it, rather than failing later on a null pointer.

#include <QWidget>
#include <QtGlobal>

namespace mv627::test {

template <typename T> T* control(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

} // namespace mv627::test
