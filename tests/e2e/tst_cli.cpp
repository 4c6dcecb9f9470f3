// The command-line tool's commands that need no radio (print, set-test-password, usage) and what
// every command leaves in its output, a read's from the simulated radio included. The command
// lines run in-process, a read on the in-process radio; the real executable where the process
// itself matters: its version, print's own window system, a file size limit, a password on a
// real pipe.

#include "../print/PdfTools.h"
#include "ChannelFixture.h"
#include "CliInProcess.h"
#include "Executables.h"
#include "Pty.h"
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "files/TestCredentials.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationRules.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mv627;

namespace {

using test::executable;
using test::Run;

// mv627-cli ARGS in-process; the port, should a command reach it, is the in-process radio.
Run inProcess(const QStringList& args, const QByteArray& input = {}) {
    // Each call builds its own tool, so one command line's in-process radio is never the next
    // one's; a test that must look at the radio afterwards, as neverDestroysAFile does, keeps a
    // test::InProcessCli of its own instead.
    test::InProcessCli tool;
    return tool.run(args, input);
}

// The real executable.
Run process(const QStringList& args, const QByteArray& input = {}) {
    // Used only where the separate process matters; the result is read the same way as an
    // in-process Run, by its exit code and its captured standard output and error.
    return test::runCli(args, input);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot X with a slot X_data runs once for each
// newRow, taking its columns by QFETCH. pty_ lives as long as the test object, so every data
// function and every row sees one and the same slave path.
class CliTest : public QObject {
    Q_OBJECT
    // The port of the command lines that never reach it: a device of the test's own, so a check
    // that broke would harm nothing of the machine's.
    test::Pty pty_;

private slots:
    // Exit code 0 only for --help; every other row is a mistake on the command line itself, which
    // the tool answers with 2 before it touches a file or a port.
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        // No arguments at all gets the general usage line, as an unknown command does, not any
        // command's own usage.
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"erase"} << 2;
        QTest::newRow("read without file") << QStringList{"read"} << 2;
        // --port given as the last word has no value to take, so the row fails although a FILE is
        // present.
        QTest::newRow("port without value") << QStringList{"read", "x.tlv", "--port"} << 2;
        QTest::newRow("print without pdf") << QStringList{"print", "x.tlv"} << 2;
        // COM names go through the tool's own mapping; a name outside it is a usage error, not a
        // failure to open a port.
        QTest::newRow("a COM name the tool has not") << QStringList{"read", "--port=COM99", "x.tlv"} << 2;
        // Lowercase and number 0 both appear in this row; whichever the tool rejects, it must
        // reject it as a usage error with exit code 2.
        QTest::newRow("COM0") << QStringList{"write", "--port", "com0", "x.tlv"} << 2;
        QTest::newRow("unknown option") << QStringList{"read", "--backup", "x.tlv"} << 2;
        // An option the command has no use for: the dealer would believe it had been done.
        QTest::newRow("read --verify") << QStringList{"read", "--verify", "x.tlv"} << 2;
        // read accepts --no-backup (theOutputHoldsTheResult passes it), while write must refuse
        // it.
        QTest::newRow("write --no-backup") << QStringList{"write", "--no-backup", "x.tlv"} << 2;
        // print needs no radio, so any port option on its line is refused rather than ignored.
        QTest::newRow("print --port")
            << QStringList{"print", "x.tlv", "--pdf", "x.pdf", "--port", "COM1"} << 2;
        QTest::newRow("export-csv --user") << QStringList{"export-csv", "--user", "u", "x.tlv", "x.csv"} << 2;
    }

