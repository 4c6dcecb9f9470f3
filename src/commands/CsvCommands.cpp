/*
 * Runs the window's CSV commands through the prompts and the window state. Export asks for a path
 * and writes the configuration, warning with the reason when that fails. Import reads a file
 * through the window's rules, redraws the list when anything was taken, and shows its summary cut
 * to at most 30 lines. Paste runs as one undo step at the picked row, renames that step after the
 * rows it stored, and reports what the paste left out.
 */
#include "CsvCommands.h"

#include "commands/MainWindowState.h"
#include "files/ChannelCsvText.h"
#include "files/TransceiverFile.h"

namespace mv627::ChannelCsv {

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
        // With 45 lines, 29 are kept and the 30th reads "... and 16 more lines", so the box never
        // holds more than 30.
        const qsizetype more = lines.size() - (MaxLines - 1);
        lines.resize(MaxLines - 1);
        lines << Import::tr("  ... and %1 more lines").arg(more);
    }
    prompts.message(lines.join(QChar('\n')), ImportTitle,
                    result.clean() ? Prompts::Icon::Information : Prompts::Icon::Warning,
                    Prompts::Buttons::Ok);
}

void pasteCommand(Prompts& prompts, MainWindowState& state, const QString& text) {
    const int row = state.selectedRow();
    // With no row picked there is nowhere to paste: nothing happens, and no step is recorded.
    if (row < 1) return;
    ImportResult result;
    state.runAsStep(MainWindowState::tr("Paste on %1", "a paste that changed nothing yet: Paste on CH08")
                        .arg(state.rowName(row)),
                    [&] {
                        QList<int> stored;
                        // The paste may fill records from the picked row's record through the last
                        // row's record.
                        result = paste(text, state.recordOfRow(row), state.recordOfRow(ChannelCount),
                                       state.rules(), &stored);
                        QList<int> rows;
                        for (int r : stored)
                            rows << r - state.recordOfRow(1) + 1;
                        state.showStoredRows(rows);
                        // The step names what it changed: "Paste CH08-CH10".
                        if (!rows.isEmpty())
                            state.nameStep(MainWindowState::tr("Paste %1", "channels pasted: Paste CH08-CH10")
                                               .arg(state.rowsName(rows)));
                    });
    const QStringList lines = result.summary(ImportResult::Pasted);
    if (lines.isEmpty()) return;
    prompts.message(lines.join(QChar('\n')), PasteTitle,
                    result.clean() && result.notes.isEmpty() ? Prompts::Icon::Information
                                                             : Prompts::Icon::Warning,
                    Prompts::Buttons::Ok);
}

} // namespace mv627::ChannelCsv
