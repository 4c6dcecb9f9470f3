// mv627-cli given a port or a file it cannot use: one clear message on standard error and exit
// status 1, never a hang.

#include "Pty.h"
#include "files/TransceiverFile.h"
#include "sim/RadioSim.h"

#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using mv627::test::Pty;

// What one run of the tool left behind: when finished is false the run was killed at the time-out,
// so exitCode stays -1 and errors stays empty.
struct Result {
    bool finished = false;
    int exitCode = -1;
    QString errors;
};

// The timeout only keeps a hang from stalling the suite; every case ends in well under a second.
Result runCli(const QStringList& args,
              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess cli;
    // A copy, so the caller's environment, such as the MV627_COM7 mapping, passes through with
    // only LC_ALL added.
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // the system's own error texts in English
    cli.setProcessEnvironment(e);
    cli.start(qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/mv627-cli"), args);
    Result r;
    r.finished = cli.waitForFinished(60000);
    // On a time-out the process is killed and reaped before returning, so no tool outlives its
    // case, and the case fails on its finished check.
    if (!r.finished) {
        cli.kill();
        cli.waitForFinished();
        return r;
    }
    // A crash or signal counts as -1, so it can never pass a comparison with exit status 1.
    r.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.errors = QString::fromLocal8Bit(cli.readAllStandardError());
    return r;
}

} // namespace

class CliFaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // Builds the fixtures all cases share: a folder, a text file, a whole file, a file holding
    // only the model line, and two named pipes, one used as a port and one as a transceiver file.
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile text(path(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("MV-627 radios: channel plan to follow\n");
        text.close();
        // A file that passes every check before the port: the start configuration, whole.
        QVERIFY(mv627::TransceiverFile::write(path(QStringLiteral("whole.tlv")), mv627::RadioConfig()));
        QFile model(path(QStringLiteral("model-only.tlv")));
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("\"MV-627\"\r\n");
        model.close();
        // The temporary folder is new, so neither pipe name can already exist and mkfifo must
        // succeed.
        QVERIFY(::mkfifo(qPrintable(path(QStringLiteral("pipe.tlv"))), 0600) == 0);
        QVERIFY(::mkfifo(qPrintable(path(QStringLiteral("pipe"))), 0600) == 0);
    }

    // Each row holds the port as typed, the device it names in the message, and the reason. For
    // "COM7" the environment maps MV627_COM7 to the missing ttyUSB9, so the message reads "COM7
    // (…/ttyUSB9): No such file or directory".
    void portCannotBeUsed_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("why");
        const QString missing = path(QStringLiteral("ttyUSB9"));
        QTest::newRow("no such device") << missing << missing << "No such file or directory";
        QTest::newRow("COM port without its device") << "COM7" << missing << "No such file or directory";
        QTest::newRow("regular file")
            << path("notes.txt") << path("notes.txt") << "it is a regular file, not a serial port";
        QTest::newRow("folder") << path("folder") << path("folder") << "it is a folder, not a serial port";
        QTest::newRow("device that is no serial port") << path("pipe") << path("pipe") << "not a serial port";
    }
    void portCannotBeUsed() {
        QFETCH(QString, port);
        QFETCH(QString, device);
        QFETCH(QString, why);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MV627_COM7"), path(QStringLiteral("ttyUSB9")));
        // The write uses whole.tlv, which passes every check before the port, so in both commands
        // only the port can cause the failure.
        for (const QString& command : {QStringLiteral("read"), QStringLiteral("write")}) {
            const QString file = path(command == QLatin1String("read") ? QStringLiteral("out.tlv")
                                                                       : QStringLiteral("whole.tlv"));
            const Result r = runCli({command, QStringLiteral("--port"), port, file}, env);
            QVERIFY2(r.finished, qPrintable(command));
            QCOMPARE(r.errors,
                     QStringLiteral("mv627-cli: cannot open the port %1 (%2): %3\n").arg(port, device, why));
            QCOMPARE(r.exitCode, 1);
        }
        // A read that failed at the port must not leave its output file behind.
        QVERIFY(!QFile::exists(path(QStringLiteral("out.tlv"))));
    }

    // Another program has the port: the tool says so rather than blame permissions.
    void portInUse() {
        Pty pty;
        QVERIFY(!pty.slave.isEmpty());
        // Keeping the slave side open here makes the tool's own open fail. With no mapping, the
        // port and the device in the message are the same path.
        QSerialPort holder(pty.slave);
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        const Result r = runCli(
            {QStringLiteral("read"), QStringLiteral("--port"), pty.slave, path(QStringLiteral("out.tlv"))});
        QVERIFY(r.finished);
        QCOMPARE(r.errors,
                 QStringLiteral("mv627-cli: cannot open the port %1 (%1): in use by another program\n")
                     .arg(pty.slave));
        QCOMPARE(r.exitCode, 1);
    }

    // A file cut short would write the start configuration's empty channels over the radio's: it
    // is refused, naming the file and its line, before the port is opened.
    void fileThatEndsEarlyIsNotWritten_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("line");
        const QByteArray whole = mv627::TransceiverFile::bytes(mv627::RadioConfig());
        QTest::newRow("model alone") << QByteArray("\"MV-627\"\r\n") << 2;
        // This keeps the bytes up to and including the first line end at or after offset 1200. A
        // line of 0 means the line is worked out from the data.
        QTest::newRow("cut in the channels") << whole.left(whole.indexOf("\r\n", 1200) + 2) << 0;
    }
    void fileThatEndsEarlyIsNotWritten() {
        QFETCH(QByteArray, data);
        QFETCH(int, line);
        const QString file = path(QStringLiteral("cut.tlv"));
        QFile cut(file);
        QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(data);
        cut.close();
        if (line == 0) line = int(data.count('\n')) + 1; // the line after the last whole one

        QProcess radio;
        // The simulator prints its device path as its first line. The test later reads memory.bin,
        // so any frame that reached the radio would show there.
        radio.start(
            qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/mv627-radio-sim"),
            {QStringLiteral("--quiet"), QStringLiteral("--save"), path(QStringLiteral("memory.bin"))});
        QVERIFY(radio.waitForReadyRead(10000));
        const QString device = QString::fromLocal8Bit(radio.readLine()).trimmed();
        const Result r = runCli({QStringLiteral("write"), QStringLiteral("--port"), device, file});
        radio.terminate();
        QVERIFY(radio.waitForFinished(10000));
        QVERIFY(r.finished);
        // The whole of standard error must equal this one message and its single newline, so no
        // other output is allowed.
        QCOMPARE(r.errors, mv627::TransceiverFile::incompleteFileText(
                               file, line, QStringLiteral("The radio was not touched.")) +
                               QLatin1Char('\n'));
        QVERIFY(r.errors.contains(QStringLiteral("line %1").arg(line)));
        QCOMPARE(r.exitCode, 1);
        QFile memory(path(QStringLiteral("memory.bin")));
        QVERIFY(memory.open(QIODevice::ReadOnly));
        // The memory must still be the simulator's sample image, which proves not one block was
        // written.
        QCOMPARE(memory.readAll(), mv627::sim::RadioSim::sampleImage());
    }

    void fileIsNoTransceiverFile_data() {
        QTest::addColumn<QStringList>("args");
        const QString text = path(QStringLiteral("notes.txt"));
        const QString pipe = path(QStringLiteral("pipe.tlv")); // nobody writes into it
        // The port is never reached: the file is refused first.
        const QString port = path(QStringLiteral("ttyUSB9"));
        // The missing ttyUSB9 port would fail on opening, so the refusal message shows that the
        // file was checked first.
        QTest::newRow("write: text file") << QStringList{"write", "--port", port, text};
        QTest::newRow("write: missing file") << QStringList{"write", "--port", port, path("missing.tlv")};
        QTest::newRow("write: folder") << QStringList{"write", "--port", port, path("folder")};
        // The pipe has no writer, so a tool that blocked on opening it would reach the 60 s
        // time-out and fail the finished check.
        QTest::newRow("write: named pipe") << QStringList{"write", "--port", port, pipe};
        QTest::newRow("print: text file") << QStringList{"print", text, "--pdf", path("out.pdf")};
        QTest::newRow("print: named pipe") << QStringList{"print", pipe, "--pdf", path("out.pdf")};
    }
    void fileIsNoTransceiverFile() {
        QFETCH(QStringList, args);
        const Result r = runCli(args);
        QVERIFY(r.finished);
        // Only the ending is fixed, so text before the refusal is allowed.
        QVERIFY2(r.errors.endsWith(QStringLiteral("the Transceiver file open Fail!\n")),
                 qPrintable(r.errors));
        QCOMPARE(r.exitCode, 1);
        // The write rows share this path, so the check also proves that no case produced a PDF.
        QVERIFY(!QFile::exists(path(QStringLiteral("out.pdf"))));
    }
};

// The tests run under a console application, with no window system.
QTEST_GUILESS_MAIN(CliFaultsTest)
#include "tst_cli.moc"
