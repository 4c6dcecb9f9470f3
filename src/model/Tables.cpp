/*
 * Looks values up in the constant tables and builds the lists from them. Bands are found by a
 * linear search over BandTable, by label or by radio code. The tone list and every picker list are
 * function-local statics, built on the first call and then returned by reference.
 */
#include "Tables.h"

namespace mv627 {

// The label must match exactly and by case; the first match wins.
int bandPosition(const QString& label) {
    for (int i = 0; i < int(BandTable.size()); ++i)
        if (label == QLatin1String(BandTable[i].label)) return i;
    return -1;
}

int bandPositionOfCode(quint8 code) {
    for (int i = 0; i < int(BandTable.size()); ++i)
        if (BandTable[i].code == code) return i;
    return -1;
}

QStringList bandLabels() {
    QStringList out;
    for (const Band& b : BandTable)
        out << QLatin1String(b.label);
    return out;
}

QString dcsToneText(int digits, QChar polarity) {
    // Digits are zero-padded to three but never cut: (23, 'N') gives "D023N" and (1023, 'N') gives
    // "D1023N".
    return QStringLiteral("D%1%2").arg(digits, 3, 10, QChar('0')).arg(polarity);
}

std::optional<int> fourDigitDcsCode(const QString& text) {
    qsizetype n = text.size();
    // Trailing blanks are dropped first, so a padded stored field still reads. "D1023N " has n = 6
    // and passes, while "D023N" has n = 5 and returns nullopt.
    while (n > 0 && text[n - 1] == QChar(' '))
        --n;
    if (n != 6 || text[0] != QChar('D') || (text[5] != DcsNormal && text[5] != DcsInverted))
        return std::nullopt;
    int code = 0;
    for (int i = 1; i <= 4; ++i) {
        if (text[i] < QChar('0') || text[i] > QChar('9')) return std::nullopt;
        code = code * 10 + (text[i].unicode() - '0');
    }
    // Only 1000 to 1599 count; "D1700N" returns nullopt.
    if (code < 1000 || code > 1599) return std::nullopt;
    return code;
}

const QStringList& ToneList() {
    static const QStringList list = [] {
        QStringList l{ToneOff};
        for (const char* t :
             {"67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
              "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
              "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9",
              "186.2", "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"})
            l << QLatin1String(t);
        for (QChar polarity : {DcsNormal, DcsInverted})
            for (int code : DcsCodes)
                l << dcsToneText(QString::number(code, 8).toInt(), polarity); // the codes are octal
        return l;
    }();
    return list;
}

namespace Options {
// Each use defines a picker function that returns its list, built once on first call.
#define MV627_LIST(name, ...)                                                                                \
    const QStringList& name() {                                                                              \
        static const QStringList l{__VA_ARGS__};                                                             \
        return l;                                                                                            \
    }
MV627_LIST(modelType, ModelName)
MV627_LIST(wideNarrow, Wide, Narrow)
MV627_LIST(squelchLevel, "0", "1", "2", "3", "4", "5", "6", "7", "8", "9")
MV627_LIST(timeOutTimer, "30s", "60s", "90s", "120s", "150s", "180s", "210s", "240s", "270s", "300s")
MV627_LIST(monitorKey, MonitorMomentary, MonitorLock, SquelchOff, MonitorOff)
MV627_LIST(scanMethod, CarrierOperatedScan, TimeOperatedScan)
MV627_LIST(delayTime, "0.5s", "1.0s", "1.5s", "2.0s", "2.5s", "3.0s", "3.5s", "4.0s", "4.5s", "5.0s", "10.0s",
           "15.0s", "20.0s", "25.0s")
MV627_LIST(lookBack, "0.5s", "1.0s", "1.5s", "2.0s", "2.5s", "3.0s", "3.5s", "4.0s", "4.5s", "5.0s")
MV627_LIST(revertChannel, QT_TRANSLATE_NOOP("mv627::Option", "Last call"),
           QT_TRANSLATE_NOOP("mv627::Option", "Last used"),
           QT_TRANSLATE_NOOP("mv627::Option", "First add channel"))
#undef MV627_LIST
} // namespace Options

QString channelName(int channel) {
    // For example, 3 gives "CH03"; a number of three or more digits is kept whole.
    return QStringLiteral("CH%1").arg(channel, 2, 10, QChar('0'));
}

} // namespace mv627
