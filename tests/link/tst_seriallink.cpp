#include "link/ComPorts.h"
#include "link/Delay.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace mv627;

namespace {

// A port that records what was written and when each write drained, and lets the test feed input.
class FakeDevice : public PortDevice {
public:
    bool open(const QString& d) override {
        if (!opens) return false;
        opened = d;
        isOpen_ = true;
        return true;
    }
    void close() override { isOpen_ = false; }
    bool isOpen() const override { return isOpen_; }
    void write(const QByteArray& bytes) override {
        if (!isOpen_) return;
        written.append(bytes);
        writeCalls << bytes;
        // The byte leaves the wire a little later, as on a real port.
        if (drains) QTimer::singleShot(0, this, [this] { emit outputDrained(); });
    }
    QByteArray readAll() override { return std::exchange(input, {}); }
    qint64 bytesAvailable() const override { return input.size(); }
    void discardInput() override { input.clear(); }
    void discardOutput() override {}
    void arrive(const QByteArray& bytes) {
        input.append(bytes);
        emit readyRead();
    }

    bool opens = true;
    bool drains = true;
    bool isOpen_ = false;
    QString opened;
    QByteArray written, input;
    QList<QByteArray> writeCalls;
};

struct Rig {
    FakeDevice* dev = new FakeDevice;
    SerialLink link{std::unique_ptr<PortDevice>(dev)};
};

} // namespace

class SerialLinkTest : public QObject {
    Q_OBJECT
private slots:
    void tickArithmeticAcrossWrap_data() {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("now");
        QTest::addColumn<quint32>("elapsed");
        QTest::newRow("plain") << 1000u << 1010u << 10u;
        QTest::newRow("wrap") << 0xFFFFFFF6u << 5u << 15u;
        QTest::newRow("at wrap") << 0xFFFFFFFFu << 0u << 1u;
    }
    void tickArithmeticAcrossWrap() {
        QFETCH(quint32, start);
        QFETCH(quint32, now);
        QFETCH(quint32, elapsed);
        QCOMPARE(ticksElapsed(start, now), elapsed);
    }

