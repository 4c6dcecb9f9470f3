#pragma once
// set-test-password: new test-mode credentials, the password read as a line a person types.

#include <QString>
#include <optional>

class QIODevice;

namespace mv627::TestPasswordCommand {

inline constexpr qsizetype MaxPasswordBytes = 1024;

// One line from in, without its line end; nullopt for one longer than MaxPasswordBytes, of which no
// more than that is read: a password is a line a person types, not whatever a pipe delivers.
std::optional<QString> readPasswordLine(QIODevice& in);

// The credentials written to the settings file through the output guard (TestCredentials): ""
// when set, else why not. A file that is no test-mode settings file is never replaced.
QString setPassword(const QString& settingsPath, const QString& user, const QString& password);

} // namespace mv627::TestPasswordCommand
