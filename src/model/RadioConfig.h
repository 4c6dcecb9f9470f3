#pragma once
// The one editable configuration of the radio. Settings are kept as the exact texts their
// pickers show and on/off options as 0/1, because the radio codec, the file and the report
// work on these texts letter for letter.

#include "Tables.h"

#include <QString>
#include <array>

namespace mv627 {

enum class Field { Label, RxFreq, RxTone, TxFreq, TxTone, BusyLock, Shift };

constexpr int fieldWidth(Field f) {
    switch (f) {
    case Field::Label:
        return 4;
    case Field::RxFreq:
    case Field::TxFreq:
        return 9;
    case Field::RxTone:
    case Field::TxTone:
        return 5;
    case Field::BusyLock:
    case Field::Shift:
        return 3;
    }
    return 0;
}

// The width a field keeps a text at: its own, and one more for a four-digit DCS code in a tone
// field, which would lose its polarity if cut.
int storedWidth(Field f, const QString& text);

// Seven fixed-width texts. Every field always holds exactly its stored width of characters.
class ChannelRecord {
public:
    ChannelRecord(); // start state: every field NUL characters

    const QString& get(Field f) const { return fields_[index(f)]; }
    // Pads on the right with blanks, or cuts, to the stored width.
    void store(Field f, const QString& text);
    // Stores the empty text (blanks only).
    void clearField(Field f) { store(f, QString()); }
    // Clears everything but the label.
    void clear();

    const QString& label() const { return get(Field::Label); }
    const QString& rxFreq() const { return get(Field::RxFreq); }
    const QString& rxTone() const { return get(Field::RxTone); }
    const QString& txFreq() const { return get(Field::TxFreq); }
    const QString& txTone() const { return get(Field::TxTone); }
    const QString& busyLock() const { return get(Field::BusyLock); }
    const QString& shift() const { return get(Field::Shift); }

    // Empty channel: the numeric value of rxFreq is 0.
    bool isEmpty() const;

    bool operator==(const ChannelRecord&) const = default;

private:
    static constexpr int index(Field f) { return int(f); }
    std::array<QString, 7> fields_;
};

inline constexpr int ChannelCount = 16;  // normal channels, records 1..16
inline constexpr int RecordCount = 32;   // plus the test channels, records 17..32
inline constexpr int ScanFlagCount = 15; // channels 1..15 (channel 16 has none)

// The start values are those the window opens with.
struct RadioConfig {
    QString modelType = Options::ModelName;
    QString radioBand = QLatin1String(BandTable[StartBandPosition].label);
    QString wideNarrow = Options::Wide;
    QString squelchLevel = QStringLiteral("5");
    int batterySave = 1;
    QString timeOutTimer = QStringLiteral("60s");
    int beep = 1;
    QString monitorKey = Options::SquelchOff;
    int channelScan = 0;
    // Not a list item, as shipped; the window shows it translated as it does the list's entries.
    QString scanMethod = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "Carrier Operated Scanning"));
    int priorityScan = 0;
    QString priorityChannel = Options::PriorityOff;
    QString delayTime = QStringLiteral("5.0s");
    QString lookBack = QStringLiteral("5.0s");
    QString revertChannel = Options::revertChannel().constFirst();
    std::array<int, ScanFlagCount> scanList{}; // flag i is channel i+1
    int fixFlag = 0;
    std::array<ChannelRecord, RecordCount> channels; // use record(r), r = 1..32

    ChannelRecord& record(int r) { return channels.at(std::size_t(r - 1)); }
    const ChannelRecord& record(int r) const { return channels.at(std::size_t(r - 1)); }
    int& scanFlag(int channel) { return scanList.at(std::size_t(channel - 1)); }
    int scanFlag(int channel) const { return scanList.at(std::size_t(channel - 1)); }

    bool operator==(const RadioConfig&) const = default;
};

} // namespace mv627
