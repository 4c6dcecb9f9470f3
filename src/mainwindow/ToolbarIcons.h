#pragma once
#include <QIcon>
#include <QString>

namespace mv627 {
// The 16 x 16 images of the toolbar buttons "A1" (New) to "A5" (Write), drawn in code.
QIcon toolbarIcon(const QString& key);
} // namespace mv627
