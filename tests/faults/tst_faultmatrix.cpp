// A failing radio at every exchange of a read and of a write: a wrong answer (0x15) at each one,
// silence and a pulled cable at a few. Each case runs the whole command against the simulated
// radio, then checks what the user sees, what the configuration or the radio holds, and that the
// port still serves the next command.
//
// Every case runs once in initTestCase, each with its own radio, link and window state, on
// virtual time (many wait out the 3.5 s reply time-out); the data-driven tests then check each
// case's record.
#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "link/RadioTransfer.h"
#include "sim/SimPortDevice.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <vector>

using namespace mv627;
using namespace mv627::sim;

namespace {

enum class Command { Read, Write };
enum class Fault { Wrong, Silent, Dropped };

// --- the two transfers as their tables give them ---------------------------------------------
// The radio numbers its answers: 0 for the handshake; in a read, block b (from 0) is answered at
// 2b + 1 and the acknowledgement after it at 2b + 2; in a write, frame f (from 1) at f.

// Blocks of a read in the order it asks for them, with whether the answer to the acknowledgement
// after the block is a checkpoint (must be 0x06).
struct ReadBlock {
    quint16 address;
    bool checkpoint;
};
std::vector<ReadBlock> readBlocks() {
    std::vector<ReadBlock> blocks;
    for (int slot = 0; slot <= 32; ++slot) {
        blocks.push_back({quint16(0x10 * slot), false});
        blocks.push_back({quint16(0x10 * slot + 8), true});
    }
    const ReadBlock settings[] = {{0x03B0, true},  {0x03B8, false}, {0x03C0, true},  {0x03D0, false},
                                  {0x03E0, false}, {0x03E8, true},  {0x03F0, false}, {0x03F8, true}};
    blocks.insert(blocks.end(), std::begin(settings), std::end(settings));
    return blocks;
}

// Frames of a write in sending order (frame f at index f - 1), with whether the answer to it is
// a checkpoint. The first frame's answer is not even waited for.
std::vector<bool> writeCheckpoints() {
    std::vector<bool> c{false, false};
    for (int slot = 1; slot <= 15; ++slot)
        c.insert(c.end(), {false, true});
    for (int slot = 16; slot <= 32; ++slot)
        c.insert(c.end(), {true, true});
    c.insert(c.end(), {false, true, true, false, true, false, true}); // 0x0280 .. 0x03D0
    return c;
}

const int ReadExchanges = 2 * int(readBlocks().size()); // 148
const int WriteFrames = int(writeCheckpoints().size()); // 73

QString readExchangeName(int n) {
    if (n == 0) return QStringLiteral("handshake");
    const ReadBlock b = readBlocks()[std::size_t((n - 1) / 2)];
    return QStringLiteral("%1 0x%2")
        .arg(n % 2 ? QStringLiteral("reply to") : QStringLiteral("ack of"))
        .arg(b.address, 4, 16, QChar('0'));
}

TransferOutcome expectedRead(Fault fault, int n) {
    if (n == 0) return TransferOutcome::NoConnection;
    if (fault != Fault::Wrong) return TransferOutcome::ConnectionError; // nothing answers from here on
    if (n % 2) return TransferOutcome::ConnectionError; // one byte never completes a block reply
    return readBlocks()[std::size_t(n / 2 - 1)].checkpoint ? TransferOutcome::ConnectionError
                                                           : TransferOutcome::Done;
}

TransferOutcome expectedWrite(Fault fault, int n) {
    if (n == 0) return TransferOutcome::NoConnection;
    if (fault != Fault::Wrong) return TransferOutcome::ConnectionError;
    return writeCheckpoints()[std::size_t(n - 1)] ? TransferOutcome::ConnectionError : TransferOutcome::Done;
}

// --- one case ---------------------------------------------------------------------------------

struct Case {
    Command command;
    Fault fault;
    int exchange;
    auto operator<=>(const Case&) const = default;
};

// What a case left behind.
struct Run {
    TransferOutcome outcome = TransferOutcome::Done;
    QList<test::ShownMessage> messages;
    QList<bool> enabledHistory;
    QStringList statusHistory;
    QString status;
    QList<int> progressValues;
    bool progressVisible = false;
    RadioConfig config;
    std::array<std::array<QString, 7>, ChannelCount> rows;
    QByteArray memory;
    QList<int> written;
    bool handshakeAfter = false; // the next command's handshake, the fault cleared
};

const QByteArray ErasedImage(RadioSim::MemorySize, char(0xFF));

struct Rig {
    SimPortDevice* port = new SimPortDevice;
    SerialLink link{std::unique_ptr<PortDevice>(port)};
    test::ScriptedPrompts prompts;
    test::RecordingView view;
    MainWindowState state{prompts};

