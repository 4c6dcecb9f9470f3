/*
 * Converts between channel records and rows of the common CSV channel layout. Export starts from
 * what the radio would be sent: MemoryImage encodes each frequency and tone field, and the
 * resulting bytes are decoded back into duplex, offset, tone mode, mode, step and skip columns.
 * Import passes each row through RowReader, which checks frequencies, then tones, then mode and
 * skip, and returns either a ChannelPlan or the reason the row is refused. When RowReader is given
 * a target record, columns the table lacks leave the target's fields as they are. storePlan
 * applies a plan through ConfigurationRules::storeEditedChannel, and the remaining helpers word
 * the import's report.
 */
#include "ChannelCsvRows.h"

#include "ChannelCsv.h"
#include "link/MemoryImage.h"
#include "model/ConfigurationFields.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mv627::ChannelCsv {

namespace {

// --- squelch tones --------------------------------------------------------------------------

// The tone the radio is sent for a tone field, whatever form the field holds.
Tone toneSent(const QString& field) {
    const auto bytes = MemoryImage::encodeTone(field);
    const int low = bytes[0], high = bytes[1];
    // Decodes one packed BCD byte, so 0x85 gives 85.
    const auto bcd = [](int b) { return (b >> 4) * 10 + (b & 0x0F); };
    // A low byte of 0xFF is read as no tone, which gives a default Tone.
    if (low == 0xFF) return {};
    const int family = high & 0xF0;
    // The high nibble of the high byte picks the family; for DCS the code is the low nibble times
    // 100 plus the BCD low byte.
    if (family == MemoryImage::DcsNormalHigh || family == MemoryImage::DcsInvertedHigh)
        return {Tone::Kind::Dcs, 0, (high & 0x0F) * 100 + bcd(low), family == MemoryImage::DcsInvertedHigh};
    // For CTCSS both bytes are BCD in tenths of a hertz: high 0x08 and low 0x85 give 800 + 85 =
    // 885, which is 88.5 Hz.
    return {Tone::Kind::Ctcss, bcd(high) * 100 + bcd(low)};
}

// The text the editor's tone box holds for a tone: the tone list's own texts.
QString toneBoxText(const Tone& t) {
    switch (t.kind) {
    case Tone::Kind::Off:
        return ToneOff;
    case Tone::Kind::Ctcss:
        // The scan starts at entry 1 and skips entries starting with 'D', matching values rounded
        // to tenths; an empty result means the list has no such tone, and ctcss() refuses the row
        // on that.
        for (int i = 1; i < ToneList().size(); ++i)
            if (!ToneList()[i].startsWith(QChar('D')) &&
                std::llround(textValue(ToneList()[i]) * 10) == t.tenths)
                return ToneList()[i];
        break;
    case Tone::Kind::Dcs:
        return dcsToneText(t.code, t.inverted ? DcsInverted : DcsNormal);
    }
    return {};
}

bool isListedCode(int code) {
    // Each listed code is printed in octal and read back as decimal digits, so it compares with a
    // code as a file writes it: listed 19 becomes 23, matching "023".
    return std::any_of(DcsCodes.begin(), DcsCodes.end(),
                       [code](int c) { return QString::number(c, 8).toInt() == code; });
}

QString tenthsText(int tenths) {
    // 885 gives "88.5"; this is meant for non-negative tenths.
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString codeText(int code) {
    // Pads to three digits: 23 gives "023".
    return QStringLiteral("%1").arg(code, 3, 10, QChar('0'));
}

// --- frequencies ----------------------------------------------------------------------------

QString mhzText(qint64 tenHz) {
    // The remainder times ten is padded to six places: 44600625 gives "446.006250".
    return QStringLiteral("%1.%2").arg(tenHz / TenHzPerMHz).arg(tenHz % TenHzPerMHz * 10, 6, 10, QChar('0'));
}

std::optional<Frequency> parseMhz(const QString& text) {
    // Up to six integer digits and an optional fraction; signs, exponents and empty text are
    // refused, and a trailing dot is dropped before conversion.
    static const QRegularExpression re(QStringLiteral("^\\d{1,6}(\\.\\d*)?$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    const double mhz = (text.endsWith(QChar('.')) ? text.chopped(1) : text).toDouble();
    // The 10 Hz count is rounded from the MHz value.
    return Frequency{mhz, std::llround(mhz * TenHzPerMHz)};
}

// The frequency the radio is sent for a frequency field, in 10 Hz units; nullopt when none.
std::optional<qint64> tenHzSent(const QString& field) {
    const auto bytes = MemoryImage::encodeFrequency(field);
    // A first byte of 0xFF means the field encodes no frequency (an empty channel, or no transmit
    // side).
    if (bytes[0] == 0xFF) return std::nullopt;
    qint64 n = 0;
    // Four BCD bytes with the most significant at index 3; each adds two decimal digits of the 10
    // Hz count.
    for (int i = 3; i >= 0; --i)
        n = n * 100 + (bytes[std::size_t(i)] >> 4) * 10 + (bytes[std::size_t(i)] & 0x0F);
    return n;
}

// The raster the editor keeps a receive frequency on: 6.25 kHz, else 5 kHz.
QString rasterStep(qint64 tenHz) {
    // The frequency is first snapped the way the editor would (ties going to 5 kHz); a snapped
    // value that is a multiple of StepRaster reports the 6.25 kHz step.
    const QString onRaster = rasterCorrected(mhzText(tenHz), RasterTie::FiveKHz);
    return std::llround(textValue(onRaster) * TenHzPerMHz) % MemoryImage::StepRaster == 0
               ? QStringLiteral("6.25")
               : QStringLiteral("5.00");
}

// --- export ---------------------------------------------------------------------------------

struct ToneColumns {
    QString mode;
    // Columns the chosen mode does not use keep these Unused placeholders, so every row has all
    // its tone columns filled.
    QString rTone = UnusedTone, cTone = UnusedTone;
    QString code = UnusedCode, polarity = UnusedPolarity, rxCode = UnusedCode;
    QString crossMode = UnusedCrossMode;
};

// The simplest tone mode that says exactly what the channel sends and listens for.
ToneColumns describeTones(const Tone& tx, const Tone& rx) {
    using K = Tone::Kind;
    ToneColumns c;
    QChar txPolarity('N'), rxPolarity('N');
    // The tests run from the simplest mode to the most general, so a channel that fits Tone or
    // TSQL is never written as Cross.
    if (tx.kind == K::Off && rx.kind == K::Off) {
        c.mode.clear();
    } else if (tx.kind == K::Ctcss && rx.kind == K::Off) {
        c.mode = QStringLiteral("Tone");
        c.rTone = tenthsText(tx.tenths);
    } else if (tx.kind == K::Ctcss && rx == tx) {
        c.mode = QStringLiteral("TSQL");
        c.rTone = c.cTone = tenthsText(tx.tenths);
    } else if (tx.kind == K::Dcs && rx.kind == K::Dcs && tx.code == rx.code) {
        c.mode = QStringLiteral("DTCS");
        c.code = codeText(tx.code);
        txPolarity = tx.inverted ? 'R' : 'N';
        rxPolarity = rx.inverted ? 'R' : 'N';
    } else {
        // Everything else, including receive-only CTCSS (off transmit, tone receive), becomes
        // Cross; an Off side writes an empty side name, as in "" + Arrow + "Tone".
        c.mode = QStringLiteral("Cross");
        // One side of the cross: its name, and the tone or the code in that side's column.
        const auto side = [](const Tone& t, QString& toneColumn, QString& codeColumn, QChar& polarity) {
            if (t.kind == K::Ctcss) {
                toneColumn = tenthsText(t.tenths);
                return QStringLiteral("Tone");
            }
            if (t.kind == K::Dcs) {
                codeColumn = codeText(t.code);
                polarity = t.inverted ? 'R' : 'N';
                return QStringLiteral("DTCS");
            }
            return QString();
        };
        // The transmit side fills rToneFreq, DtcsCode and the first polarity letter; the receive
        // side fills cToneFreq, RxDtcsCode and the second.
        c.crossMode = side(tx, c.rTone, c.code, txPolarity) + Arrow + side(rx, c.cTone, c.rxCode, rxPolarity);
    }
    // Always two letters, "NN" when no DCS is involved.
    c.polarity = QString(txPolarity) + rxPolarity;
    return c;
}

} // namespace

// One row for channel 1..16, or nothing for an empty channel.
std::optional<QStringList> exportRow(const RadioConfig& config, int channel) {
    const ChannelRecord& rec = config.record(channel);
    const auto rx = tenHzSent(rec.rxFreq());
    // No receive frequency means an empty channel, which gets no row.
    if (!rx) return std::nullopt;
    const auto tx = tenHzSent(rec.txFreq());

    QString duplex;
    qint64 offset = 0;
    // A missing transmit frequency gives "off" with offset 0; equal frequencies leave Duplex empty
    // (simplex). Split is never written: rx 145.600 with tx 145.000 gives "-" and offset 0.600000.
    if (!tx)
        duplex = QStringLiteral("off");
    else if (*tx != *rx)
        duplex = *tx > *rx ? QStringLiteral("+") : QStringLiteral("-");
    if (tx) offset = std::abs(*tx - *rx);

    // A receive-only channel sends no tone.
    const ToneColumns tones = describeTones(tx ? toneSent(rec.txTone()) : Tone{}, toneSent(rec.rxTone()));
    // Mode comes from the one Wide/Narrow setting, so every row carries the same value; any other
    // setting leaves it empty.
    const QString mode = config.wideNarrow == Options::Narrow ? NarrowFmMode
                         : config.wideNarrow == Options::Wide ? FmMode
                                                              : QString();
    // Channels past ScanFlagCount have no scan flag and are always exported with SkipMark.
    const bool scanned = channel <= ScanFlagCount && config.scanFlag(channel) != 0;
    // The order must match columns(); Name, Power, Comment and the D-STAR columns are left empty.
    return QStringList{QString::number(channel),
                       QString(),
                       mhzText(*rx),
                       duplex,
                       mhzText(offset),
                       tones.mode,
                       tones.rTone,
                       tones.cTone,
                       tones.code,
                       tones.polarity,
                       tones.rxCode,
                       tones.crossMode,
                       mode,
                       rasterStep(*rx),
                       scanned ? QString() : SkipMark,
                       QString(),
                       QString(),
                       QString(),
                       QString(),
                       QString(),
                       QString()};
}

bool isColumnName(const QString& name) {
    // Header names are matched without regard to case.
    return columns().contains(name, Qt::CaseInsensitive);
}

namespace {

using RowOutcome = std::variant<ChannelPlan, QString>; // the plan, or why the row is left out

// The columns that decide a group of fields, and the group's other columns: a partial table
// without the first keeps the target's fields, whatever of the others it has.
const QList<QStringList>& columnGroups() {
    // The first name of each group is the deciding column; the other names are only read when the
    // deciding one is present.
    static const QList<QStringList> groups{
        {QStringLiteral("Duplex"), QStringLiteral("Offset")},
        {QStringLiteral("Tone"), QStringLiteral("rToneFreq"), QStringLiteral("cToneFreq"),
         QStringLiteral("DtcsCode"), QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"),
         QStringLiteral("CrossMode")},
        {QStringLiteral("Skip")},
    };
    return groups;
}

// Reads one row into a ChannelPlan. It holds references to the columns and the row, so it must not
// outlive them. A null target means every column counts as given.
class RowReader {
public:
    RowReader(const Columns& columns, const CsvRecord& row, const ChannelRecord* target)
        : c_(columns), row_(row), target_(target) {}

    RowOutcome read(int location) {
        ChannelPlan p;
        p.location = location;
        p.line = row_.line;
        QString why;
        // Short-circuits, so why holds the reason from the first check that failed, and later
        // fields are not read.
        if (!readFrequencies(p, why) || !readTones(p, why) || !readModeAndSkip(p, why)) return why;
        return p;
    }

private:
    QString value(const char* column) const { return c_.value(row_, QLatin1String(column)); }
    QString shown(const char* column) const { return shownValue(value(column)); }
    // Numeric fields go through Columns::number, while value() gives the raw text and shown() the
    // form used in messages.
    QString number(const char* column) const { return c_.number(row_, QLatin1String(column)); }
    // Whether the row says this; else the target's fields stay.
    bool given(const char* column) const { return !target_ || c_.has(QLatin1String(column)); }

    // The target's offset, or its receiving only, on the row's frequency; an empty target's
    // channel is simplex, as an empty Duplex reads.
    bool keepTransmit(ChannelPlan& p, QString& why) const {
        const auto rx = tenHzSent(target_->rxFreq());
        const auto tx = tenHzSent(target_->txFreq());
        // An empty target transmits simplex, a receive-only target stays receive-only, and a
        // target with both frequencies keeps its offset.
        p.transmits = !rx || tx;
        p.tx = p.rx;
        if (rx && tx) {
            const qint64 offset = *tx - *rx;
            // Keeps the target's offset: target 145.600/145.000 and row frequency 145.700 give
            // transmit 145.100.
            p.tx = p.rx.shifted({double(offset) / TenHzPerMHz, offset}, 1);
        }
        // A negative offset on a low frequency can bring transmit to zero or below, so the row is
        // refused.
        if (p.tx.tenHz <= 0) {
            why = Import::tr("the channel's offset leaves no transmit frequency");
            return false;
        }
        return true;
    }

    bool readFrequencies(ChannelPlan& p, QString& why) const {
        const auto rx = parseMhz(number("Frequency"));
        if (!rx) {
            why = Import::tr("Frequency \"%1\" is no frequency in MHz").arg(shown("Frequency"));
            return false;
        }
        p.rx = *rx;
        if (!given("Duplex")) return keepTransmit(p, why);
        // Lowercased, so "OFF" and "Split" are accepted.
        const QString duplex = value("Duplex").toLower();
        const QString offsetText = shown("Offset");
        const std::optional<Frequency> offset = parseMhz(number("Offset"));
        // An empty Duplex means simplex with transmit; "off" means receive-only, with tx kept
        // equal to rx.
        if (duplex.isEmpty() || duplex == QLatin1String("off")) {
            p.tx = p.rx;
            p.transmits = duplex.isEmpty();
            return true;
        }
        if (duplex != QLatin1String("+") && duplex != QLatin1String("-") &&
            duplex != QLatin1String("split")) {
            why = Import::tr("Duplex \"%1\" is none of \"\", \"+\", \"-\", \"split\", \"off\"")
                      .arg(shown("Duplex"));
            return false;
        }
        // Read as simplex, a repeater channel would transmit on the repeater's output.
        if (offsetText.isEmpty()) {
            why = Import::tr("Duplex \"%1\" needs an Offset").arg(shown("Duplex"));
            return false;
        }
        if (!offset) {
            why = Import::tr("Offset \"%1\" is no frequency in MHz").arg(offsetText);
            return false;
        }
        // With split, Offset is the transmit frequency itself; "+" and "-" shift rx by it, so
        // 145.600 "-" 0.6 gives 145.000.
        p.tx = duplex == QLatin1String("split")
                   ? *offset
                   : p.rx.shifted(*offset, duplex == QLatin1String("+") ? 1 : -1);
        if (p.tx.tenHz <= 0) {
            why = Import::tr("Duplex \"%1\" with Offset %2 leaves no transmit frequency")
                      .arg(duplex, offsetText);
            return false;
        }
        return true;
    }

    std::optional<Tone> ctcss(const char* column, QString& why) const {
        // Up to three integer digits; only the first fraction digit is kept, so any further digits
        // must be zeros: "88.50" passes, "88.55" is refused.
        static const QRegularExpression re(QStringLiteral("^(\\d{1,3})(?:\\.(\\d*))?$"));
        const QString text = number(column);
        const auto m = re.match(text);
        if (!m.hasMatch()) {
            why = Import::tr("%1 \"%2\" is no tone in Hz").arg(QLatin1String(column), shown(column));
            return std::nullopt;
        }
        const QString frac = m.captured(2);
        const Tone t{Tone::Kind::Ctcss,
                     m.captured(1).toInt() * 10 + (frac.isEmpty() ? 0 : frac[0].digitValue())};
        // With no fraction, begin plus zero is already end, so the check passes.
        const bool tenthsOnly = std::all_of(frac.begin() + std::min<qsizetype>(1, frac.size()), frac.end(),
                                            [](QChar c) { return c == QChar('0'); });
        if (!tenthsOnly || toneBoxText(t).isEmpty()) {
            why = Import::tr("CTCSS %1 Hz is not a tone of this radio").arg(shown(column));
            return std::nullopt;
        }
        return t;
    }

    std::optional<Tone> dcs(const char* column, int polarityLetter, QString& why) const {
        static const QRegularExpression codeRe(QStringLiteral("^\\d{1,3}$"));
        static const QRegularExpression polarityRe(QStringLiteral("^[NR]{2}$"));
        // Tools that write only the transmit code leave the receive code to it.
        const char* col = c_.has(QLatin1String(column)) ? column : "DtcsCode";
        const QString text = value(col);
        if (!codeRe.match(text).hasMatch()) {
            why = Import::tr("%1 \"%2\" is no DCS code").arg(QLatin1String(col), shown(col));
            return std::nullopt;
        }
        // text.toInt reads "023" as 23, the same octal-digits form that isListedCode compares.
        if (!isListedCode(text.toInt())) {
            why = Import::tr("DCS code %1 is not a code of this radio").arg(codeText(text.toInt()));
            return std::nullopt;
        }
        QString polarity = value("DtcsPolarity").toUpper();
        // An empty polarity falls back to UnusedPolarity before the two-letter check.
        if (polarity.isEmpty()) polarity = UnusedPolarity;
        if (!polarityRe.match(polarity).hasMatch()) {
            why = Import::tr("DtcsPolarity \"%1\" is not two letters N or R").arg(shown("DtcsPolarity"));
            return std::nullopt;
        }
        // polarityLetter picks the side: 0 for transmit and 1 for receive, so "NR" with 1 gives an
        // inverted receive code.
        return Tone{Tone::Kind::Dcs, 0, text.toInt(), polarity[polarityLetter] == QChar('R')};
    }

    // One side of a cross mode: "", "Tone" or "DTCS".
    bool crossSide(const QString& side, bool transmit, Tone& tone, QString& why) const {
        // An empty side means Off and succeeds; an unknown name resets t and fails with why left
        // empty, and readTones then supplies the general CrossMode message.
        std::optional<Tone> t = Tone{};
        if (side == QLatin1String("tone"))
            t = transmit ? ctcss("rToneFreq", why) : ctcss("cToneFreq", why);
        else if (side == QLatin1String("dtcs"))
            t = transmit ? dcs("DtcsCode", 0, why) : dcs("RxDtcsCode", 1, why);
        else if (!side.isEmpty())
            t.reset();
        if (t) tone = *t;
        return t.has_value();
    }

    bool readTones(ChannelPlan& p, QString& why) const {
        // Without a Tone column (partial table with a target) both tones stay as the target has
        // them.
        if (!given("Tone")) {
            p.keepsTones = true;
            return true;
        }
        const QString mode = value("Tone").toLower();
        std::optional<Tone> t;
        // An empty Tone leaves txTone and rxTone as the new plan was built.
        if (mode.isEmpty()) return true;
        if (mode == QLatin1String("tone")) {
            // Tone mode reads rToneFreq for transmit only, while TSQL below reads cToneFreq for
            // both sides.
            if (!(t = ctcss("rToneFreq", why))) return false;
            p.txTone = *t;
        } else if (mode == QLatin1String("tsql")) {
            if (!(t = ctcss("cToneFreq", why))) return false;
            p.txTone = p.rxTone = *t;
        } else if (mode == QLatin1String("dtcs")) {
            if (!(t = dcs("DtcsCode", 0, why))) return false;
            p.txTone = *t;
            // This cannot fail once the first call passed, since both read the same code column
            // and the already validated polarity.
            p.rxTone = *dcs("DtcsCode", 1, why);
        } else if (mode == QLatin1String("tsql-r") || mode == QLatin1String("dtcs-r")) {
            why = Import::tr("reverse squelch (%1) is not a mode of this radio").arg(shown("Tone"));
            return false;
        } else if (mode == QLatin1String("cross")) {
            const QString cross = c_.has(QStringLiteral("CrossMode")) ? value("CrossMode") : UnusedCrossMode;
            const QStringList sides = cross.toLower().split(Arrow);
            // Needs exactly one arrow and at least one named side.
            const bool known = sides.size() == 2 && !(sides[0].isEmpty() && sides[1].isEmpty());
            if (!known || !crossSide(sides[0], true, p.txTone, why) ||
                !crossSide(sides[1], false, p.rxTone, why)) {
                // A reason from ctcss or dcs is kept; only a malformed or unknown cross form gets
                // the general message.
                if (why.isEmpty())
                    why = Import::tr("CrossMode \"%1\" is not a cross mode this radio knows")
                              .arg(shownValue(cross));
                return false;
            }
        } else {
            why = Import::tr("Tone \"%1\" is not a tone mode this radio knows").arg(shown("Tone"));
            return false;
        }
        return true;
    }

    bool readModeAndSkip(ChannelPlan& p, QString& why) const {
        // The raw text is kept in the plan; the comparison is case-insensitive, and an empty Mode
        // leaves wideNarrow unset.
        p.mode = value("Mode");
        const QString mode = p.mode.toUpper();
        if (mode == FmMode)
            p.wideNarrow = Options::Wide;
        else if (mode == NarrowFmMode)
            p.wideNarrow = Options::Narrow;
        else if (!mode.isEmpty()) {
            why = Import::tr("Mode \"%1\" is not a mode of this radio (FM or NFM)").arg(shown("Mode"));
            return false;
        }
        if (!given("Skip")) {
            p.keepsScan = true;
            return true;
        }
        const QString skip = value("Skip").toUpper();
        // Only an empty field or SkipMark (any case) is accepted; empty means the channel is
        // scanned.
        if (!skip.isEmpty() && skip != SkipMark) {
            why = Import::tr("Skip \"%1\" is neither \"\" nor \"S\"").arg(shown("Skip"));
            return false;
        }
        p.scanned = skip.isEmpty();
        return true;
    }

    const Columns& c_;
    const CsvRecord& row_;
    const ChannelRecord* target_;
};

} // namespace

// The target decides which absent columns keep existing fields; pass null to read the row as a
// whole channel.
RowOutcome readRow(const Columns& columns, const CsvRecord& row, int location, const ChannelRecord* target) {
    return RowReader(columns, row, target).read(location);
}

QStringList columnsTaken(const Columns& columns) {
    const auto& groups = columnGroups();
    // When every group's deciding column is present the table counts as whole, and the empty
    // result says so.
    if (std::all_of(groups.begin(), groups.end(), [&](const QStringList& g) { return columns.has(g[0]); }))
        return {};
    QStringList read{QStringLiteral("Location"), QStringLiteral("Frequency"), QStringLiteral("Mode"),
                     BusyLockColumn, ShiftColumn};
    // Offset without Duplex, for example, is not counted as read, because its group is skipped.
    for (const QStringList& g : groups)
        if (columns.has(g[0])) read << g;
    QStringList taken;
    // Names come out in export order with the two flags last, and only those the table really has:
    // Location, Frequency, Tone, rToneFreq from a paste list as such.
    for (const QString& name : ChannelCsv::columns() + QStringList{BusyLockColumn, ShiftColumn})
        if (read.contains(name) && columns.has(name)) taken << name;
    return taken;
}

QString rowName(int location, int line) {
    return Import::tr("Location %1 (line %2)").arg(location).arg(line);
}

// "17-20, 25"; past a few ranges, how many numbers are left unnamed.
QString numberRanges(QList<qint64> numbers) {
    constexpr qsizetype MaxRanges = 10;
    std::sort(numbers.begin(), numbers.end());
    // The list is sorted and duplicates are dropped, so {25, 18, 17, 19, 20, 18} gives "17-20,
    // 25".
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList parts;
    qsizetype i = 0;
    while (i < numbers.size() && parts.size() < MaxRanges) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        parts << (j == i ? QString::number(numbers[i])
                         : QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    // The count is of numbers left unnamed after ten ranges, not of ranges.
    if (i < numbers.size()) parts << Import::tr("... and %1 more").arg(numbers.size() - i);
    return parts.join(QStringLiteral(", "));
}

// The band check of the editor's OK, as a reason instead of a warning.
QString outOfBand(const ChannelPlan& p, const Band& band) {
    const auto outside = [&band](const Frequency& f) {
        // The editor's band check is reused on the box text; any warning counts as outside.
        return checkInBand(f.boxText(), band.lower, band.upper).warnings > 0;
    };
    const QString where = Import::tr("outside the radio band %1").arg(QLatin1String(band.label));
    // Receive is checked first, and transmit only for a channel that transmits; an empty result
    // means in band.
    if (outside(p.rx)) return Import::tr("%1 MHz is %2").arg(plainNumber(p.rx.mhz), where);
    if (p.transmits && outside(p.tx))
        return Import::tr("transmit frequency %1 MHz is %2").arg(plainNumber(p.tx.mhz), where);
    return {};
}

bool isOn(const QString& flag) {
    return shownText(flag) == FlagYes;
}

// Stores a plan through the editor's OK; notes what the editor's corrections changed.
void storePlan(const ChannelPlan& p, const ChannelRecord& replaced, ConfigurationRules& rules,
               QStringList& notes) {
    EditorContents boxes;
    boxes.rxFreq = p.rx.boxText();
    // An empty transmit box is what makes the stored channel receive-only.
    boxes.txFreq = p.transmits ? p.tx.boxText() : QString();
    // Kept tones are the boxes' texts as picking the replaced channel shows them.
    const EditorContents kept = pickedContents(replaced, EditorContents{});
    boxes.rxTone = p.keepsTones ? kept.rxTone : toneBoxText(p.rxTone);
    boxes.txTone = !p.transmits ? QString() : p.keepsTones ? kept.txTone : toneBoxText(p.txTone);
    const bool wasEmpty = replaced.isEmpty();
    // A flag the plan sets wins; otherwise the replaced channel's flag is kept, and it is off when
    // that channel was empty.
    boxes.busyLock = p.busyLock.value_or(!wasEmpty && isOn(replaced.busyLock()));
    boxes.shift = p.shift.value_or(!wasEmpty && isOn(replaced.shift()));
    rules.storeEditedChannel(p.location, boxes);

    const ChannelRecord& rec = rules.config().record(p.location);
    // The stored record is read back, and a difference above 1e-9 MHz means the editor's OK moved
    // the value onto the raster, which gets a note.
    const auto moved = [](const Frequency& wanted, const QString& stored) {
        return std::fabs(textValue(stored) - wanted.mhz) > 1e-9;
    };
    if (moved(p.rx, rec.rxFreq()))
        notes << Import::tr("%1: %2 MHz is off the channel raster; stored as %3")
                     .arg(rowName(p.location, p.line), plainNumber(p.rx.mhz), trimmedText(rec.rxFreq()));
    if (p.transmits && moved(p.tx, rec.txFreq()))
        notes << Import::tr("%1: transmit frequency %2 MHz is off the channel raster; stored as %3")
                     .arg(rowName(p.location, p.line), plainNumber(p.tx.mhz), trimmedText(rec.txFreq()));
}

} // namespace mv627::ChannelCsv
