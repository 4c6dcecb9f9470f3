#include "ChannelCsv.h"

#include "TransceiverFile.h"
#include "link/MemoryImage.h"
#include "link/RadioTransfer.h"
#include "model/ConfigurationFields.h"
#include "model/ConfigurationRules.h"
#include "model/MainWindowState.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <variant>

namespace mv627::ChannelCsv {

namespace {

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

// --- squelch tones --------------------------------------------------------------------------

struct Tone {
    enum class Kind { Off, Ctcss, Dcs } kind = Kind::Off;
    int tenths = 0;        // CTCSS: Hz x 10
    int code = 0;          // DCS: its three digits as they read (23 for 023)
    bool inverted = false; // DCS polarity

    bool operator==(const Tone&) const = default;
};

// The tone the radio is sent for a tone field, whatever form the field holds.
Tone toneSent(const QString& field) {
    const auto bytes = MemoryImage::encodeTone(field);
    const int low = bytes[0], high = bytes[1];
    const auto bcd = [](int b) { return (b >> 4) * 10 + (b & 0x0F); };
    if (low == 0xFF) return {};
    const int family = high & 0xF0;
    if (family == MemoryImage::DcsNormalHigh || family == MemoryImage::DcsInvertedHigh)
        return {Tone::Kind::Dcs, 0, (high & 0x0F) * 100 + bcd(low), family == MemoryImage::DcsInvertedHigh};
    return {Tone::Kind::Ctcss, bcd(high) * 100 + bcd(low)};
}

// The text the editor's tone box holds for a tone: the tone list's own texts.
QString toneBoxText(const Tone& t) {
    switch (t.kind) {
    case Tone::Kind::Off:
        return ToneOff;
    case Tone::Kind::Ctcss:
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
    return std::any_of(DcsCodes.begin(), DcsCodes.end(),
                       [code](int c) { return QString::number(c, 8).toInt() == code; });
}

QString tenthsText(int tenths) {
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString codeText(int code) {
    return QStringLiteral("%1").arg(code, 3, 10, QChar('0'));
}

// --- frequencies ----------------------------------------------------------------------------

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

QString mhzText(qint64 tenHz) {
    return QStringLiteral("%1.%2").arg(tenHz / TenHzPerMHz).arg(tenHz % TenHzPerMHz * 10, 6, 10, QChar('0'));
}

std::optional<Frequency> parseMhz(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\d{1,6}(\\.\\d*)?$"));
    if (!re.match(text).hasMatch()) return std::nullopt;
    const double mhz = (text.endsWith(QChar('.')) ? text.chopped(1) : text).toDouble();
    return Frequency{mhz, std::llround(mhz * TenHzPerMHz)};
}

// The frequency the radio is sent for a frequency field, in 10 Hz units; nullopt when none.
std::optional<qint64> tenHzSent(const QString& field) {
    const auto bytes = MemoryImage::encodeFrequency(field);
    if (bytes[0] == 0xFF) return std::nullopt;
    qint64 n = 0;
    for (int i = 3; i >= 0; --i)
        n = n * 100 + (bytes[std::size_t(i)] >> 4) * 10 + (bytes[std::size_t(i)] & 0x0F);
    return n;
}

// The raster the editor keeps a receive frequency on: 6.25 kHz, else 5 kHz.
QString rasterStep(qint64 tenHz) {
    const QString onRaster = rasterCorrected(mhzText(tenHz), RasterTie::FiveKHz);
    return std::llround(textValue(onRaster) * TenHzPerMHz) % MemoryImage::StepRaster == 0
               ? QStringLiteral("6.25")
               : QStringLiteral("5.00");
}

// --- export ---------------------------------------------------------------------------------

struct ToneColumns {
    QString mode;
    QString rTone = UnusedTone, cTone = UnusedTone;
    QString code = UnusedCode, polarity = UnusedPolarity, rxCode = UnusedCode;
    QString crossMode = UnusedCrossMode;
};

// The simplest tone mode that says exactly what the channel sends and listens for.
ToneColumns describeTones(const Tone& tx, const Tone& rx) {
    using K = Tone::Kind;
    ToneColumns c;
    QChar txPolarity('N'), rxPolarity('N');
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
        c.crossMode = side(tx, c.rTone, c.code, txPolarity) + Arrow + side(rx, c.cTone, c.rxCode, rxPolarity);
    }
    c.polarity = QString(txPolarity) + rxPolarity;
    return c;
}

// One row for channel 1..16, or nothing for an empty channel.
std::optional<QStringList> exportRow(const RadioConfig& config, int channel) {
    const ChannelRecord& rec = config.record(channel);
    const auto rx = tenHzSent(rec.rxFreq());
    if (!rx) return std::nullopt;
    const auto tx = tenHzSent(rec.txFreq());

    QString duplex;
    qint64 offset = 0;
    if (!tx)
        duplex = QStringLiteral("off");
    else if (*tx != *rx)
        duplex = *tx > *rx ? QStringLiteral("+") : QStringLiteral("-");
    if (tx) offset = std::abs(*tx - *rx);

    // A receive-only channel sends no tone.
    const ToneColumns tones = describeTones(tx ? toneSent(rec.txTone()) : Tone{}, toneSent(rec.rxTone()));
    const QString mode = config.wideNarrow == Options::Narrow ? NarrowFmMode
                         : config.wideNarrow == Options::Wide ? FmMode
                                                              : QString();
    const bool scanned = channel <= ScanFlagCount && config.scanFlag(channel) != 0;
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

QByteArray csvLine(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields) {
        const bool quote = f.contains(QChar(',')) || f.contains(QChar('"')) || f.contains(QChar('\r')) ||
                           f.contains(QChar('\n'));
        out << (quote ? QChar('"') + QString(f).replace(QChar('"'), QStringLiteral("\"\"")) + QChar('"') : f);
    }
    return out.join(QChar(',')).toUtf8() + "\r\n";
}

// --- import ---------------------------------------------------------------------------------

// Reads records one at a time, so that a long text never stands in memory as fields.
class RecordReader {
public:
    RecordReader(const QString& text, QChar separator) : text_(text), separator_(separator) {}

    // The next record; false at the end of the text and when it cannot be read on (failure()).
    bool next(CsvRecord& record) {
        const qsizetype n = text_.size();
        if (!failure_.isEmpty() || pos_ >= n) return false;
        if (line_ > MaxLines)
            return fail(QStringLiteral("This file has more than %1 lines, more than any channel list; "
                                       "nothing was imported.")
                            .arg(MaxLines));
        record = CsvRecord{{}, line_};
        QString field;
        bool inQuotes = false;
        int quoteLine = 0;
        const auto following = [&] { return pos_ + 1 < n ? text_[pos_ + 1] : QChar(); };
        for (; pos_ < n; ++pos_) {
            const QChar c = text_[pos_];
            if (inQuotes) {
                if (c == QChar('"') && following() == QChar('"')) {
                    field += QChar('"');
                    ++pos_;
                } else if (c == QChar('"')) {
                    inQuotes = false;
                } else {
                    if (c == QChar('\n') || (c == QChar('\r') && following() != QChar('\n'))) {
                        // Beyond a few lines the quote is far likelier unclosed than a long comment.
                        if (++line_ - quoteLine >= MaxQuotedLines)
                            return fail(QStringLiteral("Line %1 opens a quote that is not closed within %2 "
                                                       "lines; nothing was imported.")
                                            .arg(quoteLine)
                                            .arg(MaxQuotedLines));
                    }
                    field += c;
                }
            } else if (c == QChar('"') && field.trimmed().isEmpty()) {
                field.clear(); // blanks before the opening quote are no part of the field
                inQuotes = true;
                quoteLine = line_;
            } else if (c == separator_) {
                if (record.fields.size() + 2 > MaxFieldsPerRecord) // this field and the one after it
                    return fail(QStringLiteral("Line %1 has more than %2 fields, more than any channel list; "
                                               "nothing was imported.")
                                    .arg(record.line)
                                    .arg(MaxFieldsPerRecord));
                record.fields << field;
                field.clear();
            } else if (c == QChar('\r') || c == QChar('\n')) {
                if (c == QChar('\r') && following() == QChar('\n')) ++pos_;
                ++pos_;
                ++line_;
                record.fields << field;
                return true;
            } else {
                field += c;
            }
        }
        if (inQuotes)
            return fail(QStringLiteral("Line %1 opens a quote that is never closed; nothing was imported.")
                            .arg(quoteLine));
        record.fields << field;
        return true;
    }
    const QString& failure() const { return failure_; }

private:
    bool fail(const QString& why) {
        failure_ = why;
        pos_ = text_.size();
        return false;
    }

    const QString& text_;
    const QChar separator_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString failure_;
};

bool isBlankRecord(const CsvRecord& r) {
    return std::all_of(r.fields.begin(), r.fields.end(),
                       [](const QString& f) { return f.trimmed().isEmpty(); });
}

bool isColumnName(const QString& name) {
    return columns().contains(name, Qt::CaseInsensitive);
}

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
        return name.isEmpty() ? QStringLiteral("field %1").arg(i + 1) : shownValue(name);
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
};

using RowOutcome = std::variant<ChannelPlan, QString>; // the plan, or why the row is left out

class RowReader {
public:
    RowReader(const Columns& columns, const CsvRecord& row) : c_(columns), row_(row) {}

