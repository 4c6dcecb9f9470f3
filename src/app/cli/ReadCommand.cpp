#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "model/MainWindowState.h"

#include <memory>

namespace mv627::cli {

int readCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("read needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    MainWindowState state(prompts); // what a read fills, from the tool's start configuration
    if (!preparePort(link, a.port)) return ExitFailed;
    const TransferOutcome outcome = ReadFromRadio(link, state, prompts, view);
    if (outcome != TransferOutcome::Done) return exitFor(outcome);
    QString error;
    if (!TransceiverFile::write(a.positional[0], state.config(), &error)) {
        err() << TransceiverFile::saveFailText(a.positional[0], error) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