    // Each command explains itself alone; the version goes to standard output (the programs' own).
    void commandHelpAndVersion_data() {
        // first is the text the output must begin with, so a row checks the start of the output
        // and not the whole help.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("first");
        // The space after %1 in the expected text keeps a short command name from matching the
        // start of a longer one's usage.
        for (const char* command : {"read", "write", "verify", "diff", "print", "set-test-password"})
            QTest::newRow(command) << QStringList{command, "--help"}
                                   << QStringLiteral("Usage: mv627-cli %1 ").arg(QLatin1String(command));
        // The whole version line, newline included, is the expected start of standard output.
        QTest::newRow("version") << QStringList{"--version"} << "mv627-cli 1.41\n";
    }
    void commandHelpAndVersion() {
        QFETCH(QStringList, args);
        QFETCH(QString, first);
        // Only the version row runs the real executable; the help rows run in-process.
        const Run r = args.contains(QLatin1String("--version")) ? process(args) : inProcess(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(first), qPrintable(r.out));
        // A command's own help must not carry the command list that the general usage prints.
        QVERIFY(!r.out.contains(QLatin1String("Commands:"))); // not the whole usage
        // The help rows end here; only the version row goes on to the simulator.
        if (!args.contains(QLatin1String("--version"))) return;
        QProcess sim;
        sim.start(executable(QStringLiteral("mv627-radio-sim")), {QStringLiteral("--version")});
        // Waits at most 60 seconds; a simulator that hangs fails the row instead of blocking the
        // suite.
        QVERIFY(sim.waitForFinished(60000));
        // The simulator must print the same version as the command-line tool, on standard output
        // and byte for byte.
        QCOMPARE(sim.readAllStandardOutput(), QByteArray("mv627-radio-sim 1.41\n"));
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const Run r = inProcess(args);
        QCOMPARE(r.exitCode, exitCode);
        // Standard output and error are joined because --help prints its usage to one stream and a
        // mistake prints it to the other.
        QVERIFY((r.out + r.err).contains(QLatin1String("Usage: mv627-cli")));
        // The help row has no error text to check.
        if (exitCode == 0) return;
        // What was wrong in one line, then the usage of the command given, not the whole help.
        // (print's window system may note something first)
        const QStringList err =
            r.err.mid(r.err.indexOf(QLatin1String("mv627-cli: "))).split(QLatin1Char('\n'));
        // At least three pieces: the one-line reason, the usage line, and what follows, e.g.
        // "mv627-cli: …\nUsage: mv627-cli read …\n" splits into the message, the usage and an
        // empty piece after the last newline.
        QVERIFY2(err.size() > 2 && err[0].startsWith(QLatin1String("mv627-cli: ")), qPrintable(r.err));
        // An empty command line and an unknown command both get the general "COMMAND" usage; every
        // other row expects the usage of the command it named, e.g. "Usage: mv627-cli print " for
        // the print rows.
        const QString usage = args.isEmpty() || args[0] == QLatin1String("erase")
                                  ? QStringLiteral("Usage: mv627-cli COMMAND")
                                  : QStringLiteral("Usage: mv627-cli %1 ").arg(args[0]);
        QVERIFY2(err[1].startsWith(usage), qPrintable(r.err));
        // Only one usage is printed on an error, never the full command list.
        QVERIFY2(!r.err.contains(QLatin1String("Commands:")), qPrintable(r.err));
    }

