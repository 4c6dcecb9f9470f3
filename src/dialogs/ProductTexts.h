#pragma once
// The texts the splash window and the about box both show.

#include <QCoreApplication>
#include <QString>

namespace mv627::ProductTexts {

inline const QString Title =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::ProductTexts", "MV627 Transceiver Program"));
// Not the version in the main window's caption ("V1.41"); both are shown as they are.
inline const QString Version = QStringLiteral(QT_TRANSLATE_NOOP("mv627::ProductTexts", "Version: 1.4"));
inline const QString Maker = QStringLiteral("Talvo Communications Co., Ltd."); // a name: never translated

// The text in the language in use.
inline QString shown(const QString& text) {
    return QCoreApplication::translate("mv627::ProductTexts", text.toUtf8().constData());
}

} // namespace mv627::ProductTexts
