#pragma once
// mv627-cli's set: settings and channel fields of a .tlv changed by name, each as the window
// would change it, and the result saved.

#include "model/ConfigurationAssignments.h"
#include "model/Prompts.h"
#include "model/WriteChecks.h"

#include <optional>

namespace mv627::SetCommand {

inline const QString NothingChanged = QStringLiteral("Nothing was changed.");

struct Result {
    enum class Stage {
        Refused,  // an assignment was refused: nothing changed
        NotSaved, // the result could not be written: the file is as it was
        Saved,    // written (or, unchanged in place, left alone)
    };
    Stage stage = Stage::Saved;
    QString saveFailText;  // NotSaved: the file and why
    AssignmentResult done; // the assignments' notes, refusals and changes
    bool changed = false;
    // Saved, and the write's checks refuse the result: kept where it was promised, as import
    // keeps its result, but never passed off as ready for a radio.
    std::optional<WriteRefusal> writeRefusal;
};

// Why the result cannot be written to target (a folder, a device, a missing folder, ...): asked
// before the file is opened, so that it is named before any work. "" when it can.
QString targetProblem(const QString& target);

// Applies the assignments to config, the file at path opened whole (TransceiverFile::openWhole,
// with NothingChanged as its consequence): the band first, then the channels, then the scan setup;
// an emptied channel as Delete empties it. The result goes through the output guard to output
// when given (always), else to path itself (only when something changed).
Result set(RadioConfig& config, const QString& path, const QString& output,
           const QList<Assignment>& assignments);

} // namespace mv627::SetCommand