    // Builds a real configuration file, prints it with the real executable, and reads the PDF back
    // as text.
    void printsTheReportOfAFile() {
        QTemporaryDir dir;
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        state.newConfiguration();
        // Channel 2 gets a receive frequency so that the report has a value to check for.
        state.config().record(2).store(Field::RxFreq, QStringLiteral("446.25"));
        const QString tlv = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TransceiverFile::write(tlv, state.config()));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // Runs the real executable, because print brings up its own window system in the process.
        const Run r = process({QStringLiteral("print"), tlv, QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.exitCode, 0);
        QProcess text;
        // The "-" argument makes pdftotext write the extracted text to its standard output.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(page.contains(QStringLiteral("Channel scan Closed！")));
        // The frequency stored as "446.25" must appear in the report with five decimals.
        QVERIFY(page.contains(QStringLiteral("446.25000")));

        // A file of another model is refused with the window's message.
        QFile other(dir.filePath(QStringLiteral("other.tlv")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A file whose first line is only a quoted model name other than the tool's own.
        other.write("\"XR-100\"\r\n");
        other.close();
        const Run refused =
            process({QStringLiteral("print"), other.fileName(), QStringLiteral("--pdf"), pdf + "2"});
        // Exit code 1, not 2: the command line is correct, and it is the file that is refused.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains(QStringLiteral("the Transceiver file open Fail!")));
        // A refused print must leave no PDF behind, not even an empty one.
        QVERIFY(!QFile::exists(pdf + "2"));
    }

    // Command lines that would destroy a file, or report a broken result as done: each is refused
    // before any file is created or replaced, and every file in the folder stays as it was.
    void neverDestroysAFile_data() {
        // says is a piece of the standard error expected; every '@' in it and in args stands for
        // the test's temporary folder.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // The pty slave is a real device, so port checks pass; each row must be refused before
        // anything opens it.
        const QString port = pty_.slave; // never reached
        // Without a FILE after --trace, write would take the trace name as its file; the tool must
        // see that the file is missing.
        QTest::newRow("write with its FILE forgotten: the trace would take the file")
            << QStringList{"write", "--port", port, "--trace", "@radio.tlv"} << 2
            << "write needs one FILE.tlv";
        QTest::newRow("trace over the file to write")
            << QStringList{"write", "--port", port, "--trace", "@radio.tlv", "@radio.tlv"} << 2
            << "--trace @radio.tlv names @radio.tlv, a file of the command itself";
        QTest::newRow("trace over the plan to import")
            << QStringList{"import-csv", "--trace", "@plan.csv", "@plan.csv", "@radio.tlv", "@out.tlv"} << 2
            << "--trace @plan.csv names @plan.csv";
        // "@./out.pdf" and "@out.pdf" spell one path differently, and the file does not exist yet,
        // so the clash must be found on the paths alone.
        QTest::newRow("trace over the output, not there yet")
            << QStringList{"print", "@radio.tlv", "--pdf", "@out.pdf", "--trace", "@./out.pdf"} << 2
            << "names @out.pdf";
        // radio-link.tlv is a symbolic link to radio.tlv, made in the test, so the trace would
        // overwrite radio.tlv through the link.
        QTest::newRow("trace through a link to the file")
            << QStringList{"write", "--port", port, "--trace", "@radio-link.tlv", "@radio.tlv"} << 2
            << "names @radio.tlv";
        QTest::newRow("log over the file to write")
            << QStringList{"write", "--repeat", "--port", port, "--log", "@radio.tlv", "@radio.tlv"} << 2
            << "--log @radio.tlv names @radio.tlv";
        QTest::newRow("trace and log in one file")
            << QStringList{"write",  "--repeat", "--port", port,        "--log",
                           "@t.txt", "--trace",  "@t.txt", "@radio.tlv"}
            << 2 << "name the same file";
        // Exit code 1: plan.csv exists and its content is not a log, so appending to it is
        // refused.
        QTest::newRow("log that is some other file")
            << QStringList{"write", "--repeat", "--port", port, "--log", "@plan.csv", "@radio.tlv"} << 1
            << "the log @plan.csv is not a log of fleet writes";
        // pipe is a FIFO made by mkfifo; opening it for writing would block until some process
        // opens it for reading.
        QTest::newRow("trace into a pipe, which would wait for a reader")
            << QStringList{"export-csv", "--trace", "@pipe", "@radio.tlv", "@out.csv"} << 1
            << "cannot write the trace @pipe: it is no regular file";
        QTest::newRow("log that is a pipe")
            << QStringList{"write", "--repeat", "--port", port, "--log", "@pipe", "@radio.tlv"} << 1
            << "cannot write the log @pipe: it is no regular file";
        // device-link is a symbolic link to the pty slave, so the two --port values name one
        // device.
        QTest::newRow("one device by a link")
            << QStringList{"write", "--port", port, "--port", "@device-link", "@radio.tlv"} << 2
            << "the port @device-link is given twice";
        // The slave path with "/dev/" written as "/dev//" names the same device under a different
        // string.
        const QString doubled = QString(port).replace(QStringLiteral("/dev/"), QStringLiteral("/dev//"));
        QTest::newRow("one device by a doubled slash")
            << QStringList{"write", "--port", port, "--port", doubled, "@radio.tlv"} << 2
            << QStringLiteral("the port %1 is given twice").arg(doubled);
        QTest::newRow("export into a pipe") << QStringList{"export-csv", "@radio.tlv", "@pipe"} << 1
                                            << "The file could not be saved: @pipe\nit is no regular file";
        QTest::newRow("export into a link to a device")
            << QStringList{"export-csv", "@radio.tlv", "@device-link"} << 1 << "it is no regular file";
        QTest::newRow("import into a pipe")
            << QStringList{"import-csv", "@plan.csv", "@radio.tlv", "@pipe"} << 1
            << "The file could not be saved: @pipe\nit is no regular file";
        QTest::newRow("read into a pipe") << QStringList{"read", "--port", port, "@pipe"} << 1
                                          << "The file could not be saved: @pipe\nit is no regular file";
        QTest::newRow("print into a pipe") << QStringList{"print", "@radio.tlv", "--pdf", "@pipe"} << 1
                                           << "The file could not be saved: @pipe\nit is no regular file";
        // No output replaces one of the command's own files, by any of its names.
        QTest::newRow("export over its own configuration")
            << QStringList{"export-csv", "@radio.tlv", "@radio.tlv"} << 2
            << "@radio.tlv names @radio.tlv, a file the command reads";
        QTest::newRow("export over its configuration by a link")
            << QStringList{"export-csv", "@radio.tlv", "@radio-link.tlv"} << 2
            << "@radio-link.tlv names @radio.tlv, a file the command reads";
        // radio-hard.tlv is made with ::link, so it is the same file as radio.tlv under a second
        // name, not a link that can be followed.
        QTest::newRow("export over its configuration by a hard link")
            << QStringList{"export-csv", "@radio.tlv", "@radio-hard.tlv"} << 2
            << "@radio-hard.tlv names @radio.tlv, a file the command reads";
        QTest::newRow("print over its own configuration")
            << QStringList{"print", "@radio.tlv", "--pdf", "@radio.tlv"} << 2
            << "--pdf @radio.tlv names @radio.tlv, a file the command reads";
        // sub is an empty directory made by the test, so "sub/../plan.csv" resolves to plan.csv.
        QTest::newRow("import over its plan, by ..")
            << QStringList{"import-csv", "@plan.csv", "@radio.tlv", "@sub/../plan.csv"} << 2
            << "@sub/../plan.csv names @plan.csv, a file the command reads";
        QTest::newRow("set's trace over its output")
            << QStringList{"set", "@radio.tlv", "Beep=off", "-o", "@out.tlv", "--trace", "@out.tlv"} << 2
            << "--trace @out.tlv names @out.tlv, a file of the command itself";
        QTest::newRow("credentials into a pipe")
            << QStringList{"set-test-password", "--settings", "@pipe"} << 1
            << "cannot write @pipe: it is no regular file (a device or a pipe); nothing changed";
        // radio.tlv exists and is a regular file, but its content is not a settings file, so it is
        // left as it was.
        QTest::newRow("credentials over a configuration")
            << QStringList{"set-test-password", "--settings", "@radio.tlv"} << 1
            << "it is not a test-mode settings file";
        // Every command that reads a .tlv takes it whole; only a radio command speaks of the radio.
        QTest::newRow("print of a file that ends early")
            << QStringList{"print", "@cut.tlv", "--pdf", "@out.pdf"} << 1
            << "@cut.tlv ends early, at line 100 of 255: it is not a whole transceiver file.\n";
        QTest::newRow("export of a file that ends early")
            << QStringList{"export-csv", "@cut.tlv", "@out.csv"} << 1
            << "@cut.tlv ends early, at line 100 of 255: it is not a whole transceiver file.\n";
        QTest::newRow("import over a base that ends early")
            << QStringList{"import-csv", "@plan.csv", "@cut.tlv", "@out.tlv"} << 1
            << "@cut.tlv ends early, at line 100 of 255: it is not a whole transceiver file.\n";
        // The expected text spans the system's reason for the failed open and the window's message
        // on the next line.
        QTest::newRow("import over a missing base")
            << QStringList{"import-csv", "@plan.csv", "@missing.tlv", "@out.tlv"} << 1
            << "mv627-cli: cannot open @missing.tlv: No such file or directory\nthe Transceiver file open "
               "Fail!";
        // A CSV file with a header and no rows imports nothing and is an error, so no output is
        // written.
        QTest::newRow("import of a header alone")
            << QStringList{"import-csv", "@header.csv", "@radio.tlv", "@out.tlv"} << 1
            << "There are no channels in this file; nothing was imported.";
    }
    // Builds a folder of files, links, a FIFO and a subdirectory, takes a snapshot, runs the row
    // in-process, and requires the same error, no radio traffic and an unchanged snapshot.
    void neverDestroysAFile() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        // Replaces each '@' with the folder path and a slash, e.g. "@sub/../plan.csv" becomes
        // "<dir>/sub/../plan.csv"; it is applied to args and to says alike.
        const auto at = [&dir](QString text) {
            return text.replace(QLatin1Char('@'), dir.path() + QLatin1Char('/'));
        };
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        state.newConfiguration();
        state.config().record(2).store(Field::RxFreq, QStringLiteral("446.25"));
        const QByteArray tlv = TransceiverFile::bytes(state.config());
        // The QFile closes when the lambda returns, so the data is on disk before the next step
        // reads it.
        const auto put = [&](const char* name, const QByteArray& data) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        put("radio.tlv", tlv);
        // Each pass moves cut just past the next CRLF; after 99 passes cut.tlv holds exactly 99
        // whole lines, e.g. a first line of 10 bytes leaves cut at 12 after the first pass.
        qsizetype cut = 0;
        for (int line = 0; line < 99; ++line)
            cut = tlv.indexOf("\r\n", cut) + 2;
        put("cut.tlv", tlv.left(cut));
        put("plan.csv", "Location,Frequency\r\n2,410.5\r\n");
        put("header.csv", "Location,Frequency\r\n");
        // Mode 0600 lets only the test user open the FIFO; the test stops here if it cannot be
        // made.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
        // Without a slave path the rows that name the device would test nothing.
        QVERIFY(!pty_.slave.isEmpty());
        QVERIFY(QFile::link(pty_.slave, dir.filePath(QStringLiteral("device-link"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("radio.tlv")),
                            dir.filePath(QStringLiteral("radio-link.tlv"))));
        // POSIX link makes a second directory entry for the same file, which Qt has no call for.
        QVERIFY(::link(QFile::encodeName(dir.filePath(QStringLiteral("radio.tlv"))).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("radio-hard.tlv"))).constData()) == 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // One line per entry: its name, the target of a symbolic link, whether it is a regular
        // file, and a hash of its bytes. Only regular files are opened, so the FIFO and the link
        // to the device are never read, which would block or touch the device. The entries are
        // sorted by name.
        const auto snapshot = [&dir] {
            QStringList entries;
            for (const QFileInfo& f :
                 QDir(dir.path())
                     .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name)) {
                QFile file(f.filePath());
                const QByteArray data =
                    f.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                entries << QStringLiteral("%1 %2 %3 %4")
                               .arg(f.fileName(), f.symLinkTarget(), f.isFile() ? "file" : "other",
                                    QString::number(qHash(data)));
            }
            return entries;
        };
        // Taken before the '@' in args is replaced, so nothing the command does can be in it.
        const QStringList before = snapshot();
        for (QString& a : args)
            a = at(a);
        test::InProcessCli tool;
        // The tool is kept in a variable so that its radio can be checked after the run.
        const Run r = tool.run(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(at(says)), qPrintable(r.err));
        // A refusal must come before any attempt to open the port.
        QVERIFY(!r.err.contains(QStringLiteral("cannot open the port")));
        QVERIFY(tool.radio().received().isEmpty()); // no radio reached
        // Equal snapshots mean no entry was added, removed, retargeted or changed in content.
        QCOMPARE(snapshot(), before);
    }

