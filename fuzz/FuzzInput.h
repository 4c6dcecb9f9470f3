#pragma once
// What the checks share: reading an input a byte at a time, and showing a text in a report.

#include <QByteArray>
#include <QString>

namespace mv627::fuzz {

// Reads the input a byte at a time; past its end every byte is 0.
class Cursor {
public:
    explicit Cursor(const QByteArray& data) : data_(data) {}
    bool atEnd() const { return pos_ >= data_.size(); }
    quint8 next() { return atEnd() ? 0 : quint8(data_[pos_++]); }
    // The next n bytes, fewer where the input ends.
    QByteArray take(qsizetype n) {
        const QByteArray out = data_.mid(pos_, n);
        pos_ += out.size();
        return out;
    }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

// Control characters and anything past ASCII as \xNN or \uNNNN, so a report stays one line.
QString shown(const QString& text);
QString shown(const QByteArray& bytes);

} // namespace mv627::fuzz
