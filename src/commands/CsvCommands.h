#pragma once
// The window's CSV commands: Export, Import and Paste, each asking through the prompts and
// showing its result in the window's state.

#include "files/ChannelCsv.h"
#include "model/Prompts.h"

namespace mv627 {

class MainWindowState;

namespace ChannelCsv {

// The window's Paste at the list's picked row: one undo step, one message for what was left out.
void pasteCommand(Prompts& prompts, MainWindowState& state, const QString& text);

// The window's commands: the file dialog (Cancel ends the command), the file, and one message.
void exportCommand(Prompts& prompts, const RadioConfig& config);
// The list then shows the channels as Open shows them; the summary, if any, is one message box.
void importCommand(Prompts& prompts, MainWindowState& state);

} // namespace ChannelCsv
} // namespace mv627
