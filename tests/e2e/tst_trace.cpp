// The connection trace and the protocol corrections through the real executables: mv627-cli
// against the simulated radio on a pseudo-terminal, every byte taking its time on the line. The
// commands that never reach a port run in-process.

#include "CliInProcess.h"
#include "Executables.h"
#include "Pty.h"
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "files/TransceiverFile.h"
#include "model/TextRules.h"
#include "sim/RadioSim.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::executable;
using test::Run;

Run process(const QStringList& args) {
    return test::runCli(args);
}

Run inProcess(const QStringList& args) {
    test::InProcessCli tool;
    return tool.run(args);
}

QStringList linesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The lines after the header: a time in milliseconds, a label, what happened.
const QRegularExpression EventLine(QStringLiteral("^ *(\\d+\\.\\d)  (\\S+) +(.*)$"));

struct Traffic {
    int sent = 0;
    int received = 0; // received and dropped: every byte that came from the radio
    int pauses = 0;
};

// The bytes the trace shows in each direction: the hex pairs before any text or remark.
Traffic trafficOf(const QStringList& lines) {
    Traffic t;
    for (const QString& line : lines) {
        const auto m = EventLine.match(line);
        if (!m.hasMatch()) continue;
        const QString label = m.captured(2);
        const int bytes = int(m.captured(3).section(QStringLiteral("  "), 0, 0).split(QChar(' ')).size());
        if (label == QLatin1String("send")) t.sent += bytes;
        if (label == QLatin1String("receive") || label == QLatin1String("drop")) t.received += bytes;
        if (label == QLatin1String("pause")) ++t.pauses;
    }
    return t;
}

} // namespace

