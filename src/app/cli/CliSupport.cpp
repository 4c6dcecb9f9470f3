/*
 * Carries out the work every mv627-cli command shares: the state of one run (its arguments, the
 * usage text to show, whether a progress line stands, the command trace), the parsing of the
 * command line into Args, the checks of the whole command line, the opening of the port, and the
 * wording of checks and differences. That state lives in file-scope statics. startRun must come
 * before a command, and endCommandTrace and endRun after it. startCommandTrace must come before
 * preparePort, or the link is opened untraced. Every message on standard error first goes through
 * clearProgressLine, so it never runs on from a half-drawn progress line.
 */
#include "CliSupport.h"
#include "Cli.h"
#include "FleetWrite.h"

#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "commands/RadioCommands.h"
#include "commands/ReadIntoState.h"
#include "files/OutputFile.h"
#include "files/PortSettingFile.h"
#include "files/TransceiverFile.h"
#include "link/ComPorts.h"
#include "link/ConfigurationDiff.h"
#include "link/LinkTrace.h"
#include "link/SerialLink.h"
#include "model/ConfigurationRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace mv627::cli {

namespace {
// The trace of the run being carried out, owned here; nullptr without --trace, and reset both by
// startRun and by endCommandTrace.
std::unique_ptr<LinkTrace> commandTrace;
} // namespace

namespace {
// Set once per run by startRun and read through commandArguments, for example for the program line
// a trace starts with.
QStringList& arguments() {
    static QStringList a;
    return a;
}
} // namespace

const QStringList& commandArguments() {
    return arguments();
}

namespace {
const QString GeneralUsage =
    QStringLiteral("Usage: mv627-cli COMMAND [OPTIONS]\n\"mv627-cli --help\" lists the commands.\n");
// What usageError prints under its reason: the general usage at the start of each run, until
// setUsageShown narrows it to one command's usage.
QString usageShown = GeneralUsage;
bool progressDrawn = false; // a progress line stands on standard error, without its line end
} // namespace

void startRun(const QStringList& argv) {
    arguments() = argv;
    usageShown = GeneralUsage;
    progressDrawn = false;
    // A trace that an earlier in-process run left behind is dropped here, so nothing this run does
    // is recorded in it.
    commandTrace.reset();
}

int endRun(int exitCode) {
    out().flush();
    err().flush();
    return exitCode;
}

void setUsageShown(const QString& usageLines) {
    usageShown = usageLines;
}

int usageError(const QString& why) {
    err() << "mv627-cli: " << why << '\n' << usageShown;
    err().flush();
    return ExitUsage;
}

// "\r" goes back to the start of the line and ESC [K erases to its end, so the next text takes the
// progress line's place. progressDrawn is only set by draw, which runs only on a terminal, so
// standard error that is not a terminal never gets these codes.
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

