#pragma once
// What the channel list shows in a row that holds no channel: after a band change or Delete, and
// after New. MainWindowState's files share them.

#include <QString>
#include <array>

namespace mv627::RowCells {

inline const QString Blank4 = QStringLiteral("    ");
// The rows a band change and Delete leave, and those of New.
inline const std::array<QString, 6> ClearedCells{QStringLiteral("0.00000"),
                                                 QStringLiteral("0.00000"),
                                                 QStringLiteral("0.0"),
                                                 QStringLiteral("0.0"),
                                                 Blank4,
                                                 Blank4};
inline const std::array<QString, 6> NewCells{QStringLiteral("000.00000"),
                                             QStringLiteral("000.00000"),
                                             QStringLiteral("0.0"),
                                             QStringLiteral("0.0"),
                                             Blank4,
                                             Blank4};

} // namespace mv627::RowCells
