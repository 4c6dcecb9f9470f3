/*
 * Writes a file's configuration to the radio, or to a fleet when isFleetWrite says so, and
 * verifies a radio against a file. Both commands open the whole file first, so a file that cannot
 * be used stops them before any port is opened. write also refuses a configuration that
 * checkBeforeWrite rejects.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "FleetWrite.h"
#include "link/SerialLink.h"

#include <unistd.h>

namespace mv627::cli {

int writeCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("write needs one FILE.tlv"));
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts, RadioUntouched)) return ExitFailed;
    if (const auto refusal = checkBeforeWrite(config)) {
        prompts.warn(refusal->text, refusal->title);
        return ExitFailed;
    }
    if (isFleetWrite(a)) return fleetWrite(a, config);
    WriteSignals stopSignals([] {
        // sizeof note counts the array's terminating zero, hence the minus one; the note goes out
        // through the raw write call, not the err() stream.
        static const char note[] = "\nmv627-cli: the radio was left half-written\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, note, sizeof note - 1);
    });
    SerialLink link(makePortDevice());
    if (!preparePort(link, a.port)) return ExitFailed;
    WriteSignals::setRunning(true);
    RadioCheck check;
    const TransferOutcome outcome =
        RadioCommands::write(link, config, prompts, view, a.verify ? &check : nullptr);
    // With --verify and a finished write the status comes from reportCheck; otherwise it comes
    // from the outcome, so a failed write with --verify is still ExitFailed.
    const int status = outcome == TransferOutcome::Done && a.verify ? reportCheck(check) : exitFor(outcome);
    // A received value of 2 makes the exit status 130.
    WriteSignals::setRunning(false);
    // The radio is written to the end, but the command was stopped.
    return WriteSignals::received() ? 128 + WriteSignals::received() : status;
}

int verifyCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("verify needs one FILE.tlv"));
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts, RadioUntouched)) return ExitFailed;
    SerialLink link(makePortDevice());
    if (!preparePort(link, a.port)) return ExitFailed;
    return verifyInWords(link, config, prompts, view, a.csv ? a.positional[0] : QString());
}

} // namespace mv627::cli
