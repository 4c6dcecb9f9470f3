#include "CliSupport.h"

#include "files/TransceiverFile.h"
#include "link/ComPorts.h"
#include "link/SerialLink.h"
#include "model/ConfigurationRules.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace mv627::cli {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

int usageError(const QString& why) {
    err() << "mv627-cli: " << why << "\n\n" << Usage;
    err().flush();
    return ExitUsage;
}

namespace {
bool progressDrawn = false; // a progress line stands on standard error, without its line end
} // namespace

void clearProgressLine() {
    if (!progressDrawn) return;
    err() << "\r\033[K";
    err().flush();
    progressDrawn = false;
}

void StderrPrompts::warnWithDetails(const QString& text, const QString& details, const QString& title) {
    warn(text, title);
    if (details.isEmpty()) return;
    err() << details << '\n';
    err().flush();
}

Prompts::Answer StderrPrompts::message(const QString& text, const QString&, Icon, Buttons) {
    clearProgressLine();
    err() << text << '\n';
    err().flush();
    return Answer::Ok;
}

void ProgressLine::setProgressValue(int value) {
    value_ = value;
    draw();
}

void ProgressLine::setProgressVisible(bool visible) {
    if (!visible) clearProgressLine();
}

void ProgressLine::setStatusText(const QString& text) {
    if (!text.isEmpty()) status_ = text;
}

void ProgressLine::draw() {
    if (!isatty(STDERR_FILENO)) return;
    err() << '\r' << status_ << ' ' << value_ << '/' << maximum_ << "\033[K";
    err().flush();
    progressDrawn = true;
}

std::optional<Args> parseArgs(const QStringList& argv, QString* why) {
    Args a;
    const struct {
        const char* name;
        QString Args::*value;
    } valued[] = {{"--port", &Args::port},
                  {"--pdf", &Args::pdf},
                  {"--settings", &Args::settings},
                  {"--user", &Args::user}};
    const struct {
        const char* name;
        bool Args::*flag;
    } flags[] = {{"--help", &Args::help},
                 {"-h", &Args::help},
                 {"--version", &Args::version},
                 {"--no-backup", &Args::noBackup},
                 {"--verify", &Args::verify}};
    for (int i = 1; i < argv.size(); ++i) {
        const QString& s = argv[i];
        if (!s.startsWith(QLatin1Char('-')) || s == QLatin1String("-")) {
            if (a.command.isEmpty())
                a.command = s;
            else
                a.positional << s;
            continue;
        }
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? s : s.left(eq);
        bool known = false;
        for (const auto& v : valued) {
            if (name != QLatin1String(v.name)) continue;
            known = true;
            if (eq >= 0)
                a.*v.value = s.mid(eq + 1);
            else if (i + 1 < argv.size())
                a.*v.value = argv[++i];
            else {
                *why = QStringLiteral("%1 needs a value").arg(s);
                return std::nullopt;
            }
        }
        for (const auto& f : flags) {
            if (eq >= 0 || name != QLatin1String(f.name)) continue;
            known = true;
            a.*f.flag = true;
        }
        if (!known) {
            *why = QStringLiteral("unknown option %1").arg(s);
            return std::nullopt;
        }
    }
    // A COM name that is not one of the tool's would be taken for a file of that name.
    if (a.port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && !a.port.contains(QLatin1Char('/')) &&
        comNumberFromName(a.port) == 0) {
        *why = QStringLiteral("no port %1: the ports are COM1 to COM%2 or a device path")
                   .arg(a.port)
                   .arg(ComPortCount);
        return std::nullopt;
    }
    return a;
}

bool preparePort(SerialLink& link, const QString& port) {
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
        why = openProblem(link);
    if (why.isEmpty()) return true;
    err() << "mv627-cli: cannot open the port " << (port.isEmpty() ? comPortName(link.comPort()) : port)
          << " (" << device << "): " << why << '\n';
    err().flush();
    return false;
}

bool openFile(const QString& path, RadioConfig& config, Prompts& prompts) {
    return openFile(TransceiverFile::load(path).value_or(QByteArray()), config, prompts);
}

bool openFile(const QByteArray& data, RadioConfig& config, Prompts& prompts) {
    ConfigurationRules rules(config, prompts);
    if (TransceiverFile::apply(data, rules)) return true;
    prompts.warn(TransceiverFile::OpenFailText, MessageTitle::System);
    return false;
}

int exitFor(TransferOutcome outcome) {
    return outcome == TransferOutcome::Done ? ExitOk : ExitFailed;
}

QString outputFileProblem(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("it is a folder");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // An existing file may be written in place where the folder takes no new file.
    const bool writable = file.exists() ? file.isWritable() || folder.isWritable() : folder.isWritable();
    return writable ? QString() : QStringLiteral("permission denied");
}

int verifyAgainst(SerialLink& link, const RadioConfig& config, Prompts& prompts, ProgressLine& view) {
    std::vector<quint16> differing;
    const TransferOutcome outcome = verifyRadio(link, view, config, differing);
    if (outcome != TransferOutcome::Done) {
        reportOutcome(outcome, prompts, view, connectionDetails(link, outcome));
        return ExitFailed;
    }
    if (differing.empty()) return ExitOk;
    clearProgressLine();
    QStringList addresses;
    for (quint16 address : differing)
        addresses << QStringLiteral("0x%1")
                         .arg(address, 4, 16, QLatin1Char('0'))
                         .toUpper()
                         .replace(QLatin1String("0X"), QLatin1String("0x"));
    err() << "mv627-cli: the radio differs from the file in " << differing.size() << " of "
          << MemoryImage::WriteListSize << " blocks: " << addresses.join(QLatin1String(", ")) << '\n';
    err().flush();
    return ExitFailed;
}

} // namespace mv627::cli
