/*
 * Drives the RadioSim protocol simulator byte by byte through feed(), checking its answers to the
 * handshake, block reads and writes, acknowledgements and test-mode commands. Fault injection is
 * tested too. Most cases are rows built by row(): each pairs a chunk the PC sends with the exact
 * bytes feed() must return for that chunk. Each row also carries a Setup that fixes faults, long
 * replies and the three tune values before the first chunk. Separate slots check the exchange
 * counter, the logs, the dropped state, saved tune values, image loading and fixed blocks of the
 * sample image.
 */
#include "sim/RadioSim.h"

#include <QtTest>

using namespace mv627::sim;

namespace {

// Per-row simulator settings. Rows that don't override them get rf 0x80, battery 120 and sql 64,
// and no faults.
struct Setup {
    Faults faults;
    bool longReplies = false;
    int rf = 0x80;
    int battery = 120;
    int sql = 64;
};

// Each value is narrowed to one char, so only 0x00 to 0xFF come through unchanged.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The ten-byte wake-up: 0x02, "PROGRAM", 0x02, 0x06.
const QByteArray Handshake = QByteArray("\x02PROGRAM\x02\x06", 10);
const QByteArray Ack(1, '\x06');
const QByteArray Nak(1, '\x15');
// Expected answer when the radio must stay silent.
const QByteArray None;

// 'R', address high byte, address low byte, length. For example, readCmd(0x03F8) gives 52 03 F8
// 08.
QByteArray readCmd(int address, int length = 8) {
    return bytes({'R', address >> 8, address & 0xFF, length});
}

// A read reply echoes the four command bytes, then the eight image bytes at that address, twelve
// bytes in all.
QByteArray readReply(int address) {
    return readCmd(address) + RadioSim::sampleImage().mid(address, 8);
}

// The length field is independent of data's size, so a row can send eight data bytes under a
// length of 7.
QByteArray writeFrame(int address, const QByteArray& data, int length = 8) {
    return bytes({'W', address >> 8, address & 0xFF, length}) + data;
}

// Contains the bytes 0x02 and 0x06, so the write rows show that inside a frame they are stored as
// data.
const QByteArray Data = bytes({0x11, 0x02, 0x33, 0x06, 0x55, 0x66, 0x77, 0x02});

using Talk = QList<QByteArray>;

} // namespace

// Lets Setup be used as a QTest data column type.
Q_DECLARE_METATYPE(Setup)

class RadioSimTest : public QObject {
    Q_OBJECT

    // One row: what the PC sends, chunk by chunk, and what the radio must answer to each chunk.
    static void row(const char* name, std::initializer_list<std::pair<QByteArray, QByteArray>> talk,
                    const Setup& setup = {}) {
        // Splits the pairs into two parallel lists, so answers[i] is what must come back for
        // sends[i].
        Talk sends, answers;
        for (const auto& [send, answer] : talk) {
            sends << send;
            answers << answer;
        }
        QTest::newRow(name) << setup << sends << answers;
    }
    // A default Setup whose faults are adjusted by the given callback. Capture-less lambdas
    // convert to this function pointer.
    static Setup faults(void (*set)(Faults&)) {
        Setup s;
        set(s.faults);
        return s;
    }

private slots:
    void conversation_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Talk>("sends");
        QTest::addColumn<Talk>("answers");

        // Handshake
        row("handshake", {{Handshake, Ack}});
        // Only the final byte completes the sequence, so only that chunk is answered.
        row("handshake byte by byte",
            {{"\x02", None}, {"P", None}, {"ROGRAM", None}, {"\x02", None}, {"\x06", Ack}});
        // One wrong letter gives silence, and a complete handshake afterwards is still accepted.
        row("wrong letter aborts", {{"\x02PROGRAX\x02\x06", None}, {Handshake, Ack}});
        // Each 0x02 restarts matching, so only the last complete sequence counts.
        row("repeated wake-up restarts", {{"\x02\x02PRO\x02PROGRAM\x02\x06", Ack}});
        // Before the handshake, reads, acknowledgements, test commands and writes all get no
        // answer.
        row("commands ignored before handshake",
            {{readCmd(0x10), None}, {Ack, None}, {"ta14", None}, {writeFrame(0x10, Data), None}});