// The message is noted in the trace before it is printed. Every question is answered Ok, so a
// command never waits for a person.
Prompts::Answer StderrPrompts::message(const QString& text, const QString&, Icon, Buttons) {
    if (commandTrace) commandTrace->note(QStringLiteral("message"), text);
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

// An empty text keeps the earlier status, so the line goes on naming the step it is in.
void ProgressLine::setStatusText(const QString& text) {
    if (!text.isEmpty()) status_ = text;
}

void ProgressLine::note(const QString& text) {
    clearProgressLine();
    err() << text << '\n';
    err().flush();
}

// With status "Reading", value 12 and maximum 73 this writes "\rReading 12/73" and erases the rest
// of the line. No line end is written, so progressDrawn tells the next message to clear the line
// first.
void ProgressLine::draw() {
    if (!errIsProcessTerminal()) return;
    err() << '\r' << status_ << ' ' << value_ << '/' << maximum_ << "\033[K";
    err().flush();
    progressDrawn = true;
}

// argv[0] is skipped. The first word that is not an option is the command and every later one is
// positional. An option's name is what comes before any '='.
std::optional<Args> parseArgs(const QStringList& argv, QString* why) {
    Args a;
    const struct {
        const char* name;
        QString Args::*value;
    } valued[] = {{"--port", &Args::port}, {"--pdf", &Args::pdf},      {"--settings", &Args::settings},
                  {"--user", &Args::user}, {"--trace", &Args::trace},  {"--log", &Args::log},
                  {"-o", &Args::output},   {"--output", &Args::output}};
    const struct {
        const char* name;
        bool Args::*flag;
    } flags[] = {{"--help", &Args::help},       {"-h", &Args::help},
                 {"--version", &Args::version}, {"--no-backup", &Args::noBackup},
                 {"--verify", &Args::verify},   {"--repeat", &Args::repeat},
                 {"--csv", &Args::csv},         {"--json", &Args::json}};
    for (int i = 1; i < argv.size(); ++i) {
        const QString& s = argv[i];
        // A lone "-" counts as a word, not as an option.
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
        // A valued option takes the text after '=', or else the next argument, whatever it is.
        // "--port=" and a "--port" with nothing after it both end with "needs a value".
        for (const auto& v : valued) {
            if (name != QLatin1String(v.name)) continue;
            known = true;
            QString value;
            if (eq >= 0)
                value = s.mid(eq + 1);
            else if (i + 1 < argv.size())
                value = argv[++i];
            if (value.isEmpty()) {
                *why = QStringLiteral("%1 needs a value").arg(name);
                return std::nullopt;
            }
            a.*v.value = value;
            // A fleet write takes several ports; every other command the first.
            if (v.value == &Args::port) {
                a.ports << value;
                a.port = a.ports.first();
            }
        }
        for (const auto& f : flags) {
            // A flag written with '=' is not matched, so "--json=1" ends as an unknown option.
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
    for (const QString& port : a.ports)
        if (port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) && !port.contains(QLatin1Char('/')) &&
            comNumberFromName(port) == 0) {
            *why = QStringLiteral("no port %1: the ports are COM1 to COM%2 or a device path")
                       .arg(port)
                       .arg(ComPortCount);
            return std::nullopt;
        }
    return a;
}

namespace {

// The files each command takes, as its usage names them; commands not listed are left to
// check their own.
struct Operands {
    const char* command;
    qsizetype count;
    const char* need;
};
// The number of positionals must match exactly. print also needs --pdf, which is checked alongside
// its count.
const Operands CommandOperands[] = {
    {"read", 1, "read needs one FILE.tlv"},
    {"write", 1, "write needs one FILE.tlv"},
    {"verify", 1, "verify needs one FILE.tlv"},
    {"print", 1, "print needs FILE.tlv and --pdf OUT.pdf"},
    {"export-csv", 2, "export-csv needs FILE.tlv and OUT.csv"},
    {"import-csv", 3, "import-csv needs IN.csv, BASE.tlv and OUT.tlv"},
    {"set-test-password", 0, "set-test-password takes no file"},
};

// The file a command writes, and how its command line names it.
struct NamedOutput {
    QString path, named;
};
// For print the output is named "--pdf OUT" so that the message points at the option. export-csv
// writes its second positional and import-csv its third. A position that is missing gives an empty
// path, and the caller then skips the check.
NamedOutput commandOutput(const Args& a) {
    const auto positional = [&a](qsizetype i) {
        return i < a.positional.size() ? NamedOutput{a.positional[i], a.positional[i]} : NamedOutput{};
    };
    if (a.command == QLatin1String("print") && !a.pdf.isEmpty())
        return {a.pdf, QStringLiteral("--pdf ") + a.pdf};
    if (a.command == QLatin1String("export-csv")) return positional(1);
    if (a.command == QLatin1String("import-csv")) return positional(2);
    return {};
}
// The files a command reads.
QStringList commandInputs(const Args& a) {
    // import-csv reads IN.csv and BASE.tlv, its first two positionals; print and export-csv read
    // only their first.
    if (a.command == QLatin1String("import-csv")) return a.positional.mid(0, 2);
    if (a.command == QLatin1String("print") || a.command == QLatin1String("export-csv"))
        return a.positional.mid(0, 1);
    return {};
}

} // namespace

// A COM name is mapped to its device path first. canonicalFilePath follows links but is empty for
// a path that does not exist, and cleanPath then only tidies the text, for example "/dev//ttyUSB0"
// becomes "/dev/ttyUSB0".
QString portDevice(const QString& port) {
    const int com = comNumberFromName(port);
    const QString device = com ? comDevicePath(com) : port;
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(device) : canonical;
}

// The checks run in a fixed order: operand counts, ports given twice, an output that names an
// input, traces against the command's files and --log, and --log against the command's files. The
// first problem found is the one returned.
QString commandLineProblem(const Args& a) {
    for (const Operands& o : CommandOperands) {
        if (a.command != QLatin1String(o.command)) continue;
        if (a.positional.size() != o.count || (a.command == QLatin1String("print") && a.pdf.isEmpty()))
            return QLatin1String(o.need);
    }
    // Two names of one device would have two links fight over one radio.
    for (qsizetype i = 0; i < a.ports.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (portDevice(a.ports[i]) == portDevice(a.ports[j]))
                return QStringLiteral("the port %1 is given twice").arg(a.ports[i]);
    // The command's own files: its positionals plus --pdf, --settings and -o when they are given.
    QStringList own = a.positional;
    for (const QString& file : {a.pdf, a.settings, a.output})
        if (!file.isEmpty()) own << file;
    // An output never replaces what the same command reads (set changes its FILE by design).
    const auto output = commandOutput(a);
    if (!output.path.isEmpty() && a.command != QLatin1String("set"))
        if (const QString input = OutputFile::ownFile(output.path, commandInputs(a)); !input.isEmpty())
            return QStringLiteral("%1 names %2, a file the command reads").arg(output.named, input);
    // With several ports each port has a trace of its own, beside the one named.
    QStringList traces;
    // With two ports the check covers three trace paths: the one named and one per port from
    // tracePathForPort.
    if (!a.trace.isEmpty()) {
        traces << a.trace;
        if (a.ports.size() > 1)
            for (const QString& port : a.ports)
                traces << tracePathForPort(a.trace, port);
    }
    for (const QString& trace : traces) {
        for (const QString& file : own)
            if (OutputFile::sameFile(trace, file))
                return QStringLiteral("--trace %1 names %2, a file of the command itself").arg(trace, file);
        if (!a.log.isEmpty() && OutputFile::sameFile(trace, a.log))
            return QStringLiteral("--trace %1 and --log %2 name the same file").arg(trace, a.log);
    }
    if (!a.log.isEmpty())
        for (const QString& file : own)
            if (OutputFile::sameFile(a.log, file))
                return QStringLiteral("--log %1 names %2, a file of the command itself").arg(a.log, file);
    return {};
}

// The command trace is attached before the open, so the link is traced from here on. Only the
// message is added to what openPort reports.
bool preparePort(SerialLink& link, const QString& port) {
    if (commandTrace) link.setTrace(commandTrace.get());
    const QString problem = openPort(link, port);
    if (problem.isEmpty()) return true;
    err() << "mv627-cli: " << problem << '\n';
    err().flush();
    return false;
}

// A port that is given overrides the link's device, with a COM name mapped to its device path:
// "COM3" leads to comDevicePath(3). With no port the saved setting is loaded into the link, and a
// failure message then names the saved COM port.
QString openPort(SerialLink& link, const QString& port) {
    if (!port.isEmpty()) {
        const int com = comNumberFromName(port);
        link.setDeviceOverride(com ? comDevicePath(com) : port);
    } else {
        PortSettingFile().loadInto(link);
    }
    const QString device = link.devicePath();
    QString why;
    if (device.isEmpty())
        why = QStringLiteral("no device for this port");
    else if (!link.open())
        why = openProblem(link);
    if (why.isEmpty()) return {};
    return QStringLiteral("cannot open the port %1 (%2): %3")
        .arg(port.isEmpty() ? comPortName(link.comPort()) : port, device, why);
}

// The message here only explains. Whether the file opens is still decided by
// TransceiverFile::openWhole, which is called in every case.
bool openWholeFile(const QString& path, RadioConfig& config, Prompts& prompts, const QString& consequence) {
    // A file that cannot be read at all is named with the reason first; Open then refuses it as it
    // refuses another model's file.
    const QFileInfo info(path);
    QString why;
    if (!info.exists())
        why = QStringLiteral("No such file or directory");
    else if (!info.isFile())
        why = QStringLiteral("it is no regular file");
    else if (QFile file(path); !file.open(QIODevice::ReadOnly))
        why = file.errorString();
    if (!why.isEmpty()) {
        err() << "mv627-cli: cannot open " << QDir::toNativeSeparators(path) << ": " << why << '\n';
        err().flush();
    }
    return TransceiverFile::openWhole(path, config, prompts, consequence);
}

// The trace's program line is "mv627-cli " followed by the arguments after the program's name.
// When the file cannot be written, commandTrace is left null and false is returned.
bool startCommandTrace(const Args& args) {
    if (args.trace.isEmpty()) return true;
    const QString program = QStringLiteral("mv627-cli ") + commandArguments().mid(1).join(QChar(' '));
    // Opening a pipe for writing would wait for a reader for good; a device is no record.
    if (const QString problem = OutputFile::notReplaceable(args.trace); !problem.isEmpty()) {
        err() << "mv627-cli: cannot write the trace " << args.trace << ": " << problem << '\n';
        err().flush();
        return false;
    }
    commandTrace = std::make_unique<LinkTrace>(args.trace, program);
    if (commandTrace->isOpen()) return true;
    err() << "mv627-cli: cannot write the trace " << args.trace << ": " << commandTrace->errorText() << '\n';
    err().flush();
    commandTrace.reset();
    return false;
}

LinkTrace* commandLinkTrace() {
    return commandTrace.get();
}

// Exit status 0 reads "done", 2 reads "bad usage" and any other status reads "failed"; 1, for
// example, gives "exit status 1 (failed)".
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
    // Closing the trace here means a later run in the same process starts without it.
    commandTrace.reset();
    return exitCode;
}

int exitFor(TransferOutcome outcome) {
    return outcome == TransferOutcome::Done ? ExitOk : ExitFailed;
}

QString outputFileProblem(const QString& path) {
    return OutputFile::problem(path);
}

// Each address is four hex digits with zeros in front, upper-case digits and a lower-case prefix.
// 0x2a0 becomes "0x02a0", toUpper makes that "0X02A0", and the replace gives "0x02A0".
QString differingText(const std::vector<quint16>& differing) {
    QStringList addresses;
    for (quint16 address : differing)
        addresses << QStringLiteral("0x%1")
                         .arg(address, 4, 16, QLatin1Char('0'))
                         .toUpper()
                         .replace(QLatin1String("0X"), QLatin1String("0x"));
    return QStringLiteral("the radio differs from the file in %1 of %2 blocks: %3")
        .arg(differing.size())
        .arg(MemoryImage::WriteListSize)
        .arg(addresses.join(QLatin1String(", ")));
}

// A failed read-back gives 1 with nothing more, since the check has already reported it. When
// blocks differ but no difference has words, the difference is said to lie in bits this tool does
// not edit.
int reportCheck(const RadioCheck& check) {
    if (check.outcome != TransferOutcome::Done) return ExitFailed;
    if (check.differing.empty()) return ExitOk;
    clearProgressLine();
    err() << "mv627-cli: " << differingText(check.differing) << '\n';
    // What the blocks mean, radio on the left.
    if (check.differences.empty())
        err() << "  in words: " << NoDifferencesText << " (only bits this tool does not edit)\n";
    for (const Difference& d : check.differences)
        err() << "  " << differenceLine(d) << '\n';
    err().flush();
    return ExitFailed;
}

// "block" is used only for exactly 1, so 0 reads "0 blocks".
QString rewriteNote(int blocks) {
    return QStringLiteral("a write would rewrite %1 %2 in bits this tool does not edit")
        .arg(blocks)
        .arg(blocks == 1 ? QStringLiteral("block") : QStringLiteral("blocks"));
}

// A non-empty csvA alone chooses CSV, with a column headed "what" and the two sides named csvA and
// csvB.
void printDifferences(const std::vector<Difference>& differences, const QString& csvA, const QString& csvB) {
    if (!csvA.isEmpty()) {
        out() << differencesCsv(differences, QStringLiteral("what"), csvA, csvB);
        out().flush();
        return;
    }
    for (const Difference& d : differences)
        out() << differenceLine(d) << '\n';
    out().flush();
}

// The sides are named "radio" and csvFile only when a CSV file is given. Blocks outside the
// configuration are only mentioned and do not change the exit status, which follows sameInWords
// alone.
int verifyInWords(SerialLink& link, const RadioConfig& config, Prompts& prompts, ProgressLine& view,
                  const QString& csvFile) {
    const RadioCheck check = RadioCommands::verify(link, config, prompts, view);
    if (check.outcome != TransferOutcome::Done) return ExitFailed;
    clearProgressLine();
    printDifferences(check.differences, csvFile.isEmpty() ? QString() : QStringLiteral("radio"), csvFile);
    if (const int outside = check.blocksOutsideTheConfiguration) {
        err() << "mv627-cli: " << rewriteNote(outside) << '\n';
        err().flush();
    }
    return check.sameInWords() ? ExitOk : ExitFailed;
}

RadioCommands::Backup backupOf(const Args& a) {
    return a.noBackup ? RadioCommands::Backup::Skip : RadioCommands::Backup::Keep;
}

// Each call opens a fresh link from makePortDevice. config is assigned only when the read is Done,
// so on failure it keeps what it held.
bool readRadioKeepingBackup(const Args& a, RadioConfig& config) {
    SerialLink link(makePortDevice());
    StderrPrompts prompts;
    ProgressLine view;
    MainWindowState state(prompts); // what a read fills, from the tool's start configuration
    if (!preparePort(link, a.port)) return false;
    if (RadioCommands::read(link, state, prompts, view, backupOf(a)) != TransferOutcome::Done) return false;
    config = state.config();
    return true;
}

} // namespace mv627::cli
