#pragma once
// CSV text: records split at a separator, fields in double quotes, and the quoting of a line.

#include "model/TextRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace mv627::ChannelCsv {

// The messages of the channel plan's import, export and paste: in the window's language where it
// shows them, English on the command line, which installs no translator.
struct Import {
    Q_DECLARE_TR_FUNCTIONS(mv627::Import)
};

// No channel list comes near these; text beyond them is refused rather than read on, so that any
// input costs little time and memory.
inline constexpr int MaxLines = 10000;
inline constexpr int MaxFieldsPerRecord = 1000;
// A quoted field may hold a few line ends (a comment); one that runs on is an unclosed quote.
inline constexpr int MaxQuotedLines = 5;
// The records of CSV text: fields split at the separator, records at CR LF, LF or CR; a field in
// double quotes may hold separators, a few line ends and doubled quotes. line is where the record
// starts (1-based).
struct CsvRecord {
    QStringList fields;
    int line = 0;
};
// The separator a table's header line uses: a comma, a semicolon or a TAB (spreadsheets in many
// countries save with semicolons, a copied table comes with TABs). The one that splits the first
// line into the columns Location and Frequency, else the one the line holds most of, else a comma.
QChar findSeparator(const QString& text);
// All records. A quote left open (to the end of the text or over more than MaxQuotedLines lines),
// more than MaxLines lines or a record of more than MaxFieldsPerRecord fields give no records
// and the reason in *failure (empty when the text was read).
QList<CsvRecord> parseRecords(const QString& text, QChar separator = QChar(','), QString* failure = nullptr);
// A value from a file as a message shows it (TextRules).
using mv627::shownValue;

// One line of CSV text: fields holding a comma, a quote or a line end in double quotes, CR LF after.
QByteArray csvLine(const QStringList& fields);
bool isBlankRecord(const CsvRecord& r);
// The first line that is not blank, without its line end.
QString firstLine(const QString& text);

// Reads records one at a time, so that a long text never stands in memory as fields.
class RecordReader {
public:
    RecordReader(const QString& text, QChar separator) : text_(text), separator_(separator) {}

    // The next record; false at the end of the text and when it cannot be read on (failure()).
    bool next(CsvRecord& record);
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

} // namespace mv627::ChannelCsv
