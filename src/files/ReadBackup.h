#pragma once
// The copy of every successful read, kept as a transceiver file in the user's data folder, so that
// a radio can always be put back as it was before it was programmed.

#include "model/RadioConfig.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace mv627::ReadBackup {

// <the application's data location>/backups
QString folder();

// Writes the configuration as <folder>/<local date and time>.tlv, for example
// 2026-12-13_14-05-22.tlv; a second read within the same second gets "_2", "_3"... added. An
// existing backup is never overwritten. The path written, or nullopt with the reason in *error.
std::optional<QString> write(const RadioConfig& config, QString* error = nullptr,
                             const QDateTime& when = QDateTime::currentDateTime());

// What the window's status and mv627-cli say when a backup could not be written.
QString failText(const QString& reason);

} // namespace mv627::ReadBackup