    RowOutcome read(int location) {
        ChannelPlan p;
        p.location = location;
        p.line = row_.line;
        QString why;
        if (!readFrequencies(p, why) || !readTones(p, why) || !readModeAndSkip(p, why)) return why;
        return p;
    }

private:
    QString value(const char* column) const { return c_.value(row_, QLatin1String(column)); }
    QString shown(const char* column) const { return shownValue(value(column)); }
    QString number(const char* column) const { return c_.number(row_, QLatin1String(column)); }

    bool readFrequencies(ChannelPlan& p, QString& why) const {
        const auto rx = parseMhz(number("Frequency"));
        if (!rx) {
            why = QStringLiteral("Frequency \"%1\" is no frequency in MHz").arg(shown("Frequency"));
            return false;
        }
        p.rx = *rx;
        const QString duplex = value("Duplex").toLower();
        const QString offsetText = shown("Offset");
        const std::optional<Frequency> offset = parseMhz(number("Offset"));
        if (duplex.isEmpty() || duplex == QLatin1String("off")) {
            p.tx = p.rx;
            p.transmits = duplex.isEmpty();
            return true;
        }
        if (duplex != QLatin1String("+") && duplex != QLatin1String("-") &&
            duplex != QLatin1String("split")) {
            why = QStringLiteral("Duplex \"%1\" is none of \"\", \"+\", \"-\", \"split\", \"off\"")
                      .arg(shown("Duplex"));
            return false;
        }
        // Read as simplex, a repeater channel would transmit on the repeater's output.
        if (offsetText.isEmpty()) {
            why = QStringLiteral("Duplex \"%1\" needs an Offset").arg(shown("Duplex"));
            return false;
        }
        if (!offset) {
            why = QStringLiteral("Offset \"%1\" is no frequency in MHz").arg(offsetText);
            return false;
        }
        p.tx = duplex == QLatin1String("split")
                   ? *offset
                   : p.rx.shifted(*offset, duplex == QLatin1String("+") ? 1 : -1);
        if (p.tx.tenHz <= 0) {
            why = QStringLiteral("Duplex \"%1\" with Offset %2 leaves no transmit frequency")
                      .arg(duplex, offsetText);
            return false;
        }
        return true;
    }

