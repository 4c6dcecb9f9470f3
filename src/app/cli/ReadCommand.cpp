#include "CliSupport.h"
#include "Commands.h"
#include "files/ReadBackup.h"
#include "files/TransceiverFile.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "model/MainWindowState.h"

#include <memory>

namespace mv627::cli {

int readCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("read needs one FILE.tlv"));
    const QString& path = a.positional[0];
    // Found out now, not after the radio has been read.
    if (const QString problem = outputFileProblem(path); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(path, problem) << '\n';
        return ExitFailed;
    }
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    MainWindowState state(prompts); // what a read fills, from the tool's start configuration
    if (!preparePort(link, a.port)) return ExitFailed;
    const TransferOutcome outcome = ReadFromRadio(link, state, prompts, view);
    if (outcome != TransferOutcome::Done) return exitFor(outcome);
    QString error;
    // The read succeeded whatever becomes of its copy: a failure is said once and fails nothing.
    if (!a.noBackup && !ReadBackup::write(state.config(), &error))
        err() << ReadBackup::failText(error) << '\n';
    if (!TransceiverFile::write(path, state.config(), &error)) {
        err() << TransceiverFile::saveFailText(path, error) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
