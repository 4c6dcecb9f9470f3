#pragma once
// The write's checks: what a write to the radio refuses. Every result that can reach a radio (a
// write, an import, a paste, set) is checked here, so that none is passed off as ready.

#include "RadioConfig.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mv627 {

// The first scan-setup check a write refuses on: the message and its title.
struct WriteRefusal {
    QString text;
    QString title;
};
std::optional<WriteRefusal> checkBeforeWrite(const RadioConfig& config);

// What a command that keeps such a result says about it, under what it did.
QStringList refusedResultLines(const QString& refusal);

} // namespace mv627