    std::optional<Tone> ctcss(const char* column, QString& why) const {
        static const QRegularExpression re(QStringLiteral("^(\\d{1,3})(?:\\.(\\d*))?$"));
        const QString text = number(column);
        const auto m = re.match(text);
        if (!m.hasMatch()) {
            why = QStringLiteral("%1 \"%2\" is no tone in Hz").arg(QLatin1String(column), shown(column));
            return std::nullopt;
        }
        const QString frac = m.captured(2);
        const Tone t{Tone::Kind::Ctcss,
                     m.captured(1).toInt() * 10 + (frac.isEmpty() ? 0 : frac[0].digitValue())};
        const bool tenthsOnly = std::all_of(frac.begin() + std::min<qsizetype>(1, frac.size()), frac.end(),
                                            [](QChar c) { return c == QChar('0'); });
        if (!tenthsOnly || toneBoxText(t).isEmpty()) {
            why = QStringLiteral("CTCSS %1 Hz is not a tone of this radio").arg(shown(column));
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
            why = QStringLiteral("%1 \"%2\" is no DCS code").arg(QLatin1String(col), shown(col));
            return std::nullopt;
        }
        if (!isListedCode(text.toInt())) {
            why = QStringLiteral("DCS code %1 is not a code of this radio").arg(codeText(text.toInt()));
            return std::nullopt;
        }
        QString polarity = value("DtcsPolarity").toUpper();
        if (polarity.isEmpty()) polarity = UnusedPolarity;
        if (!polarityRe.match(polarity).hasMatch()) {
            why = QStringLiteral("DtcsPolarity \"%1\" is not two letters N or R").arg(shown("DtcsPolarity"));
            return std::nullopt;
        }
        return Tone{Tone::Kind::Dcs, 0, text.toInt(), polarity[polarityLetter] == QChar('R')};
    }

