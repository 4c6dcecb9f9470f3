// Fleet writes: mv627-cli writing several simulated radios at once, one after the other with
// --repeat, with a CSV record and a trace per port. Several ports at once run on threads of their
// own and a signal ends a process, so those stay real executables on pseudo-terminals in real
// time (the signals' runs all at once); one port's rounds, its --verify and its refusals run
// in-process on the virtual clock, standard input given by the test.

#include "CliInProcess.h"
#include "Executables.h"
#include "Pty.h"
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "files/TransceiverFile.h"
#include "link/MemoryImage.h"
#include "sim/RadioSim.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

using namespace mv627;

Q_DECLARE_METATYPE(mv627::sim::Faults)

namespace {

using test::executable;

// A simulated radio on a pseudo-terminal that saves its memory into `save` when it stops.
struct Radio {
    QProcess process;
    QString device, save;
    Radio(const QString& savePath, const QStringList& options) : save(savePath) {
        process.start(executable(QStringLiteral("mv627-radio-sim")),
                      QStringList{QStringLiteral("--save"), save} + options);
        if (process.waitForReadyRead(10000)) device = QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    QByteArray stop() {
        process.terminate();
        process.waitForFinished(10000);
        QFile f(save);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

bool memoryHolds(const QByteArray& memory, const RadioConfig& config) {
    if (memory.size() != sim::RadioSim::MemorySize) return false;
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(config))
        if (memory.mid(e.address, int(e.data.size())) !=
            QByteArray(reinterpret_cast<const char*>(e.data.data()), int(e.data.size())))
            return false;
    return true;
}

QStringList lines(const QByteArray& text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct SignalCase {
    const char* name;
    bool fleet; // --repeat with a --log, else one radio
    int signal;
    bool twice;
};
const SignalCase SignalCases[] = {
    {"repeat, SIGTERM", true, SIGTERM, false},
    {"one radio, SIGHUP", false, SIGHUP, false},
    {"repeat, Ctrl+C twice", true, SIGINT, true},
};

} // namespace

class FleetTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString tlv;
    RadioConfig config; // what tlv holds: the sample radio's, with CH01 elsewhere

    QString path(const QString& name) const { return dir.filePath(name); }

    // A write signalled after its radio's third exchange: standard input stays open, so only a
    // signal can end the run.
    struct SignalledRun {
        const SignalCase& c;
        Radio radio; // logs a line per exchange
        QProcess cli;
        QString log, trace;
        QByteArray err;
        bool started = false, noted = false;
        int exchanges = 0;
        SignalledRun(const SignalCase& signalCase, const FleetTest& test)
            : c(signalCase), radio(test.path(QStringLiteral("interrupted-%1.bin").arg(c.signal)), {}),
              log(test.path(QStringLiteral("stopped-%1.csv").arg(c.signal))),
              trace(test.path(QStringLiteral("stopped-%1.txt").arg(c.signal))) {}
        // Started only now, so that the signal comes early in its radio, as in a run on its own.
        void startAndSignal(const QString& tlv) {
            QStringList args{QStringLiteral("write"),
                             QStringLiteral("--port"),
                             radio.device,
                             QStringLiteral("--trace"),
                             trace,
                             tlv};
            if (c.fleet) args << QStringLiteral("--repeat") << QStringLiteral("--log") << log;
            cli.start(executable(QStringLiteral("mv627-cli")), args);
            started = cli.waitForStarted();
            while (started && exchanges < 3 &&
                   (radio.process.canReadLine() || radio.process.waitForReadyRead(10000)))
                if (radio.process.canReadLine()) {
                    radio.process.readLine();
                    ++exchanges;
                }
            if (exchanges < 3) return;
            ::kill(pid_t(cli.processId()), c.signal);
            // Noted before anything else happens: the second comes while the radio is written.
            QDeadlineTimer noticed(10000);
            while (!(noted = (err += cli.readAllStandardError())
                                 .contains("stopping once the radios being written are done")) &&
                   !noticed.hasExpired())
                cli.waitForReadyRead(100);
            if (noted && c.twice) ::kill(pid_t(cli.processId()), c.signal);
        }
    };
    std::vector<std::unique_ptr<SignalledRun>> signalled_;
    // Ports the refused command lines never reach; the test's own, should a check break.
    test::Pty port1_, port2_;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        tlv = path(QStringLiteral("fleet.tlv"));
        {
            test::InProcessCli radio; // the sample radio's memory
            QCOMPARE(radio
                         .run({QStringLiteral("read"), QStringLiteral("--no-backup"),
                               QStringLiteral("--port"), QStringLiteral("COM1"), tlv})
                         .exitCode,
                     0);
        }
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        QVERIFY(TransceiverFile::open(tlv, state));
        state.config().record(1).store(Field::RxFreq, QStringLiteral("411.25000"));
        QVERIFY(TransceiverFile::write(tlv, state.config()));
        config = state.config();
        QVERIFY(!memoryHolds(sim::RadioSim::sampleImage(), config));
        // The signalled runs, started and signalled now, finish while the other cases run.
        for (const SignalCase& c : SignalCases)
            signalled_.push_back(std::make_unique<SignalledRun>(c, *this));
        for (const auto& run : signalled_)
            run->startAndSignal(tlv);
    }

