#pragma once
// The names the window and the command-line tool run under. Both must use the same ones: the
// port setting's fallback folder (the user's configuration folder) is named after them.

#include <QCoreApplication>

namespace mv627 {

inline void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("mv627"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MV627_VERSION));
}

} // namespace mv627
