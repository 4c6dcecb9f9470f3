// mv627-cli's command lines: the usage, the commands and what runs one of them.

#include "Cli.h"
#include "Commands.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace mv627::cli {

// The general help. runCommandLine prints it as it stands when --help comes with no known command.
// Each command's longer text lives in Commands instead, and a usage error shows only the first
// paragraph of the named command's help.
const char* const Usage = R"(Usage: mv627-cli COMMAND [OPTIONS]

Commands:
  read [--port PORT] [--no-backup] FILE.tlv
                                  Read the radio and save its configuration to FILE.tlv;
                                  a copy is kept in the backups folder unless --no-backup.
  write [--port PORT] [--verify] FILE.tlv
                                  Open FILE.tlv and write it to the radio; --verify reads
                                  the radio back and compares every block written.
  write [--repeat] [--verify] [--port PORT]... [--log LOG.csv] FILE.tlv
                                  A fleet: with several --port, one radio on each at once;
                                  with --repeat, after each round ask for the next radio.
  verify [--port PORT] [--csv] FILE.tlv
                                  Does the radio hold FILE.tlv? What differs, in words.
  diff [--csv] A.tlv B.tlv        What differs between two files, in words, one line each:
                                  "CH03 RX(MHz): 446.00625 -> 446.01875".
  diff --port PORT [--no-backup] [--csv] FILE.tlv
                                  What differs between the radio (read, with its backup)
                                  and FILE.tlv, radio on the left.
  show [--json] FILE.tlv          Show the whole configuration in words, grouped as the
                                  window shows it; --json as one JSON object.
  show [--json] --port PORT [--no-backup]
                                  Read the radio (keeping a backup) and show what it holds.
  set FILE.tlv NAME=VALUE... [-o OUT.tlv]
                                  Change settings and channel fields by the names show
                                  prints, as the window would; FILE.tlv is changed in place
                                  unless -o. Anything refused changes nothing.
  print FILE.tlv --pdf OUT.pdf    Render the one-page report of FILE.tlv into a PDF.
  export-csv FILE.tlv OUT.csv     Write channels 1 to 16 of FILE.tlv as a CSV channel list
                                  (the column layout radio programming tools exchange).
  import-csv IN.csv BASE.tlv OUT.tlv
                                  Put the channels of IN.csv into the configuration of
                                  BASE.tlv, each as the channel editor's OK stores it, and
                                  save the result as OUT.tlv. Channels 1 to 16 that IN.csv
                                  does not give end up empty; the test channels and the
                                  other settings stay as BASE.tlv has them. Rows left out
                                  are listed with their reasons.
  set-test-password [--settings FILE] [--user NAME]
                                  Set the test-mode password (read from standard input,
                                  twice when it is a terminal). Default settings file:
                                  mv627-test.ini beside the executables; default user: Talvo.
  ports                           List COM1 to COM16, the present ones first: each one's
                                  device, the USB adapter there, and why it cannot be used.

Every command takes --trace FILE (or --trace=FILE): a record for support of every
byte that crosses the port, with its time, and of how the command ended. A write to
several ports keeps one trace per port beside FILE, named after the port's device
(trace.txt with /dev/ttyUSB0: trace-ttyUSB0.txt).
Options take their value as "--port X" or "--port=X". "mv627-cli COMMAND --help"
shows one command; "--version" the version.

PORT is COM1 to COM16 (mapped to a device as the window maps them; MV627_COM<n>
overrides one entry) or a device path such as /dev/ttyUSB0. Without --port the port
saved by the window's Port Setup is used.

Messages go to standard error; a progress line too, when it is a terminal.
Exit status: 0 done; 1 a check refused, the radio did not answer, the connection failed,
the port or a file could not be used, import-csv left rows out, verify found a difference;
2 bad usage. diff: 0 the same, 1 they differ, 2 bad usage or nothing could be compared.
)";

