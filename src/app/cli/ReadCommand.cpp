/*
 * Runs read, which reads the radio through readRadioKeepingBackup (with its backup handling) and
 * saves the configuration to the one FILE.tlv given. The destination is checked before the radio
 * is read. A usage mistake goes through usageError, and every other failure ends with ExitFailed.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"

namespace mv627::cli {

int readCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("read needs one FILE.tlv"));
    const QString& path = a.positional[0];
    // Found out now, not after the radio has been read.
    if (const QString problem = outputFileProblem(path); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(path, problem) << '\n';
        return ExitFailed;
    }
    RadioConfig config;
    if (!readRadioKeepingBackup(a, config)) return ExitFailed;
    QString error;
    if (!TransceiverFile::write(path, config, &error)) {
        err() << TransceiverFile::saveFailText(path, error) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
