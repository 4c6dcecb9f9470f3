#include "CliSupport.h"

#include "files/TransceiverFile.h"
#include "link/ComPorts.h"
#include "link/LinkTrace.h"
#include "link/SerialLink.h"
#include "model/ConfigurationRules.h"

#include <QCoreApplication>
#include <memory>
#include <unistd.h>

namespace mv627::cli {

namespace {
std::unique_ptr<LinkTrace> commandTrace;
} // namespace

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usageError(const QString& why) {
    err() << "mv627-cli: " << why << "\n\n" << Usage;
    err().flush();
    return ExitUsage;
}

Prompts::Answer StderrPrompts::message(const QString& text, const QString&, Icon, Buttons) {
    if (commandTrace) commandTrace->note(QStringLiteral("message"), text);
    err() << text << '\n';
    err().flush();
    return Answer::Ok;
}

void ProgressLine::setProgressValue(int value) {
    value_ = value;
    draw();
}

void ProgressLine::setProgressVisible(bool visible) {
    if (!visible && drawn_) {
        err() << "\r\033[K";
        err().flush();
        drawn_ = false;
    }
}

void ProgressLine::setStatusText(const QString& text) {
    if (!text.isEmpty()) status_ = text;
}

void ProgressLine::draw() {
    if (!isatty(STDERR_FILENO)) return;
    err() << '\r' << status_ << ' ' << value_ << '/' << maximum_ << "\033[K";
    err().flush();
    drawn_ = true;
}

std::optional<Args> parseArgs(const QStringList& argv, QString* why) {
    Args a;
    auto value = [&](int& i, QString& into) {
        if (i + 1 >= argv.size()) {
            *why = QStringLiteral("%1 needs a value").arg(argv[i]);
            return false;
        }
        into = argv[++i];
        return true;
    };
    for (int i = 1; i < argv.size(); ++i) {
        const QString& s = argv[i];
        if (s == QLatin1String("--help") || s == QLatin1String("-h"))
            a.help = true;
        else if (s == QLatin1String("--version"))
            a.version = true;
        else if (s == QLatin1String("--port")) {
            if (!value(i, a.port)) return std::nullopt;
        } else if (s == QLatin1String("--pdf")) {
            if (!value(i, a.pdf)) return std::nullopt;
        } else if (s == QLatin1String("--settings")) {
            if (!value(i, a.settings)) return std::nullopt;
        } else if (s == QLatin1String("--user")) {
            if (!value(i, a.user)) return std::nullopt;
        } else if (s == QLatin1String("--trace")) {
            if (!value(i, a.trace)) return std::nullopt;
        } else if (s.startsWith(QLatin1String("--trace="))) {
            a.trace = s.mid(int(qstrlen("--trace=")));
            if (a.trace.isEmpty()) {
                *why = QStringLiteral("--trace needs a value");
                return std::nullopt;
            }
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

bool preparePort(SerialLink& link, const QString& port) {
    if (commandTrace) link.setTrace(commandTrace.get());
    if (!port.isEmpty()) {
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
    err() << "mv627-cli: cannot open the port " << (port.isEmpty() ? comPortName(link.comPort()) : port)
          << " (" << device << "): " << why << '\n';
    err().flush();
    return false;
}

bool openFile(const QString& path, RadioConfig& config, Prompts& prompts) {
    ConfigurationRules rules(config, prompts);
    if (TransceiverFile::open(path, rules)) return true;
    prompts.warn(TransceiverFile::OpenFailText, MessageTitle::System);
    return false;
}

bool startCommandTrace(const Args& args) {
    if (args.trace.isEmpty()) return true;
    const QString program =
        QStringLiteral("mv627-cli ") + QCoreApplication::arguments().mid(1).join(QChar(' '));
    commandTrace = std::make_unique<LinkTrace>(args.trace, program);
    if (commandTrace->isOpen()) return true;
    err() << "mv627-cli: cannot write the trace " << args.trace << ": " << commandTrace->errorText() << '\n';
    err().flush();
    commandTrace.reset();
    return false;
}

int endCommandTrace(int exitCode) {
    if (!commandTrace) return exitCode;
    const char* meaning = exitCode == ExitOk ? "done" : exitCode == ExitUsage ? "bad usage" : "failed";
    commandTrace->outcome(QStringLiteral("exit status %1 (%2)").arg(exitCode).arg(QLatin1String(meaning)));
    if (!commandTrace->isOpen()) {
        // The command's own work stands; only the record of it is missing.
        err() << "mv627-cli: the trace " << commandTrace->path()
              << " could not be written in full: " << commandTrace->errorText() << '\n';
        err().flush();
    }
    commandTrace.reset();
    return exitCode;
}

int exitFor(TransferOutcome outcome) {
    return outcome == TransferOutcome::Done ? ExitOk : ExitFailed;
}

} // namespace mv627::cli
