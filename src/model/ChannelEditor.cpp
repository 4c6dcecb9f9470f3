/*
 * Holds the channel editor's rules as separate, testable steps: a key filter for the four boxes, a
 * paste check for tone boxes, band and raster checks for frequencies, a range pull for tones, and
 * the texts OK stores and shows. EditorContents names the boxes so that callers can reach each
 * text by EditorBox. The text helpers come from the included tables and text rules.
 */
#include "ChannelEditor.h"

#include "Tables.h"
#include "TextRules.h"

#include <cmath>
#include <cstdlib>

namespace mv627 {

QString& EditorContents::text(EditorBox box) {
    switch (box) {
    case EditorBox::RxFreq:
        return rxFreq;
    case EditorBox::RxTone:
        return rxTone;
    case EditorBox::TxFreq:
        return txFreq;
    case EditorBox::TxTone:
        return txTone;
    }
    // Reached only if box holds a value outside the four enumerators; the first box is then the
    // fallback.
    return rxFreq;
}

const QString& EditorContents::text(EditorBox box) const {
    return const_cast<EditorContents*>(this)->text(box);
}

int TestText(int KeyIn, const QString& ListString, bool EditBasp) {
    QString list = ListString.toUpper();
    if (EditBasp) list.append(QChar(Backspace));
    // The key code is taken as one UTF-16 unit and upper-cased, so a typed 'a' matches an 'A' in
    // the list.
    const QString key = QString(QChar(char16_t(KeyIn))).toUpper();
    return list.contains(key) ? KeyIn : 0;
}

QString allowedKeys(const QString& boxText, int limit, bool hasSelection) {
    // The box counts as full once its trimmed text holds limit characters: with a frequency limit
    // of 9, "400.12500" allows only backspace unless text is selected for replacement.
    if (trimmedText(boxText).size() > limit - 1 && !hasSelection) return {};
    return QStringLiteral("0123456789.,");
}

int filterEditorKey(int KeyIn, const QString& boxText, int limit, bool hasSelection) {
    return TestText(KeyIn, allowedKeys(boxText, limit, hasSelection), true);
}

std::optional<QString> pastedToneText(const QString& pasted) {
    QString wanted = pasted.trimmed().toUpper();
    wanted.replace(QChar(','), QChar('.'));
    if (wanted.isEmpty()) return std::nullopt;
    const bool number = readsAsNumber(wanted);
    for (const QString& item : ToneList()) {
        const QString tone = trimmedText(item);
        if (tone == wanted) return tone;
        // Numeric comparison lets "67" find "67.0" and "88,5" find "88.5" once the comma has
        // become a point.
        if (number && readsAsNumber(tone) && textValue(tone) == textValue(wanted)) return tone;
    }
    return std::nullopt;
}

QString withoutTrailingBlanks(const QString& text) {
    int e = int(text.size());
    while (e > 0 && text[e - 1] == QChar(' '))
        --e;
    return text.left(e);
}

BandCheck checkInBand(const QString& text, double lower, double upper) {
    BandCheck out{text, 0};
    // Each limit is tested against the text as it stands after the previous step. For example,
    // with a lower limit of 136, "50" gives one warning and becomes "136.00000", while "120" warns
    // but keeps its text.
    if (textValue(out.text) < lower) {
        ++out.warnings;
        if (textValue(out.text) < 100) out.text = EditorTexts::LowReplacement;
    }
    if (textValue(out.text) > upper) {
        ++out.warnings;
        if (textValue(out.text) > 600) out.text = EditorTexts::HighReplacement;
    }
    return out;
}

QString rasterCorrected(const QString& text, RasterTie tie) {
    // Worked example: 400.0031 MHz gives n = 40000310; n % 625 = 310, so a = 40000000; n % 500 =
    // 310, so b = 40000500. Since db = 190 is less than da = 310, the result is "400.005".
    const double x = textValue(text) * 100000.0; // units of 10 Hz
    const long long n = std::llround(x);
    if (n % 625 == 0 || n % 500 == 0) return text;
    const long long a = n % 625 <= 312 ? n - n % 625 : n + (625 - n % 625);
    const long long b = n % 500 <= 250 ? n - n % 500 : n + (500 - n % 500);
    const double da = std::fabs(double(a) - x), db = std::fabs(double(b) - x);
    // A decimal text rarely converts exactly; a difference this small is an exact tie.
    const bool tied = std::fabs(da - db) < 1e-6;
    const bool takeA = tied ? tie == RasterTie::SixPointTwoFiveKHz : da < db;
    return plainNumber(double(takeA ? a : b) / 100000.0);
}

QString toneCorrected(const QString& text) {
    const QString t = trimmedText(text);
    if (t.isEmpty() || t == ToneOff || t.startsWith(QChar('D'))) return text;
    QString out = text;
    // These steps run in order: "50" becomes "67,0", "88.53" is cut to "88.5", and "300" becomes
    // "250,3".
    if (textValue(out) < 67) out = QStringLiteral("67,0");
    if (textValue(out) < 100) out = trimmedText(out).left(4);
    if (textValue(out) > 251) out = QStringLiteral("250,3");
    return out;
}

QString storedFrequencyText(const QString& boxText) {
    QString t = boxText;
    // Leading zeros would push the point out of the fourth place and store a tenth of the
    // frequency that was checked ("0400.125" would become "040..125").
    int intDigits = 0;
    while (intDigits < t.size() && t[intDigits] != QChar('.') && t[intDigits] != QChar(','))
        ++intDigits;
    while (intDigits > 3 && t.startsWith(QChar('0'))) {
        t.remove(0, 1);
        --intDigits;
    }
    // "0400.125" loses one zero, giving "400.125", and is then rebuilt as "400" + "." + "125",
    // with at most five decimals kept.
    return t.left(3) + QChar('.') + t.mid(4, 5);
}

QString storedToneText(const QString& boxText) {
    QString t = boxText;
    for (int i : {2, 3})
        if (i < t.size() && t[i] == QChar(',')) t[i] = QChar('.');
    return t;
}

EditorContents pickedContents(const ChannelRecord& rec, const EditorContents& previous) {
    EditorContents boxes = previous;
    auto frequency = [](const QString& field) {
        return textValue(field) != 0 ? trimmedText(shownText(field)) : QString();
    };
    boxes.rxFreq = frequency(rec.rxFreq());
    boxes.txFreq = frequency(rec.txFreq());
    boxes.rxTone = trimmedText(shownText(rec.rxTone()));
    boxes.txTone = trimmedText(shownText(rec.txTone()));
    // Texts other than these leave a check box as it was.
    const QString busy = shownText(rec.busyLock());
    if (busy == FlagYes)
        boxes.busyLock = true;
    else if (busy == FlagNo || trimmedText(busy).isEmpty())
        boxes.busyLock = false;
    const QString shift = shownText(rec.shift());
    if (shift == FlagYes)
        boxes.shift = true;
    else if (shift.startsWith(QChar('N')) || trimmedText(shift).isEmpty())
        boxes.shift = false;
    // A row without a receive frequency always clears both check boxes, whatever its texts say.
    if (boxes.rxFreq.isEmpty()) boxes.busyLock = boxes.shift = false;
    return boxes;
}

QString okToneCell(const QString& storedTone) {
    const QString shown = shownText(storedTone);
    if (shown.startsWith(QChar('D'))) return shown;
    const double v = textValue(shown);
    // A zero or unreadable value gives "OFF " with its trailing blank; a DCS code is returned as
    // shown.
    return v == 0 ? QStringLiteral("OFF ") : formHash1(v);
}

} // namespace mv627
