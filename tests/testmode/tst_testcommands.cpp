// The test-mode command set against the simulated radio, without a window: every byte, every
// pause and every reply it judges, on virtual time.

#include "VirtualTime.h"
#include "link/TestCommands.h"
#include "sim/SimPortDevice.h"

#include <QtTest>

using namespace mv627;
using Tune = TestCommands::Tune;

namespace {

// How much longer than its pause a polled command waits for a late answer.
constexpr int LateAnswerMs = 300;

QString hex(int byte) {
    return QString::number(quint8(byte), 16).rightJustified(2, '0');
}

// The radio's port with a log of what the tool did and when: each byte written (in hex) and each
// read, after the milliseconds since the log's last entry. It can also put scripted answers in
// place of the radio's next ones.
class TimelinePort : public sim::SimPortDevice {
public:
    void write(const QByteArray& bytes) override {
        for (char byte : bytes)
            note(hex(byte));
        SimPortDevice::write(bytes);
    }
    QByteArray readAll() override {
        note(QStringLiteral("read"));
        QByteArray got = SimPortDevice::readAll();
        if (!got.isEmpty() && !answers.isEmpty()) got = answers.takeFirst();
        return got;
    }
    void note(const QString& what) {
        const quint32 now = tickCount();
        log << QStringLiteral("%1 %2").arg(ticksElapsed(last, now) / 1000).arg(what);
        last = now;
    }
    void startLog() {
        log.clear();
        last = tickCount();
    }

    QStringList log;
    quint32 last = 0;
    QList<QByteArray> answers;
};

struct Rig {
    TimelinePort* port = new TimelinePort;
    SerialLink link{std::unique_ptr<PortDevice>(port)};
    TestModeSession session;
    TestCommands commands{link, session};

    Rig() {
        link.setDeviceOverride(QStringLiteral("sim"));
        link.open();
    }
    sim::RadioSim& radio() { return port->radio(); }
    // Opened as the dialog opens it, with the log started afterwards.
    void openRadio() {
        QVERIFY(commands.open());
        port->startLog();
    }
    // The log of one call, closed by the time from the last entry to its return.
    template <typename Call> QStringList timeline(Call call) {
        port->startLog();
        call();
        port->note(QStringLiteral("done"));
        return port->log;
    }
};

// The clone handshake, polled: 0x02, PROGRAM, 0x02, 0x06 with the radio's pauses.
QStringList handshakeTimeline(int firstPause) {
    QStringList out{QStringLiteral("%1 02").arg(firstPause)};
    int pause = 100;
    for (char letter : QByteArray("PROGRAM")) {
        out << QStringLiteral("%1 %2").arg(pause).arg(hex(letter));
        pause = 10;
    }
    return out + QStringList{"10 read", "10 02", "100 read", "10 06", "10 read"};
}

// The block read command and its acknowledgement, byte by byte.
QStringList blockReadTimeline(int address) {
    return {"0 52",   "10 " + hex(address >> 8), "10 " + hex(address & 0xFF), "10 08", "40 read", "10 06",
            "10 read"};
}

// A command's four bytes, each after its pause, then the read after the last pause.
QStringList command(std::array<int, 4> before, const char* bytes, int after) {
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << QStringLiteral("%1 %2").arg(before[std::size_t(i)]).arg(hex(bytes[i]));
    out << QStringLiteral("%1 read").arg(after);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Tune)

class TestCommandsTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

private slots:
    // The first opening of a run goes straight to the handshake; later ones wait the step time.
    // Then the sixteen block reads, in order, each acknowledged.
    void opening() {
        Rig rig;
        QStringList expected = handshakeTimeline(0);
        for (int a = 0x0200; a <= 0x0258; a += 8)
            expected += blockReadTimeline(a);
        for (int a : {0x03E0, 0x03E8, 0x03F0, 0x03F8})
            expected += blockReadTimeline(a);
        expected << "0 done";
        QCOMPARE(rig.session.stepTimeMs(), 0u);
        QCOMPARE(rig.timeline([&] { QVERIFY(rig.commands.open()); }), expected);
        QCOMPARE(rig.session.stepTimeMs(), 10u);

        expected[0] = QStringLiteral("10 02"); // the step time
        QCOMPARE(rig.timeline([&] { QVERIFY(rig.commands.open()); }), expected);
    }

