#include "CliSupport.h"
#include "Commands.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationRules.h"

namespace mv627::cli {

// OUT.tlv is written whenever the CSV was a channel list, with the rows that could be taken;
// the exit status says whether any were left out.
int importCsvCommand(const Args& a) {
    if (a.positional.size() != 3)
        return usageError(QStringLiteral("import-csv needs IN.csv, BASE.tlv and OUT.tlv"));
    StderrPrompts prompts;
    RadioConfig config;
    if (!openFile(a.positional[1], config, prompts)) return ExitFailed;
    ConfigurationRules rules(config, prompts);
    const ChannelCsv::ImportResult result = ChannelCsv::import(a.positional[0], rules);
    for (const QString& line : result.summary())
        err() << line << '\n';
    err().flush();
    if (!result.taken()) return ExitFailed;
    QString error;
    if (!TransceiverFile::write(a.positional[2], config, &error)) {
        err() << TransceiverFile::saveFailText(a.positional[2], error) << '\n';
        return ExitFailed;
    }
    return result.clean() ? ExitOk : ExitFailed;
}

} // namespace mv627::cli
