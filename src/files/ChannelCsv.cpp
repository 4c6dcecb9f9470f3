/*
 * Writes a configuration's channels as CSV and reads channel lists back from a file or the
 * clipboard. Export writes the column header and then one line per location that has a row. Import
 * reads the header, turns each data row into a plan for its channel, rejecting rows that are
 * unreadable, out of band or repeated, and changes the configuration through ConfigurationRules
 * only after every row has been read: channels without a row are deleted. Paste puts rows onto
 * consecutive records from a given one, whatever their Location, leaving all other channels alone.
 * Both gather counts, left-out rows and notes in an ImportResult that summary turns into lines.
 */
#include "ChannelCsv.h"

#include "ChannelCsvRows.h"
#include "OutputFile.h"
#include "TransceiverFile.h"
#include "model/ConfigurationFields.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"
#include "model/WriteChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace mv627::ChannelCsv {

// --- export ---------------------------------------------------------------------------------

QByteArray bytes(const RadioConfig& config) {
    // Locations for which exportRow gives no row are left out of the file.
    QByteArray out = csvLine(columns());
    for (int c = FirstLocation; c <= LastLocation; ++c)
        if (const auto row = exportRow(config, c)) out += csvLine(*row);
    return out;
}

bool write(const QString& path, const RadioConfig& config, QString* error) {
    return OutputFile::write(path, bytes(config), error);
}

// --- import ---------------------------------------------------------------------------------

namespace {

// What an import and a paste both end with: the priority channel that left the scan list, and
// a result a write to the radio would refuse (kept for the dealer to mend, but never passed off
// as ready for a radio).
void noteAfterApplying(ImportResult& result, const RadioConfig& config, const QString& priorityBefore) {
    // Detected by comparing the priority channel before and after the changes.
    if (config.priorityChannel != priorityBefore)
        result.notes << Import::tr("Priority channel %1 has left the scan list; it is now \"%2\"")
                            .arg(priorityBefore, config.priorityChannel);
    // The configuration is changed all the same; the refusal is only reported.
    if (const auto refusal = checkBeforeWrite(config)) result.writeRefusal = refusal->text;
}

} // namespace

QStringList ImportResult::summary(Done done) const {
    // A failed result reads as its failure message alone.
    if (!taken()) return {failure};
    // A result with nothing beyond its count gives no lines at all.
    if (skipped.isEmpty() && notes.isEmpty() && writeRefusal.isEmpty() && columnsTaken.isEmpty()) return {};
    // Only a count of exactly 1 gets the singular text; 0 takes the plural.
    QStringList out{
        imported == 1
            ? (done == Pasted ? Import::tr("1 channel pasted.") : Import::tr("1 channel imported."))
            : (done == Pasted ? Import::tr("%1 channels pasted.") : Import::tr("%1 channels imported."))
                  .arg(imported)};
    if (!columnsTaken.isEmpty())
        out << Import::tr("Columns taken: %1").arg(columnsTaken.join(QStringLiteral(", ")));
    if (!skipped.isEmpty()) out << Import::tr("Rows left out:");
    for (const QString& s : skipped)
        out << QStringLiteral("  ") + s;
    if (moreSkipped > 0)
        out << (moreSkipped == 1 ? Import::tr("  ... and 1 more row left out")
                                 : Import::tr("  ... and %1 more rows left out").arg(moreSkipped));
    if (!notes.isEmpty()) out << Import::tr("Notes:");
    for (const QString& s : notes)
        out << QStringLiteral("  ") + s;
    if (!writeRefusal.isEmpty()) out << refusedResultLines(writeRefusal);
    return out;
}

ImportResult apply(const QByteArray& data, ConfigurationRules& rules) {
    // The bytes are taken as UTF-8.
    return apply(QString::fromUtf8(data), rules);
}