        // Programming mode
        row("block read", {{Handshake, Ack}, {readCmd(0x0010), readReply(0x0010)}});
        row("last block", {{Handshake, Ack}, {readCmd(0x03F8), readReply(0x03F8)}});
        // The address high byte is 0x02, yet inside a frame it is not taken as a wake-up.
        row("0x02 in the address is data", {{Handshake, Ack}, {readCmd(0x0200), readReply(0x0200)}});
        row("acknowledgement", {{Handshake, Ack}, {Ack, Ack}, {Ack, Ack}});
        // 0x03F9 + 8 = 0x0401 runs past the 1024-byte image, so it is refused, and so is 0x0400.
        // 0x03F8 is the last full block.
        row("read past the end", {{Handshake, Ack}, {readCmd(0x03F9), Nak}, {readCmd(0x0400), Nak}});
        // A length other than 8 is refused, and the next normal read is still answered.
        row("read bad length",
            {{Handshake, Ack}, {readCmd(0x0010, 16), Nak}, {readCmd(0x0010), readReply(0x0010)}});
        row("write then read back",
            {{Handshake, Ack}, {writeFrame(0x03E0, Data), Ack}, {readCmd(0x03E0), readCmd(0x03E0) + Data}});
        // Neither a write past the end nor one with length 7 changes memory: the later read at
        // 0x0010 still returns the sample bytes.
        row("write refused", {{Handshake, Ack},
                              {writeFrame(0x0400, Data), Nak},
                              {writeFrame(0x0010, Data, 7), Nak},
                              {readCmd(0x0010), readReply(0x0010)}});
        // Nothing comes back until the fourth byte of the command arrives.
        row("frame split across chunks",
            {{Handshake, Ack}, {bytes({'R', 0x00}), None}, {bytes({0x10, 8}), readReply(0x0010)}});
        row("new handshake in programming mode",
            {{Handshake, Ack}, {readCmd(0x10), readReply(0x10)}, {Handshake, Ack}});
        // A lone 0x02 leaves programming mode, so the later read and acknowledgement are ignored.
        row("0x02 between commands leaves programming mode",
            {{Handshake, Ack}, {"\x02", None}, {readCmd(0x10), None}, {Ack, None}});
        // Stray bytes between commands get no answer and do not leave programming mode.
        row("noise between commands ignored",
            {{Handshake, Ack}, {bytes({0x00, 'P', 0xFF}), None}, {Ack, Ack}});