    // Three ports at once, one without a radio: the two radios are written, the third fails and
    // so does the command; a line, a CSV row and a trace for each port.
    void severalPortsAtOnce() {
        Radio a(path(QStringLiteral("a.bin")), {QStringLiteral("--quiet")});
        Radio b(path(QStringLiteral("b.bin")), {QStringLiteral("--quiet")});
        Radio none(path(QStringLiteral("none.bin")),
                   {QStringLiteral("--quiet"), QStringLiteral("--silent-from"), QStringLiteral("0")});
        const QString log = path(QStringLiteral("parallel.csv"));
        const QString trace = path(QStringLiteral("trace.txt"));
        QProcess cli;
        cli.start(executable(QStringLiteral("mv627-cli")),
                  {QStringLiteral("write"), QStringLiteral("--port"), a.device, QStringLiteral("--port"),
                   b.device, QStringLiteral("--port"), none.device, QStringLiteral("--log"), log,
                   QStringLiteral("--trace"), trace, tlv});
        QVERIFY(cli.waitForFinished(60000));
        const QStringList out = lines(cli.readAllStandardOutput());
        QCOMPARE(cli.exitCode(), 1);
        QCOMPARE(out.size(), 3);
        QVERIFY2(out[0].startsWith(QStringLiteral("radio 1 on %1: done (").arg(a.device)),
                 qPrintable(out[0]));
        QVERIFY2(out[1].startsWith(QStringLiteral("radio 2 on %1: done (").arg(b.device)),
                 qPrintable(out[1]));
        QVERIFY2(
            out[2].startsWith(QStringLiteral("radio 3 on %1: no connection: No connect the transmiter! (")
                                  .arg(none.device)),
            qPrintable(out[2]));
        QVERIFY(memoryHolds(a.stop(), config));
        QVERIFY(memoryHolds(b.stop(), config));
        QCOMPARE(none.stop(), sim::RadioSim::sampleImage());

        QFile csv(log);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = lines(csv.readAll());
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringLiteral("time,port,result,duration_s,verified\r"));
        const QRegularExpression row(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[-+Z][0-9:]*,(.*),(.*),"
                           "\\d+\\.\\d,(yes|no)\\r$"));
        const QStringList results = {QStringLiteral("done"), QStringLiteral("done"),
                                     QStringLiteral("no connection")};
        const QStringList ports = {a.device, b.device, none.device};
        for (int i = 0; i < 3; ++i) {
            const auto m = row.match(rows[i + 1]);
            QVERIFY2(m.hasMatch(), qPrintable(rows[i + 1]));
            QCOMPARE(m.captured(1), ports[i]);
            QCOMPARE(m.captured(2), results[i]);
        }

