#pragma once
// What every mv627-cli command shares: its messages and progress line on standard error, the
// parsed arguments, the port and the files it opens.

#include "commands/RadioCommands.h"
#include "link/ConfigurationDiff.h"
#include "link/RadioTransfer.h"
#include "link/TransferView.h"
#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include <memory>

class QIODevice;

namespace mv627 {
class LinkTrace;
class PortDevice;
class SerialLink;
} // namespace mv627

namespace mv627::cli {

using RadioCommands::RadioCheck;

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

// The whole usage text, shown by --help and after a usage error.
extern const char* const Usage;

// Standard error, where every message and the progress line go; standard output, where results
// go (both flushed at the end of every command); standard input as a device (nullptr: the
// process's own, which a terminal may be). setStandardStreams (Cli.h) points them elsewhere.
QTextStream& err();
QTextStream& out();
QIODevice* inputDevice();
// Whether standard error is the process's own and a terminal: only then is a progress line drawn.
bool errIsProcessTerminal();
// The command line being run, as run() got it (the program's name first).
const QStringList& commandArguments();
// A new device for a link to open: a serial port, or what setPortDeviceMaker gave.
std::unique_ptr<PortDevice> makePortDevice();

// Every command line run starts afresh (no usage, trace or progress line of an earlier one) and
// ends with its output flushed; endRun gives back the exit status.
void startRun(const QStringList& argv);
int endRun(int exitCode);

// Names what is wrong with the command line in one line, shows the usage of the command given
// (setUsageShown) and gives ExitUsage.
int usageError(const QString& why);
// The usage lines usageError shows: the command's once it is known.
void setUsageShown(const QString& usageLines);

// Messages as the window words them, on standard error; questions are answered OK.
class StderrPrompts : public Prompts {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    // The details on a line of their own under the message.
    void warnWithDetails(const QString& text, const QString& details, const QString& title) override;
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
    bool printDialog(QPrinter&) override { return false; }
};

// Erases the progress line, if one stands, so that a message starts a line of its own.
void clearProgressLine();

// A progress line on standard error, redrawn in place, only for a person watching a terminal.
class ProgressLine : public TransferView {
public:
    void setWindowEnabled(bool) override {}
    void setProgressRange(int, int maximum) override { maximum_ = maximum; }
    void setProgressValue(int value) override;
    void setProgressVisible(bool visible) override;
    void setStatusText(const QString& text) override;
    // On a line of its own on standard error.
    void note(const QString& text) override;

private:
    void draw();

    QString status_;
    int maximum_ = 0;
    int value_ = 0;
};

struct Args {
    QString command;
    QStringList positional;
    QString port, pdf, settings, user, trace;
    QStringList ports; // every --port in order; port is the first
    QString log;
    QString output; // -o: where set saves its result instead of changing the file
    bool json = false;
    bool help = false, version = false;
    bool noBackup = false, verify = false, repeat = false;
    bool csv = false;
};

// nullopt, with the reason in *why, for an option that is unknown or lacks its value, and for a
// COM name out of COM1 to COM16. "--option value" and "--option=value" are the same.
std::optional<Args> parseArgs(const QStringList& argv, QString* why);

// What is wrong with the command line as a whole, checked before any file is opened or created:
// the files a known command needs, and a --trace or --log that names one of the command's own
// files (a forgotten FILE.tlv would otherwise be overwritten by the trace). "" when nothing is.
QString commandLineProblem(const Args& args);

// The device a port leads to: COM names mapped, links followed, doubled slashes gone, so that
// two names of one device are one port.
QString portDevice(const QString& port);

// Points the link at the port of --port, or at the saved port, and opens it, so that a port that
// cannot be used is named rather than reported as a silent radio. false after saying why. With
// --trace the link is traced from here on.
bool preparePort(SerialLink& link, const QString& port);
// The read's backup as the command line asks: kept unless --no-backup.
RadioCommands::Backup backupOf(const Args& a);
// The radio on --port read as the window reads it (RadioCommands::read, backup and all), from the
// tool's start configuration, into config. false after saying why the read failed.
bool readRadioKeepingBackup(const Args& a, RadioConfig& config);
// The same without a word and without the command's trace (a fleet's links run on threads of
// their own): "" once the port is open, else what mv627-cli says about it.
QString openPort(SerialLink& link, const QString& port);

// --trace FILE: one trace for the whole command, started before it runs and ended with its exit
// status, which is all it holds for a command that never opens the port. Start says why and
// gives false when the file cannot be written; end gives back the exit status.
bool startCommandTrace(const Args& args);
int endCommandTrace(int exitCode);
// The command's trace, nullptr without --trace; it lives on the main thread.
LinkTrace* commandLinkTrace();

// TransceiverFile::openWhole, the file whole or not at all, for every command that reads a .tlv;
// a file that cannot be read at all is first named with the reason.
bool openWholeFile(const QString& path, RadioConfig& config, Prompts& prompts,
                   const QString& consequence = QString());
inline const QString RadioUntouched = QStringLiteral("The radio was not touched.");

int exitFor(TransferOutcome outcome);

// OutputFile::problem: asked before the radio is talked to and before a command does its work.
QString outputFileProblem(const QString& path);

// "the radio differs from the file in 2 of 73 blocks: 0x0010, 0x0280"
QString differingText(const std::vector<quint16>& differing);

// write --verify: every block written must be in the radio bit for bit. 0 when so; else 1, after
// the blocks that differ and, under them, what they differ in words (a failed read-back was
// reported by the check).
int reportCheck(const RadioCheck& check);

// "a write would rewrite 3 blocks in bits this tool does not edit"
QString rewriteNote(int blocks);
// One line per difference on standard output, or CSV with the two sides named csvA and csvB
// when csvA is given.
void printDifferences(const std::vector<Difference>& differences, const QString& csvA, const QString& csvB);

// Does the radio hold this configuration? Reads back what a write would put there and prints what
// differs in words (radio -> file) on standard output, as CSV with csvFile named in the header
// when it is given; bits the tool does not edit are only mentioned. 0 when nothing differs in
// words.
int verifyInWords(SerialLink& link, const RadioConfig& config, Prompts& prompts, ProgressLine& view,
                  const QString& csvFile);

} // namespace mv627::cli
