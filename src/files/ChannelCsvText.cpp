/*
 * Splits CSV text into records through RecordReader, a character scanner that keeps its position,
 * line count and failure between calls to next. parseRecords drives one reader to the end and
 * keeps nothing once it has failed. findSeparator reads the first non-blank line and prefers the
 * separator under which namesTheColumns finds both Location and Frequency. csvLine and
 * isBlankRecord serve writing rows and skipping empty ones.
 */
#include "ChannelCsvText.h"

#include <algorithm>

namespace mv627::ChannelCsv {

namespace {

// Whether a header line split at the separator names the two columns every plan needs.
bool namesTheColumns(const QString& line, QChar separator) {
    RecordReader reader(line, separator);
    CsvRecord header;
    // Only the first record counts; text that yields none names no columns.
    if (!reader.next(header)) return false;
    bool location = false, frequency = false;
    for (const QString& f : header.fields) {
        const QString name = f.trimmed();
        location = location || name.compare(QLatin1String("Location"), Qt::CaseInsensitive) == 0;
        frequency = frequency || name.compare(QLatin1String("Frequency"), Qt::CaseInsensitive) == 0;
    }
    return location && frequency;
}

} // namespace

QByteArray csvLine(const QStringList& fields) {
    return csvLineText(fields).toUtf8();
}

bool isBlankRecord(const CsvRecord& r) {
    return std::all_of(r.fields.begin(), r.fields.end(),
                       [](const QString& f) { return f.trimmed().isEmpty(); });
}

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
        // Stepping one past the line end makes CR LF leave an empty line, which is skipped like a
        // line of only blanks, commas, semicolons or byte-order marks.
        begin = end + 1;
    }
    return {};
}

bool RecordReader::next(CsvRecord& record) {
    const qsizetype n = text_.size();
    // Once fail() has run, pos_ sits at the end and failure_ is set, so every later call returns
    // false at once.
    if (!failure_.isEmpty() || pos_ >= n) return false;
    if (line_ > MaxLines)
        return fail(Import::tr("This file has more than %1 lines, more than any channel list; "
                               "nothing was imported.")
                        .arg(MaxLines));
    record = CsvRecord{{}, line_};
    QString field;
    bool inQuotes = false;
    int quoteLine = 0;
    // Past the end this gives a null QChar, which matches neither a quote nor a line end.
    const auto following = [&] { return pos_ + 1 < n ? text_[pos_ + 1] : QChar(); };
    for (; pos_ < n; ++pos_) {
        const QChar c = text_[pos_];
        if (inQuotes) {
            // A doubled quote is one literal quote; skipping the second keeps it from closing the
            // field.
            if (c == QChar('"') && following() == QChar('"')) {
                field += QChar('"');
                ++pos_;
            } else if (c == QChar('"')) {
                inQuotes = false;
            } else {
                // A CR followed by LF is not counted, so CR LF adds one line; the line end itself
                // stays in the field.
                if (c == QChar('\n') || (c == QChar('\r') && following() != QChar('\n'))) {
                    // Beyond a few lines the quote is far likelier unclosed than a long comment.
                    if (++line_ - quoteLine >= MaxQuotedLines)
                        return fail(Import::tr("Line %1 opens a quote that is not closed within %2 "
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
            // At 999 fields the separator would make 1000, and the field after it 1001.
            if (record.fields.size() + 2 > MaxFieldsPerRecord) // this field and the one after it
                return fail(Import::tr("Line %1 has more than %2 fields, more than any channel list; "
                                       "nothing was imported.")
                                .arg(record.line)
                                .arg(MaxFieldsPerRecord));
            record.fields << field;
            field.clear();
        } else if (c == QChar('\r') || c == QChar('\n')) {
            // CR LF and a lone CR each end one record.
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
        return fail(
            Import::tr("Line %1 opens a quote that is never closed; nothing was imported.").arg(quoteLine));
    // The last record needs no line end; text ending in one gives no empty record after it.
    record.fields << field;
    return true;
}

// --- CSV text -------------------------------------------------------------------------------

QChar findSeparator(const QString& text) {
    QString line = firstLine(text);
    // The byte-order mark would otherwise be part of the first column's name.
    if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    const QChar candidates[] = {QChar(','), QChar(';'), QChar('\t')};
    for (QChar c : candidates)
        if (namesTheColumns(line, c)) return c;
    // Ties keep the earlier candidate, so a line holding none of them gives a comma.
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
    // A failed read returns no records at all, never the part read before the failure.
    if (!reader.failure().isEmpty()) records.clear();
    return records;
}

} // namespace mv627::ChannelCsv
