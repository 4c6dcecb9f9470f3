/*
 * Joins the .tlv reading in TransceiverFile to the window state and the prompts. apply and open
 * pass the data through the state's rules; then they either redraw the rows from the opened file
 * or only signal a change. openChosenFile adds the failure message and the early-end warning, and
 * marks the state kept only for a whole file. saveCommand asks for a path and writes the file.
 * openWhole applies a file to a bare configuration through rules of its own, and refuses a file
 * that ends early.
 */
#include "FileCommands.h"

#include "commands/MainWindowState.h"
#include "model/ConfigurationRules.h"

namespace mv627::TransceiverFile {

namespace {

// When the file is refused the rows stay as they were, but the window is still told of a change.
bool shownInWindow(bool opened, MainWindowState& state) {
    if (opened)
        state.showOpenedFile();
    else
        state.notifyChanged(); // the model's text may have lost its blanks
    return opened;
}

} // namespace

bool apply(const QByteArray& data, MainWindowState& state) {
    return shownInWindow(apply(data, state.rules()), state);
}

bool open(const QString& path, MainWindowState& state) {
    return shownInWindow(open(path, state.rules()), state);
}

void openCommand(Prompts& prompts, MainWindowState& state) {
    if (const auto path = prompts.openFileName(OpenTitle, DialogFilter))
        openChosenFile(*path, prompts, state);
}

bool openChosenFile(const QString& path, Prompts& prompts, MainWindowState& state) {
    // A file that cannot be read becomes empty data, which apply refuses, so a read failure also
    // gets Open's message.
    const QByteArray data = load(path).value_or(QByteArray());
    if (!apply(data, state)) {
        prompts.message(OpenFailText, MessageTitle::System, Prompts::Icon::Warning, Prompts::Buttons::Ok);
        return false;
    }
    // What the window holds now is in no file: it stays a change to be saved.
    if (const std::optional<int> line = endedEarlyAt(data)) {
        prompts.warn(endedEarlyText(*line), MessageTitle::System);
        // Returns without markKept, so the window still counts its contents as unsaved.
        return true;
    }
    state.markKept();
    return true;
}

bool saveCommand(Prompts& prompts, const RadioConfig& config, const QString& dialogTitle) {
    const auto path = prompts.saveFileName(dialogTitle, DialogFilter);
    if (!path) return false;
    QString reason;
    if (write(*path, config, &reason)) return true;
    prompts.message(saveFailText(*path, reason), MessageTitle::System, Prompts::Icon::Warning,
                    Prompts::Buttons::Ok);
    return false;
}

bool openWhole(const QString& path, RadioConfig& config, Prompts& prompts, const QString& consequence) {
    const QByteArray data = load(path).value_or(QByteArray());
    // Rules built here over config rather than the window's, so no window state is touched.
    ConfigurationRules rules(config, prompts);
    if (!apply(data, rules)) {
        prompts.warn(OpenFailText, MessageTitle::System);
        return false;
    }
    if (const std::optional<int> line = endedEarlyAt(data)) {
        prompts.warn(incompleteFileText(path, *line, consequence), MessageTitle::System);
        // Unlike openChosenFile, an early end here is a refusal, although config has already been
        // changed as far as the file went.
        return false;
    }
    return true;
}

} // namespace mv627::TransceiverFile
