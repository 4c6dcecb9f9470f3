#include "CliSupport.h"
#include "Commands.h"
#include "files/TestCredentials.h"

#include <termios.h>
#include <unistd.h>

namespace mv627::cli {

namespace {

QString readSecret(const QString& prompt) {
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        err() << prompt;
        err().flush();
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= tcflag_t(~ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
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
    const QString password = readSecret(QStringLiteral("New test-mode password: "));
    if (isatty(STDIN_FILENO) && readSecret(QStringLiteral("Again: ")) != password) {
        err() << "mv627-cli: the two passwords differ; nothing changed\n";
        return ExitFailed;
    }
    QString error;
    if (!setTestPassword(path, user, password, &error)) {
        err() << "mv627-cli: " << error << '\n';
        return ExitFailed;
    }
    err() << "Test-mode password set in " << path << '\n';
    return ExitOk;
}

} // namespace mv627::cli
