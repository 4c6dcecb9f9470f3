#include "VirtualTime.h"
#include "files/PortSettingFile.h"
#include "files/ProgramFolders.h"
#include "link/ComPorts.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <QDir>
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

// How long a paced send or a reply may take before the link gives up.
constexpr qint64 ReplyTimeoutMs = 3500;

// A port that records what was written and when, and lets the test feed input. It notes a byte
// written before the one ahead of it has left the wire.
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
        if (onWire) overrun = true;
        written.append(bytes);
        writeCalls << bytes;
        writeTicks << tickCount();
        onWire = true;
        // The byte leaves the wire a little later, as on a real port.
        if (drains)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    onWire = false;
                    emit outputDrained();
                },
                Qt::QueuedConnection);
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
    bool onWire = false;
    bool overrun = false;
    QString opened;
    QByteArray written, input;
    QList<QByteArray> writeCalls;
    QList<quint32> writeTicks;
};

struct Rig {
    FakeDevice* dev = new FakeDevice;
    SerialLink link{std::unique_ptr<PortDevice>(dev)};
};

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

class SerialLinkTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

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

    // Strictly more than asked, to the microsecond, also when the 32-bit tick count wraps inside
    // the wait: a wrap neither ends it early nor stretches it.
    void delayWaitsStrictlyLonger_data() {
        QTest::addColumn<qint64>("startUs");
        QTest::addColumn<quint32>("ms");
        QTest::newRow("30 ms") << qint64(5'000'000) << 30u;
        QTest::newRow("30 ms across a wrap") << qint64(0x1'0000'0000LL - 20'000) << 30u;
        QTest::newRow("0 ms: the tick moves on") << qint64(5'000'000) << 0u;
        QTest::newRow("0 ms at the wrap") << qint64(0xFFFF'FFFFLL) << 0u;
        QTest::newRow("longer than a chunk") << qint64(0) << 2'500'000u;
    }
    void delayWaitsStrictlyLonger() {
        QFETCH(qint64, startUs);
        QFETCH(quint32, ms);
        VirtualClock clock(startUs);
        ClockOverride use(clock);
        bool pumped = false;
        QMetaObject::invokeMethod(
            this, [&] { pumped = true; }, Qt::QueuedConnection);
        delay(ms);
        QVERIFY(pumped);
        QVERIFY(clock.nowUs() - startUs > qint64(ms) * 1000);
        QVERIFY(clock.nowUs() - startUs <= qint64(ms) * 1000 + 5);
    }

    // The product's clock: real time passes, in the event loop.
    void realDelayBlocksInTheEventLoop() {
        RealClock real;
        ClockOverride use(real);
        bool pumped = false;
        QMetaObject::invokeMethod(
            this, [&] { pumped = true; }, Qt::QueuedConnection);
        QElapsedTimer elapsed;
        elapsed.start();
        delay(30);
        QVERIFY(elapsed.nsecsElapsed() > 30'000'000);
        QVERIFY(pumped);
    }

    // Time jumps only when nothing is left to run, to the nearer of the wait's deadline and the
    // next callback; callbacks run in the order they fall due, each followed by what it set going.
    void virtualClockRunsWhatIsDueInOrder() {
        VirtualClock clock(1000);
        QList<int> order;
        QObject context;
        clock.callAfter(50, &context, [&] { order << 50; });
        clock.callAfter(20, &context, [&] {
            order << 20;
            QMetaObject::invokeMethod(
                &context, [&] { order << 21; }, Qt::QueuedConnection);
        });
        clock.callAfter(20, &context, [&] { order << 22; });
        {
            QObject gone;
            clock.callAfter(30, &gone, [&] { order << 30; });
        }
        QVERIFY(clock.waitUntil([&] { return order.size() == 4; }, clock.nowUs() + 100'000));
        QCOMPARE(order, (QList<int>{20, 21, 22, 50}));
        QCOMPARE(clock.nowUs(), 1000 + 50'000);
        QVERIFY(!clock.waitUntil([] { return false; }, clock.nowUs() + 7));
        QCOMPARE(clock.nowUs(), 1000 + 50'007);
        // What is already there is taken without time moving.
        QVERIFY(clock.waitUntil([] { return true; }, clock.nowUs() + 1'000'000));
        QCOMPARE(clock.nowUs(), 1000 + 50'007);
    }

    // Each byte goes out alone, only after the one before it has left the wire, and more than
    // 1 ms after that.
    void pacedSendHonoursTheWire_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("read command") << QByteArray("\x52\x01\x20\x08", 4);
        QTest::newRow("write frame") << QByteArray("\x57\x01\x20\x08\x00\x11\x22\x33\x44\x55\x66\x77", 12);
    }
    void pacedSendHonoursTheWire() {
        QFETCH(QByteArray, bytes);
        Rig r;
        QVERIFY(r.link.open());
        QVERIFY(r.link.sendPaced(bytes));
        QCOMPARE(r.dev->written, bytes);
        QCOMPARE(r.dev->writeCalls.size(), bytes.size());
        QVERIFY(!r.dev->overrun);
        for (int i = 1; i < r.dev->writeTicks.size(); ++i)
            QVERIFY(ticksElapsed(r.dev->writeTicks[i - 1], r.dev->writeTicks[i]) > 1000);
        // A late notification after the last byte sends nothing more.
        emit r.dev->outputDrained();
        QCOMPARE(r.dev->writeCalls.size(), bytes.size());
    }

    void pacedSendTimesOutWhenNothingDrains() {
        Rig r;
        r.dev->drains = false;
        QVERIFY(r.link.open());
        const qint64 start = time.nowUs();
        QVERIFY(!r.link.sendPaced(QByteArray("\x52\x00\x00\x08", 4)));
        QCOMPARE(time.elapsedMsSince(start), ReplyTimeoutMs);
        QCOMPARE(r.dev->written.size(), 1);
        // Nothing more goes out when the byte finally leaves.
        emit r.dev->outputDrained();
        QCOMPARE(r.dev->written.size(), 1);
    }

    // A reply is taken whole once at least the size waited for has arrived: all that waits,
    // even past the size, and nothing before.
    void waitReplyTakesEverythingAtItsSize() {
        Rig r;
        QVERIFY(r.link.open());
        r.dev->input = "old, never looked at";
        r.link.takeInput();
        qint64 waitingMidway = -1;
        time.clock.callAfter(10, r.dev, [&] { r.dev->arrive(QByteArray(5, 'a')); });
        time.clock.callAfter(15, r.dev, [&] { waitingMidway = r.dev->bytesAvailable(); });
        time.clock.callAfter(20, r.dev, [&] { r.dev->arrive(QByteArray(8, 'b')); });
        const auto reply = r.link.waitReply(12);
        QCOMPARE(waitingMidway, 5); // below the size: left waiting
        QCOMPARE(reply, std::optional<QByteArray>(QByteArray(5, 'a') + QByteArray(8, 'b')));
        QCOMPARE(r.dev->bytesAvailable(), 0);
        // The size stays with the link: a reply that arrives between waits is taken by itself.
        QCOMPARE(r.link.receiveThreshold(), 12);
        r.dev->arrive(QByteArray(12, 'c'));
        QCOMPARE(r.dev->bytesAvailable(), 0);
    }

    void waitReplySeesBytesAlreadyWaiting() {
        Rig r;
        QVERIFY(r.link.open());
        r.dev->input = QByteArray(1, 0x06);
        const qint64 start = time.nowUs();
        QCOMPARE(r.link.waitReply(1), std::optional<QByteArray>(QByteArray(1, 0x06)));
        QCOMPARE(time.nowUs(), start);
    }

    // At the time-out a last reply of exactly the size waited for still counts; anything else
    // fails once the full time-out has passed.
    void waitReplyAtTheTimeout_data() {
        QTest::addColumn<QByteArray>("lastReply");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("counts");
        QTest::newRow("12 left over") << QByteArray(12, 'x') << 12 << true;
        QTest::newRow("11 left over") << QByteArray(11, 'x') << 12 << false;
        QTest::newRow("13 left over") << QByteArray(13, 'x') << 12 << false;
        QTest::newRow("nothing") << QByteArray() << 1 << false;
    }
    void waitReplyAtTheTimeout() {
        QFETCH(QByteArray, lastReply);
        QFETCH(int, size);
        QFETCH(bool, counts);
        Rig r;
        QVERIFY(r.link.open());
        r.dev->input = lastReply;
        r.link.takeInput();
        const qint64 start = time.nowUs();
        const auto reply = r.link.waitReply(size);
        QCOMPARE(time.elapsedMsSince(start), ReplyTimeoutMs);
        QCOMPARE(reply, counts ? std::optional<QByteArray>(lastReply) : std::nullopt);
    }

    // A byte that came before a command's last byte went out (an answer the radio gave late to
    // the exchange before) answers nothing: the reply is taken without it, wherever it waited.
    void earlierBytesAreNoPartOfTheReply_data() {
        QTest::addColumn<bool>("polled"); // the link took no reply by itself before the command
        QTest::addColumn<int>("strayAtMs");
        QTest::newRow("left waiting after polling") << true << 0;
        QTest::newRow("while the command goes out") << false << 1;
        QTest::newRow("with the last byte of the command") << false << 3;
    }
    void earlierBytesAreNoPartOfTheReply() {
        QFETCH(bool, polled);
        QFETCH(int, strayAtMs);
        Rig r;
        QVERIFY(r.link.open());
        if (polled) {
            r.link.stopNotifications();
            r.dev->input = QByteArray(1, 0x06);
        } else {
            r.dev->arrive(QByteArray(1, 0x06));
            QVERIFY(r.link.waitReply(1)); // as after an acknowledgement
            time.clock.callAfter(strayAtMs, r.dev, [&] { r.dev->arrive(QByteArray(1, 0x06)); });
        }
        const QByteArray command("R\x00\x10\x08", 4);
        const QByteArray reply = command + "ABCDEFGH";
        time.clock.callAfter(10, r.dev, [&] { r.dev->arrive(reply); });
        QVERIFY(r.link.sendPaced(command));
        QCOMPARE(r.link.waitReply(12), std::optional<QByteArray>(reply));
    }

    // Discarding forgets the last reply too, so a checkpoint never judges an old answer.
    void discardForgetsTheLastReply() {
        Rig r;
        QVERIFY(r.link.open());
        r.dev->input = QByteArray(1, 0x06);
        r.link.takeInput();
        r.dev->input = QByteArray(1, 0x06);
        r.link.discardBuffers();
        QCOMPARE(r.dev->bytesAvailable(), 0);
        QCOMPARE(r.link.waitReply(1), std::nullopt);
    }

    void portNumberSetOnlyWhileClosed() {
        Rig r;
        QVERIFY(r.link.setComPort(2));
        QVERIFY(r.link.open());
        QVERIFY(!r.link.setComPort(5));
        QCOMPARE(r.link.comPort(), 2);
        r.link.close();
        r.link.close(); // closing a closed port is harmless
        QVERIFY(!r.link.isOpen());
        r.link.send("x"); // writing to a closed port changes nothing
        QCOMPARE(r.dev->written, QByteArray());
    }

    // The saved choice as start-up and every transfer load it, after an earlier load of 9.
    void portSettingFile_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<int>("portNumber");
        QTest::addColumn<int>("comPort");
        QTest::newRow("7") << QByteArray("\x07\x00", 2) << false << 7 << 7;
        QTest::newRow("0 stored, port untouched") << QByteArray("\x00\x00", 2) << false << 0 << 9;
        QTest::newRow("17 stored, port untouched") << QByteArray("\x11\x00", 2) << false << 17 << 9;
        QTest::newRow("negative stored") << QByteArray("\xFF\xFF", 2) << false << -1 << 9;
        QTest::newRow("one byte") << QByteArray("\x03", 1) << false << 3 << 3;
        QTest::newRow("empty file") << QByteArray("") << false << 9 << 9;
        QTest::newRow("missing file") << QByteArray() << false << 9 << 9;
        QTest::newRow("open port keeps its number") << QByteArray("\x05\x00", 2) << true << 5 << 2;
    }
    void portSettingFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, portOpen);
        QFETCH(int, portNumber);
        QFETCH(int, comPort);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Talvo.dat"));
        Rig r;
        const PortSettingFile file(path);
        writeFile(path, QByteArray("\x09\x00", 2));
        file.loadInto(r.link);
        QFile::remove(path);
        if (!content.isNull()) writeFile(path, content);
        if (portOpen) {
            r.link.setComPort(2);
            QVERIFY(r.link.open());
        }
        file.loadInto(r.link);
        QCOMPARE(int(r.link.portNumber()), portNumber);
        QCOMPARE(r.link.comPort(), comPort);
        QVERIFY(QFile::exists(path)); // a missing file is created empty
    }

    void savedPortIsTwoLittleEndianBytes() {
        QTemporaryDir dir;
        const PortSettingFile file(dir.filePath(QStringLiteral("Talvo.dat")));
        QVERIFY(file.save(12));
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\x0C\x00", 2));
        QCOMPARE(file.load(), std::optional<qint16>(12));
    }

    // A program folder that cannot be written (an installed copy) keeps the port choice in the
    // user's configuration folder instead of losing it.
    void portSettingFileLocation() {
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir dir;
        QCOMPARE(PortSettingFile::pathFor(dir.path()), dir.filePath(QStringLiteral("Talvo.dat")));
        const QString fallback = PortSettingFile::pathFor(QStringLiteral("/nonexistent/program"));
        QCOMPARE(fallback, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                               QStringLiteral("/Talvo.dat"));
        QVERIFY(PortSettingFile(fallback).save(9));
        SerialLink link{std::make_unique<FakeDevice>()};
        PortSettingFile(fallback).loadInto(link);
        QCOMPARE(int(link.portNumber()), 9);
        QFile::remove(fallback);

        // An installed copy's bin folder, even a writable one, leaves the choice to each user.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("usr/share/mv627")));
        QCOMPARE(PortSettingFile::pathFor(dir.filePath(QStringLiteral("usr/bin"))), fallback);
        QStandardPaths::setTestModeEnabled(false);
    }

    // The files the tool ships with: beside the program first, then in an installed data folder.
    void shippedFilesAreFoundBesideOrInstalled() {
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("usr/bin"));
        const QString data = dir.filePath(QStringLiteral("usr/share/mv627"));
        QVERIFY(QDir().mkpath(bin));
        const QString beside = bin + QStringLiteral("/talvo.chm");
        QCOMPARE(shippedFile(bin, QStringLiteral("talvo.chm")), beside); // missing: named beside
        QVERIFY(!isInstalledCopy(bin));
        QVERIFY(QDir().mkpath(data));
        QFile installed(data + QStringLiteral("/talvo.chm"));
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.close();
        QVERIFY(isInstalledCopy(bin));
        QCOMPARE(shippedFile(bin, QStringLiteral("talvo.chm")), installed.fileName());
        QFile own(beside);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.close();
        QCOMPARE(shippedFile(bin, QStringLiteral("talvo.chm")), beside);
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
    // reports a byte gone once it has left. Real time: the bytes cross a real terminal.
    void serialPortDeviceOnPseudoTerminal() {
        RealClock real;
        ClockOverride realTime(real);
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
        link.setComPort(3);
        QVERIFY2(link.open(), qPrintable(link.openError()));
        QVERIFY(link.sendPaced(QByteArray("\x52\x02\x08\x08", 4)));
        QByteArray got;
        for (int i = 0; i < 100 && got.size() < 4; ++i) {
            char buf[16];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) got.append(buf, int(n));
        }
        QCOMPARE(got, QByteArray("\x52\x02\x08\x08", 4));
        QVERIFY(::write(master, "\x06\x07\x00", 3) == 3);
        QCOMPARE(link.waitReply(3), std::optional<QByteArray>(QByteArray("\x06\x07\x00", 3)));
        link.close();
        ::close(slave);
        ::close(master);
        qunsetenv("MV627_COM3");
    }

    void missingDeviceDoesNotOpen() {
        qputenv("MV627_COM4", "/nonexistent/port");
        SerialLink link{std::make_unique<SerialPortDevice>()};
        link.setComPort(4);
        QVERIFY(!link.open());
        QVERIFY(!link.isOpen());
        QVERIFY(!link.openError().isEmpty());
        qunsetenv("MV627_COM4");
    }
};

QTEST_GUILESS_MAIN(SerialLinkTest)
#include "tst_seriallink.moc"