    // A command's output holds its result also where nothing changed: an old file in its place is
    // replaced all the same, and a change made in place is the only change to an input.
    void theOutputHoldsTheResult_data() {
        // output is the file that the command writes; holds names a file prepared beforehand whose
        // bytes the output must match afterwards.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("holds"); // the file whose bytes the output holds afterwards
        QTest::newRow("set -o, a change")
            << QStringList{"set", "@radio.tlv", "Squelch Level=3", "-o", "@out.tlv"} << "@out.tlv"
            << "@squelch3.tlv";
        // out.tlv must afterwards open to the same configuration as radio.tlv, so setting level 5
        // must leave the configuration as it was.
        QTest::newRow("set -o, no change")
            << QStringList{"set", "@radio.tlv", "Squelch Level=5", "-o", "@out.tlv"} << "@out.tlv"
            << "@radio.tlv";
        QTest::newRow("set in place, a change")
            << QStringList{"set", "@radio.tlv", "Squelch Level=3"} << "@radio.tlv"
            << "@squelch3.tlv";
        // radio.tlv is itself the output here, so the result is compared with radio-copy.tlv,
        // written with the same bytes before the run.
        QTest::newRow("set in place, no change")
            << QStringList{"set", "@radio.tlv", "Squelch Level=5"} << "@radio.tlv"
            << "@radio-copy.tlv";
        QTest::newRow("import-csv, a change")
            << QStringList{"import-csv", "@plan.csv", "@radio.tlv", "@out.tlv"} << "@out.tlv"
            << "@imported.tlv";
        // imported.tlv is made first by importing plan.csv into radio.tlv; importing the same plan
        // again must give the same configuration.
        QTest::newRow("import-csv, no change")
            << QStringList{"import-csv", "@plan.csv", "@imported.tlv", "@out.tlv"} << "@out.tlv"
            << "@imported.tlv";
        QTest::newRow("export-csv") << QStringList{"export-csv", "@radio.tlv", "@out.csv"} << "@out.csv"
                                    << "@exported.csv";
        QTest::newRow("print") << QStringList{"print", "@radio.tlv", "--pdf", "@out.pdf"} << "@out.pdf"
                               << "@report.pdf";
        // %port: the simulated radio's port; read.tlv: what a read of it gives into a new file.
        QTest::newRow("read, a change")
            << QStringList{"read", "--no-backup", "--port", "%port", "@out.tlv"} << "@out.tlv"
            << "@read.tlv";
        // read.tlv already holds one read, and read-copy.tlv is copied from it before the row
        // runs, so the second read must give the same configuration.
        QTest::newRow("read, no change")
            << QStringList{"read", "--no-backup", "--port", "%port", "@read.tlv"} << "@read.tlv"
            << "@read-copy.tlv";
    }
    // Prepares the inputs and any expected results, puts an old output in the way, runs the row
    // in-process, then compares the output with holds and every input with its state before the
    // run.
    void theOutputHoldsTheResult() {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(QString, holds);
        QTemporaryDir dir;
        const auto at = [&dir](QString text) {
            return text.replace(QLatin1Char('@'), dir.path() + QLatin1Char('/'));
        };
        // A transceiver file as the configuration it opens to, so that texts the file may carry
        // otherwise than a save writes them count as the same; a PDF as its text, for its bytes
        // carry the time it was made.
        const auto bytes = [](const QString& path) {
            if (path.endsWith(QLatin1String(".pdf"))) {
                bool ok = false;
                const QString text = test::pdfText(path, &ok);
                // A PDF that yields no text gives the marker "not a PDF", which the text of a real
                // report cannot equal.
                return ok ? text.toUtf8() : QByteArray("not a PDF");
            }
            if (path.endsWith(QLatin1String(".tlv"))) {
                test::ScriptedPrompts prompts;
                MainWindowState opened(prompts);
                // Opening and saving again makes two files that open to the same configuration
                // compare equal, even where their texts are written differently.
                return TransceiverFile::open(path, opened) ? TransceiverFile::bytes(opened.config())
                                                           : QByteArray("not opened");
            }
            QFile f(path);
            // A file that cannot be opened gives the marker "missing" instead of an empty array.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
        };
        const auto put = [&](const char* name, const QByteArray& data) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        RadioConfig radio;
        test::ScriptedPrompts prompts;
        // Builds the configuration directly with ConfigurationRules rather than through a
        // MainWindowState.
        ConfigurationRules(radio, prompts).newConfiguration();
        test::put(radio, 2, {.rx = "446.25"});
        put("radio.tlv", TransceiverFile::bytes(radio));
        // Written before the squelch level changes, so radio-copy.tlv has the same bytes as
        // radio.tlv.
        put("radio-copy.tlv", TransceiverFile::bytes(radio));
        // squelch3.tlv differs from radio.tlv only in its squelch level.
        radio.squelchLevel = QStringLiteral("3");
        put("squelch3.tlv", TransceiverFile::bytes(radio));
        put("plan.csv", "Location,Frequency\r\n2,410.5\r\n");
        // "%port" becomes COM1, the in-process radio's port; every other word goes through at.
        const auto inDir = [&](QStringList line) {
            for (QString& a : line)
                a = a == QLatin1String("%port") ? QStringLiteral("COM1") : at(a);
            return line;
        };
        // What the commands give into a new file, where the row needs it.
        for (const QStringList& fresh :
             {QStringList{"import-csv", "@plan.csv", "@radio.tlv", "@imported.tlv"},
              QStringList{"export-csv", "@radio.tlv", "@exported.csv"},
              QStringList{"print", "@radio.tlv", "--pdf", "@report.pdf"},
              QStringList{"read", "--no-backup", "--port", "%port", "@read.tlv"}}) {
            // A fresh output is made only if the row compares with it or names it among its args.
            // In "set -o, a change", holds is "@squelch3.tlv", so all four are skipped; in
            // "import-csv, no change", args contain "@imported.tlv", so the import runs first.
            if (fresh.last() != holds && !args.contains(fresh.last())) continue;
            const Run r = inProcess(inDir(fresh));
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        }
        // QFile::copy fails when read.tlv was not made; where it was, the copy is taken before the
        // row's own read writes over read.tlv.
        QFile::copy(at("@read.tlv"), at("@read-copy.tlv"));
        // An old output in the way.
        put("out.tlv", TransceiverFile::bytes(RadioConfig()));
        put("out.csv", "Location,Frequency\r\n9,401\r\n");
        // An old report of that other configuration lies where the print row writes.
        if (output == QLatin1String("@out.pdf")) { // an old report of another configuration
            const Run r =
                inProcess({QStringLiteral("print"), at("@out.tlv"), QStringLiteral("--pdf"), at(output)});
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        }
        // For the rows that write a separate output, the old content must differ from the expected
        // result, so a command that left it alone would fail the comparison below.
        if (output.startsWith(QLatin1String("@out"))) QVERIFY(bytes(at(output)) != bytes(at(holds)));
        QMap<QString, QByteArray> inputs;
        // Every '@' argument except the output counts as an input, recorded before the run. For
        // in-place rows, the output is the input file itself and is checked against holds instead.
        for (const QString& a : args)
            if (a.startsWith(QLatin1Char('@')) && at(a) != at(output)) inputs.insert(a, bytes(at(a)));
        const Run r = inProcess(inDir(args));

        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Compares by the keys above, so the PDF is compared by its text and the .tlv by its
        // configuration.
        QCOMPARE(bytes(at(output)), bytes(at(holds)));
        for (auto i = inputs.cbegin(); i != inputs.cend(); ++i)
            QVERIFY2(bytes(at(i.key())) == i.value(), qPrintable(i.key()));
    }