    void delayWaitsStrictlyLongerAndPumps() {
        for (quint32 beforeWrap : {0u, 20'000u}) { // the second wait spans a wrap of the tick count
            setTickOffset(0);
            if (beforeWrap) setTickOffset(0u - beforeWrap - tickCount());
            bool pumped = false;
            QTimer::singleShot(0, this, [&] { pumped = true; });
            QElapsedTimer clock;
            clock.start();
            Delay(30);
            QVERIFY(clock.nsecsElapsed() > 30'000'000);
            QVERIFY(pumped);
        }
        setTickOffset(0);
        const quint32 before = tickCount();
        Delay(0);
        QVERIFY(tickCount() != before);
    }

    void pacedCommandOneBytePerNotification() {
        Rig r;
        QVERIFY(r.link.setPortOpen(true));
        r.link.CommandSendBuffer = {0x52, 0x01, 0x20, 0x08};
        QVERIFY(r.link.pacedSend(2));
        QCOMPARE(r.dev->written, QByteArray("\x52\x01\x20\x08", 4));
        QCOMPARE(r.dev->writeCalls.size(), 4); // each byte written alone
        QCOMPARE(r.link.CommandSendCount, qint16(3));
        QCOMPARE(r.link.SendDoneFlag, qint16(1));
        QCOMPARE(r.link.sThreshold(), 0);
    }

    void pacedFrameAllTwelveBytes() {
        Rig r;
        QVERIFY(r.link.setPortOpen(true));
        for (int i = 0; i < 12; ++i) r.link.FrameSendBuffer[std::size_t(i)] = quint8(0x57 + i);
        QVERIFY(r.link.pacedSend(0));
        QCOMPARE(r.dev->writeCalls.size(), 12);
        QCOMPARE(quint8(r.dev->written.at(11)), quint8(0x57 + 11));
        QCOMPARE(r.link.FrameSendCount, qint16(11));
        // A late notification after the last byte sends nothing more.
        emit r.dev->outputDrained();
        QCOMPARE(r.dev->writeCalls.size(), 12);
    }

    void pacedSendTimesOutWhenNothingDrains() {
        Rig r;
        r.dev->drains = false;
        QVERIFY(r.link.setPortOpen(true));
        r.link.Timer1.setInterval(50); // the 3500 ms of the product are not the point here
        r.link.CommandSendBuffer = {0x52, 0, 0, 8};
        QVERIFY(!r.link.pacedSend(2));
        QCOMPARE(r.link.TimeoutFlag, qint16(1));
        QCOMPARE(r.dev->written.size(), 1);
    }

    void receiveTakesEverythingAtThreshold() {
        Rig r;
        QVERIFY(r.link.setPortOpen(true));
        r.link.ReceiveBuffer = "old, never looked at";
        r.link.setRThreshold(12);
        r.dev->arrive(QByteArray(5, 'a')); // below the threshold: nothing yet
        QCOMPARE(r.link.ReceiveFlag, qint16(0));
        r.dev->arrive(QByteArray(8, 'b')); // 13 waiting now
        QCOMPARE(r.link.ReceiveFlag, qint16(1));
        QCOMPARE(r.link.ReceiveBuffer.size(), 13);
        QCOMPARE(r.dev->bytesAvailable(), 0);
    }

    void waitReplySeesBytesAlreadyWaiting() {
        Rig r;
        QVERIFY(r.link.setPortOpen(true));
        r.dev->input = QByteArray(1, 0x06);
        QVERIFY(r.link.waitReply(1));
        QCOMPARE(r.link.ReceiveBuffer, QByteArray(1, 0x06));
    }

    void portNumberSetOnlyWhileClosed() {
        Rig r;
        QVERIFY(r.link.setCommPort(2));
        QVERIFY(r.link.setPortOpen(true));
        QVERIFY(!r.link.setCommPort(5));
        QCOMPARE(r.link.commPort(), 2);
        r.link.setPortOpen(false);
        r.link.setPortOpen(false); // closing a closed port is harmless
        QVERIFY(!r.link.portOpen());
        r.link.output("x"); // writing to a closed port changes nothing
        QCOMPARE(r.dev->written, QByteArray());
    }

    void portSettingFile_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<int>("portNumber");
        QTest::addColumn<int>("commPort");
        QTest::newRow("7") << QByteArray("\x07\x00", 2) << false << 7 << 7;
        QTest::newRow("0 stored, port untouched") << QByteArray("\x00\x00", 2) << false << 0 << 1;
        QTest::newRow("17 stored, port untouched") << QByteArray("\x11\x00", 2) << false << 17 << 1;
        QTest::newRow("empty file") << QByteArray("") << false << -1 << 1;
        QTest::newRow("missing file") << QByteArray() << false << -1 << 1;
        QTest::newRow("open port keeps its number") << QByteArray("\x05\x00", 2) << true << 5 << 2;
    }
    void portSettingFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, portOpen);
        QFETCH(int, portNumber);
        QFETCH(int, commPort);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Talvo.dat"));
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Rig r;
        r.link.setPortSettingPath(path);
        r.link.PortNumber = -1;
        if (portOpen) {
            r.link.setCommPort(2);
            QVERIFY(r.link.setPortOpen(true));
        }
        r.link.ReadData();
        QCOMPARE(int(r.link.PortNumber), portNumber);
        QCOMPARE(r.link.commPort(), commPort);
        QVERIFY(QFile::exists(path)); // a missing file is created empty
    }

    void writeDataIsTwoLittleEndianBytes() {
        QTemporaryDir dir;
        Rig r;
        r.link.setPortSettingPath(dir.filePath(QStringLiteral("Talvo.dat")));
        r.link.PortNumber = 12;
        r.link.WriteData();
        QFile f(r.link.portSettingPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\x0C\x00", 2));
    }

    // A program folder that cannot be written (an installed copy) keeps the port choice in the
    // user's configuration folder instead of losing it.
    void portSettingFileLocation() {
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir dir;
        QCOMPARE(SerialLink::portSettingPathFor(dir.path()), dir.filePath(QStringLiteral("Talvo.dat")));
        const QString fallback = SerialLink::portSettingPathFor(QStringLiteral("/nonexistent/program"));
        QCOMPARE(fallback, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                               QStringLiteral("/Talvo.dat"));
        SerialLink link{std::make_unique<FakeDevice>()};
        link.setPortSettingPath(fallback);
        link.PortNumber = 9;
        link.WriteData();
        link.PortNumber = 0;
        link.ReadData();
        QCOMPARE(int(link.PortNumber), 9);
        QFile::remove(fallback);
        QStandardPaths::setTestModeEnabled(false);
    }

    void comPortMap() {
        qunsetenv("MV627_COM1");
        QCOMPARE(comDevicePath(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(comDevicePath(8), QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(comDevicePath(9), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(comDevicePath(16), QStringLiteral("/dev/ttyS3"));
        qputenv("MV627_COM1", "/dev/pts/77");
        QCOMPARE(comDevicePath(1), QStringLiteral("/dev/pts/77"));
        qunsetenv("MV627_COM1");
        QCOMPARE(comNumberFromName(QStringLiteral("com16")), 16);
        QCOMPARE(comNumberFromName(QStringLiteral("COM17")), 0);
    }

    // The product device really opens a pseudo-terminal and moves bytes both ways, and only
    // reports a byte gone once it has left.
    void serialPortDeviceOnPseudoTerminal() {
        int master = -1, slave = -1;
        char name[256] = {};
        QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
        termios t{};
        ::tcgetattr(master, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(master, TCSANOW, &t);
        qputenv("MV627_COM3", name);
        auto* dev = new SerialPortDevice;
        SerialLink link{std::unique_ptr<PortDevice>(dev)};
        link.setCommPort(3);
        QVERIFY2(link.setPortOpen(true), qPrintable(dev->errorText()));
        link.CommandSendBuffer = {0x52, 0x02, 0x08, 0x08};
        QVERIFY(link.pacedSend(2));
        QByteArray got;
        for (int i = 0; i < 100 && got.size() < 4; ++i) {
            char buf[16];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) got.append(buf, int(n));
        }
        QCOMPARE(got, QByteArray("\x52\x02\x08\x08", 4));
        QVERIFY(::write(master, "\x06\x07\x00", 3) == 3);
        QVERIFY(link.waitReply(3));
        QCOMPARE(link.ReceiveBuffer, QByteArray("\x06\x07\x00", 3));
        link.setPortOpen(false);
        ::close(slave);
        ::close(master);
        qunsetenv("MV627_COM3");
    }

    void missingDeviceDoesNotOpen() {
        qputenv("MV627_COM4", "/nonexistent/port");
        SerialLink link{std::make_unique<SerialPortDevice>()};
        link.setCommPort(4);
        QVERIFY(!link.setPortOpen(true));
        QVERIFY(!link.portOpen());
        qunsetenv("MV627_COM4");
    }
};

QTEST_GUILESS_MAIN(SerialLinkTest)
#include "tst_seriallink.moc"