        // Faults, by exchange number
        row("silent from handshake", {{Handshake, None}, {readCmd(0x10), None}},
            faults([](Faults& f) { f.silentFrom = 0; }));
        // Exchanges are numbered from 0: the handshake is 0, the read is 1, and from the
        // acknowledgement at 2 onwards nothing is answered.
        row("silent from 2",
            {{Handshake, Ack}, {readCmd(0x10), readReply(0x10)}, {Ack, None}, {readCmd(0x18), None}},
            faults([](Faults& f) { f.silentFrom = 2; }));
        // Answering the handshake with Nak also keeps the radio out of programming mode, so the
        // read gets nothing.
        row("wrong handshake answer leaves radio idle", {{Handshake, Nak}, {readCmd(0x10), None}},
            faults([](Faults& f) { f.wrongAt = 0; }));
        row("wrong block reply", {{Handshake, Ack}, {readCmd(0x10), Nak}, {Ack, Ack}},
            faults([](Faults& f) { f.wrongAt = 1; }));
        row("wrong ack answer", {{Handshake, Ack}, {readCmd(0x10), readReply(0x10)}, {Ack, Nak}, {Ack, Ack}},
            faults([](Faults& f) { f.wrongAt = 2; }));
        // The write is answered with Nak, and the following read shows memory unchanged.
        row("wrong write answer stores nothing",
            {{Handshake, Ack}, {writeFrame(0x10, Data), Nak}, {readCmd(0x10), readReply(0x10)}},
            faults([](Faults& f) { f.wrongAt = 1; }));
        // The reply is cut to 11 of its 12 bytes, and the next exchange is answered normally.
        row("short block reply", {{Handshake, Ack}, {readCmd(0x10), readReply(0x10).left(11)}, {Ack, Ack}},
            faults([](Faults& f) { f.shortAt = 1; }));
        // An acknowledgement at the short exchange number is answered in full.
        row("short hits only block reads", {{Handshake, Ack}, {Ack, Ack}},
            faults([](Faults& f) { f.shortAt = 1; }));
        // The noise bytes come before the normal Ack.
        row("noise before handshake answer", {{Handshake, bytes({0xA5, 0x5A, 0x06})}, {Ack, Ack}},
            faults([](Faults& f) {
                f.noise = bytes({0xA5, 0x5A});
            }));
        // From the dropped exchange on, even a new handshake gets nothing.
        row("drop", {{Handshake, Ack}, {readCmd(0x10), None}, {Handshake, None}},
            faults([](Faults& f) { f.dropAt = 1; }));
        Setup longReplies;
        longReplies.longReplies = true;
        // Long replies add one byte after the twelve.
        row("long reply ends with the block's sum",
            {{Handshake, Ack}, {readCmd(0x10), readReply(0x10) + bytes({0xCC})}, {Ack, Ack}}, longReplies);
        Setup longShort = longReplies;
        longShort.faults.shortAt = 1;
        // With long replies the cut still leaves 11 bytes, so the extra byte is lost as well.
        row("long reply cut short", {{Handshake, Ack}, {readCmd(0x10), readReply(0x10).left(11)}}, longShort);
        // A second handshake does not restart the numbering: it is exchange 2 and gets the wrong
        // answer.
        row("count goes on over a new handshake",
            {{Handshake, Ack}, {readCmd(0x10), readReply(0x10)}, {Handshake, Nak}},
            faults([](Faults& f) { f.wrongAt = 2; }));

