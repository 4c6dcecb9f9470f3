#pragma once
// The channel-plan columns: a channel as a row of the common layout and back. Shared by the
// plan's import, export and the clipboard; not for callers outside files/.

#include "ChannelCsvText.h"
#include "model/RadioConfig.h"
#include "model/Tables.h"

#include <QHash>
#include <optional>
#include <variant>

namespace mv627 {

class ConfigurationRules;

namespace ChannelCsv {

constexpr qint64 TenHzPerMHz = 100000;
constexpr int FirstLocation = 1;
constexpr int LastLocation = ChannelCount;
// What the layout expects in a tone column that the tone mode does not use.
const QString UnusedTone = QStringLiteral("88.5");
const QString UnusedCode = QStringLiteral("023");
const QString UnusedPolarity = QStringLiteral("NN");
const QString UnusedCrossMode = QStringLiteral("Tone->Tone");
const QString Arrow = QStringLiteral("->");
const QString FmMode = QStringLiteral("FM");
const QString NarrowFmMode = QStringLiteral("NFM");
const QString SkipMark = QStringLiteral("S");
// The tool's own clipboard adds these; the common layout has no place for them.
const QString BusyLockColumn = QStringLiteral("BusyLock");
const QString ShiftColumn = QStringLiteral("Shift");

struct Tone {
    enum class Kind { Off, Ctcss, Dcs } kind = Kind::Off;
    int tenths = 0;        // CTCSS: Hz x 10
    int code = 0;          // DCS: its three digits as they read (23 for 023)
    bool inverted = false; // DCS polarity

    bool operator==(const Tone&) const = default;
};

// A frequency as the plan gives it, and the nearest the radio can hold (10 Hz steps).
struct Frequency {
    double mhz = 0;
    qint64 tenHz = 0;

    // What the editor's box holds for it: a plain number without trailing zeros.
    QString boxText() const {
        QString t =
            QStringLiteral("%1.%2").arg(tenHz / TenHzPerMHz).arg(tenHz % TenHzPerMHz, 5, 10, QChar('0'));
        while (t.endsWith(QChar('0')))
            t.chop(1);
        if (t.endsWith(QChar('.'))) t.chop(1);
        return t;
    }
    Frequency shifted(const Frequency& offset, int sign) const {
        return {mhz + sign * offset.mhz, tenHz + sign * offset.tenHz};
    }
};

// One row for channel 1..16, or nothing for an empty channel.
std::optional<QStringList> exportRow(const RadioConfig& config, int channel);

bool isColumnName(const QString& name);

// Columns found by the header's names, in any order and letter case; a missing column reads empty.
class Columns {
public:
    Columns(const QStringList& header, QChar separator)
        : header_(header), decimalComma_(separator != QChar(',')) {
        for (int i = 0; i < header.size(); ++i) {
            const QString name = header[i].trimmed().toLower();
            if (!index_.contains(name))
                index_.insert(name, i);
            else if (twice_.isEmpty() && isColumnName(name))
                twice_ = header[i].trimmed();
        }
    }
    bool has(const QString& name) const { return index_.contains(name.toLower()); }
    // A column the import reads that the header names more than once; which one is meant is unknown.
    const QString& namedTwice() const { return twice_; }
    QString value(const CsvRecord& row, const QString& name) const {
        const int i = index_.value(name.toLower(), -1);
        return i >= 0 && i < row.fields.size() ? row.fields[i].trimmed() : QString();
    }
    // A number's text with a decimal point, where the separator leaves the comma to the decimals.
    QString number(const CsvRecord& row, const QString& name) const {
        QString text = value(row, name);
        if (decimalComma_) text.replace(QChar(','), QChar('.'));
        return text;
    }
    // What a message calls field i of a row.
    QString nameOf(qsizetype i) const {
        const QString name = i < header_.size() ? header_[i].trimmed() : QString();
        return name.isEmpty() ? Import::tr("field %1").arg(i + 1) : shownValue(name);
    }

private:
    QStringList header_;
    QHash<QString, int> index_;
    QString twice_;
    bool decimalComma_ = false;
};

// A row the editor's OK is to store: the texts of its boxes and what the row said about scanning
// and Wide/Narrow.
struct ChannelPlan {
    int location = 0;
    int line = 0;
    Frequency rx, tx;
    bool transmits = true;
    Tone rxTone, txTone;
    bool scanned = true;
    QString wideNarrow; // empty: the row does not say
    QString mode;       // as the row wrote it
    // Busy lock and shift where the text carries them (the tool's own clipboard); else they come
    // from the channel the row replaces.
    std::optional<bool> busyLock, shift;
    // A partial table leaves the tones or the scan flag of the channel it replaces as they are.
    bool keepsTones = false;
    bool keepsScan = false;
};

using RowOutcome = std::variant<ChannelPlan, QString>; // the plan, or why the row is left out

// Reads one row as the channel at location. With a target, the columns the header leaves out
// keep what the target channel has (its offset or receive-only, tones, scan flag) instead of
// reading empty; without one, every row is a full channel.
RowOutcome readRow(const Columns& columns, const CsvRecord& row, int location,
                   const ChannelRecord* target = nullptr);
// The columns a row is read from when missing ones keep the target's fields, in the layout's
// order; empty when the header leaves out none that decides a channel's fields.
QStringList columnsTaken(const Columns& columns);

QString rowName(int location, int line);
// "17-20, 25"; past a few ranges, how many numbers are left unnamed.
QString numberRanges(QList<qint64> numbers);
// The band check of the editor's OK, as a reason instead of a warning.
QString outOfBand(const ChannelPlan& p, const Band& band);
bool isOn(const QString& flag);
// Stores a plan through the editor's OK; notes what the editor's corrections changed.
void storePlan(const ChannelPlan& p, const ChannelRecord& replaced, ConfigurationRules& rules,
               QStringList& notes);

} // namespace ChannelCsv
} // namespace mv627
