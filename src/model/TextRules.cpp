#include "TextRules.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace mv627 {

double textValue(const QString& text) {
    // It runs for every frequency and tone the tool shows, stores or encodes, so the number is
    // gathered on the stack and a short one converted by std::from_chars: exact, like Qt's own
    // conversion, and many times faster. A longer one goes the way QString::toDouble goes, as
    // only that knows which values it refuses.
    QVarLengthArray<char, 32> num;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The character at i after any blanks, 0 past the end.
    const auto current = [&]() -> char16_t {
        while (i < n && text[i] == QChar(' '))
            ++i;
        return i < n ? text[i].unicode() : 0;
    };
    const auto isDigit = [](char16_t c) { return c >= '0' && c <= '9'; };
    bool digits = false;
    char16_t c = current();
    if (i < n && (c == '+' || c == '-')) {
        num.append(char(c));
        ++i;
        c = current();
    }
    for (; i < n && isDigit(c); ++i, c = current()) {
        num.append(char(c));
        digits = true;
    }
    if (i < n && c == '.') {
        num.append('.');
        ++i;
        for (c = current(); i < n && isDigit(c); ++i, c = current()) {
            num.append(char(c));
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // Eighteen characters at most: zero or a finite, normal value.
    if (num.size() <= 18) {
        const char* first = num.constData() + (num[0] == '+' ? 1 : 0);
        const char* last = num.constData() + num.size();
        double v = 0.0;
        const auto [end, error] = std::from_chars(first, last, v);
        if (error == std::errc() && end == last) return v;
    }
    bool ok = false;
    const double v = QString::fromLatin1(num.constData(), num.size()).toDouble(&ok); // the C locale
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
    const QString number = trimmedText(shownText(text));
    // textValue reads a short whole number exactly as toDouble does, only much faster.
    return inForm(number.size() <= 18 ? textValue(number) : number.toDouble(), form);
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

QString shownValue(const QString& value) {
    constexpr qsizetype MaxShown = 40;
    QString out;
    for (qsizetype i = 0; i < value.size() && i < MaxShown; ++i) {
        const QChar c = value[i];
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x") +
                   QString::number(c.unicode(), 16).toUpper().rightJustified(2, QChar('0'));
        else
            out += c;
    }
    if (value.size() > MaxShown) out += QStringLiteral("...");
    return out;
}

QString csvLineText(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields) {
        const bool quote = f.contains(QChar(',')) || f.contains(QChar('"')) || f.contains(QChar('\r')) ||
                           f.contains(QChar('\n'));
        out << (quote ? QChar('"') + QString(f).replace(QChar('"'), QStringLiteral("\"\"")) + QChar('"') : f);
    }
    return out.join(QChar(',')) + QStringLiteral("\r\n");
}

} // namespace mv627