        // Test mode
        Setup rf255;
        rf255.rf = 255;
        Setup sql0;
        sql0.sql = 0;
        row("frequency start, t twice", {{Handshake, Ack}, {"ttf14", "tf"}});
        // Test-mode replies are 't' followed by two bytes that depend on the tune value, and each
        // row pins them as the simulator produces them.
        row("RF 255", {{Handshake, Ack}, {"ta14", bytes({'t', 0x2F, 0x2F})}}, rf255);
        row("battery 120", {{Handshake, Ack}, {"tb14", bytes({'t', 0x38, 0x37})}});
        row("SQL 0", {{Handshake, Ack}, {"tc14", bytes({'t', 0x50, 0x50})}}, sql0);
        // At the top and bottom limits an up or down step still answers 't', and the value read
        // afterwards is unchanged.
        row("up at 255 stays", {{Handshake, Ack}, {"ta24", "t"}, {"ta14", bytes({'t', 0x2F, 0x2F})}}, rf255);
        row("down at 0 stays", {{Handshake, Ack}, {"tc34", "t"}, {"tc14", bytes({'t', 0x50, 0x50})}}, sql0);
        // Two steps up and one down leave a net single step, moving the battery reply from 0x38
        // 0x37 to 0x39 0x37.
        row("up and down step", {{Handshake, Ack},
                                 {"tb24", "t"},
                                 {"tb24", "t"},
                                 {"tb34", "t"},
                                 {"tb14", bytes({'t', 0x39, 0x37})}});
        row("save answers t", {{Handshake, Ack}, {"ta44", "t"}});
        row("unknown test command", {{Handshake, Ack}, {"tf24", Nak}});
        // "ta" cut short by 0x06 is dropped, and the 0x06 is answered as an acknowledgement. "tq"
        // gets nothing, and the mode still works afterwards.
        row("broken test command gives way", {{Handshake, Ack}, {"ta\x06", Ack}, {"tq", None}, {Ack, Ack}});
        // The Start fault answers start commands with as many 'x' bytes as their normal replies
        // have, three for "ta14" and two for "ttf14", while up and down steps still answer 't'.
        row("test start fault", {{Handshake, Ack}, {"ta14", "xxx"}, {"ttf14", "xx"}, {"ta24", "t"}},
            faults([](Faults& f) { f.testFault = TestFault::Start; }));
        // The UpDown fault answers up and down steps with 'x' instead of 't'.
        row("test up/down fault",
            {{Handshake, Ack}, {"ta24", "x"}, {"ta34", "x"}, {"ta14", bytes({'t', 0x20, 0x28})}},
            faults([](Faults& f) { f.testFault = TestFault::UpDown; }));
        row("wrong test reply", {{Handshake, Ack}, {"tb14", Nak}}, faults([](Faults& f) { f.wrongAt = 1; }));
    }
    void conversation() {
        QFETCH(Setup, setup);
        QFETCH(Talk, sends);
        QFETCH(Talk, answers);
        // A fresh simulator per row, configured before the first byte is fed.
        RadioSim radio;
        radio.setFaults(setup.faults);
        radio.setLongReplies(setup.longReplies);
        radio.setTuneRf(setup.rf);
        radio.setTuneBattery(setup.battery);
        radio.setTuneSql(setup.sql);
        // Hex with spaces makes a mismatch readable byte by byte in the failure message.
        for (int i = 0; i < sends.size(); ++i)
            QCOMPARE(radio.feed(sends[i]).toHex(' '), answers[i].toHex(' '));
    }

    void programmingModeAndExchanges() {
        RadioSim radio;
        QVERIFY(!radio.inProgrammingMode());
        QCOMPARE(radio.exchanges(), 0);
        radio.feed(Handshake);
        QVERIFY(radio.inProgrammingMode());
        // Four exchanges: the read, the acknowledgement, the test command, and the handshake
        // before them. The trailing "xyz" adds none.
        radio.feed(readCmd(0x10) + Ack + "ta14" + "xyz"); // the stray bytes are no exchange
        QCOMPARE(radio.exchanges(), 4);
        // After the reset the next exchange is number 0 again, so wrongAt 0 hits the
        // acknowledgement while the radio is already in programming mode.
        radio.resetExchanges();
        radio.setFaults(faults([](Faults& f) { f.wrongAt = 0; }).faults);
        QCOMPARE(radio.feed(Ack), Nak);
        QCOMPARE(radio.exchanges(), 1);
    }

    void logs() {
        RadioSim radio;
        // The read before the handshake is logged but ignored. The write to 0x0400 is refused and
        // missing from writtenAddresses, which keeps write order. The writes at 0x0018 and 0x0010
        // make the 16 bytes from 0x10 equal Data + Data.
        const QByteArray talk = readCmd(0x10) + Handshake + writeFrame(0x0018, Data) +
                                writeFrame(0x0400, Data) + writeFrame(0x0010, Data);
        radio.feed(talk);
        QCOMPARE(radio.received(), talk);
        QCOMPARE(radio.writtenAddresses(), QList<int>({0x0018, 0x0010}));
        QCOMPARE(radio.memory().mid(0x10, 16), Data + Data);
        radio.clearLog();
        QVERIFY(radio.received().isEmpty());
        QVERIFY(radio.writtenAddresses().isEmpty());
    }

    void dropIgnoresEverythingAfter() {
        RadioSim radio;
        // The first Ack is exchange 1 and drops the line. The second Ack and the write are neither
        // answered nor logged, so received stops at Handshake + Ack, with two exchanges counted.
        radio.setFaults(faults([](Faults& f) { f.dropAt = 1; }).faults);
        radio.feed(Handshake);
        QVERIFY(!radio.dropped());
        QCOMPARE(radio.feed(Ack + Ack + writeFrame(0x10, Data)), None);
        QVERIFY(radio.dropped());
        QCOMPARE(radio.received(), Handshake + Ack);
        QCOMPARE(radio.exchanges(), 2);
        QVERIFY(radio.writtenAddresses().isEmpty());
    }

    void saveStoresCurrentValue() {
        RadioSim radio;
        radio.setTuneSql(10);
        // "tc24" twice moves sql from 10 to 12, one step each. The saved value stays 64 until
        // "tc44".
        radio.feed(Handshake + "tc14" + "tc24" + "tc24");
        QCOMPARE(radio.tuneSql(), 12);
        QCOMPARE(radio.savedValue(Tune::Sql), 64);
        radio.feed("tc44");
        QCOMPARE(radio.savedValue(Tune::Sql), 12);
        QCOMPARE(radio.savedValue(Tune::Rf), 0x80);
        // Tune values are clamped, so 300 becomes 255.
        radio.setTuneRf(300);
        QCOMPARE(radio.tuneRf(), 255);
    }

    void loadImage_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");
        // Only exactly 1024 bytes are accepted. A rejected image sets the error and leaves the
        // sample image in memory.
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("one short") << 1023 << false;
        QTest::newRow("exact") << 1024 << true;
        QTest::newRow("one over") << 1025 << false;
    }
    void loadImage() {
        QFETCH(int, size);
        QFETCH(bool, accepted);
        RadioSim radio;
        QString error;
        QCOMPARE(radio.loadImage(QByteArray(size, '\x5A'), &error), accepted);
        QCOMPARE(error.isEmpty(), accepted);
        QCOMPARE(radio.memory(), accepted ? QByteArray(1024, '\x5A') : RadioSim::sampleImage());
    }

    // The sample is what every transfer test reads; pin the blocks a decoder must get right.
    void sampleImage_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("block");
        // Blocks expected to be all 0xFF.
        const QByteArray ff(8, '\xFF');
        QTest::newRow("slot 0 A") << 0x0000 << ff;
        QTest::newRow("slot 0 B") << 0x0008 << ff;
        QTest::newRow("CH01 400.125 both")
            << 0x0010 << bytes({0x00, 0x25, 0x01, 0x40, 0x00, 0x25, 0x01, 0x40});
        QTest::newRow("CH01 67.0, busy No, shift No")
            << 0x0018 << bytes({0x70, 0x06, 0x70, 0x06, 0xFB, 1, 1, 0xFF});
        QTest::newRow("CH02 shifted") << 0x0020 << bytes({0x00, 0x50, 0x12, 0x40, 0x00, 0x50, 0x12, 0x41});
        QTest::newRow("CH02 88.5") << 0x0028 << bytes({0x85, 0x08, 0x85, 0x08, 0xF8, 1, 1, 0xFF});
        QTest::newRow("CH03 receive only")
            << 0x0030 << bytes({0x00, 0x00, 0x35, 0x40, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("CH03 tones") << 0x0038 << bytes({0x00, 0x10, 0xFF, 0xFF, 0xFB, 1, 0xFF, 0xFF});
        QTest::newRow("CH04 DCS") << 0x0048 << bytes({0x23, 0x80, 0x54, 0xC7, 0xFA, 1, 1, 0xFF});
        QTest::newRow("CH05 narrow off raster")
            << 0x0058 << bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0xFF});
        QTest::newRow("CH06 empty") << 0x0060 << ff;
        QTest::newRow("test channel 1") << 0x0110 << bytes({0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40});
        QTest::newRow("fixed 0x0280") << 0x0280 << bytes({1, 2, 3, 4, 5, 6, 7, 8});
        QTest::newRow("fixed 0x0288") << 0x0288 << bytes({9, 10, 11, 12, 13, 14, 15, 16});
        QTest::newRow("scan") << 0x03B0 << bytes({0x2D, 0x05, 30, 50, 0xFF, 3, 1, 0xFF});
        QTest::newRow("scan list") << 0x03B8 << bytes({0x01, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("0x03C8") << 0x03C8 << ff;
        QTest::newRow("band") << 0x03D0 << bytes({0x00, 0x00, 0xF8, 0x37, 0x30, 0x31, 0x33, 0x50});
    }
    void sampleImage() {
        QFETCH(int, address);
        QFETCH(QByteArray, block);
        const QByteArray image = RadioSim::sampleImage();
        // The sample is 1024 bytes, and a new simulator starts with exactly this image in memory.
        QCOMPARE(image.size(), 1024);
        QCOMPARE(image.mid(address, 8).toHex(' '), block.toHex(' '));
        QCOMPARE(RadioSim().memory(), image);
    }
};

// No QCoreApplication is needed, because RadioSim is driven only through direct calls.
QTEST_APPLESS_MAIN(RadioSimTest)
#include "tst_radiosim.moc"
