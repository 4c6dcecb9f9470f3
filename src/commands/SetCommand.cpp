/*
 * Runs the set command: the assignments are applied to the configuration, the result is written
 * only when something changed or an output was named, and the returned Result records the stage
 * that ended the run. The checks before a write run last, on a result that is already saved.
 */
#include "SetCommand.h"

#include "files/OutputFile.h"
#include "files/TransceiverFile.h"

#include <QFileInfo>

namespace mv627::SetCommand {

// Anything that exists yet is neither a file nor a folder (a device, a pipe) is refused here;
// every other case is judged by OutputFile::problem.
QString targetProblem(const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return QStringLiteral("it is not a regular file");
    return OutputFile::problem(path);
}

Result set(RadioConfig& config, const QString& path, const QString& output,
           const QList<Assignment>& assignments) {
    Result r;
    // A copy taken before the assignments, so that changed compares the result with the
    // configuration as opened.
    const RadioConfig before = config;
    r.done = applyAssignments(config, assignments);
    if (!r.done.accepted()) { // config is as it was
        r.stage = Result::Stage::Refused;
        return r;
    }
    r.changed = config != before;
    // An unchanged configuration saved in place is never rewritten, and its stage stays Saved; a
    // named output is always written.
    const QString target = output.isEmpty() ? path : output;
    QString error;
    if ((r.changed || !output.isEmpty()) && !TransceiverFile::write(target, config, &error)) {
        r.stage = Result::Stage::NotSaved;
        r.saveFailText = TransceiverFile::saveFailText(target, error);
        return r;
    }
    // Run after the save, so a result the checks refuse is still kept on disk.
    r.writeRefusal = checkBeforeWrite(config);
    return r;
}

} // namespace mv627::SetCommand
