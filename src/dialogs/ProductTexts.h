#pragma once
// The texts the splash window and the about box both show.

#include <QString>

namespace mv627::ProductTexts {

inline const QString Title = QStringLiteral("MV627 Transceiver Program");
// Not the version in the main window's caption ("V1.41"); both are shown as they are.
inline const QString Version = QStringLiteral("Version: 1.4");
inline const QString Maker = QStringLiteral("Talvo Communications Co., Ltd.");

} // namespace mv627::ProductTexts