ImportResult apply(const QString& data, ConfigurationRules& rules) {
    ImportResult result;
    // A leading byte order mark is dropped so it does not become part of the first column's name.
    const QString text = data.startsWith(QChar(0xFEFF)) ? data.mid(1) : data;
    const QChar separator = findSeparator(text);
    RecordReader reader(text, separator);
    CsvRecord header;
    // Skips blank lines before the header; the loop also stops at the end of the text or on a read
    // failure.
    while (reader.next(header) && isBlankRecord(header)) {
    }
    if (!reader.failure().isEmpty()) {
        result.failure = reader.failure();
        return result;
    }
    // Text holding only blank lines gives no column names, so the check below reports it as no
    // channel list.
    const Columns columns(isBlankRecord(header) ? QStringList() : header.fields, separator);
    if (!columns.has(QStringLiteral("Location")) || !columns.has(QStringLiteral("Frequency"))) {
        result.failure = Import::tr(
            "This file is no channel list: its first line does not name the columns Location and Frequency.");
        return result;
    }
    if (!columns.namedTwice().isEmpty()) {
        result.failure = Import::tr("The first line names the column %1 twice; which one is meant cannot "
                                    "be told, so nothing was imported.")
                             .arg(shownValue(columns.namedTwice()));
        return result;
    }

    RadioConfig& config = rules.config();
    const Band& band = rules.editedBand();
    std::array<std::optional<ChannelPlan>, ChannelCount> plans;
    QList<qint64> outside;
    // The first out-of-range row reserves one slot among the left-out rows; after the loop that
    // slot gets a single message naming every such location, keeping the place of the first one.
    qsizetype outsideAt = -1;
    bool anyRow = false;
    for (CsvRecord row; reader.next(row);) {
        if (isBlankRecord(row)) continue;
        anyRow = true;
        // A NUL in any field rejects the whole row, naming the column at that field's index.
        if (const auto nul = std::find_if(row.fields.cbegin(), row.fields.cend(),
                                          [](const QString& f) { return f.contains(QChar(0)); });
            nul != row.fields.cend()) {
            result.skipped << Import::tr("Line %1: %2 holds a NUL character")
                                  .arg(row.line)
                                  .arg(columns.nameOf(nul - row.fields.cbegin()));
            continue;
        }
        const QString locationText = columns.value(row, QStringLiteral("Location"));
        bool ok = false;
        // An empty field or text such as "CH5" fails to convert and the row is left out.
        const qint64 location = locationText.toLongLong(&ok);
        if (!ok) {
            result.skipped << Import::tr("Line %1: Location \"%2\" is no channel number")
                                  .arg(row.line)
                                  .arg(shownValue(locationText));
            continue;
        }
        // Read as qint64, so a very large number is still reported as it stands rather than cut
        // down to int.
        if (location < FirstLocation || location > LastLocation) {
            if (outsideAt < 0) {
                outsideAt = result.skipped.size();
                result.skipped << QString();
            }
            outside << location;
            continue;
        }
        const int c = int(location);
        // readRow gives either a plan or the reason the row is refused; a plan outside the edited
        // band becomes a reason too.
        RowOutcome outcome = readRow(columns, row, c);
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            if (const QString why = outOfBand(*plan, band); !why.isEmpty()) outcome = why;
        }
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            auto& slot = plans[std::size_t(c - 1)];
            // The first row for a channel wins; a later one is left out, naming the line of the
            // first.
            if (slot)
                result.skipped << Import::tr("%1: channel %2 is already given in line %3")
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
            (outside.size() == 1 ? Import::tr("Location %1: this radio has channels %2 to %3 only")
                                 : Import::tr("Locations %1: this radio has channels %2 to %3 only"))
                .arg(numberRanges(outside))
                .arg(FirstLocation)
                .arg(LastLocation);
    // A read failure part way discards everything gathered, left-out rows included; the
    // configuration has not been touched yet.
    if (!reader.failure().isEmpty()) {
        result = ImportResult{};
        result.failure = reader.failure();
        return result;
    }
    // A plan of no rows would empty every channel.
    if (!anyRow) {
        result.failure = Import::tr("There are no channels in this file; nothing was imported.");
        return result;
    }
    // Only the first MaxListedRows messages are kept; the rest are counted, so 3 over the limit
    // gives moreSkipped 3.
    if (result.skipped.size() > MaxListedRows) {
        result.moreSkipped = int(result.skipped.size() - MaxListedRows);
        result.skipped.resize(MaxListedRows);
    }

    // Everything the plan keeps is decided: now change the configuration.
    const QString priorityBefore = config.priorityChannel;
    // storePlan gets each channel as it was before this import changed anything.
    const std::array<ChannelRecord, RecordCount> before = config.channels;
    for (int c = FirstLocation; c <= LastLocation; ++c) {
        const auto& plan = plans[std::size_t(c - 1)];
        if (!plan) {
            // An empty channel stays exactly as it is, so a round trip changes nothing.
            if (config.record(c).isEmpty()) continue;
            // A channel that has no row in the file is deleted, so the import replaces the whole
            // channel list.
            rules.deleteChannel(c);
            continue;
        }
        storePlan(*plan, before[std::size_t(c - 1)], rules, result.notes);
        ++result.imported;
        // Only the first ScanFlagCount channels carry a scan flag; a later channel marked scanned
        // gets a note instead.
        if (c <= ScanFlagCount)
            rules.setScanFlag(c, plan->scanned ? 1 : 0);
        else if (plan->scanned)
            result.notes
                << Import::tr("%1: channel %2 cannot be in the scan list").arg(rowName(c, plan->line)).arg(c);
    }

    // Wide/Narrow is one setting for the whole radio: the first row that names it decides.
    const ChannelPlan* decider = nullptr;
    for (const auto& plan : plans)
        if (plan && !plan->wideNarrow.isEmpty() && (!decider || plan->line < decider->line)) decider = &*plan;
    // Any plan naming Wide/Narrow has made decider non-null, so decider is only read when it is
    // set.
    const bool mixed = std::any_of(plans.begin(), plans.end(), [decider](const auto& plan) {
        return plan && !plan->wideNarrow.isEmpty() && plan->wideNarrow != decider->wideNarrow;
    });
    if (decider) config.wideNarrow = decider->wideNarrow;
    if (mixed)
        result.notes << Import::tr("Mode: the rows mix FM and NFM, but Wide/Narrow is one setting for the "
                                   "whole radio; the first row's \"%1\", in line %2, sets \"%3\"")
                            .arg(decider->mode)
                            .arg(decider->line)
                            .arg(decider->wideNarrow);
    noteAfterApplying(result, config, priorityBefore);
    return result;
}

