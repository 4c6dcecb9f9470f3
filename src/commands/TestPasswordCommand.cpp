/*
 * Reads a test-mode password typed as one line and writes it with a user name to a test-mode
 * settings file, after that file has been checked.
 */
#include "TestPasswordCommand.h"

#include "files/TestCredentials.h"

#include <QIODevice>

namespace mv627::TestPasswordCommand {

std::optional<QString> readPasswordLine(QIODevice& in) {
    // The read stops a little past the limit, so a line of full length with its line end can be
    // told apart from a longer one.
    QByteArray bytes = in.readLine(MaxPasswordBytes + 2);
    // A last line without a line end counts as ended at the end of input.
    const bool ended = bytes.endsWith('\n') || in.atEnd();
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    if (!ended || bytes.size() > MaxPasswordBytes) return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString setPassword(const QString& settingsPath, const QString& user, const QString& password) {
    // The settings file is checked before any write, and the first problem found is returned as it
    // stands.
    if (const QString problem = testSettingsProblem(settingsPath); !problem.isEmpty()) return problem;
    QString error;
    return setTestPassword(settingsPath, user, password, &error) ? QString() : error;
}

} // namespace mv627::TestPasswordCommand