class TraceTest : public QObject {
    Q_OBJECT
    test::Pty port_; // never reached; the test's own, should a check break

private slots:
    // A radio whose block replies end with a 13th byte a byte time after the 12th, and whose
    // memory holds four-digit DCS codes and frequencies with a digit A-F: the read succeeds,
    // keeps all that can be read, and its trace holds every byte both ways.
    void tracedReadOfARadioAtLineSpeed() {
        QTemporaryDir dir;
        QByteArray image = sim::RadioSim::sampleImage();
        image.replace(0x60, 16, QByteArray::fromHex("25065040 00250140 238A 99CF FA 01 01 FF"));
        image.replace(0x70, 16, QByteArray::fromHex("250A5040 00250140 7006 8508 F9 01 01 FF"));
        image.replace(0x80, 16, QByteArray::fromHex("00250140 002501A0 7006 8508 FA 01 01 FF"));
        QFile imageFile(dir.filePath(QStringLiteral("radio.bin")));
        QVERIFY(imageFile.open(QIODevice::WriteOnly));
        imageFile.write(image);
        imageFile.close();

        QProcess radio;
        radio.start(executable(QStringLiteral("mv627-radio-sim")),
                    {QStringLiteral("--image"), imageFile.fileName(), QStringLiteral("--wire-time"),
                     QStringLiteral("--long-replies"), QStringLiteral("--quiet")});
        QVERIFY(radio.waitForReadyRead(10000));
        const QString device = QString::fromLocal8Bit(radio.readLine()).trimmed();
        QVERIFY(device.startsWith(QLatin1String("/dev/")));

        const QString tlv = dir.filePath(QStringLiteral("radio.tlv"));
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        const Run r = process({QStringLiteral("read"), QStringLiteral("--port"), device,
                               QStringLiteral("--trace=") + trace, tlv});
        radio.terminate();
        QVERIFY(radio.waitForFinished(10000));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        QVERIFY(TransceiverFile::open(tlv, state));
        const RadioConfig& c = state.config();
        QCOMPARE(c.record(1).rxFreq(), QStringLiteral("400.125  "));
        QCOMPARE(c.record(4).txTone(), QStringLiteral("D754I"));
        QCOMPARE(c.record(6).rxTone(), QStringLiteral("D1023N"));
        QCOMPARE(c.record(6).txTone(), QStringLiteral("D1599I"));
        QCOMPARE(textValue(c.record(7).rxFreq()), 0.0);
        QCOMPARE(c.record(7).txFreq(), QStringLiteral("400.125  "));
        QCOMPARE(c.record(7).txTone(), QStringLiteral("88.5 "));
        QCOMPARE(c.record(7).busyLock(), QStringLiteral("No "));
        QCOMPARE(textValue(c.record(8).txFreq()), 0.0);
        QCOMPARE(c.record(8).txTone(), QStringLiteral("88.5 "));
        QCOMPARE(c.radioBand, QStringLiteral("400-420MHz"));

        const QStringList lines = linesOf(trace);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().startsWith(QStringLiteral("MV-627 connection trace of mv627-cli read")),
                 qPrintable(lines.first()));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("outcome +read from radio: done$"))).size(),
                 1);
        QVERIFY2(
            lines.last().contains(QRegularExpression(QStringLiteral("outcome +exit status 0 \\(done\\)$"))),
            qPrintable(lines.last()));
        // The handshake's 10 bytes, then per block the 4 of its command and the acknowledgement;
        // back come the handshake's answer, and per block 13 bytes and the answer.
        const int blocks = 2 * 33 + 8;
        const Traffic t = trafficOf(lines);
        QCOMPARE(t.sent, 10 + 5 * blocks);
        QCOMPARE(t.received, 1 + 14 * blocks);
        QVERIFY(t.pauses > blocks);
    }

    // Commands that never open the port leave a trace of how they ended, and nothing else.
    void commandsWithoutThePortTraceTheirOutcome() {
        QTemporaryDir dir;
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        const QString tlv = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TransceiverFile::write(tlv, state.config()));
        const QString trace = dir.filePath(QStringLiteral("trace.txt"));
        const Run printed =
            inProcess({QStringLiteral("print"), tlv, QStringLiteral("--pdf"),
                       dir.filePath(QStringLiteral("report.pdf")), QStringLiteral("--trace"), trace});
        QCOMPARE(printed.exitCode, 0);
        QStringList lines = linesOf(trace);
        QCOMPARE(lines.filter(EventLine).size(), 1);
        QVERIFY(
            lines.last().contains(QRegularExpression(QStringLiteral("outcome +exit status 0 \\(done\\)$"))));

        QFile other(dir.filePath(QStringLiteral("other.tlv")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("\"XR-100\"\r\n");
        other.close();
        const Run refused =
            inProcess({QStringLiteral("print"), other.fileName(), QStringLiteral("--pdf"),
                       dir.filePath(QStringLiteral("other.pdf")), QStringLiteral("--trace"), trace});
        QCOMPARE(refused.exitCode, 1);
        lines = linesOf(trace);
        QCOMPARE(lines.filter(EventLine).size(), 2);
        QVERIFY(lines.filter(EventLine).first().contains(QStringLiteral("the Transceiver file open Fail!")));
        QVERIFY(lines.last().contains(
            QRegularExpression(QStringLiteral("outcome +exit status 1 \\(failed\\)$"))));
    }

    // A trace that cannot be written stops the command before it touches the port; a --trace
    // without its file is bad usage.
    void traceThatCannotBeWritten_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such folder")
            << QStringList{"read", "--port", port_.slave, "--trace", "/nonexistent-folder/trace.txt", "x.tlv"}
            << 1 << "cannot write the trace /nonexistent-folder/trace.txt";
        QTest::newRow("no file") << QStringList{"read", "x.tlv", "--trace"} << 2 << "--trace needs a value";
        QTest::newRow("empty file") << QStringList{"read", "x.tlv", "--trace="} << 2
                                    << "--trace needs a value";
    }
    void traceThatCannotBeWritten() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        test::InProcessCli tool;
        const Run r = tool.run(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("cannot open the port")));
        QVERIFY(tool.radio().received().isEmpty()); // no radio reached
    }
};

QTEST_MAIN(TraceTest)
#include "tst_trace.moc"