ImportResult import(const QString& path, ConfigurationRules& rules) {
    ImportResult result;
    const QFileInfo info(path);
    QFile file(path);
    // A named pipe or a device could keep the open or the read waiting for good.
    if (!info.isFile())
        result.failure =
            Import::tr("The file could not be read: %1\n%2")
                .arg(QDir::toNativeSeparators(path), info.exists() ? Import::tr("it is no regular file")
                                                                   : Import::tr("No such file or directory"));
    else if (info.size() > MaxReadBytes)
        result.failure =
            Import::tr("The file is too large for a channel list: %1").arg(QDir::toNativeSeparators(path));
    else if (!file.open(QIODevice::ReadOnly))
        result.failure = Import::tr("The file could not be read: %1\n%2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
    if (!result.taken()) return result;
    // At most MaxReadBytes are read, even if the file has grown since its size was checked.
    return apply(file.read(MaxReadBytes), rules);
}

// --- channels on the clipboard -------------------------------------------------------------

namespace {

// A row that names no more than its place: an empty channel of a copied block.
bool isEmptyChannelRow(const CsvRecord& row, const Columns& columns) {
    // Example: "17,,," and "17,17" are empty channel rows; any other value, or a frequency, makes
    // the row a channel.
    return columns.value(row, QStringLiteral("Frequency")).isEmpty() &&
           std::all_of(row.fields.begin(), row.fields.end(), [&](const QString& f) {
               return f.trimmed().isEmpty() || f.trimmed() == columns.value(row, QStringLiteral("Location"));
           });
}

std::optional<bool> flagColumn(const Columns& columns, const CsvRecord& row, const QString& name) {
    if (!columns.has(name)) return std::nullopt;
    // nullopt when the column is absent; otherwise true only when the value equals the trimmed
    // FlagYes, ignoring case.
    return columns.value(row, name).compare(FlagYes.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString copiedText(const RadioConfig& config, const QList<int>& records, QChar separator, bool withFlags) {
    QStringList header = columns();
    if (withFlags) header << BusyLockColumn << ShiftColumn;
    QList<QStringList> rows{header};
    for (int r : records) {
        // Records outside 1 to RecordCount are left out without notice.
        if (r < 1 || r > RecordCount) continue;
        // A record with no export row gives its number alone, padded below to the header's width
        // so the columns stay aligned.
        QStringList row = exportRow(config, r).value_or(QStringList{QString::number(r)});
        while (row.size() < columns().size())
            row << QString();
        if (withFlags && !config.record(r).isEmpty()) {
            const ChannelRecord& rec = config.record(r);
            row << (isOn(rec.busyLock()) ? QStringLiteral("Yes") : QStringLiteral("No"))
                << (isOn(rec.shift()) ? QStringLiteral("Yes") : QStringLiteral("No"));
        } else if (withFlags) {
            // Empty records get blank flag fields, so every row has the same number of fields.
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

QString spreadsheetText(const RadioConfig& config, const QList<int>& records, const QLocale& locale) {
    QStringList lines = copiedText(config, records, QChar('\t')).split(QStringLiteral("\r\n"));
    const QStringList header = lines.constFirst().split(QChar('\t'));
    QList<int> numbers;
    // A name missing from the header gives -1, which the loop below skips.
    for (const char* name : {"Frequency", "Offset", "rToneFreq", "cToneFreq"})
        numbers << int(header.indexOf(QLatin1String(name)));
    const QString point = locale.decimalPoint();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields = lines[i].split(QChar('\t'));
        for (int c : numbers)
            if (c >= 0 && c < fields.size()) fields[c].replace(QChar('.'), point);
        lines[i] = fields.join(QChar('\t'));
    }
    // A single record is copied without its header line.
    if (records.size() == 1) lines.removeFirst();
    return lines.join(QStringLiteral("\r\n"));
}

ImportResult paste(const QString& data, int firstRecord, int lastRecord, ConfigurationRules& rules,
                   QList<int>* stored) {
    ImportResult result;
    // Oversized text is refused before any parsing.
    if (data.size() > MaxReadBytes) {
        result.failure =
            Import::tr("The clipboard holds too much text for a channel list. Nothing was pasted.");
        return result;
    }
    const QString text = data.startsWith(QChar(0xFEFF)) ? data.mid(1) : data;
    const QChar separator = findSeparator(text);
    QString failure;
    QList<CsvRecord> rows = parseRecords(text, separator, &failure);
    rows.removeIf(isBlankRecord);
    // Blank records are dropped first, but a parse failure still refuses the whole paste.
    if (!failure.isEmpty()) {
        result.failure = failure;
        return result;
    }
    const QString noChannels =
        Import::tr("The clipboard holds no channels: copy channels here, or rows of a channel table (with or "
                   "without its header line). Nothing was pasted.");
    // A header of the common layout, else rows in the export's column order.
    const Columns headed(rows.isEmpty() ? QStringList() : rows.first().fields, separator);
    // Only a first row naming both Location and Frequency counts as a header; otherwise it is
    // data, read in the export's column order.
    const bool hasHeader = headed.has(QStringLiteral("Location")) && headed.has(QStringLiteral("Frequency"));
    const Columns columns = hasHeader ? headed : Columns(ChannelCsv::columns(), separator);
    if (hasHeader) rows.removeFirst();
    if (hasHeader && !columns.namedTwice().isEmpty()) {
        result.failure = Import::tr("The first line names the column %1 twice; which one is meant cannot "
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
        // Pasting 3 rows at record 15 with lastRecord 16 fills 15 and 16; the third row, for 17,
        // is counted as past the end.
        const int record = firstRecord + int(i);
        if (record > lastRecord) {
            past << record;
            continue;
        }
        // An empty channel row empties its target record.
        if (isEmptyChannelRow(row, columns)) {
            plans.emplace_back(record, std::nullopt);
            continue;
        }
        // Under a header, the columns it leaves out keep what the target channel has.
        RowOutcome outcome =
            readRow(columns, row, record, hasHeader ? &rules.config().record(record) : nullptr);
        if (auto* plan = std::get_if<ChannelPlan>(&outcome))
            if (const QString why = outOfBand(*plan, band); !why.isEmpty()) outcome = why;
        if (auto* plan = std::get_if<ChannelPlan>(&outcome)) {
            plan->busyLock = flagColumn(columns, row, BusyLockColumn);
            plan->shift = flagColumn(columns, row, ShiftColumn);
            plans.emplace_back(record, *plan);
        } else {
            result.skipped << Import::tr("Line %1 (for %2): %3")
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
    if (!past.isEmpty()) {
        // Named as the channels they were meant for, as the list shows its own: "CH17-CH18".
        const int offset = int(lastRecord) > ChannelCount ? ChannelCount : 0;
        const qint64 firstPast = past.constFirst() - offset, lastPast = past.constLast() - offset;
        QString names = past.size() == 1 ? QStringLiteral("CH%1").arg(firstPast)
                                         : QStringLiteral("CH%1-CH%2").arg(firstPast).arg(lastPast);
        if (offset)
            names =
                QCoreApplication::translate("mv627::Caption", "test %1", "a test channel within a sentence")
                    .arg(names);
        result.skipped
            << (past.size() == 1
                    ? Import::tr("%1 does not exist: 1 row not pasted").arg(names)
                    : Import::tr("%1 do not exist: %2 rows not pasted").arg(names).arg(past.size()));
    }
    // Capped as for an import, the rest counted in moreSkipped.
    if (result.skipped.size() > MaxListedRows) {
        result.moreSkipped = int(result.skipped.size() - MaxListedRows);
        result.skipped.resize(MaxListedRows);
    }
    // The columns taken are only reported when a header named them.
    if (hasHeader) result.columnsTaken = columnsTaken(columns);

    RadioConfig& config = rules.config();
    const QString priorityBefore = config.priorityChannel;
    QStringList modes;
    for (const auto& [record, plan] : plans) {
        const bool scanList = record <= ScanFlagCount;
        if (!plan) {
            rules.deleteChannel(record);
        } else {
            // Each record appears once in plans, so the current record is still the channel as it
            // was before this paste.
            storePlan(*plan, config.record(record), rules, result.notes);
            ++result.imported;
            // The scan flag is set only within the scan list and only when the plan does not have
            // keepsScan set.
            if (scanList && !plan->keepsScan) rules.setScanFlag(record, plan->scanned ? 1 : 0);
            // Each differing mode is listed once for a single note; the radio's Wide/Narrow
            // setting is left as it is.
            if (!plan->wideNarrow.isEmpty() && plan->wideNarrow != config.wideNarrow &&
                !modes.contains(plan->mode))
                modes << plan->mode;
        }
        // Deleted records are listed too, so stored holds every record this paste touched.
        if (stored) *stored << record;
    }
    // Pasting channels does not change a setting of the whole radio.
    if (!modes.isEmpty())
        result.notes << Import::tr("Mode %1: Wide/Narrow is one setting for the whole radio and stays \"%2\"")
                            .arg(modes.join(QStringLiteral(", ")), config.wideNarrow);
    noteAfterApplying(result, config, priorityBefore);
    return result;
}

} // namespace mv627::ChannelCsv