    // One side of a cross mode: "", "Tone" or "DTCS".
    bool crossSide(const QString& side, bool transmit, Tone& tone, QString& why) const {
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
        const QString mode = value("Tone").toLower();
        std::optional<Tone> t;
        if (mode.isEmpty()) return true;
        if (mode == QLatin1String("tone")) {
            if (!(t = ctcss("rToneFreq", why))) return false;
            p.txTone = *t;
        } else if (mode == QLatin1String("tsql")) {
            if (!(t = ctcss("cToneFreq", why))) return false;
            p.txTone = p.rxTone = *t;
        } else if (mode == QLatin1String("dtcs")) {
            if (!(t = dcs("DtcsCode", 0, why))) return false;
            p.txTone = *t;
            p.rxTone = *dcs("DtcsCode", 1, why);
        } else if (mode == QLatin1String("tsql-r") || mode == QLatin1String("dtcs-r")) {
            why = QStringLiteral("reverse squelch (%1) is not a mode of this radio").arg(shown("Tone"));
            return false;
        } else if (mode == QLatin1String("cross")) {
            const QString cross = c_.has(QStringLiteral("CrossMode")) ? value("CrossMode") : UnusedCrossMode;
            const QStringList sides = cross.toLower().split(Arrow);
            const bool known = sides.size() == 2 && !(sides[0].isEmpty() && sides[1].isEmpty());
            if (!known || !crossSide(sides[0], true, p.txTone, why) ||
                !crossSide(sides[1], false, p.rxTone, why)) {
                if (why.isEmpty())
                    why = QStringLiteral("CrossMode \"%1\" is not a cross mode this radio knows")
                              .arg(shownValue(cross));
                return false;
            }
        } else {
            why = QStringLiteral("Tone \"%1\" is not a tone mode this radio knows").arg(shown("Tone"));
            return false;
        }
        return true;
    }

    bool readModeAndSkip(ChannelPlan& p, QString& why) const {
        p.mode = value("Mode");
        const QString mode = p.mode.toUpper();
        if (mode == FmMode)
            p.wideNarrow = Options::Wide;
        else if (mode == NarrowFmMode)
            p.wideNarrow = Options::Narrow;
        else if (!mode.isEmpty()) {
            why = QStringLiteral("Mode \"%1\" is not a mode of this radio (FM or NFM)").arg(shown("Mode"));
            return false;
        }
        const QString skip = value("Skip").toUpper();
        if (!skip.isEmpty() && skip != SkipMark) {
            why = QStringLiteral("Skip \"%1\" is neither \"\" nor \"S\"").arg(shown("Skip"));
            return false;
        }
        p.scanned = skip.isEmpty();
        return true;
    }

    const Columns& c_;
    const CsvRecord& row_;
};

QString rowName(int location, int line) {
    return QStringLiteral("Location %1 (line %2)").arg(location).arg(line);
}

// "17-20, 25"; past a few ranges, how many numbers are left unnamed.
QString numberRanges(QList<qint64> numbers) {
    constexpr qsizetype MaxRanges = 10;
    std::sort(numbers.begin(), numbers.end());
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
    if (i < numbers.size()) parts << QStringLiteral("... and %1 more").arg(numbers.size() - i);
    return parts.join(QStringLiteral(", "));
}

// The first line that is not blank, without its line end.
QString firstLine(const QString& text) {
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != QChar('\r') && text[end] != QChar('\n'))
            ++end;
        const QStringView line = QStringView(text).mid(begin, end - begin);
        if (std::any_of(line.begin(), line.end(), [](QChar c) {
                return !c.isSpace() && c != QChar(',') && c != QChar(';') && c != QChar(0xFEFF);
            }))
            return line.toString();
        begin = end + 1;
    }
    return {};
}

// Whether a header line split at the separator names the two columns every plan needs.
bool namesTheColumns(const QString& line, QChar separator) {
    RecordReader reader(line, separator);
    CsvRecord header;
    if (!reader.next(header)) return false;
    bool location = false, frequency = false;
    for (const QString& f : header.fields) {
        const QString name = f.trimmed();
        location = location || name.compare(QLatin1String("Location"), Qt::CaseInsensitive) == 0;
        frequency = frequency || name.compare(QLatin1String("Frequency"), Qt::CaseInsensitive) == 0;
    }
    return location && frequency;
}

// The band check of the editor's OK, as a reason instead of a warning.
QString outOfBand(const ChannelPlan& p, const Band& band) {
    const auto outside = [&band](const Frequency& f) {
        return checkInBand(f.boxText(), band.lower, band.upper).warnings > 0;
    };
    const QString where = QStringLiteral("outside the radio band %1").arg(QLatin1String(band.label));
    if (outside(p.rx)) return QStringLiteral("%1 MHz is %2").arg(plainNumber(p.rx.mhz), where);
    if (p.transmits && outside(p.tx))
        return QStringLiteral("transmit frequency %1 MHz is %2").arg(plainNumber(p.tx.mhz), where);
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
    boxes.txFreq = p.transmits ? p.tx.boxText() : QString();
    boxes.rxTone = toneBoxText(p.rxTone);
    boxes.txTone = p.transmits ? toneBoxText(p.txTone) : QString();
    const bool wasEmpty = replaced.isEmpty();
    boxes.busyLock = p.busyLock.value_or(!wasEmpty && isOn(replaced.busyLock()));
    boxes.shift = p.shift.value_or(!wasEmpty && isOn(replaced.shift()));
    rules.storeEditedChannel(p.location, boxes);

    const ChannelRecord& rec = rules.config().record(p.location);
    const auto moved = [](const Frequency& wanted, const QString& stored) {
        return std::fabs(textValue(stored) - wanted.mhz) > 1e-9;
    };
    if (moved(p.rx, rec.rxFreq()))
        notes << QStringLiteral("%1: %2 MHz is off the channel raster; stored as %3")
                     .arg(rowName(p.location, p.line), plainNumber(p.rx.mhz), trimmedText(rec.rxFreq()));
    if (p.transmits && moved(p.tx, rec.txFreq()))
        notes << QStringLiteral("%1: transmit frequency %2 MHz is off the channel raster; stored as %3")
                     .arg(rowName(p.location, p.line), plainNumber(p.tx.mhz), trimmedText(rec.txFreq()));
}

} // namespace

