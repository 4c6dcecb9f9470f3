#pragma once
// Settings and channel fields changed by name, NAME=VALUE, each as the window would change it:
// a picker takes one of its texts, a check box on or off, a channel's fields go through the
// channel editor's OK (band check, raster and tone corrections), and a band change or switching
// channel scan off has its consequences with the window's question answered yes. The names and
// the values are those the configuration is shown with (ConfigurationFields).
//
// All or nothing: the assignments are tried on a copy, and the configuration changes only when
// every one of them was accepted.

#include "model/RadioConfig.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mv627 {

struct Assignment {
    QString name;
    QString value;
};

// "Squelch Level = 3" -> {"Squelch Level", "3"}: split at the first "=", blanks around both
// sides dropped. nullopt without "=" or without a name.
std::optional<Assignment> parseAssignment(const QString& text);

struct AssignmentResult {
    // One line per assignment that was refused, saying which and why. When there is any, the
    // configuration is as it was.
    QStringList refusals;
    // What changed, in the comparison's words, step by step in the order they were applied; a
    // consequence the assignments did not name says what caused it
    // ("CH01-CH16: emptied by the band change").
    QStringList changes;
    // The channel editor's warnings and corrections ("CH03 RX(MHz): 446.003 is off the channel
    // raster; stored as 446.005").
    QStringList notes;

    bool accepted() const { return refusals.isEmpty(); }
};

// The order they are applied in is the window's, not the order given: the band first (it empties
// the channels), then the channels, channel scan, the scan list, priority scan, the priority and
// revert channels, and the plain settings; so a scan flag finds its channel stored, and the
// priority channel finds its scan flag set.
AssignmentResult applyAssignments(RadioConfig& config, const QList<Assignment>& assignments);

} // namespace mv627
