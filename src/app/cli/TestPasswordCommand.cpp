/*
 * Sets the test-mode password kept in a settings file, reading it from standard input or from the
 * device inputDevice returns. The settings path is checked first and the password read next. On a
 * terminal only, the password is read a second time and compared. Only then is it stored by
 * setTestPassword.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "files/TestCredentials.h"

#include <QFile>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace mv627::cli {

namespace {

constexpr qsizetype MaxPasswordBytes = 1024;

// The line typed, or nullopt for one longer than MaxPasswordBytes.
bool fromTerminal() {
    // True only when no input device stands in for standard input and standard input is a
    // terminal; only then is echo turned off and a second entry asked for.
    return !inputDevice() && isatty(STDIN_FILENO);
}

std::optional<QString> readSecret(const QString& prompt) {
    const bool tty = fromTerminal();
    termios old{};
    if (tty) {
        err() << prompt;
        err().flush();
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        // Clearing ECHO keeps the typed password off the screen; the saved settings are put back
        // once the line is read.
        quiet.c_lflag &= tcflag_t(~ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // Bounded: a password is a line a person types, not whatever a pipe delivers.
    QFile standardInput;
    QIODevice* in = inputDevice();
    if (!in && standardInput.open(stdin, QIODevice::ReadOnly)) in = &standardInput;
    std::optional<QString> line;
    if (in) {
        // A line longer than the limit comes back cut short, with no newline and input still
        // waiting, so ended stays false and the result is nullopt. nullopt is also returned when
        // no input could be opened at all.
        QByteArray bytes = in->readLine(MaxPasswordBytes + 2);
        const bool ended = bytes.endsWith('\n') || in->atEnd();
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        if (ended && bytes.size() <= MaxPasswordBytes) line = QString::fromUtf8(bytes);
    }
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        err() << '\n';
    }
    return line;
}

} // namespace

int setTestPasswordCommand(const Args& a) {
    if (!a.positional.isEmpty()) return usageError(QStringLiteral("set-test-password takes no file"));
    const QString path = a.settings.isEmpty() ? defaultTestSettingsPath() : a.settings;
    const QString user = a.user.isEmpty() ? DefaultTestUser : a.user;
    // Checked before the password is read, so nobody types a password that then cannot be stored.
    if (const QString problem = testSettingsProblem(path); !problem.isEmpty()) {
        err() << "mv627-cli: cannot write " << path << ": " << problem << "; nothing changed\n";
        return ExitFailed;
    }
    const std::optional<QString> password = readSecret(QStringLiteral("New test-mode password: "));
    if (!password) {
        err() << "mv627-cli: the password is longer than " << MaxPasswordBytes << " bytes; nothing changed\n";
        return ExitFailed;
    }
    // A nullopt second entry also compares unequal and is reported as differing.
    if (fromTerminal() && readSecret(QStringLiteral("Again: ")) != password) {
        err() << "mv627-cli: the two passwords differ; nothing changed\n";
        return ExitFailed;
    }
    QString error;
    if (!setTestPassword(path, user, *password, &error)) {
        err() << "mv627-cli: " << error << '\n';
        return ExitFailed;
    }
    err() << "Test-mode password set in " << path << '\n';
    return ExitOk;
}

} // namespace mv627::cli
