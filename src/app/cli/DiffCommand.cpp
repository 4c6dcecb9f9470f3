/*
 * Runs the diff command, which compares either two configuration files or the radio with one file
 * and prints what differs through printDifferences. diffCommand picks the form by whether --port
 * was given, then checks how many files were named. Each file is opened whole before any
 * comparison is made. The exit status is ExitOk when nothing differs, ExitFailed when something
 * does, and ExitNotCompared when no comparison could be made.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "link/ConfigurationDiff.h"
#include "link/SerialLink.h"

namespace mv627::cli {

namespace {

// A comparison that could not be made is no answer: 1 would read as "they differ".
constexpr int ExitNotCompared = ExitUsage;

int compareTwoFiles(const Args& a) {
    StderrPrompts prompts;
    RadioConfig left, right;
    // Both files must open. If the first one fails, the second is never opened.
    if (!openWholeFile(a.positional[0], left, prompts) || !openWholeFile(a.positional[1], right, prompts))
        return ExitNotCompared;
    const std::vector<Difference> differences = compareConfigurations(left, right);
    // The left side's label is passed only with --csv; without it, an empty QString goes in its
    // place.
    printDifferences(differences, a.csv ? a.positional[0] : QString(), a.positional[1]);
    return differences.empty() ? ExitOk : ExitFailed;
}

// The radio read as the read command reads it, backup and all, then compared: radio on the left.
int compareRadioWithFile(const Args& a) {
    StderrPrompts prompts;
    RadioConfig file;
    // The file is opened before the port is prepared, so a file that cannot be opened never leads
    // to the radio being read.
    if (!openWholeFile(a.positional[0], file, prompts)) return ExitNotCompared;
    SerialLink link(makePortDevice());
    ProgressLine view;
    if (!preparePort(link, a.port)) return ExitNotCompared;
    const auto differences = RadioCommands::compareWithRadio(link, file, prompts, view,
                                                             RadioCommands::RadioSide::Left, backupOf(a));
    // An empty optional means the radio was never read or compared, which is not the same as an
    // empty list of differences.
    if (!differences) return ExitNotCompared;
    printDifferences(*differences, a.csv ? QStringLiteral("radio") : QString(), a.positional[0]);
    return differences->empty() ? ExitOk : ExitFailed;
}

} // namespace

int diffCommand(const Args& a) {
    if (a.port.isEmpty()) {
        if (a.positional.size() != 2)
            return usageError(QStringLiteral("diff needs two files, or --port PORT and one file"));
        if (a.noBackup) return usageError(QStringLiteral("--no-backup is for diff --port only"));
        return compareTwoFiles(a);
    }
    if (a.positional.size() != 1) return usageError(QStringLiteral("diff --port PORT needs one FILE.tlv"));
    return compareRadioWithFile(a);
}

} // namespace mv627::cli
