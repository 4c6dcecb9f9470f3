#pragma once
// A picker shows its entries in the language in use and keeps each entry's stored value (what
// files, the CSV and the command line hold, in English) as the entry's data.

#include "model/Translatable.h"

#include <QComboBox>
#include <QStringList>

namespace mv627 {

inline void addPickerItems(QComboBox* box, const QStringList& values) {
    for (const QString& value : values)
        box->addItem(translated(TextContext::Option, value), value);
}

inline QString storedValue(const QComboBox* box, int index) {
    return box->itemData(index).toString();
}

inline QStringList storedValues(const QComboBox* box) {
    QStringList values;
    for (int i = 0; i < box->count(); ++i)
        values << storedValue(box, i);
    return values;
}

} // namespace mv627