namespace {

// One row of the dispatch table. runCommandLine matches args->command against name, prints help
// for --help, and otherwise calls run, whose result becomes the exit status once the trace has
// ended.
struct Command {
    // Compared exactly, letter case included, both with the parsed command and with each word of
    // the command line when the usage to show on error is chosen.
    const char* name;
    // Takes the parsed arguments and returns the exit status. It is called only after unusedOption
    // and commandLineProblem have passed and startCommandTrace has succeeded.
    int (*run)(const Args&);
    // Its first paragraph, up to the first blank line, is also what a usage error shows for this
    // command. For read that is the single Usage line; for write and diff it is both of their
    // Usage lines.
    const char* help; // what "mv627-cli COMMAND --help" shows
};

// Searched in order by both loops of runCommandLine. The names shown are all distinct, so the word
// that sets the usage and the dispatch loop reach the same row. A new command needs a row here,
// and an entry in PortCommands if it takes --port.
const Command Commands[] = {
    {"read", readCommand, R"(Usage: mv627-cli read [--port PORT] [--no-backup] FILE.tlv

Reads the radio and saves its configuration to FILE.tlv, as the window's Read and Save do.
FILE.tlv must be writable; this is checked before the radio is talked to. A copy of every
read is kept as <date>_<time>.tlv in the backups folder of the user's data location
(on Linux ~/.local/share/Talvo/mv627/backups); --no-backup keeps none. A backup that
cannot be written is reported and fails nothing.
)"},
    {"write", writeCommand, R"(Usage: mv627-cli write [--port PORT] [--verify] FILE.tlv
       mv627-cli write [--repeat] [--verify] [--port PORT]... [--log LOG.csv] FILE.tlv

Opens FILE.tlv as the window's Open does and writes it to the radio after the write's checks.
Another model's file, and a file that ends before its last line, are refused before the port
is opened. --verify then reads the radio back and compares every block written; blocks that
differ are listed by address, with what they differ in words under them, and the exit status
is 1.

A fleet of radios:
  write --repeat [--verify] [--port PORT] FILE.tlv
      Writes a radio, then asks on standard error to connect the next one and press Enter.
      End of input or Ctrl+C finishes; Ctrl+C never stops the run in the middle of a radio.
      Nor do SIGTERM and SIGHUP: the radios being written are finished and logged, and the
      exit status is then 128 + the signal's number. A second signal stops at once, and the
      radios left unfinished are logged as interrupted.
      A radio that failed keeps its number: reconnect it and press Enter to try it again.
  write --port P1 --port P2 ... [--verify] FILE.tlv
      Writes one radio on each port at once, each port on a link of its own (with --repeat,
      a round of them after each Enter).
  --log LOG.csv
      Appends a row per radio: time,port,result,duration_s,verified (a header first when
      the file is new). Results: done, differs, no connection, connection error, port failed,
      interrupted.
A line per radio goes to standard output: radio N on PORT: RESULT[, verified][: why] (T s).
With --trace FILE and several ports each port has its own trace, FILE with the port's device
name before the extension (trace.txt, /dev/ttyUSB0: trace-ttyUSB0.txt).
Exit status of a fleet: 0 when the last attempt on every radio succeeded, 128 + the signal's
number when a signal stopped it, else 1.
)"},
    {"verify", verifyCommand, R"(Usage: mv627-cli verify [--port PORT] [--csv] FILE.tlv

Does the radio hold the configuration of FILE.tlv? Reads back every block a write of FILE.tlv
puts in the radio and prints what differs in words, one line each, radio on the left:
  CH03 RX(MHz): 446.01875 -> 446.00625
--csv prints the same as CSV (what,radio,FILE.tlv). Blocks that differ only in bits and fixed
bytes this tool does not edit are no difference; a note on standard error says how many a
write would rewrite. Exit status 0 when nothing differs in words; 1 when something does, or
the radio could not be read.
)"},
    {"diff", diffCommand, R"(Usage: mv627-cli diff [--csv] A.tlv B.tlv
       mv627-cli diff --port PORT [--no-backup] [--csv] FILE.tlv

What differs between two configurations, as the radio would hold them, one line each:
  CH03 RX(MHz): 446.00625 -> 446.01875
  Squelch Level: 5 -> 3
  CH05: empty -> RX(MHz) 446.10000, TX(MHz) 446.10000, RX CTCSS OFF, ...
Fields are named as the window names them, values shown as the window shows them. Texts that
give the radio the same blocks are no difference (446,00625 and 446.00625).
With --port the radio is read, as the read command reads it (with its backup unless
--no-backup), and compared with FILE.tlv, radio on the left.
--csv prints the same as CSV for a spreadsheet: what, then one column per side.
Exit status 0 when nothing differs; 1 when something does; 2 on bad usage, and when a file
or the radio could not be read (nothing was compared).
)"},
    {"show", showCommand, R"(Usage: mv627-cli show [--json] FILE.tlv
       mv627-cli show [--json] --port PORT [--no-backup]

Shows the whole configuration in words, one line per setting and per channel field, grouped as
the window groups them: Model Type Setup, Optional feature, Scan Setup, Select ScanCHL, the
channels and the test channels. Names are the window's captions and values are shown as the
window shows them ("Squelch Level: 5", "CH03 RX(MHz): 446.00625"); an empty channel is one
line. --json prints the same as one JSON object, the names as keys.
With --port, the radio is read as "read" reads it (a backup is kept unless --no-backup), and
what it holds is shown. Another model's file, and a file that ends before its last line, are
refused.
)"},
    {"set", setCommand, R"(Usage: mv627-cli set FILE.tlv NAME=VALUE... [-o OUT.tlv]

Changes settings and channel fields by the names "show" prints (letter case and blanks in
the name and around "=" do not matter), each as the window would change it:
  a picker takes one of its texts              "Time-Out Timer=90s"
  a check box on or off (also 1/0, yes/no)     "Beep=off"
  a channel's fields go through the channel editor's OK, all of one channel at once, with
  its band check and its raster and tone corrections, which are noted on standard error
                                               "CH03 RX(MHz)=446.1" "CH03 RX CTCSS=67.0"
  a channel is emptied as Delete empties it    "CH03=empty"
A band change empties the channels and switching channel scan off clears the scan list, as the
window's questions answered with OK do. The band is applied first, then the channels, then the
scan setup, whatever the order given. A value a field shows already is no change.
What changed is printed, consequences included ("CH01-CH16: emptied by the band change").
FILE.tlv is replaced with the result (through a temporary file, so it is never left half
written), or, with -o, OUT.tlv is written and FILE.tlv left alone.
A name or value that is not known, or a value the window's rules refuse, changes nothing at
all: each is named with the reason, and the exit status is 1.
)"},
    {"print", printCommand, R"(Usage: mv627-cli print FILE.tlv --pdf OUT.pdf

Renders the one-page report of FILE.tlv into the PDF file OUT.pdf.
)"},
    {"export-csv", exportCsvCommand, R"(Usage: mv627-cli export-csv FILE.tlv OUT.csv

Writes channels 1 to 16 of FILE.tlv that are not empty as a CSV channel list, in the column
layout radio programming tools exchange.
)"},
    {"import-csv", importCsvCommand, R"(Usage: mv627-cli import-csv IN.csv BASE.tlv OUT.tlv

Puts the channels of IN.csv into the configuration of BASE.tlv, each as the channel editor's
OK stores it, and saves the result as OUT.tlv. Channels 1 to 16 that IN.csv does not give end
up empty; the test channels and the other settings stay as BASE.tlv has them. Rows left out
are listed with their reasons on standard error, and the exit status is then 1.
)"},
    {"set-test-password", setTestPasswordCommand,
     R"(Usage: mv627-cli set-test-password [--settings FILE] [--user NAME]

Sets the test-mode password, read from standard input (twice when it is a terminal).
Default settings file: mv627-test.ini beside the executables; default user: Talvo.
)"},
    {"ports", portsCommand, R"(Usage: mv627-cli ports

Lists COM1 to COM16, one line each, the ports whose device is present first: the device the
COM number leads to, for a USB adapter its name, maker, serial number and USB IDs, and why a
port cannot be used (in use by another program, no permission, not present). For example:
  COM1: /dev/ttyUSB0, FT232R USB UART (FTDI, 0403:6001)
Each port is opened for a moment to find out. Exit status 0.
)"},
};

// The commands that take a port. They get the PORT note after their --help, and --port given with
// any other command is refused through unusedOption.
const QStringList PortCommands{"read", "write", "verify", "diff", "show"};

// An exact match on the command name. It is used only to decide whether a command's --help ends
// with the PORT note.
bool takesPort(const QString& command) {
    return PortCommands.contains(command);
}

// An option the command has no use for is named rather than ignored: a dealer who typed
// "read --verify" should not believe the radio was checked.
const char* unusedOption(const Args& args, const QString& command) {
    // One row per option, holding whether the option was given and which commands may take it.
    // --port uses PortCommands itself, so the list of port commands is kept in one place.
    const struct {
        // Given means set: a non-empty string for an option that takes a value, true for a flag.
        bool given;
        const char* option;
        // A command missing from this list makes the option unused. For example, --verify with
        // read, or --json with diff.
        QStringList commands;
    } uses[] = {
        {!args.port.isEmpty(), "--port", PortCommands},
        {args.noBackup, "--no-backup", {"read", "diff", "show"}},
        {args.csv, "--csv", {"verify", "diff"}},
        {args.json, "--json", {"show"}},
        {!args.output.isEmpty(), "-o", {"set"}},
        {args.verify, "--verify", {"write"}},
        {!args.pdf.isEmpty(), "--pdf", {"print"}},
        {!args.settings.isEmpty(), "--settings", {"set-test-password"}},
        {!args.user.isEmpty(), "--user", {"set-test-password"}},
    };
    // Rows are checked in table order, so when several stray options are given, the first row's
    // option is the one named. For example, "read --csv --verify" reports --csv.
    for (const auto& use : uses)
        if (use.given && !use.commands.contains(command)) return use.option;
    // nullptr when every given option belongs to the command; only then does runCommandLine go on
    // to the command.
    return nullptr;
}

// Parses the command line, answers --version and --help, refuses fleet options outside write and
// options foreign to the command, then runs the command between startCommandTrace and
// endCommandTrace. Every refusal goes through usageError, which shows the usage chosen by the loop
// below.
int runCommandLine(const QStringList& argv) {
    // A usage error shows the usage of the command given, not the whole help.
    for (const QString& word : argv.mid(1)) {
        // The first word after the program name that equals a command name picks the usage shown
        // on error. This happens before parseArgs, so even a line that fails to parse shows that
        // command's usage rather than the whole help.
        const auto named = std::find_if(std::begin(Commands), std::end(Commands),
                                        [&word](const Command& c) { return word == QLatin1String(c.name); });
        // Words that name no command, such as options and file names, are passed over.
        if (named == std::end(Commands)) continue;
        // Worked example for print: indexOf finds the "\n\n" after its Usage line, and +1 keeps
        // exactly one newline, so only that line is kept before the pointer to the command's
        // --help.
        const QString help = QString::fromUtf8(named->help);
        setUsageShown(help.left(help.indexOf(QStringLiteral("\n\n")) + 1) +
                      QStringLiteral("\"mv627-cli %1 --help\" tells more.\n").arg(word));
        // Only the first word that names a command decides. A later one changes nothing.
        break;
    }
    QString why;
    // On failure parseArgs returns nothing and leaves the reason in why, which becomes the usage
    // error's message.
    const auto args = parseArgs(argv, &why);
    if (!args) return usageError(why);
    // --version is answered before the fleet check, before --help and before any command is looked
    // up, and it starts no trace.
    if (args->version) {
        out() << "mv627-cli " << QCoreApplication::applicationVersion() << '\n';
        return ExitOk;
    }
    // The same test isFleetWrite makes, applied before dispatch. For example, "read --repeat" or
    // "show --log x.csv" is a usage error here, before the command runs or a trace is created.
    const bool fleet = args->ports.size() > 1 || args->repeat || !args->log.isEmpty();
    if (fleet && args->command != QLatin1String("write"))
        return usageError(QStringLiteral("several --port, --repeat and --log are for write only"));
    // At most one row matches. If none does, the loop falls through to the general help or the
    // unknown-command error.
    for (const Command& command : Commands) {
        if (args->command != QLatin1String(command.name)) continue;
        // --help with a known command prints only that command's help. It skips the option checks
        // and commandLineProblem and starts no trace, so "read --verify --help" still exits with
        // ExitOk.
        if (args->help) {
            out() << command.help;
            // The PORT note goes only to commands listed in PortCommands.
            if (takesPort(QLatin1String(command.name)))
                out() << "\nPORT: COM1 to COM16 or a device path; without --port the port "
                         "saved by Port Setup.\n";
            return ExitOk;
        }
        // An option that belongs only to other commands is a usage error. For example, "read
        // --verify" gives "--verify is not an option of read".
        if (const char* option = unusedOption(*args, QLatin1String(command.name)))
            return usageError(
                QStringLiteral("%1 is not an option of %2").arg(QLatin1String(option), args->command));
        // The trace is created only for a command line that stands as a whole.
        if (const QString problem = commandLineProblem(*args); !problem.isEmpty()) return usageError(problem);
        // If startCommandTrace fails, the command never runs and the result is ExitFailed.
        // Otherwise the command's status passes through endCommandTrace, and what it returns
        // becomes the exit status.
        return startCommandTrace(*args) ? endCommandTrace(command.run(*args)) : ExitFailed;
    }
    // Reached only when no row matched. --help without a known command prints the general Usage.
    if (args->help) {
        out() << Usage;
        return ExitOk;
    }
    // An empty command and an unknown one get different messages; both exit through usageError.
    return usageError(args->command.isEmpty() ? QStringLiteral("no command given")
                                              : QStringLiteral("unknown command %1").arg(args->command));
}

} // namespace

// The entry point for a whole command line. startRun is called before anything is parsed, and
// whatever path runCommandLine takes, its status passes through endRun before it is returned.
int run(const QStringList& argv) {
    startRun(argv);
    // runCommandLine returns on every path, including usage errors and --version, so endRun always
    // sees the final status.
    return endRun(runCommandLine(argv));
}

} // namespace mv627::cli
