#pragma once
// Channel plans in the CSV column layout most radio programming tools exchange: one row per
// channel under a header line that names the columns. Export describes channels 1..16 as the
// radio would be sent them; import stores each row through the channel editor's OK, so a plan
// from another tool gets exactly what typing it in would give, and says why it leaves a row out.
//
// What import does with the rest of the configuration:
//  - channels 1..16 the plan does not name (or names only in refused rows) end up empty, as
//    Delete leaves them, and out of the scan list; a channel that is empty already is not touched;
//  - the test channels 17..32 and every setting but Wide/Narrow (from Mode) and the scan list
//    (from Skip) stay as they are;
//  - busy lock and shift of a stored channel come from the channel it replaces (off when that
//    one was empty);
//  - the scan flags follow Skip whether channel scan is on or off, so a plan's scan list is
//    ready when scanning is switched on.

#include "ChannelCsvText.h"
#include "model/RadioConfig.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace mv627 {

class ConfigurationRules;

namespace ChannelCsv {

// The columns, in the order export writes them. Older files lack RxDtcsCode, CrossMode and Power.
inline const QStringList& columns() {
    static const QStringList names{
        QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
        QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
        QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
        QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE")};
    return names;
}

inline const QString DialogFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "CSV file(*.csv)|*.csv"));
inline const QString ExportTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Export CSV"));
inline const QString ImportTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Import CSV"));
// Larger than any plan of a few thousand channels; a wrong pick (a device, an image) is refused
// rather than read into memory.
inline constexpr qint64 MaxReadBytes = 4 << 20;

// Rows left out that an import lists one by one; the rest are counted.
inline constexpr int MaxListedRows = 20;

// The export of channels 1..16 that are not empty: the header and one row each, CR LF line ends.
QByteArray bytes(const RadioConfig& config);
// Written through a temporary file, so a failed export leaves an existing file as it was.
bool write(const QString& path, const RadioConfig& config, QString* error = nullptr);

// What an import did. When the data is no channel list at all (failure set), nothing changed.
struct ImportResult {
    QString failure;     // why the file was not taken at all; empty when it was
    int imported = 0;    // rows stored as channels
    QStringList skipped; // one line per row left out (rows outside 1..16 share one), with the reason
    int moreSkipped = 0; // rows left out beyond the first MaxListedRows lines of skipped
    QStringList notes;   // rows stored with a change, and what the plan could not say
    // A partial table's columns that were read (a paste's); the other fields stayed as they were.
    QStringList columnsTaken;
    // The message of the write's check that refuses the result (an empty scan list with scanning
    // on, a priority channel gone from it...); empty when a write would take it.
    QString writeRefusal;

    bool taken() const { return failure.isEmpty(); }
    bool clean() const { return taken() && skipped.isEmpty() && writeRefusal.isEmpty(); }
    // Every line worth telling, the skipped rows first; empty after a clean import without notes.
    // done says what became of the rows taken: "1 channel imported.", or "pasted". The lines
    // are in the language in use (English without a translator: the command line).
    enum Done { Imported, Pasted };
    QStringList summary(Done done = Imported) const;
};

// Applies a plan to the configuration through the rules, without any message. The text may be
// separated by commas, semicolons or TABs (findSeparator); with semicolons or TABs a number may
// have a decimal comma ("446,006250"). A text that cannot be read as a table, that names a column
// twice, or that has a header and no channel rows is not taken, and nothing changes.
ImportResult apply(const QByteArray& data, ConfigurationRules& rules);
// The same for text already decoded (a table pasted from the clipboard).
ImportResult apply(const QString& text, ConfigurationRules& rules);
// The same for a file on disk; a file that cannot be read is not taken.
ImportResult import(const QString& path, ConfigurationRules& rules);

// --- channels on the clipboard -----------------------------------------------------------
// What Copy puts on the clipboard: the header and one row per record (1..32) in the export's
// layout, an empty channel as a row with only its Location (so a pasted block keeps its shape).
// separator ',' gives CSV, '\t' the columns a spreadsheet takes apart. withFlags adds the columns
// BusyLock and Shift (Yes/No), which the common layout has no place for, for the tool's own paste.
QString copiedText(const RadioConfig& config, const QList<int>& records, QChar separator,
                   bool withFlags = false);
// The TAB-separated text a spreadsheet takes: numbers with the decimal separator of locale (the
// spreadsheet on the same desktop reads "446,10000" as a number where a comma is the decimal
// sign; paste reads either back), and no header line for a single channel, which is then a row
// to append to a plan.
QString spreadsheetText(const RadioConfig& config, const QList<int>& records, const QLocale& locale);
// The tool's own clipboard format: copiedText with the flags.
inline const QString ClipboardMimeType = QStringLiteral("application/x-mv627-channels");
inline const QString PasteTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Paste channels"));
// Stores the channels of a pasted text into records firstRecord, firstRecord + 1, ... in the order
// given, whatever their Location, through the editor's OK as an import does; rows that would go
// past lastRecord are left out, as are refused rows (whose channels stay as they are). Takes a
// header of the common layout (comma, semicolon or TAB) or rows in the export's column order.
// The scan flags of channels 1..15 follow Skip; Wide/Narrow is left alone. Under a header, the
// fields of columns it leaves out (offset, tones, scan flag, busy lock, shift) stay as the target
// channel has them, and columnsTaken names the columns read; rows without a header are whole
// channels in the export's column order. stored gets the
// records changed. Text that is no channel list is not taken, and nothing changes.
ImportResult paste(const QString& text, int firstRecord, int lastRecord, ConfigurationRules& rules,
                   QList<int>* stored = nullptr);

} // namespace ChannelCsv
} // namespace mv627
