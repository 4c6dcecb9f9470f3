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

#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace mv627 {

class ConfigurationRules;
class MainWindowState;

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

inline const QString DialogFilter = QStringLiteral("CSV file(*.csv)|*.csv");
inline const QString ExportTitle = QStringLiteral("Export CSV");
inline const QString ImportTitle = QStringLiteral("Import CSV");
// Larger than any plan of a few thousand channels; a wrong pick (a device, an image) is refused
// rather than read into memory.
inline constexpr qint64 MaxReadBytes = 4 << 20;

// The records of CSV text: fields split at commas, records at CR LF, LF or CR; a field in double
// quotes may hold commas, line ends and doubled quotes. line is where the record starts (1-based).
struct CsvRecord {
    QStringList fields;
    int line = 0;
};
QList<CsvRecord> parseRecords(const QString& text);

// The export of channels 1..16 that are not empty: the header and one row each, CR LF line ends.
QByteArray bytes(const RadioConfig& config);
// Written through a temporary file, so a failed export leaves an existing file as it was.
bool write(const QString& path, const RadioConfig& config, QString* error = nullptr);

// What an import did. When the data is no channel list at all (failure set), nothing changed.
struct ImportResult {
    QString failure;     // why the file was not taken at all; empty when it was
    int imported = 0;    // rows stored as channels
    QStringList skipped; // one line per row left out (rows outside 1..16 share one), with the reason
    QStringList notes;   // rows stored with a change, and what the plan could not say

    bool taken() const { return failure.isEmpty(); }
    bool clean() const { return taken() && skipped.isEmpty(); }
    // Every line worth telling, the skipped rows first; empty after a clean import without notes.
    QStringList summary() const;
};

// Applies a plan to the configuration through the rules, without any message.
ImportResult apply(const QByteArray& data, ConfigurationRules& rules);
// The same for a file on disk; a file that cannot be read is not taken.
ImportResult import(const QString& path, ConfigurationRules& rules);

// The window's commands: the file dialog (Cancel ends the command), the file, and one message.
void exportCommand(Prompts& prompts, const RadioConfig& config);
// The list then shows the channels as Open shows them; the summary, if any, is one message box.
void importCommand(Prompts& prompts, MainWindowState& state);

} // namespace ChannelCsv
} // namespace mv627