    // A radio that does not confirm the handshake hears nothing more.
    void openingFailsWithoutTheRadiosAck_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("answered 0x15") << false;
    }
    void openingFailsWithoutTheRadiosAck() {
        QFETCH(bool, silent);
        Rig rig;
        sim::Faults faults;
        (silent ? faults.silentFrom : faults.wrongAt) = 0;
        rig.radio().setFaults(faults);
        QVERIFY(!rig.commands.open());
        QCOMPARE(rig.radio().received(), QByteArray("\x02PROGRAM\x02\x06"));
        QCOMPARE(rig.session.stepTimeMs(), 10u); // it did open, however it went
    }

    // The start goes out twice, the first time with a doubled "t"; only the second reply counts.
    // A reply cut short after its first byte gets the time a late cable needs for the second.
    void frequencyStart_data() {
        QTest::addColumn<QByteArray>("secondReply"); // null: the radio's own
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("waitsForMore");
        QTest::newRow("radio's reply") << QByteArray() << true << false;
        QTest::newRow("test reply of another test") << QByteArray("ta") << false << false;
        QTest::newRow("one byte") << QByteArray("t") << false << true;
        QTest::newRow("letter only counts") << QByteArray("xf") << true << false;
    }
    void frequencyStart() {
        QFETCH(QByteArray, secondReply);
        QFETCH(bool, accepted);
        QFETCH(bool, waitsForMore);
        Rig rig;
        rig.openRadio();
        if (!secondReply.isNull()) rig.port->answers = {"tf", secondReply};
        bool ok = false;
        const QStringList log = rig.timeline([&] { ok = rig.commands.startFrequency(); });
        QCOMPARE(ok, accepted);
        const QStringList start = command({100, 100, 100, 100}, "tf14", 100);
        const QStringList more =
            waitsForMore ? QStringList{QStringLiteral("%1 read").arg(LateAnswerMs)} : QStringList();
        QCOMPARE(log, QStringList{"100 74"} + start + start + more + QStringList{"100 done"});
    }

    // Through a cable that hands bytes over late, every reply a decision is taken on is waited
    // for: the opening, the frequency start, each test's start (once, no retry), up and down.
    void lateCable_data() {
        QTest::addColumn<int>("latencyMs");
        QTest::newRow("16 ms") << 16;
        QTest::newRow("32 ms") << 32;
        QTest::newRow("105 ms") << 105;
        QTest::newRow("255 ms, the latency timer's longest") << 255;
    }
    void lateCable() {
        QFETCH(int, latencyMs);
        Rig rig;
        rig.port->setLatencyMs(latencyMs);
        rig.radio().setTuneSql(0x9A);
        QVERIFY(rig.commands.open());
        QVERIFY(rig.commands.startFrequency());
        for (Tune test : TestCommands::Tunes) {
            rig.radio().clearLog();
            QVERIFY(rig.commands.start(test));
            QCOMPARE(rig.radio().received().size(), 4); // no retry
            QVERIFY(rig.commands.step(test, true));
            QVERIFY(rig.commands.step(test, false));
            rig.commands.save(test);
        }
        QCOMPARE(rig.session.tuneValue(), qint16(0x9A));
    }

    // A cable pulled and plugged back between two openings: the second opening talks to the
    // device that is there now.
    void openingAfterAReplug() {
        Rig rig;
        sim::Faults faults;
        faults.dropAt = 3;
        rig.radio().setFaults(faults);
        QVERIFY(rig.commands.open()); // the block reads are not judged
        QVERIFY(!rig.commands.startFrequency());
        rig.port->plugBack();
        rig.radio().clearLog();
        QVERIFY(rig.commands.open());
        QVERIFY(rig.radio().received().startsWith("\x02PROGRAM\x02\x06"));
        QVERIFY(rig.commands.startFrequency());
    }

    // Each command of each test goes out with its own pauses, and is read after its last one.
    void commandTimings_data() {
        QTest::addColumn<Tune>("test");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("RF power start")
            << Tune::RfPower << "start" << command({200, 200, 200, 200}, "ta14", 200) + QStringList{"0 done"};
        QTest::newRow("battery start, judged after 200 more")
            << Tune::Battery << "start"
            << command({100, 100, 100, 100}, "tb14", 200) + QStringList{"200 done"};
        QTest::newRow("SQL start, read after 1000")
            << Tune::Sql << "start" << command({0, 20, 20, 20}, "tc14", 1000) + QStringList{"0 done"};
        QTest::newRow("RF power up") << Tune::RfPower << "up"
                                     << command({20, 10, 10, 10}, "ta24", 100) + QStringList{"0 done"};
        QTest::newRow("RF power down")
            << Tune::RfPower << "down" << command({20, 10, 10, 30}, "ta34", 80) + QStringList{"0 done"};
        QTest::newRow("RF power save")
            << Tune::RfPower << "save" << command({50, 10, 10, 30}, "ta44", 100) + QStringList{"0 done"};
        QTest::newRow("battery up") << Tune::Battery << "up"
                                    << command({50, 10, 10, 10}, "tb24", 100) + QStringList{"0 done"};
        QTest::newRow("battery down")
            << Tune::Battery << "down" << command({50, 10, 10, 10}, "tb34", 100) + QStringList{"0 done"};
        QTest::newRow("battery save")
            << Tune::Battery << "save" << command({50, 50, 50, 50}, "tb44", 50) + QStringList{"0 done"};
        QTest::newRow("SQL up") << Tune::Sql << "up"
                                << command({50, 10, 10, 10}, "tc24", 100) + QStringList{"0 done"};
        QTest::newRow("SQL down") << Tune::Sql << "down"
                                  << command({50, 10, 10, 10}, "tc34", 100) + QStringList{"0 done"};
        QTest::newRow("SQL save") << Tune::Sql << "save"
                                  << command({10, 50, 50, 50}, "tc44", 50) + QStringList{"0 done"};
    }
    void commandTimings() {
        QFETCH(Tune, test);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        Rig rig;
        rig.openRadio();
        bool ok = true;
        const QStringList log = rig.timeline([&] {
            if (action == "start") ok = rig.commands.start(test);
            if (action == "up" || action == "down") ok = rig.commands.step(test, action == "up");
            if (action == "save") rig.commands.save(test);
        });
        QCOMPARE(log, expected);
        QVERIFY(ok);
        QCOMPARE(rig.commands.lastReply().left(1), QByteArray("t"));
    }

    // A start that is not answered with a test reply goes out once more, with the retry's pauses;
    // a second wrong reply fails it and leaves the value alone.
    void startRetries_data() {
        QTest::addColumn<Tune>("test");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("RF power") << Tune::RfPower
                                  << command({200, 200, 200, 200}, "ta14", 200) +
                                         command({200, 200, 200, 200}, "ta14", 200) + QStringList{"0 done"};
        QTest::newRow("battery") << Tune::Battery
                                 << command({100, 100, 100, 100}, "tb14", 200) +
                                        command({200, 200, 200, 200}, "tb14", 200) + QStringList{"200 done"};
        QTest::newRow("SQL") << Tune::Sql
                             << command({0, 20, 20, 20}, "tc14", 1000) +
                                    command({0, 20, 20, 20}, "tc14", 100) + QStringList{"0 done"};
    }
    void startRetries() {
        QFETCH(Tune, test);
        QFETCH(QStringList, expected);
        Rig rig;
        rig.openRadio();
        sim::Faults faults;
        faults.testFault = sim::TestFault::Start;
        rig.radio().setFaults(faults);
        rig.session.setTuneValue(33);
        bool ok = true;
        QCOMPARE(rig.timeline([&] { ok = rig.commands.start(test); }), expected);
        QVERIFY(!ok);
        QCOMPARE(rig.session.tuneValue(), qint16(33));
    }

    // The value comes in two 4-bit halves, low first, each raised by the test's offset.
    void startReplyGivesValue_data() {
        QTest::addColumn<Tune>("test");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("RF power 255") << Tune::RfPower << QByteArray("t\x2F\x2F") << true << 255;
        QTest::newRow("battery 120") << Tune::Battery << QByteArray("t\x38\x37") << true << 120;
        QTest::newRow("SQL 0") << Tune::Sql << QByteArray("t\x50\x50") << true << 0;
        QTest::newRow("halves below the offset") << Tune::RfPower << QByteArray("t\x1F\x1F") << true << -17;
        QTest::newRow("cut short: value kept") << Tune::Battery << QByteArray("t\x38") << true << 77;
        QTest::newRow("no test reply") << Tune::Sql << QByteArray("x\x50\x50") << false << 77;
    }
    void startReplyGivesValue() {
        QFETCH(Tune, test);
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        Rig rig;
        rig.openRadio();
        rig.session.setTuneValue(77);
        rig.port->answers = {reply, reply}; // both tries get the same answer
        QCOMPARE(rig.commands.start(test), accepted);
        QCOMPARE(rig.commands.lastReply(), reply);
        QCOMPARE(rig.session.tuneValue(), qint16(value));
    }

    // Up and down step the radio's own value; a reply that is no test reply fails the step.
    void stepsMoveTheRadio() {
        Rig rig;
        rig.radio().setTuneBattery(50);
        rig.openRadio();
        QVERIFY(rig.commands.step(Tune::Battery, true));
        QVERIFY(rig.commands.step(Tune::Battery, true));
        QVERIFY(rig.commands.step(Tune::Battery, false));
        QCOMPARE(rig.radio().tuneBattery(), 51);
        rig.commands.save(Tune::Battery);
        QCOMPARE(rig.radio().savedValue(sim::Tune::Battery), 51);

        sim::Faults faults;
        faults.testFault = sim::TestFault::UpDown;
        rig.radio().setFaults(faults);
        QVERIFY(!rig.commands.step(Tune::Battery, true));
        QVERIFY(!rig.commands.step(Tune::Battery, false));
    }
};

QTEST_GUILESS_MAIN(TestCommandsTest)
#include "tst_testcommands.moc"
