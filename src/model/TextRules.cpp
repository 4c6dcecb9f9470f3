#include "TextRules.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace mv627 {

double textValue(const QString& text) {
    // It runs for every frequency and tone the tool shows, stores or encodes: the texts are built
    // on the stack (they are a few characters long) and converted as QString::toDouble would.
    QVarLengthArray<QChar, 32> s;
    for (QChar c : text)
        if (c != QChar(' ')) s.append(c);
    qsizetype i = 0;
    const qsizetype n = s.size();
    QVarLengthArray<QChar, 32> num;
    if (i < n && (s[i] == '+' || s[i] == '-')) num.append(s[i++]);
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        digits = true;
    }
    if (i < n && s[i] == '.') {
        num.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits) return 0.0;
    bool ok = false;
    const double v = QStringView(num.constData(), num.size()).toDouble(&ok); // the C locale: '.' only
    return ok ? v : 0.0;
}

QString trimmedText(const QString& text) {
    int b = 0, e = text.size();
    while (b < e && text[b] == QChar(' '))
        ++b;
    while (e > b && text[e - 1] == QChar(' '))
        --e;
    return text.mid(b, e - b);
}

QString shownText(const QString& field) {
    if (!field.contains(QChar(0))) return field; // shared: removing nothing still copies
    QString out = field;
    out.remove(QChar(0));
    return out;
}

bool readsAsNumber(const QString& text) {
    const QString t = trimmedText(shownText(text));
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    int intDigits = 0, fracDigits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
        ++i;
        ++intDigits;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++fracDigits;
        }
    }
    return i == n && intDigits + fracDigits > 0;
}

static QString fixed(double v, int decimals, int minIntDigits) {
    QString s = QString::number(std::fabs(v), 'f', decimals);
    const int point = decimals > 0 ? int(s.indexOf('.')) : int(s.size());
    if (point < minIntDigits) s.prepend(QString(minIntDigits - point, QChar('0')));
    const bool negative = v < 0 && s.contains(QRegularExpression("[1-9]"));
    return negative ? QStringLiteral("-") + s : s;
}

QString form000(double v) {
    return fixed(v, 5, 3);
}
QString formHash5(double v) {
    return fixed(v, 5, 1);
}
QString formHash1(double v) {
    return fixed(v, 1, 1);
}

QString inForm(double v, NumberForm form) {
    switch (form) {
    case NumberForm::F000_00000:
        return form000(v);
    case NumberForm::FHash0_00000:
        return formHash5(v);
    case NumberForm::FHash0_0:
        return formHash1(v);
    }
    return {};
}

QString textInForm(const QString& text, NumberForm form) {
    if (!readsAsNumber(text)) return shownText(text);
    return inForm(trimmedText(shownText(text)).toDouble(), form);
}

QString valueInForm(const QString& text, NumberForm form) {
    return inForm(textValue(text), form);
}

QString paddedTo(const QString& text, int n) {
    QString shown = shownText(text);
    if (shown.size() < n) shown.resize(n, QChar(' ')); // one copy, where a sum would make two
    return shown;
}

QString plainNumber(double v) {
    if (v == 0 || !std::isfinite(v)) return QStringLiteral("0");
    const int intDigits = std::max(1, int(std::floor(std::log10(std::fabs(v)))) + 1);
    QString s = QString::number(v, 'f', std::clamp(15 - intDigits, 0, 15));
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    return s;
}

} // namespace mv627
