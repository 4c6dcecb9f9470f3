/*
 * Runs export-csv, which writes the channels of a configuration file as a CSV channel list. The
 * output path is checked with outputFileProblem before the input is opened, so an unusable
 * destination fails first. Every failure, including a failed ChannelCsv::write, ends with
 * ExitFailed.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"

namespace mv627::cli {

int exportCsvCommand(const Args& a) {
    if (a.positional.size() != 2) return usageError(QStringLiteral("export-csv needs FILE.tlv and OUT.csv"));
    if (const QString problem = outputFileProblem(a.positional[1]); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(a.positional[1], problem) << '\n';
        return ExitFailed;
    }
    StderrPrompts prompts;
    RadioConfig config;
    if (!openWholeFile(a.positional[0], config, prompts)) return ExitFailed;
    QString error;
    if (!ChannelCsv::write(a.positional[1], config, &error)) {
        err() << TransceiverFile::saveFailText(a.positional[1], error) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
