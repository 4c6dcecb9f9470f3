#include "CliSupport.h"
#include "Commands.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationRules.h"

namespace mv627::cli {

// OUT.tlv is written whenever the CSV was a channel list, with the rows that could be taken;
// the exit status says whether any were left out or the write's checks refuse the result.
int importCsvCommand(const Args& a) {
    if (a.positional.size() != 3)
        return usageError(QStringLiteral("import-csv needs IN.csv, BASE.tlv and OUT.tlv"));
    const QString& out = a.positional[2];
    if (const QString problem = outputFileProblem(out); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(out, problem) << '\n';
        return ExitFailed;
    }
    StderrPrompts prompts;
    RadioConfig config;
    // A base that ends early would be completed from the start configuration, unseen.
    if (!openWholeFile(a.positional[1], config, prompts)) return ExitFailed;
    ConfigurationRules rules(config, prompts);
    const ChannelCsv::ImportResult result = ChannelCsv::import(a.positional[0], rules);
    for (const QString& line : result.summary())
        err() << line << '\n';
    err().flush();
    if (!result.taken()) return ExitFailed;
    QString error;
    if (!TransceiverFile::write(out, config, &error)) {
        err() << TransceiverFile::saveFailText(out, error) << '\n';
        return ExitFailed;
    }
    return result.clean() ? ExitOk : ExitFailed;
}

} // namespace mv627::cli
