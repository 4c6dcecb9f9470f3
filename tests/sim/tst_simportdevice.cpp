#include "VirtualTime.h"
#include "link/SerialLink.h"
#include "sim/SimPortDevice.h"

#include <QtTest>

using namespace mv627;
using namespace mv627::sim;

namespace {

const QByteArray Handshake = QByteArray("\x02PROGRAM\x02\x06", 10);

// Counts the device's signals and what was waiting when each arrived.
struct Watch {
    int drained = 0;
    int ready = 0;
    qint64 availableAtReady = 0;
    explicit Watch(SimPortDevice& dev) {
        QObject::connect(&dev, &PortDevice::outputDrained, [this] { ++drained; });
        QObject::connect(&dev, &PortDevice::readyRead, [this, &dev] {
            ++ready;
            availableAtReady = dev.bytesAvailable();
        });
    }
};

} // namespace

class SimPortDeviceTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

private slots:
    void answersArriveFromTheEventLoop() {
        SimPortDevice dev;
        Watch watch(dev);
        QVERIFY(dev.open(QStringLiteral("/dev/ttyUSB0")));
        dev.write(Handshake.left(8));
        dev.write(Handshake.mid(8, 1));
        dev.write(Handshake.mid(9));
        // Nothing happens inside write: the radio has not even heard the bytes yet.
        QCOMPARE(watch.drained, 0);
        QCOMPARE(watch.ready, 0);
        QCOMPARE(dev.bytesAvailable(), 0);
        QVERIFY(dev.radio().received().isEmpty());

        QCoreApplication::processEvents();
        QCOMPARE(watch.drained, 3); // once per write
        QCOMPARE(watch.ready, 1);   // only the last write was answered
        QCOMPARE(watch.availableAtReady, 1);
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06'));
        QCOMPARE(dev.bytesAvailable(), 0);
        QVERIFY(dev.radio().inProgrammingMode());
    }

    void discardAndClose() {
        SimPortDevice dev;
        QVERIFY(dev.open(QStringLiteral("x")));
        dev.write(Handshake);
        QCoreApplication::processEvents();
        QCOMPARE(dev.bytesAvailable(), 1);
        dev.discardInput();
        QCOMPARE(dev.bytesAvailable(), 0);

        Watch watch(dev);
        dev.write(QByteArray(1, '\x06'));
        dev.discardOutput(); // never left: the radio does not hear it
        QCoreApplication::processEvents();
        QCOMPARE(watch.drained, 0);
        QCOMPARE(dev.radio().exchanges(), 1);

        dev.write(QByteArray(1, '\x06'));
        dev.close();
        dev.write(QByteArray(1, '\x06'));
        QCoreApplication::processEvents();
        QVERIFY(!dev.isOpen());
        QCOMPARE(watch.drained, 0);
        QCOMPARE(dev.readAll(), QByteArray());
        // The radio stays powered across a close: it is still in programming mode.
        QVERIFY(dev.open(QStringLiteral("x")));
        dev.write(QByteArray(1, '\x06'));
        QCoreApplication::processEvents();
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06'));
    }

    // A line at its real speed: the bytes past a block reply's 12th come a moment later, and what
    // the radio answers meanwhile comes after them, never before.
    void lateBytesOfALongReply() {
        SimPortDevice dev;
        dev.radio().setLongReplies(true);
        dev.setLateBytesMs(1);
        QVERIFY(dev.open(QStringLiteral("x")));
        dev.write(Handshake);
        QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }));
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06')); // short answers come whole at once

        const QByteArray read("R\x00\x10\x08", 4);
        const qint64 start = time.nowUs();
        dev.write(read);
        dev.write(QByteArray(1, '\x06')); // acknowledged at once
        QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }));
        QCOMPARE(dev.readAll(), read + RadioSim::sampleImage().mid(0x10, 8));
        QCOMPARE(time.elapsedMsSince(start), 0);
        const QList<QByteArray> later{QByteArray(1, '\xCC'), QByteArray(1, '\x06')};
        for (int i = 0; i < later.size(); ++i) {
            QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }));
            QCOMPARE(time.elapsedMsSince(start), i + 1);
            QCOMPARE(dev.readAll(), later[i]);
        }

        // A close forgets what was still on its way.
        dev.write(read);
        QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }));
        dev.close();
        QVERIFY(dev.open(QStringLiteral("x")));
        QVERIFY(!test::pumpUntil([&] { return dev.bytesAvailable() > 0; }, 10));
    }

    // A USB-serial bridge's latency timer: the radio's answer reaches the tool at the bridge's
    // next tick, never before, and answers given within one period come together.
    void latencyHandsBytesOverAtTicks_data() {
        QTest::addColumn<int>("latencyMs");
        QTest::newRow("16 ms") << 16;
        QTest::newRow("32 ms") << 32;
        QTest::newRow("255 ms") << 255;
    }
    void latencyHandsBytesOverAtTicks() {
        QFETCH(int, latencyMs);
        SimPortDevice dev;
        dev.setLatencyMs(latencyMs);
        Watch watch(dev);
        QVERIFY(dev.open(QStringLiteral("x")));
        QVERIFY(!test::pumpUntil([] { return false; }, 5)); // off the beat
        qint64 start = time.nowUs();
        dev.write(Handshake);
        QVERIFY(test::pumpUntil([&] { return watch.ready > 0; }, 1000));
        const qint64 waited = time.nowUs() - start;
        QVERIFY2(waited > 0 && waited <= qint64(latencyMs) * 1000 + 1000,
                 qPrintable(QString::number(waited)));
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06'));

        const QByteArray read("R\x00\x10\x08", 4);
        dev.write(read);
        dev.write(QByteArray(1, '\x06'));
        start = time.nowUs();
        QVERIFY(test::pumpUntil([&] { return watch.ready > 1; }, 1000));
        QVERIFY(time.nowUs() - start <= qint64(latencyMs) * 1000 + 1000);
        QCOMPARE(watch.ready, 2);
        QCOMPARE(watch.availableAtReady, 13); // the reply and the answer to its acknowledgement
        QCOMPARE(dev.readAll(), read + RadioSim::sampleImage().mid(0x10, 8) + '\x06');

        // A close forgets what the bridge still held.
        dev.write(read);
        QCoreApplication::processEvents();
        dev.close();
        QVERIFY(dev.open(QStringLiteral("x")));
        QVERIFY(!test::pumpUntil([&] { return dev.bytesAvailable() > 0; }, 2 * latencyMs));
    }

    // A cable pulled and plugged back: the handle that was open when it went stays dead until it
    // is closed, and the device opens again.
    void plugBackAfterADrop() {
        SimPortDevice dev;
        Faults faults;
        faults.dropAt = 0;
        dev.radio().setFaults(faults);
        QVERIFY(dev.open(QStringLiteral("x")));
        QVERIFY(!dev.deviceGone());
        dev.write(Handshake);
        QCoreApplication::processEvents();
        QVERIFY(dev.radio().dropped());
        QVERIFY(dev.deviceGone());

        dev.plugBack();
        QVERIFY(dev.deviceGone());
        dev.write(Handshake);
        QVERIFY(!test::pumpUntil([&] { return dev.bytesAvailable() > 0; }, 10));
        dev.close();
        QVERIFY(dev.open(QStringLiteral("x")));
        QVERIFY(!dev.deviceGone());
        dev.write(Handshake);
        QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }, 10));
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06'));
    }

    void open_data() {
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("denied");
        QTest::newRow("any path") << QStringList() << "/dev/whatever" << true << false;
        QTest::newRow("listed") << QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1"} << "/dev/ttyUSB1" << true
                                << false;
        QTest::newRow("not listed") << QStringList{"/dev/ttyUSB0"} << "/dev/ttyUSB1" << false << false;
        QTest::newRow("no permission") << QStringList() << "/dev/ttyS0" << false << true;
    }
    void open() {
        QFETCH(QStringList, available);
        QFETCH(QString, path);
        QFETCH(bool, opens);
        QFETCH(bool, denied);
        SimPortDevice dev;
        dev.setAvailableDevices(available);
        dev.setDeniedDevices({QStringLiteral("/dev/ttyS0")});
        QCOMPARE(dev.open(path), opens);
        QCOMPARE(dev.isOpen(), opens);
        QCOMPARE(dev.permissionDenied(), denied);
        QCOMPARE(dev.errorText().isEmpty(), opens);
        QCOMPARE(dev.openedPath(), opens ? path : QString());
    }

    void droppedConnectionGoesQuiet() {
        SimPortDevice dev;
        Faults faults;
        faults.dropAt = 1;
        dev.radio().setFaults(faults);
        Watch watch(dev);
        QVERIFY(dev.open(QStringLiteral("x")));
        dev.write(Handshake);
        dev.write(QByteArray("R\x00\x10\x08", 4));
        dev.write(QByteArray(1, '\x06'));
        QCoreApplication::processEvents();
        QVERIFY(dev.radio().dropped());
        QCOMPARE(watch.drained, 1); // the bytes that pulled the cable never drained
        QCOMPARE(dev.readAll(), QByteArray(1, '\x06'));
        dev.write(Handshake);
        QCoreApplication::processEvents();
        QCOMPARE(watch.ready, 1);
        QCOMPARE(dev.radio().received().size(), Handshake.size() + 4);
        dev.close();
        QVERIFY(!dev.open(QStringLiteral("x")));
    }

    // The seam as the tool uses it: the paced sender writes the next byte from inside the drained
    // notification, and the block reply must come back whole.
    void serialLinkReadsABlock() {
        auto owned = std::make_unique<SimPortDevice>();
        SimPortDevice& dev = *owned;
        SerialLink link(std::move(owned));
        link.setDeviceOverride(QStringLiteral("/dev/sim"));
        QVERIFY(link.open());
        link.send(Handshake);
        QVERIFY(test::pumpUntil([&] { return dev.bytesAvailable() > 0; }));
        QCOMPARE(link.takeInput(), QByteArray(1, '\x06'));

        QVERIFY(link.sendPaced(QByteArray("R\x00\x10\x08", 4)));
        QCOMPARE(link.waitReply(12), std::optional<QByteArray>(QByteArray("R\x00\x10\x08", 4) +
                                                               RadioSim::sampleImage().mid(0x10, 8)));

        const QByteArray data("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
        QVERIFY(link.sendPaced(QByteArray("W\x03\xE0\x08", 4) + data));
        QCOMPARE(link.waitReply(1), std::optional<QByteArray>(QByteArray(1, '\x06')));
        QCOMPARE(dev.radio().memory().mid(0x03E0, 8), data);
        QCOMPARE(dev.radio().writtenAddresses(), QList<int>{0x03E0});
    }
};

QTEST_GUILESS_MAIN(SimPortDeviceTest)
#include "tst_simportdevice.moc"