// --- CSV text -------------------------------------------------------------------------------

QChar findSeparator(const QString& text) {
    QString line = firstLine(text);
    if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    const QChar candidates[] = {QChar(','), QChar(';'), QChar('\t')};
    for (QChar c : candidates)
        if (namesTheColumns(line, c)) return c;
    QChar most = candidates[0];
    for (QChar c : candidates)
        if (line.count(c) > line.count(most)) most = c;
    return most;
}

QList<CsvRecord> parseRecords(const QString& text, QChar separator, QString* failure) {
    QList<CsvRecord> records;
    RecordReader reader(text, separator);
    for (CsvRecord record; reader.next(record);)
        records << record;
    if (failure) *failure = reader.failure();
    if (!reader.failure().isEmpty()) records.clear();
    return records;
}

// --- export ---------------------------------------------------------------------------------

QByteArray bytes(const RadioConfig& config) {
    QByteArray out = csvLine(columns());
    for (int c = FirstLocation; c <= LastLocation; ++c)
        if (const auto row = exportRow(config, c)) out += csvLine(*row);
    return out;
}

bool write(const QString& path, const RadioConfig& config, QString* error) {
    return TransceiverFile::writeBytes(path, bytes(config), error);
}

// --- import ---------------------------------------------------------------------------------

QStringList ImportResult::summary(const QString& done) const {
    if (!taken()) return {failure};
    if (skipped.isEmpty() && notes.isEmpty() && writeRefusal.isEmpty()) return {};
    QStringList out{imported == 1 ? QStringLiteral("1 channel %1.").arg(done)
                                  : QStringLiteral("%1 channels %2.").arg(imported).arg(done)};
    if (!skipped.isEmpty()) out << QStringLiteral("Rows left out:");
    for (const QString& s : skipped)
        out << QStringLiteral("  ") + s;
    if (moreSkipped > 0)
        out << (moreSkipped == 1 ? QStringLiteral("  ... and 1 more row left out")
                                 : QStringLiteral("  ... and %1 more rows left out").arg(moreSkipped));
    if (!notes.isEmpty()) out << QStringLiteral("Notes:");
    for (const QString& s : notes)
        out << QStringLiteral("  ") + s;
    if (!writeRefusal.isEmpty())
        out << QStringLiteral("A write to the radio refuses the result:")
            << QStringLiteral("  ") + writeRefusal;
    return out;
}

ImportResult apply(const QByteArray& data, ConfigurationRules& rules) {
    return apply(QString::fromUtf8(data), rules);
}