    Rig() { link.setDeviceOverride(QStringLiteral("sim")); }
    RadioSim& radio() { return port->radio(); }
};

Run runCase(const Case& c, const RadioConfig& toWrite) {
    Rig rig;
    if (c.command == Command::Write) rig.radio().loadImage(ErasedImage);
    Faults faults;
    (c.fault == Fault::Wrong    ? faults.wrongAt
     : c.fault == Fault::Silent ? faults.silentFrom
                                : faults.dropAt) = c.exchange;
    rig.radio().setFaults(faults);

    Run run;
    run.outcome = c.command == Command::Read ? ReadFromRadio(rig.link, rig.state, rig.prompts, rig.view)
                                             : WriteToRadio(rig.link, toWrite, rig.prompts, rig.view);
    run.messages = rig.prompts.messages;
    run.enabledHistory = rig.view.enabledHistory;
    run.statusHistory = rig.view.statusHistory;
    run.status = rig.view.status;
    run.progressValues = rig.view.values;
    run.progressVisible = rig.view.visible;
    run.config = rig.state.config();
    run.rows = rig.state.rows();
    run.memory = rig.radio().memory();
    run.written = rig.radio().writtenAddresses();

    rig.radio().setFaults({});
    run.handshakeAfter = CloneProtocol(rig.link).handshake();
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Fault)

class FaultMatrixTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;
    QTemporaryDir dir;
    RadioConfig startConfig;
    std::array<std::array<QString, 7>, ChannelCount> startRows;
    RadioConfig readConfig; // what a read without a fault gives, and what the writes send
    QList<int> writeOrder;  // the addresses of a write without a fault, frame by frame
    QByteArray writtenImage;
    std::map<Case, Run> runs;

    const Run& runOf(Command command, Fault fault, int exchange) const {
        return runs.at(Case{command, fault, exchange});
    }

    // The erased radio after the given frames (1..73) arrived.
    QByteArray imageWith(const QList<int>& frames) const {
        QByteArray image = ErasedImage;
        for (int f : frames) {
            const int a = writeOrder.at(f - 1);
            image.replace(a, RadioSim::BlockSize, writtenImage.mid(a, RadioSim::BlockSize));
        }
        return image;
    }

    static QList<int> silentOrDroppedAt(Command command) {
        return command == Command::Read ? QList<int>{0, 1, 2, 66, 134, ReadExchanges}
                                        : QList<int>{0, 1, 2, 35, 69, WriteFrames};
    }

    // What every command ending shows, by its outcome.
    static void checkEnding(const Run& run, TransferOutcome expected) {
        QCOMPARE(int(run.outcome), int(expected));
        QCOMPARE(run.enabledHistory, (QList<bool>{false, true}));
        QVERIFY(!run.progressVisible);
        switch (expected) {
        case TransferOutcome::Done:
            QVERIFY(run.messages.isEmpty());
            QCOMPARE(run.status, QString());
            break;
        case TransferOutcome::NoConnection:
            QCOMPARE(run.messages.size(), 1);
            QCOMPARE(run.messages[0].text, QStringLiteral("No connect the transmiter!"));
            QCOMPARE(run.messages[0].title, QStringLiteral("System Message"));
            QCOMPARE(run.messages[0].icon, Prompts::Icon::Warning);
            QCOMPARE(run.messages[0].buttons, Prompts::Buttons::Ok);
            QVERIFY(run.statusHistory.isEmpty()); // status and progress never touched
            QVERIFY(run.progressValues.isEmpty());
            break;
        case TransferOutcome::ConnectionError:
            QCOMPARE(run.messages.size(), 1);
            QCOMPARE(run.messages[0].text, QStringLiteral("Error! Check connection!"));
            QCOMPARE(run.messages[0].title, QStringLiteral("System message"));
            QCOMPARE(run.messages[0].icon, Prompts::Icon::Warning);
            QCOMPARE(run.messages[0].buttons, Prompts::Buttons::Ok);
            QCOMPARE(run.status, QString());
            break;
        case TransferOutcome::Refused:
            QFAIL("no case is refused");
        }
    }

    void checkRead(const Run& run, TransferOutcome expected, bool portWorks) {
        checkEnding(run, expected);
        if (QTest::currentTestFailed()) return;
        if (expected == TransferOutcome::Done) {
            QCOMPARE(run.config, readConfig);
        } else {
            QCOMPARE(run.config, startConfig);
            QCOMPARE(run.rows, startRows);
        }
        QCOMPARE(run.handshakeAfter, portWorks);
    }

