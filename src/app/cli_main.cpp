// mv627-cli: the tool's engine without a window, for dealers who program many radios with one
// configuration and for scripted checks.

#include "AppIdentity.h"
#include "files/TransceiverFile.h"
#include "link/ComPorts.h"
#include "link/RadioTransfer.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "model/ConfigurationRules.h"
#include "model/MainWindowState.h"
#include "print/ReportRenderer.h"
#include "testmode/TestCredentials.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>
#include <termios.h>
#include <unistd.h>

using namespace mv627;

namespace {

// The exit statuses the Usage text promises: 0 done, 1 any refusal or failure, 2 a command line
// that could not be used.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

const char* const Usage = R"(Usage: mv627-cli COMMAND [OPTIONS]

Commands:
  read [--port PORT] FILE.tlv     Read the radio and save its configuration to FILE.tlv.
  write [--port PORT] FILE.tlv    Open FILE.tlv and write it to the radio.
  print FILE.tlv --pdf OUT.pdf    Render the one-page report of FILE.tlv into a PDF.
  set-test-password [--settings FILE] [--user NAME]
                                  Set the test-mode password (read from standard input,
                                  twice when it is a terminal). Default settings file:
                                  mv627-test.ini beside the executables; default user: Talvo.

PORT is COM1 to COM16 (mapped to a device as the window maps them; MV627_COM<n>
overrides one entry) or a device path such as /dev/ttyUSB0. Without --port the port
saved by the window's Port Setup is used.

Messages go to standard error; a progress line too, when it is a terminal.
Exit status: 0 done; 1 a check refused, the radio did not answer, the connection failed,
the port or a file could not be used; 2 bad usage.
)";

// One stream on stderr is shared by every message and by the progress line. It buffers, so callers
// flush before anything else may write or the process may end.
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Prints the reason, a blank line and the whole Usage text, then returns ExitUsage so every caller
// can return its result directly.
int usageError(const QString& why) {
    err() << "mv627-cli: " << why << "\n\n" << Usage;
    err().flush();
    return ExitUsage;
}

// Messages as the window words them, on standard error; questions are answered OK.
class StderrPrompts : public Prompts {
public:
    // Title, icon and buttons are ignored; returning Ok lets any question the shared code asks go
    // ahead as if confirmed.
    Answer message(const QString& text, const QString&, Icon, Buttons) override {
        err() << text << '\n';
        err().flush();
        return Answer::Ok;
    }
    // No dialog can be shown: file-name requests get none, and the print dialog always reports
    // false.
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
    bool printDialog(QPrinter&) override { return false; }
};

// A progress line on standard error, redrawn in place, only for a person watching a terminal.
class ProgressLine : public TransferView {
public:
    void setWindowEnabled(bool) override {}
    // Only the maximum is kept; the minimum is ignored, so the line shows value/maximum.
    void setProgressRange(int, int maximum) override { maximum_ = maximum; }
    void setProgressValue(int value) override {
        value_ = value;
        draw();
    }
    // Erases the drawn line with a carriage return and the terminal code that clears to the end of
    // the line. drawn_ keeps this from writing anything when nothing was drawn, as when stderr is
    // not a terminal.
    void setProgressVisible(bool visible) override {
        if (!visible && drawn_) {
            err() << "\r\033[K";
            err().flush();
            drawn_ = false;
        }
    }
    void setStatusText(const QString& text) override {
        // Empty text keeps the last status, so a cleared status does not blank the progress line.
        if (!text.isEmpty()) status_ = text;
    }

private:
    void draw() {
        if (!isatty(STDERR_FILENO)) return;
        // With status Reading, value 12 and maximum 40 the line reads Reading 12/40; the carriage
        // return rewrites it over itself and the clear removes any longer text left behind.
        err() << '\r' << status_ << ' ' << value_ << '/' << maximum_ << "\033[K";
        err().flush();
        drawn_ = true;
    }
    QString status_;
    int maximum_ = 0;
    int value_ = 0;
    bool drawn_ = false;
};

// Filled by parse: command is the first argument that is not an option, and positional holds the
// rest in order. Options that are left out stay empty.
struct Args {
    QString command;
    QStringList positional;
    QString port, pdf, settings, user;
    bool help = false;
};

std::optional<Args> parse(const QStringList& argv, QString* why) {
    Args a;
    auto value = [&](int& i, QString& into) {
        if (i + 1 >= argv.size()) {
            *why = QStringLiteral("%1 needs a value").arg(argv[i]);
            return false;
        }
        // The value is taken as given even when it starts with --, and i moves past it so the loop
        // does not read it again.
        into = argv[++i];
        return true;
    };
    for (int i = 1; i < argv.size(); ++i) {
        const QString& s = argv[i];
        if (s == QLatin1String("--help") || s == QLatin1String("-h"))
            a.help = true;
        else if (s == QLatin1String("--port")) {
            if (!value(i, a.port)) return std::nullopt;
        } else if (s == QLatin1String("--pdf")) {
            if (!value(i, a.pdf)) return std::nullopt;
        } else if (s == QLatin1String("--settings")) {
            if (!value(i, a.settings)) return std::nullopt;
        } else if (s == QLatin1String("--user")) {
            if (!value(i, a.user)) return std::nullopt;
        } else if (s.startsWith(QLatin1String("--"))) {
            *why = QStringLiteral("unknown option %1").arg(s);
            return std::nullopt;
        } else if (a.command.isEmpty())
            a.command = s;
        else
            a.positional << s;
    }
    return a;
}

