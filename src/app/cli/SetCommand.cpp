#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationAssignments.h"
#include "model/TextRules.h"
#include "model/WriteChecks.h"

#include <QFileInfo>

namespace mv627::cli {

namespace {

const QString NothingChanged = QStringLiteral("Nothing was changed.");

// Where the result goes, checked before the file is read: a folder, a device or a missing folder
// is named now rather than after the work.
QString targetProblem(const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return QStringLiteral("it is not a regular file");
    return outputFileProblem(path);
}

} // namespace

int setCommand(const Args& a) {
    if (a.positional.size() < 2) return usageError(QStringLiteral("set needs FILE.tlv and NAME=VALUE"));
    const QString& path = a.positional[0];
    QList<Assignment> assignments;
    for (const QString& text : a.positional.mid(1)) {
        const auto assignment = parseAssignment(text);
        if (!assignment) return usageError(QStringLiteral("%1 is not NAME=VALUE").arg(shownValue(text)));
        assignments << *assignment;
    }
    const QString target = a.output.isEmpty() ? path : a.output;
    if (const QString problem = targetProblem(target); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(target, problem) << '\n' << NothingChanged << '\n';
        return ExitFailed;
    }

    StderrPrompts prompts;
    RadioConfig config;
    if (!openWholeFile(path, config, prompts, NothingChanged)) return ExitFailed;
    const RadioConfig before = config;
    const AssignmentResult result = applyAssignments(config, assignments);
    for (const QString& note : result.notes)
        err() << note << '\n';
    if (!result.accepted()) {
        for (const QString& refusal : result.refusals)
            err() << refusal << '\n';
        err() << NothingChanged << '\n';
        return ExitFailed;
    }
    err().flush();

    // Unchanged, the file is left alone; another file is written all the same.
    const bool changed = config != before;
    QString error;
    if ((changed || !a.output.isEmpty()) && !TransceiverFile::write(target, config, &error)) {
        err() << TransceiverFile::saveFailText(target, error) << '\n' << NothingChanged << '\n';
        return ExitFailed;
    }
    QTextStream& out = cli::out();
    for (const QString& line : result.changes)
        out << line << '\n';
    if (!changed) out << "No change.\n";
    out.flush();
    // Kept where it was promised, as import keeps its result, but never passed off as ready.
    if (const auto refusal = checkBeforeWrite(config)) {
        for (const QString& line : refusedResultLines(refusal->text))
            err() << line << '\n';
        err().flush();
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
