#pragma once
// The window's file commands: Open (from its dialog, or a file given or dropped) and Save.

#include "files/TransceiverFile.h"
#include "model/Prompts.h"

namespace mv627 {

class MainWindowState;

namespace TransceiverFile {

// TransceiverFile::apply and open into the window: then rows 1..16 in Open's cell forms and the
// normal channels shown.
bool apply(const QByteArray& data, MainWindowState& state);
bool open(const QString& path, MainWindowState& state);

// The window's commands, whole: the file dialog (Cancel ends the command), the file, and the
// message on failure. A file that ends early is applied as far as it goes, and then a warning says
// where it ended; only a whole file leaves the configuration kept. Save and Save As differ only in
// the dialog's title; true when the file was saved.
void openCommand(Prompts& prompts, MainWindowState& state);
// Open without its dialog: a file given at start or dropped on the window. false when the file was
// refused (its message shown); a file that ends early was opened as far as it goes.
bool openChosenFile(const QString& path, Prompts& prompts, MainWindowState& state);
bool saveCommand(Prompts& prompts, const RadioConfig& config, const QString& dialogTitle);

// The one whole-file open, for every command that goes on only with all of a .tlv (mv627-cli's):
// the file applied over config, the start configuration, through Open's rules. Another model's
// file (or no data at all) is refused with Open's message, and a file that ends early with the
// line it ends at and what that means for the command (consequence, e.g. "Nothing was changed."):
// what it leaves out would be taken from the start configuration. false when refused, after the
// message through prompts.
bool openWhole(const QString& path, RadioConfig& config, Prompts& prompts, const QString& consequence = {});

} // namespace TransceiverFile
} // namespace mv627