    // A write that fails (a file size limit stands in for a full disk) is an error, and the old
    // file stays: the PDF as every other output.
    void failedWriteIsAnError_data() {
        // output here is a bare file name in the folder, without '@'.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::newRow("print") << QStringList{"print", "@radio.tlv", "--pdf", "@out.pdf"} << "out.pdf";
        QTest::newRow("export-csv") << QStringList{"export-csv", "@radio.tlv", "@out.csv"} << "out.csv";
    }
    void failedWriteIsAnError() {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QTemporaryDir dir;
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        state.newConfiguration();
        // All 16 channels get a frequency, so the output the command writes grows past the
        // 512-byte limit set below.
        for (int c = 1; c <= 16; ++c)
            state.config().record(c).store(Field::RxFreq, QStringLiteral("446.25"));
        QFile radio(dir.filePath(QStringLiteral("radio.tlv")));
        QVERIFY(radio.open(QIODevice::WriteOnly));
        radio.write(TransceiverFile::bytes(state.config()));
        radio.close();
        // The old file is written by the test process itself, which has no file size limit.
        QFile old(dir.filePath(output));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old one");
        old.close();
        // args take the folder path directly; there is no at lambda in this test.
        for (QString& a : args)
            a.replace(QLatin1Char('@'), dir.path() + QLatin1Char('/'));

        QProcess p;
        // The modifier runs in the child after fork and before exec, so only the tool gets the
        // limit.
        p.setChildProcessModifier([] {
            // Exceeding the limit would otherwise send SIGXFSZ and kill the process; with the
            // signal ignored, the write fails with EFBIG, whose text is "File too large".
            std::signal(SIGXFSZ, SIG_IGN);
            // 512 bytes for both the soft and the hard limit.
            const struct rlimit small = {512, 512};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        p.start(executable(QStringLiteral("mv627-cli")), args);
        QVERIFY(p.waitForFinished(60000));
        // A normal exit shows that no signal ended the process; the tool itself must report the
        // failure with exit code 1.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(p.readAllStandardError().contains("File too large"), "the reason is named");
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old output is left whole; the failed write did not replace or truncate it.
        QCOMPARE(old.readAll(), QByteArray("the old one"));
    }

    // The password from a pipe is a line, not whatever the pipe delivers.
    void refusesAnEndlessPassword() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("mv627-test.ini"));
        // 4096 bytes before the first newline, four times the 1024-byte limit; the whole line is
        // refused, not cut short.
        const Run r = inProcess({QStringLiteral("set-test-password"), QStringLiteral("--settings"), ini},
                                QByteArray(4096, 'x') + '\n');
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("the password is longer than 1024 bytes; nothing changed")),
                 qPrintable(r.err));
        // Refused before the settings file exists, so nothing is created.
        QVERIFY(!QFile::exists(ini));
    }

    // The password goes through a real pipe to the real executable's standard input, with a
    // trailing newline.
    void setsTheTestPassword() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("mv627-test.ini"));
        const Run r =
            process({QStringLiteral("set-test-password"), QStringLiteral("--settings"), ini}, "n3w pass\n");
        QCOMPARE(r.exitCode, 0);
        // The new password is accepted for the test login.
        QVERIFY(checkTestLogin(ini, QStringLiteral("Talvo"), QStringLiteral("n3w pass")));
        // A password other than the one just set is refused.
        QVERIFY(!checkTestLogin(ini, QStringLiteral("Talvo"), QStringLiteral("80617")));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The password is not stored as plain text in the settings file.
        QVERIFY(!f.readAll().contains("n3w pass"));
    }
};

// QTEST_MAIN supplies main, creating the application object and running every private slot of
// CliTest.
QTEST_MAIN(CliTest)
#include "tst_cli.moc"
