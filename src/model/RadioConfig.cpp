/*
 * Implements the fixed-width channel fields: each store pads or cuts its text to storedWidth, so a
 * tone field grows by one character only for a four-digit DCS code. clear and isEmpty build on
 * store, clearField and textValue.
 */
#include "RadioConfig.h"

#include "TextRules.h"

#include <algorithm>

namespace mv627 {

int storedWidth(Field f, const QString& text) {
    const bool tone = f == Field::RxTone || f == Field::TxTone;
    // For RxTone, "D1023N" gives 5 + 1 = 6 and "D023N" gives 5. Other fields always keep
    // fieldWidth.
    return fieldWidth(f) + (tone && fourDigitDcsCode(text) ? 1 : 0);
}

ChannelRecord::ChannelRecord() {
    // The start state is NUL characters, while clearField leaves blanks; shownText reads both a
    // NUL field and a blank one as nothing.
    for (Field f : {Field::Label, Field::RxFreq, Field::RxTone, Field::TxFreq, Field::TxTone, Field::BusyLock,
                    Field::Shift})
        fields_[index(f)] = QString(fieldWidth(f), QChar(0));
}

void ChannelRecord::store(Field f, const QString& text) {
    const int w = storedWidth(f, text);
    QString& field = fields_[index(f)];
    // Opening a file or reading a radio stores every field: one that fits is shared, not copied.
    if (text.size() == w) {
        field = text;
        return;
    }
    // For example, Label "AB" becomes "AB  ", and "ABCDEF" becomes "ABCD".
    QString t(w, QChar(' '));
    std::copy_n(text.constData(), std::min<qsizetype>(text.size(), w), t.data());
    field = t;
}

void ChannelRecord::clear() {
    // The label is left out of this list, so it survives a clear.
    for (Field f :
         {Field::RxFreq, Field::TxFreq, Field::RxTone, Field::TxTone, Field::BusyLock, Field::Shift})
        clearField(f);
}

bool ChannelRecord::isEmpty() const {
    // NULs or blanks hold no digits and read as 0, so a fresh record and a cleared one are both
    // empty, as is "0.000".
    return textValue(rxFreq()) == 0.0;
}

} // namespace mv627