ImportResult apply(const QString& data, ConfigurationRules& rules) {
    ImportResult result;
    const QString text = data.startsWith(QChar(0xFEFF)) ? data.mid(1) : data;
    const QChar separator = findSeparator(text);
    RecordReader reader(text, separator);
    CsvRecord header;
    while (reader.next(header) && isBlankRecord(header)) {
    }
    if (!reader.failure().isEmpty()) {
        result.failure = reader.failure();
        return result;
    }
    const Columns columns(isBlankRecord(header) ? QStringList() : header.fields, separator);
    if (!columns.has(QStringLiteral("Location")) || !columns.has(QStringLiteral("Frequency"))) {
        result.failure = QStringLiteral(
            "This file is no channel list: its first line does not name the columns Location and Frequency.");
        return result;
    }
    if (!columns.namedTwice().isEmpty()) {
        result.failure = QStringLiteral("The first line names the column %1 twice; which one is meant cannot "
                                        "be told, so nothing was imported.")
                             .arg(shownValue(columns.namedTwice()));
        return result;
    }

    RadioConfig& config = rules.config();
    const Band& band = rules.editedBand();
    std::array<std::optional<ChannelPlan>, ChannelCount> plans;
    QList<qint64> outside;
    qsizetype outsideAt = -1;
    bool anyRow = false;
    for (CsvRecord row; reader.next(row);) {
        if (isBlankRecord(row)) continue;
        anyRow = true;
        if (const auto nul = std::find_if(row.fields.cbegin(), row.fields.cend(),
                                          [](const QString& f) { return f.contains(QChar(0)); });
            nul != row.fields.cend()) {
            result.skipped << QStringLiteral("Line %1: %2 holds a NUL character")
                                  .arg(row.line)
                                  .arg(columns.nameOf(nul - row.fields.cbegin()));
            continue;
        }
        const QString locationText = columns.value(row, QStringLiteral("Location"));
        bool ok = false;
        const qint64 location = locationText.toLongLong(&ok);
        if (!ok) {
            result.skipped << QStringLiteral("Line %1: Location \"%2\" is no channel number")
                                  .arg(row.line)
                                  .arg(shownValue(locationText));
            continue;
        }
        if (location < FirstLocation || location > LastLocation) {
            if (outsideAt < 0) {
                outsideAt = result.skipped.size();
                result.skipped << QString();
            }
            outside << location;
            continue;
        }
        const int c = int(location);
        RowOutcome outcome = RowReader(columns, row).read(c);
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            if (const QString why = outOfBand(*plan, band); !why.isEmpty()) outcome = why;
        }
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            auto& slot = plans[std::size_t(c - 1)];
            if (slot)
                result.skipped << QStringLiteral("%1: channel %2 is already given in line %3")
                                      .arg(rowName(c, row.line))
                                      .arg(c)
                                      .arg(slot->line);
            else
                slot = *plan;
        } else {
            result.skipped << QStringLiteral("%1: %2").arg(rowName(c, row.line), std::get<QString>(outcome));
        }
    }
    if (outsideAt >= 0)
        result.skipped[outsideAt] =
            QStringLiteral("%1 %2: this radio has channels %3 to %4 only")
                .arg(outside.size() == 1 ? QStringLiteral("Location") : QStringLiteral("Locations"),
                     numberRanges(outside))
                .arg(FirstLocation)
                .arg(LastLocation);
    if (!reader.failure().isEmpty()) {
        result = ImportResult{};
        result.failure = reader.failure();
        return result;
    }
    // A plan of no rows would empty every channel.
    if (!anyRow) {
        result.failure = QStringLiteral("There are no channels in this file; nothing was imported.");
        return result;
    }
    if (result.skipped.size() > MaxListedRows) {
        result.moreSkipped = int(result.skipped.size() - MaxListedRows);
        result.skipped.resize(MaxListedRows);
    }

    // Everything the plan keeps is decided: now change the configuration.
    const QString priorityBefore = config.priorityChannel;
    const std::array<ChannelRecord, RecordCount> before = config.channels;
    for (int c = FirstLocation; c <= LastLocation; ++c) {
        const auto& plan = plans[std::size_t(c - 1)];
        if (!plan) {
            // An empty channel stays exactly as it is, so a round trip changes nothing.
            if (config.record(c).isEmpty()) continue;
            rules.setScanFlag(c, 0);
            config.record(c).clear();
            continue;
        }
        storePlan(*plan, before[std::size_t(c - 1)], rules, result.notes);
        ++result.imported;
        if (c <= ScanFlagCount)
            rules.setScanFlag(c, plan->scanned ? 1 : 0);
        else if (plan->scanned)
            result.notes << QStringLiteral("%1: channel %2 cannot be in the scan list")
                                .arg(rowName(c, plan->line))
                                .arg(c);
    }

    // Wide/Narrow is one setting for the whole radio: the first row that names it decides.
    const ChannelPlan* decider = nullptr;
    for (const auto& plan : plans)
        if (plan && !plan->wideNarrow.isEmpty() && (!decider || plan->line < decider->line)) decider = &*plan;
    const bool mixed = std::any_of(plans.begin(), plans.end(), [decider](const auto& plan) {
        return plan && !plan->wideNarrow.isEmpty() && plan->wideNarrow != decider->wideNarrow;
    });
    if (decider) config.wideNarrow = decider->wideNarrow;
    if (mixed)
        result.notes << QStringLiteral(
                            "Mode: the rows mix FM and NFM, but Wide/Narrow is one setting for the "
                            "whole radio; the first row's \"%1\", in line %2, sets \"%3\"")
                            .arg(decider->mode)
                            .arg(decider->line)
                            .arg(decider->wideNarrow);
    if (config.priorityChannel != priorityBefore)
        result.notes << QStringLiteral("Priority channel %1 has left the scan list; it is now \"%2\"")
                            .arg(priorityBefore, config.priorityChannel);
    // Kept for the dealer to mend, but never passed off as ready for a radio.
    if (const auto refusal = checkBeforeWrite(config)) result.writeRefusal = refusal->text;
    return result;
}