    // frames: those the radio must hold, in sending order.
    void checkWrite(const Run& run, TransferOutcome expected, const QList<int>& frames, bool portWorks) {
        checkEnding(run, expected);
        if (QTest::currentTestFailed()) return;
        QList<int> addresses;
        for (int f : frames)
            addresses << writeOrder.at(f - 1);
        QCOMPARE(run.written, addresses);
        QVERIFY(run.memory == imageWith(frames));
        QCOMPARE(run.handshakeAfter, portWorks);
    }

    static QList<int> framesFromTo(int first, int last) {
        QList<int> frames;
        for (int f = first; f <= last; ++f)
            frames << f;
        return frames;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        {
            test::ScriptedPrompts prompts;
            const MainWindowState start(prompts);
            startConfig = start.config();
            startRows = start.rows();
        }
        {
            Rig rig;
            QCOMPARE(ReadFromRadio(rig.link, rig.state, rig.prompts, rig.view), TransferOutcome::Done);
            QCOMPARE(rig.radio().exchanges(), ReadExchanges + 1); // the tables and the radio agree
            readConfig = rig.state.config();
            QVERIFY(readConfig != startConfig);
        }
        {
            Rig rig;
            rig.radio().loadImage(ErasedImage);
            QCOMPARE(WriteToRadio(rig.link, readConfig, rig.prompts, rig.view), TransferOutcome::Done);
            QCOMPARE(rig.radio().exchanges(), WriteFrames + 1);
            writeOrder = rig.radio().writtenAddresses();
            QCOMPARE(writeOrder.size(), WriteFrames);
            writtenImage = rig.radio().memory();
        }

        std::vector<Case> cases;
        for (int n = 0; n <= ReadExchanges; ++n)
            cases.push_back({Command::Read, Fault::Wrong, n});
        for (int n = 0; n <= WriteFrames; ++n)
            cases.push_back({Command::Write, Fault::Wrong, n});
        for (Command command : {Command::Read, Command::Write})
            for (Fault fault : {Fault::Silent, Fault::Dropped})
                for (int n : silentOrDroppedAt(command))
                    cases.push_back({command, fault, n});
        for (const Case& c : cases)
            runs.emplace(c, runCase(c, readConfig));
    }

    void readAnsweredWrong_data() {
        QTest::addColumn<int>("exchange");
        for (int n = 0; n <= ReadExchanges; ++n)
            QTest::addRow("#%d %s", n, qPrintable(readExchangeName(n))) << n;
    }
    void readAnsweredWrong() {
        QFETCH(int, exchange);
        checkRead(runOf(Command::Read, Fault::Wrong, exchange), expectedRead(Fault::Wrong, exchange), true);
    }

    void writeAnsweredWrong_data() {
        QTest::addColumn<int>("exchange");
        for (int n = 0; n <= WriteFrames; ++n)
            QTest::addRow(
                "#%d %s", n,
                n == 0
                    ? "handshake"
                    : qPrintable(QStringLiteral("frame 0x%1").arg(writeOrder.at(n - 1), 4, 16, QChar('0'))))
                << n;
    }
    void writeAnsweredWrong() {
        QFETCH(int, exchange);
        const TransferOutcome expected = expectedWrite(Fault::Wrong, exchange);
        // A frame answered wrongly is not stored; the rest are as far as the write got.
        QList<int> frames;
        if (exchange > 0) {
            frames = framesFromTo(1, exchange - 1);
            if (expected == TransferOutcome::Done) frames += framesFromTo(exchange + 1, WriteFrames);
        }
        checkWrite(runOf(Command::Write, Fault::Wrong, exchange), expected, frames, true);
    }

    void silenceAndPulledCable_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("exchange");
        for (Command command : {Command::Read, Command::Write})
            for (Fault fault : {Fault::Silent, Fault::Dropped})
                for (int n : silentOrDroppedAt(command))
                    QTest::addRow("%s %s at #%d", command == Command::Read ? "read" : "write",
                                  fault == Fault::Silent ? "silent" : "dropped", n)
                        << command << fault << n;
    }
    void silenceAndPulledCable() {
        QFETCH(Command, command);
        QFETCH(Fault, fault);
        QFETCH(int, exchange);
        const Run& run = runOf(command, fault, exchange);
        // A pulled cable stays out: the next command finds no radio, and says so at once.
        const bool portWorks = fault == Fault::Silent;
        if (command == Command::Read) {
            checkRead(run, expectedRead(fault, exchange), portWorks);
        } else {
            // Silence or a pulled cable at frame 1 goes unnoticed until frame 2 is not answered.
            checkWrite(run, expectedWrite(fault, exchange),
                       exchange > 0 ? framesFromTo(1, exchange - 1) : QList<int>{}, portWorks);
        }
    }
};

QTEST_GUILESS_MAIN(FaultMatrixTest)
#include "tst_faultmatrix.moc"
