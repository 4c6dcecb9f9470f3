// mv627-cli: the tool's engine without a window, for dealers who program many radios with one
// configuration and for scripted checks.

#include "Commands.h"
#include "app/AppIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

using namespace mv627;
using namespace mv627::cli;

namespace mv627::cli {

const char* const Usage = R"(Usage: mv627-cli COMMAND [OPTIONS]

Commands:
  read [--port PORT] FILE.tlv     Read the radio and save its configuration to FILE.tlv.
  write [--port PORT] FILE.tlv    Open FILE.tlv and write it to the radio.
  print FILE.tlv --pdf OUT.pdf    Render the one-page report of FILE.tlv into a PDF.
  set-test-password [--settings FILE] [--user NAME]
                                  Set the test-mode password (read from standard input,
                                  twice when it is a terminal). Default settings file:
                                  mv627-test.ini beside the executables; default user: Talvo.

Every command takes --trace FILE (or --trace=FILE): a record for support of every
byte that crosses the port, with its time, and of how the command ended.

PORT is COM1 to COM16 (mapped to a device as the window maps them; MV627_COM<n>
overrides one entry) or a device path such as /dev/ttyUSB0. Without --port the port
saved by the window's Port Setup is used.

Messages go to standard error; a progress line too, when it is a terminal.
Exit status: 0 done; 1 a check refused, the radio did not answer, the connection failed,
the port or a file could not be used; 2 bad usage.
)";

} // namespace mv627::cli

namespace {

struct Command {
    const char* name;
    int (*run)(const Args&);
};

const Command Commands[] = {
    {"read", readCommand},
    {"write", writeCommand},
    {"print", printCommand},
    {"set-test-password", setTestPasswordCommand},
};

} // namespace

int main(int argc, char** argv) {
    // The report needs fonts, so print runs with a GUI application on the offscreen platform.
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (printing)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    nameApplication();

    QString why;
    const auto args = parseArgs(QCoreApplication::arguments(), &why);
    if (!args) return usageError(why);
    if (args->version) {
        QTextStream(stdout) << "mv627-cli " << QCoreApplication::applicationVersion() << '\n';
        return ExitOk;
    }
    if (args->help) {
        QTextStream(stdout) << Usage;
        return ExitOk;
    }
    for (const Command& command : Commands)
        if (args->command == QLatin1String(command.name))
            return startCommandTrace(*args) ? endCommandTrace(command.run(*args)) : ExitFailed;
    return usageError(args->command.isEmpty() ? QStringLiteral("no command given")
                                              : QStringLiteral("unknown command %1").arg(args->command));
}