ImportResult import(const QString& path, ConfigurationRules& rules) {
    ImportResult result;
    const QFileInfo info(path);
    QFile file(path);
    // A named pipe or a device could keep the open or the read waiting for good.
    if (!info.isFile())
        result.failure = QStringLiteral("The file could not be read: %1\n%2")
                             .arg(QDir::toNativeSeparators(path),
                                  info.exists() ? QStringLiteral("it is no regular file")
                                                : QStringLiteral("No such file or directory"));
    else if (info.size() > MaxReadBytes)
        result.failure = QStringLiteral("The file is too large for a channel list: %1")
                             .arg(QDir::toNativeSeparators(path));
    else if (!file.open(QIODevice::ReadOnly))
        result.failure = QStringLiteral("The file could not be read: %1\n%2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
    if (!result.taken()) return result;
    return apply(file.read(MaxReadBytes), rules);
}

// --- the window's commands ------------------------------------------------------------------

void exportCommand(Prompts& prompts, const RadioConfig& config) {
    const auto path = prompts.saveFileName(ExportTitle, DialogFilter);
    if (!path) return;
    QString reason;
    if (!write(*path, config, &reason))
        prompts.message(TransceiverFile::saveFailText(*path, reason), MessageTitle::System,
                        Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

void importCommand(Prompts& prompts, MainWindowState& state) {
    const auto path = prompts.openFileName(ImportTitle, DialogFilter);
    if (!path) return;
    const ImportResult result = import(*path, state.rules());
    if (result.taken()) state.showOpenedFile();
    QStringList lines = result.summary();
    if (lines.isEmpty()) return;
    // A message box taller than the screen cannot be read or closed.
    constexpr qsizetype MaxLines = 30;
    if (lines.size() > MaxLines) {
        const qsizetype more = lines.size() - (MaxLines - 1);
        lines.resize(MaxLines - 1);
        lines << QStringLiteral("  ... and %1 more lines").arg(more);
    }
    prompts.message(lines.join(QChar('\n')), ImportTitle,
                    result.clean() ? Prompts::Icon::Information : Prompts::Icon::Warning,
                    Prompts::Buttons::Ok);
}

// --- channels on the clipboard -------------------------------------------------------------

namespace {

const QString BusyLockColumn = QStringLiteral("BusyLock");
const QString ShiftColumn = QStringLiteral("Shift");

QString lineRanges(const QList<qint64>& lines) {
    return (lines.size() == 1 ? QStringLiteral("Line ") : QStringLiteral("Lines ")) + numberRanges(lines);
}

// A row that names no more than its place: an empty channel of a copied block.
bool isEmptyChannelRow(const CsvRecord& row, const Columns& columns) {
    return columns.value(row, QStringLiteral("Frequency")).isEmpty() &&
           std::all_of(row.fields.begin(), row.fields.end(), [&](const QString& f) {
               return f.trimmed().isEmpty() || f.trimmed() == columns.value(row, QStringLiteral("Location"));
           });
}

std::optional<bool> flagColumn(const Columns& columns, const CsvRecord& row, const QString& name) {
    if (!columns.has(name)) return std::nullopt;
    return columns.value(row, name).compare(FlagYes.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString copiedText(const RadioConfig& config, const QList<int>& records, QChar separator, bool withFlags) {
    QStringList header = columns();
    if (withFlags) header << BusyLockColumn << ShiftColumn;
    QList<QStringList> rows{header};
    for (int r : records) {
        if (r < 1 || r > RecordCount) continue;
        QStringList row = exportRow(config, r).value_or(QStringList{QString::number(r)});
        while (row.size() < columns().size())
            row << QString();
        if (withFlags && !config.record(r).isEmpty()) {
            const ChannelRecord& rec = config.record(r);
            row << (isOn(rec.busyLock()) ? QStringLiteral("Yes") : QStringLiteral("No"))
                << (isOn(rec.shift()) ? QStringLiteral("Yes") : QStringLiteral("No"));
        } else if (withFlags) {
            row << QString() << QString();
        }
        rows << row;
    }
    QString out;
    for (const QStringList& row : rows)
        out += separator == QChar(',') ? QString::fromUtf8(csvLine(row))
                                       : row.join(separator) + QStringLiteral("\r\n");
    return out;
}

ImportResult paste(const QString& data, int firstRecord, int lastRecord, ConfigurationRules& rules,
                   QList<int>* stored) {
    ImportResult result;
    if (data.size() > MaxReadBytes) {
        result.failure =
            QStringLiteral("The clipboard holds too much text for a channel list. Nothing was pasted.");
        return result;
    }
    const QString text = data.startsWith(QChar(0xFEFF)) ? data.mid(1) : data;
    const QChar separator = findSeparator(text);
    QString failure;
    QList<CsvRecord> rows = parseRecords(text, separator, &failure);
    rows.removeIf(isBlankRecord);
    if (!failure.isEmpty()) {
        result.failure = failure;
        return result;
    }
    const QString noChannels = QStringLiteral(
        "The clipboard holds no channels: copy channels here, or rows of a channel table (with or "
        "without its header line). Nothing was pasted.");
    // A header of the common layout, else rows in the export's column order.
    const Columns headed(rows.isEmpty() ? QStringList() : rows.first().fields, separator);
    const bool hasHeader = headed.has(QStringLiteral("Location")) && headed.has(QStringLiteral("Frequency"));
    const Columns columns = hasHeader ? headed : Columns(ChannelCsv::columns(), separator);
    if (hasHeader) rows.removeFirst();
    if (hasHeader && !columns.namedTwice().isEmpty()) {
        result.failure = QStringLiteral("The first line names the column %1 twice; which one is meant cannot "
                                        "be told, so nothing was pasted.")
                             .arg(shownValue(columns.namedTwice()));
        return result;
    }
    if (rows.isEmpty()) {
        result.failure = noChannels;
        return result;
    }

    // Row i goes to record firstRecord + i whatever its Location: a block keeps its shape, and
    // a refused row leaves its channel as it is.
    const Band& band = rules.editedBand();
    std::vector<std::pair<int, std::optional<ChannelPlan>>> plans; // record, plan (none: empty it)
    QList<qint64> past;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CsvRecord& row = rows[i];
        const int record = firstRecord + int(i);
        if (record > lastRecord) {
            past << row.line;
            continue;
        }
        if (isEmptyChannelRow(row, columns)) {
            plans.emplace_back(record, std::nullopt);
            continue;
        }
        RowOutcome outcome = RowReader(columns, row).read(record);
        if (auto* plan = std::get_if<ChannelPlan>(&outcome))
            if (const QString why = outOfBand(*plan, band); !why.isEmpty()) outcome = why;
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            plan->busyLock = flagColumn(columns, row, BusyLockColumn);
            plan->shift = flagColumn(columns, row, ShiftColumn);
            plans.emplace_back(record, *plan);
        } else {
            result.skipped << QStringLiteral("Line %1 (for %2): %3")
                                  .arg(row.line)
                                  .arg(recordNameInText(record), std::get<QString>(outcome));
        }
    }
    // Without a header, text of which no row reads as a channel is no channel list at all.
    if (!hasHeader &&
        std::none_of(plans.begin(), plans.end(), [](const auto& p) { return p.second.has_value(); })) {
        result = ImportResult{};
        result.failure = noChannels;
        return result;
    }
    if (!past.isEmpty())
        result.skipped << QStringLiteral("%1: past %2, the last channel")
                              .arg(lineRanges(past), recordNameInText(lastRecord));
    if (result.skipped.size() > MaxListedRows) {
        result.moreSkipped = int(result.skipped.size() - MaxListedRows);
        result.skipped.resize(MaxListedRows);
    }

    RadioConfig& config = rules.config();
    const QString priorityBefore = config.priorityChannel;
    QStringList modes;
    for (const auto& [record, plan] : plans) {
        const bool scanList = record <= ScanFlagCount;
        if (!plan) {
            if (scanList) rules.setScanFlag(record, 0);
            config.record(record).clear();
        } else {
            storePlan(*plan, config.record(record), rules, result.notes);
            ++result.imported;
            if (scanList) rules.setScanFlag(record, plan->scanned ? 1 : 0);
            if (!plan->wideNarrow.isEmpty() && plan->wideNarrow != config.wideNarrow &&
                !modes.contains(plan->mode))
                modes << plan->mode;
        }
        if (stored) *stored << record;
    }
    // Pasting channels does not change a setting of the whole radio.
    if (!modes.isEmpty())
        result.notes << QStringLiteral(
                            "Mode %1: Wide/Narrow is one setting for the whole radio and stays \"%2\"")
                            .arg(modes.join(QStringLiteral(", ")), config.wideNarrow);
    if (config.priorityChannel != priorityBefore)
        result.notes << QStringLiteral("Priority channel %1 has left the scan list; it is now \"%2\"")
                            .arg(priorityBefore, config.priorityChannel);
    return result;
}

void pasteCommand(Prompts& prompts, MainWindowState& state, const QString& text) {
    const int row = state.selectedRow();
    if (row < 1) return;
    ImportResult result;
    state.runAsStep(QStringLiteral("Paste on %1").arg(state.rowName(row)), [&] {
        QList<int> stored;
        result = paste(text, state.recordOfRow(row), state.recordOfRow(ChannelCount), state.rules(), &stored);
        QList<int> rows;
        for (int r : stored)
            rows << r - state.recordOfRow(1) + 1;
        state.showStoredRows(rows);
    });
    const QStringList lines = result.summary(QStringLiteral("pasted"));
    if (lines.isEmpty()) return;
    prompts.message(lines.join(QChar('\n')), PasteTitle,
                    result.clean() && result.notes.isEmpty() ? Prompts::Icon::Information
                                                             : Prompts::Icon::Warning,
                    Prompts::Buttons::Ok);
}

} // namespace mv627::ChannelCsv
