#include "CliSupport.h"
#include "Commands.h"
#include "FleetWrite.h"
#include "files/TransceiverFile.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <memory>

namespace mv627::cli {

int writeCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("write needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts, RadioUntouched)) return ExitFailed;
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
    if (!openWholeFile(a.positional[0], config, prompts, RadioUntouched)) return ExitFailed;
    if (!preparePort(link, a.port)) return ExitFailed;
    return verifyInWords(link, config, prompts, view, a.csv ? a.positional[0] : QString());
}

} // namespace mv627::cli