// Points the link at the port of --port, or leaves the saved port. The port is opened here so
// that a port that cannot be used is named, rather than reported as a silent radio.
bool preparePort(SerialLink& link, const QString& port) {
    if (!port.isEmpty()) {
        // A COM name gives a nonzero number and is mapped to the window's device for it. Any other
        // text, such as /dev/ttyUSB0, gets 0 and is used as the device path itself.
        const int com = comNumberFromName(port);
        link.setDeviceOverride(com ? comDevicePath(com) : port);
    } else {
        link.loadPortNumber();
    }
    const QString device = link.devicePath();
    QString why;
    if (device.isEmpty())
        why = QStringLiteral("no device for this port");
    else if (!link.open())
        why = link.openError();
    if (why.isEmpty()) return true;
    // Names the port as the user gave it, or as COM n from the saved number, then the device path
    // and the reason.
    err() << "mv627-cli: cannot open the port "
          << (port.isEmpty() ? QStringLiteral("COM%1").arg(link.comPort()) : port) << " (" << device
          << "): " << why << '\n';
    err().flush();
    return false;
}

// The file over the start configuration, through the same rules as the window's Open, without a
// window; another model's file is refused with the window's message.
bool openFile(const QString& path, RadioConfig& config, Prompts& prompts) {
    // The rules take the file's values over config, which every caller here passes as a default
    // RadioConfig. On failure the message goes through prompts and so reaches stderr.
    ConfigurationRules rules(config, prompts);
    if (TransceiverFile::open(path, rules)) return true;
    prompts.warn(TransceiverFile::OpenFailText, TransceiverFile::MessageTitle);
    return false;
}

int exitFor(TransferOutcome outcome) {
    return outcome == TransferOutcome::Done ? ExitOk : ExitFailed;
}

int readCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("read needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    MainWindowState state(prompts); // what a read fills, from the tool's start configuration
    // The port is opened only after the state exists and before any transfer, so an unusable port
    // ends the command with no file written.
    if (!preparePort(link, a.port)) return ExitFailed;
    const TransferOutcome outcome = ReadFromRadio(link, state, prompts, view);
    if (outcome != TransferOutcome::Done) return exitFor(outcome);
    QString error;
    // The file is written only after a finished read, so a failed read leaves any existing
    // FILE.tlv as it was.
    if (!TransceiverFile::write(a.positional[0], state.config(), &error)) {
        err() << TransceiverFile::saveFailText(a.positional[0], error) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

int writeCommand(const Args& a) {
    if (a.positional.size() != 1) return usageError(QStringLiteral("write needs one FILE.tlv"));
    SerialLink link(std::make_unique<SerialPortDevice>());
    StderrPrompts prompts;
    ProgressLine view;
    RadioConfig config;
    if (!openFile(a.positional[0], config, prompts)) return ExitFailed;
    // The check runs before the port is prepared, so a refused configuration never opens the port
    // or reaches the radio.
    if (const auto refusal = checkBeforeWrite(config)) {
        prompts.warn(refusal->text, refusal->title);
        return ExitFailed;
    }
    if (!preparePort(link, a.port)) return ExitFailed;
    return exitFor(WriteToRadio(link, config, prompts, view));
}

int printCommand(const Args& a) {
    if (a.positional.size() != 1 || a.pdf.isEmpty())
        return usageError(QStringLiteral("print needs FILE.tlv and --pdf OUT.pdf"));
    StderrPrompts prompts;
    RadioConfig config;
    if (!openFile(a.positional[0], config, prompts)) return ExitFailed;
    QString error;
    if (!renderReportPdf(config, {}, a.pdf, &error)) {
        err() << error << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

QString readSecret(const QString& prompt) {
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    // Echo is off only on a terminal and only for the one line. The newline afterwards moves past
    // the prompt, since the user's Enter was not echoed.
    if (tty) {
        err() << prompt;
        err().flush();
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= tcflag_t(~ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // Reads one line without its line ending; at the end of input the result is empty.
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        err() << '\n';
    }
    return line;
}

int setPasswordCommand(const Args& a) {
    if (!a.positional.isEmpty()) return usageError(QStringLiteral("set-test-password takes no file"));
    const QString path = a.settings.isEmpty() ? defaultTestSettingsPath() : a.settings;
    const QString user = a.user.isEmpty() ? QStringLiteral("Talvo") : a.user;
    const QString password = readSecret(QStringLiteral("New test-mode password: "));
    // The second entry is asked for only on a terminal; piped input is read once.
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

} // namespace

int main(int argc, char** argv) {
    // The report needs fonts, so print runs with a GUI application on the offscreen platform.
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    // The platform must be set before the QGuiApplication is built; a value already in the
    // environment is kept.
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    // The application type is chosen from raw argv because arguments() needs an application object
    // to exist.
    if (printing)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    nameApplication();

    QString why;
    const auto args = parse(QCoreApplication::arguments(), &why);
    if (!args) return usageError(why);
    // Help is checked before the command, so --help prints usage to stdout and exits 0 even beside
    // an unknown command.
    if (args->help) {
        QTextStream(stdout) << Usage;
        return ExitOk;
    }
    if (args->command == QLatin1String("read")) return readCommand(*args);
    if (args->command == QLatin1String("write")) return writeCommand(*args);
    if (args->command == QLatin1String("print")) return printCommand(*args);
    if (args->command == QLatin1String("set-test-password")) return setPasswordCommand(*args);
    return usageError(args->command.isEmpty() ? QStringLiteral("no command given")
                                              : QStringLiteral("unknown command %1").arg(args->command));
}