        // One trace per port, named after its device, each with its own radio's end.
        for (int i = 0; i < 3; ++i) {
            QFile portTrace(path(QStringLiteral("trace-%1.txt").arg(ports[i].mid(5).replace('/', '-'))));
            QVERIFY2(portTrace.open(QIODevice::ReadOnly), qPrintable(portTrace.fileName()));
            const QString text = QString::fromUtf8(portTrace.readAll());
            QVERIFY(text.contains(QStringLiteral("radio %1 on %2: %3").arg(i + 1).arg(ports[i], results[i])));
        }
        QFile mainTrace(trace);
        QVERIFY(mainTrace.open(QIODevice::ReadOnly));
        QVERIFY(mainTrace.readAll().contains("exit status 1"));

        // The log is appended to, with no second header (the radio that never answers, again).
        test::InProcessCli silent;
        sim::Faults never;
        never.silentFrom = 0;
        silent.radio().setFaults(never);
        QCOMPARE(silent
                     .run({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("COM1"),
                           QStringLiteral("--log"), log, tlv})
                     .exitCode,
                 1);
        csv.close();
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(lines(csv.readAll()).filter(QStringLiteral("time,port")).size(), 1);
    }

    // --verify reads each radio back: a radio that stored a block wrongly is reported with the
    // block, and only the radio that matched is recorded as verified. (The next radio comes in
    // turn on the port, after an Enter.)
    void verifyEachRadio() {
        test::InProcessCli cli;
        sim::Faults corrupt;
        corrupt.corruptAt = 0x0280;
        cli.nextRadio().radio().setFaults(corrupt);
        const QString log = path(QStringLiteral("verified.csv"));
        const test::Run r =
            cli.run({QStringLiteral("write"), QStringLiteral("--verify"), QStringLiteral("--repeat"),
                     QStringLiteral("--port"), QStringLiteral("COM1"), QStringLiteral("--log"), log, tlv},
                    "\n");
        const QStringList out = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(out.size(), 2);
        QVERIFY2(out[0].startsWith(QStringLiteral("radio 1 on COM1: done, verified (")), qPrintable(out[0]));
        QVERIFY2(
            out[1].startsWith(QStringLiteral(
                "radio 2 on COM1: differs: the radio differs from the file in 1 of 73 blocks: 0x0280 (")),
            qPrintable(out[1]));
        QFile csv(log);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = lines(csv.readAll());
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[1].endsWith(QStringLiteral(",done,") + rows[1].section(QChar(','), -2, -2) +
                                 QStringLiteral(",yes\r")));
        QVERIFY(rows[2].contains(QStringLiteral(",differs,")));
        QVERIFY(rows[2].endsWith(QStringLiteral(",no\r")));
    }

    // --repeat: a radio after each Enter; a failed radio keeps its number and is tried again;
    // the exit status says whether the last attempt on every radio succeeded.
    void repeat_data() {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("one radio, end of input")
            << sim::Faults{} << QByteArray() << QStringList{"radio 1", "done"} << 0;
        // Exchange 4 answers the fourth frame, a checkpoint.
        sim::Faults wrong;
        wrong.wrongAt = 4;
        QTest::newRow("failed, reconnected, written")
            << wrong << QByteArray("\n") << QStringList{"radio 1", "connection error", "radio 1", "done"}
            << 0;
        // The first write is exchanges 0-73: the second radio never answers.
        sim::Faults silent;
        silent.silentFrom = 74;
        QTest::newRow("next radio fails, run ends")
            << silent << QByteArray("\n") << QStringList{"radio 1", "done", "radio 2", "no connection"} << 1;
    }
    void repeat() {
        QFETCH(sim::Faults, faults);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, results);
        QFETCH(int, exitCode);
        test::InProcessCli cli;
        cli.radio().setFaults(faults);
        const test::Run r = cli.run({QStringLiteral("write"), QStringLiteral("--repeat"),
                                     QStringLiteral("--port"), QStringLiteral("COM1"), tlv},
                                    input);
        const QStringList out = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(out.size(), results.size() / 2);
        for (int i = 0; i < out.size(); ++i)
            QVERIFY2(out[i].startsWith(QStringLiteral("%1 on %2: %3")
                                           .arg(results[2 * i], QStringLiteral("COM1"), results[2 * i + 1])),
                     qPrintable(out[i]));
        QCOMPARE(r.err.count(QStringLiteral("press Enter")), out.size());
        QCOMPARE(r.exitCode, exitCode);
    }

    // Ctrl+C, SIGTERM or SIGHUP (a closed terminal, timeout, kill) in the middle of a radio: the
    // radio is written to the end, logged and traced, then the run stops without asking for the
    // next one and says it was stopped. A second signal stops at once, the radio logged as
    // interrupted. (Every row's run was started and signalled by initTestCase, so that their
    // radios are written at the same time; each row looks at its own.)
    void signalFinishesTheRadio_data() {
        QTest::addColumn<int>("run");
        for (int i = 0; i < int(std::size(SignalCases)); ++i)
            QTest::newRow(SignalCases[i].name) << i;
    }
    void signalFinishesTheRadio() {
        QFETCH(int, run);
        SignalledRun& s = *signalled_.at(std::size_t(run));
        QVERIFY(s.started);
        QCOMPARE(s.exchanges, 3);
        QVERIFY(s.noted);
        const SignalCase& c = s.c;
        QProcess& cli = s.cli;
        Radio& radio = s.radio;
        QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(60000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 128 + c.signal);
        const QStringList out = lines(cli.readAllStandardOutput());
        const QString result = c.twice ? QStringLiteral("interrupted") : QStringLiteral("done");
        if (c.fleet) {
            QCOMPARE(out.size(), 1);
            QVERIFY2(out[0].startsWith(QStringLiteral("radio 1 on %1: %2").arg(radio.device, result)),
                     qPrintable(out[0]));
            QFile csv(s.log);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            const QStringList rows = lines(csv.readAll());
            QCOMPARE(rows.size(), 2);
            QVERIFY2(rows[1].contains(QStringLiteral(",%1,%2,").arg(radio.device, result)),
                     qPrintable(rows[1]));
        }
        s.err += cli.readAllStandardError();
        const QByteArray memory = radio.stop();
        if (c.twice) {
            QVERIFY(s.err.contains("stopped at once"));
            return;
        }
        QVERIFY(memoryHolds(memory, config));
        QFile traced(s.trace);
        QVERIFY(traced.open(QIODevice::ReadOnly));
        QVERIFY(traced.readAll().contains(QStringLiteral("exit status %1").arg(128 + c.signal).toUtf8()));
    }

    // A log whose last row was added without its line end: the next row starts a line.
    void logWithoutLastLineEnd() {
        const QString log = path(QStringLiteral("unended.csv"));
        QFile csv(log);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("time,port,result,duration_s,verified");
        csv.close();
        test::InProcessCli cli;
        cli.device().setAvailableDevices({QStringLiteral("COM1")}); // the port given is not there
        for (int run = 0; run < 2; ++run)
            QCOMPARE(cli.run({QStringLiteral("write"), QStringLiteral("--port"),
                              path(QStringLiteral("no-such-port")), QStringLiteral("--log"), log, tlv})
                         .exitCode,
                     1);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = lines(csv.readAll());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].trimmed(), QStringLiteral("time,port,result,duration_s,verified"));
        QVERIFY2(rows[1].contains(QStringLiteral(",port failed,")), qPrintable(rows[1]));
        QVERIFY2(rows[2].contains(QStringLiteral(",port failed,")), qPrintable(rows[2]));
    }

    void refusedBeforeAnyRadio_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("several ports for read")
            << QStringList{"read", "--port", port1_.slave, "--port", port2_.slave, "x.tlv"} << 2
            << "for write only";
        QTest::newRow("a port twice")
            << QStringList{"write", "--port", port1_.slave, "--port", port1_.slave, "TLV"} << 2
            << QStringLiteral("the port %1 is given twice").arg(port1_.slave);
        QTest::newRow("log in a missing folder")
            << QStringList{"write",      "--repeat", "--port",
                           port1_.slave, "--log",    "/nonexistent-folder/log.csv",
                           "TLV"}
            << 1 << "cannot write the log /nonexistent-folder/log.csv";
    }
    void refusedBeforeAnyRadio() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        args.replaceInStrings(QStringLiteral("TLV"), tlv);
        test::InProcessCli cli;
        const test::Run r = cli.run(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY(cli.radio().received().isEmpty()); // no radio reached
    }
};

QTEST_GUILESS_MAIN(FleetTest)
#include "tst_fleet.moc"
