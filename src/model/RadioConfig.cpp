#include "RadioConfig.h"

#include "TextRules.h"

namespace mv627 {

ChannelRecord::ChannelRecord() {
    for (Field f : {Field::Label, Field::RxFreq, Field::RxTone, Field::TxFreq, Field::TxTone, Field::BusyLock,
                    Field::Shift})
        fields_[index(f)] = QString(fieldWidth(f), QChar(0));
}

void ChannelRecord::store(Field f, const QString& text) {
    const int w = fieldWidth(f);
    QString t = text.left(w);
    if (t.size() < w) t.append(QString(w - t.size(), QChar(' ')));
    fields_[index(f)] = t;
}

void ChannelRecord::clear() {
    for (Field f :
         {Field::RxFreq, Field::TxFreq, Field::RxTone, Field::TxTone, Field::BusyLock, Field::Shift})
        clearField(f);
}

bool ChannelRecord::isEmpty() const {
    return textValue(rxFreq()) == 0.0;
}

} // namespace mv627
