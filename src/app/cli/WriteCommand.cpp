#include "CliSupport.h"
#include "Commands.h"
#include "FleetWrite.h"
#include "files/TransceiverFile.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <memory>

namespace mv627::cli {

namespace {

// The file as a write or a verify takes it: another model's file and one that ends early are
// refused before the port is opened. false after saying why.
bool openWholeFile(const QString& path, RadioConfig& config, Prompts& prompts) {
    const QByteArray data = TransceiverFile::load(path).value_or(QByteArray());
    if (!openFile(data, config, prompts)) return false;
    // What a cut file leaves out would be written as the start configuration's empty channels.
    if (const std::optional<int> line = TransceiverFile::endedEarlyAt(data)) {
        err() << TransceiverFile::incompleteFileText(path, *line) << '\n';
        return false;
    }
    return true;
}

} // namespace

int writeCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("write needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts)) return ExitFailed;
    if (const auto refusal = checkBeforeWrite(config)) {
        prompts.warn(refusal->text, refusal->title);
        return ExitFailed;
    }
    if (isFleetWrite(a)) return fleetWrite(a, config);
    if (!preparePort(link, a.port)) return ExitFailed;
    const TransferOutcome outcome = WriteToRadio(link, config, prompts, view);
    if (outcome != TransferOutcome::Done || !a.verify) return exitFor(outcome);
    link.pause(CloneProtocol::StepDelayMs);
    return verifyAgainst(link, config, prompts, view);
}

int verifyCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("verify needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts)) return ExitFailed;
    if (!preparePort(link, a.port)) return ExitFailed;
    return verifyAgainst(link, config, prompts, view);
}

} // namespace mv627::cli
