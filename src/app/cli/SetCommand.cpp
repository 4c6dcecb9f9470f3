#include "commands/SetCommand.h"
#include "CliSupport.h"
#include "Commands.h"
#include "files/TransceiverFile.h"
#include "model/TextRules.h"

namespace mv627::cli {

int setCommand(const Args& a) {
    if (a.positional.size() < 2) return usageError(QStringLiteral("set needs FILE.tlv and NAME=VALUE"));
    QList<Assignment> assignments;
    for (const QString& text : a.positional.mid(1)) {
        const auto assignment = parseAssignment(text);
        if (!assignment) return usageError(QStringLiteral("%1 is not NAME=VALUE").arg(shownValue(text)));
        assignments << *assignment;
    }
    const QString& path = a.positional[0];
    const QString target = a.output.isEmpty() ? path : a.output;
    if (const QString problem = SetCommand::targetProblem(target); !problem.isEmpty()) {
        err() << TransceiverFile::saveFailText(target, problem) << '\n' << SetCommand::NothingChanged << '\n';
        return ExitFailed;
    }
    StderrPrompts prompts;
    RadioConfig config;
    if (!openWholeFile(path, config, prompts, SetCommand::NothingChanged)) return ExitFailed;
    using Stage = SetCommand::Result::Stage;
    const SetCommand::Result r = SetCommand::set(config, path, a.output, assignments);
    for (const QString& note : r.done.notes)
        err() << note << '\n';
    if (r.stage == Stage::Refused) {
        for (const QString& refusal : r.done.refusals)
            err() << refusal << '\n';
        err() << SetCommand::NothingChanged << '\n';
        return ExitFailed;
    }
    if (r.stage == Stage::NotSaved) {
        err() << r.saveFailText << '\n' << SetCommand::NothingChanged << '\n';
        return ExitFailed;
    }
    err().flush();
    for (const QString& line : r.done.changes)
        out() << line << '\n';
    if (!r.changed) out() << "No change.\n";
    out().flush();
    if (r.writeRefusal) {
        for (const QString& line : refusedResultLines(r.writeRefusal->text))
            err() << line << '\n';
        err().flush();
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace mv627::cli
