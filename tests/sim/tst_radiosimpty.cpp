// The runner as the tool meets it: a real pseudo-terminal opened with QSerialPort.

#include "sim/RadioSim.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627::sim;

namespace {

// Generous guards against a hang, not timing checks.
constexpr int GuardMs = 30000;

// MV627_BIN_DIR, when set, names the folder holding the simulator. Otherwise it is looked for in
// ../bin next to the test executable.
QString simPath() {
    QString dir = qEnvironmentVariable("MV627_BIN_DIR");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return dir + QStringLiteral("/mv627-radio-sim");
}

// Writes, then collects bytes until expected have arrived or GuardMs has passed, waiting only when
// nothing is buffered. A short result is returned as is, so the caller's comparison shows what did
// arrive.
QByteArray exchange(QSerialPort& port, const QByteArray& send, int expected) {
    port.write(send);
    QByteArray got;
    QElapsedTimer guard;
    guard.start();
    while (got.size() < expected && guard.elapsed() < GuardMs) {
        if (port.bytesAvailable() == 0) port.waitForReadyRead(1000);
        got += port.readAll();
    }
    return got;
}

// True only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The same ten-byte wake-up the radio expects before any command.
const QByteArray Handshake("\x02PROGRAM\x02\x06", 10);
const QByteArray Ack(1, '\x06');

} // namespace

class RadioSimPtyTest : public QObject {
    Q_OBJECT
private slots:
    // The same conversation with the simulator running at full speed and with --wire-time pacing.
    void servesAToolOnAPty_data() {
        QTest::addColumn<bool>("wireTime");
        QTest::newRow("as fast as it goes") << false;
        QTest::newRow("with wire time") << true;
    }
    void servesAToolOnAPty() {
        QFETCH(bool, wireTime);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString imagePath = dir.filePath(QStringLiteral("in.bin"));
        const QString savePath = dir.filePath(QStringLiteral("out.bin"));
        const QString link = dir.filePath(QStringLiteral("radio"));
        // The sample image with the block at 0x0010 replaced, so the read below proves the
        // simulator serves the given file.
        QByteArray image = RadioSim::sampleImage();
        const QByteArray mine("\x00\x50\x62\x44\x00\x50\x62\x44", 8); // 446.25 both ways
        image.replace(0x0010, 8, mine);
        QVERIFY(writeFile(imagePath, image));

        QProcess sim;
        // The simulator prints its pseudo-terminal's path as the first line of standard output and
        // creates a symlink to it at the --link path.
        QStringList args{"--image", imagePath, "--save", savePath, "--link", link, "--quiet"};
        if (wireTime) args << QStringLiteral("--wire-time");
        sim.start(simPath(), args);
        QVERIFY2(sim.waitForStarted(GuardMs), qPrintable(sim.errorString()));
        // Waits until a whole line can be read, or until a wait times out with no output.
        while (!sim.canReadLine() && sim.waitForReadyRead(GuardMs)) {
        }
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(device));
        QCOMPARE(QFileInfo(link).symLinkTarget(), device);

        // The port is opened through the symlink, not the device path.
        QSerialPort port(link);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
        port.setBaudRate(9600);
        QCOMPARE(exchange(port, Handshake, 1), Ack);

        const QByteArray read("R\x00\x10\x08", 4);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exchange(port, read, 12), read + mine);
        // 4 bytes out and 12 back at 9600 baud cannot take less than 16 byte times.
        if (wireTime)
            QVERIFY2(clock.nsecsElapsed() >= 16 * 1'041'666,
                     qPrintable(QString::number(clock.nsecsElapsed())));

        const QByteArray data("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        // This write is checked later in the file saved when the simulator exits.
        QCOMPARE(exchange(port, QByteArray("W\x03\xE0\x08", 4) + data, 1), Ack);

        // The tool closes and reopens the port between commands; the radio must still be there.
        port.close();
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
        QCOMPARE(exchange(port, Handshake, 1), Ack);
        port.close();

        // On terminate the simulator must exit normally with code 0, remove its link and save its
        // memory.
        sim.terminate();
        QVERIFY(sim.waitForFinished(GuardMs));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
        // Both checks are needed, because exists() follows the link and reports false for one that
        // dangles.
        QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
        QFile saved(savePath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved file must be the loaded image plus the one acknowledged write.
        image.replace(0x03E0, 8, data);
        QCOMPARE(saved.readAll(), image);
    }

    void refusesBadStart_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("image"); // written to the file named IMAGE, if any
        // Each row holds arguments that must stop the simulator before it offers a device.
        QTest::newRow("missing image") << QStringList{"--image", "IMAGE"} << QByteArray();
        QTest::newRow("short image") << QStringList{"--image", "IMAGE"} << QByteArray(1023, '\xFF');
        QTest::newRow("bad exchange number") << QStringList{"--wrong-at", "two"} << QByteArray();
        QTest::newRow("save folder missing")
            << QStringList{"--save", "/nonexistent-folder/radio.bin"} << QByteArray();
        QTest::newRow("tune out of range") << QStringList{"--tune-sql", "256"} << QByteArray();
        QTest::newRow("odd noise") << QStringList{"--noise", "a5 5"} << QByteArray();
        QTest::newRow("unknown test fault") << QStringList{"--test-fault", "always"} << QByteArray();
        QTest::newRow("no latency timer") << QStringList{"--latency", "0"} << QByteArray();
        QTest::newRow("latency beyond a second") << QStringList{"--latency", "1001"} << QByteArray();
    }
    void refusesBadStart() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, image);
        QTemporaryDir dir;
        const QString imagePath = dir.filePath(QStringLiteral("image.bin"));
        // The image file is written only for rows that give bytes, so "missing image" names a file
        // that does not exist.
        if (!image.isEmpty()) QVERIFY(writeFile(imagePath, image));
        // IMAGE in the arguments is replaced by the temporary file's path.
        args.replaceInStrings(QStringLiteral("IMAGE"), imagePath);
        QProcess sim;
        sim.start(simPath(), args);
        QVERIFY(sim.waitForFinished(GuardMs));
        // Exit code 2 with nothing on standard output means no device was offered, and the reason
        // goes to standard error.
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardOutput().isEmpty()); // no device was offered
        QVERIFY(!sim.readAllStandardError().isEmpty());
    }
};

// A QCoreApplication without a GUI is enough for QProcess and QSerialPort.
QTEST_GUILESS_MAIN(RadioSimPtyTest)
#include "tst_radiosimpty.moc"
