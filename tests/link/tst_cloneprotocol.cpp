#include "ChannelFixture.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "link/CloneProtocol.h"
#include "sim/SimPortDevice.h"

#include <QtTest>
#include <functional>

using namespace mv627;
using namespace mv627::sim;

namespace {

// How long a reply may take, and how much longer than its pause a polled step waits for a late
// answer.
constexpr qint64 ReplyTimeoutMs = 3500;
constexpr int LateAnswerMs = 300;

// The simulated radio's port with a tap: it notes when each write was queued, and can reshape
// the next block-read reply (one byte too many, or delivered in two pieces).
class TapPort : public PortDevice {
public:
    TapPort() {
        connect(&inner, &PortDevice::outputDrained, this, &PortDevice::outputDrained);
        connect(&inner, &PortDevice::readyRead, this, &TapPort::takeFromRadio);
    }

    struct Write {
        quint32 tick;
        QByteArray bytes;
    };
    SimPortDevice inner;
    QList<Write> writes;
    QByteArray extraOnNextReply;
    int splitNextReplyAt = 0;
    QByteArray lastFromRadio; // the radio's latest answer, as it came
    // The radio's answer number lateAnswer (0: to the handshake) comes lateByMs after it was given.
    int lateAnswer = -1;
    int lateByMs = 0;

    bool open(const QString& device) override { return inner.open(device); }
    void close() override {
        inner.close();
        input_.clear();
    }
    bool isOpen() const override { return inner.isOpen(); }
    void write(const QByteArray& bytes) override {
        if (inner.isOpen()) writes.append({tickCount(), bytes});
        inner.write(bytes);
    }
    QByteArray readAll() override {
        QByteArray all;
        all.swap(input_);
        return all;
    }
    qint64 bytesAvailable() const override { return input_.size(); }
    void discardInput() override {
        inner.discardInput();
        input_.clear();
    }
    void discardOutput() override { inner.discardOutput(); }

    QByteArray written() const {
        QByteArray all;
        for (const Write& w : writes)
            all += w.bytes;
        return all;
    }

private:
    void takeFromRadio() {
        QByteArray chunk = inner.readAll();
        if (answers_++ == lateAnswer) {
            currentClock().callAfter(lateByMs, this, [this, chunk] {
                lastFromRadio = chunk;
                input_ += chunk;
                emit readyRead();
            });
            return;
        }
        lastFromRadio = chunk;
        if (chunk.size() >= CloneProtocol::ReadReplySize) {
            chunk += extraOnNextReply;
            extraOnNextReply.clear();
            if (splitNextReplyAt > 0) {
                const QByteArray rest = chunk.mid(splitNextReplyAt);
                chunk.truncate(splitNextReplyAt);
                splitNextReplyAt = 0;
                currentClock().callAfter(20, this, [this, rest] {
                    input_ += rest;
                    emit readyRead();
                });
            }
        }
        input_ += chunk;
        emit readyRead();
    }

    QByteArray input_;
    int answers_ = 0;
};

struct Rig {
    TapPort* tap = new TapPort;
    SerialLink link{std::unique_ptr<PortDevice>(tap)};
    CloneProtocol protocol{link};

    Rig() {
        link.setDeviceOverride(QStringLiteral("sim"));
        link.open();
    }
    RadioSim& radio() { return tap->inner.radio(); }
    void setFaults(auto&& set) {
        Faults f;
        set(f);
        radio().setFaults(f);
    }
    MemoryImage::Block memoryAt(int address) {
        MemoryImage::Block b{};
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = quint8(radio().memory()[address + qsizetype(i)]);
        return b;
    }
};

const QByteArray HandshakeBytes("\x02PROGRAM\x02\x06", 10);

// Everything a view or a message box did, in one order.
struct Timeline : public TransferView, public test::ScriptedPrompts {
    QStringList log;
    void setWindowEnabled(bool e) override { log << QStringLiteral("enabled=%1").arg(e); }
    void setProgressRange(int lo, int hi) override { log << QStringLiteral("range=%1-%2").arg(lo).arg(hi); }
    void setProgressValue(int v) override { log << QStringLiteral("value=%1").arg(v); }
    void setProgressVisible(bool v) override { log << QStringLiteral("visible=%1").arg(v); }
    void setStatusText(const QString& t) override { log << QStringLiteral("status=") + t; }
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override {
        log << QStringLiteral("message");
        return ScriptedPrompts::message(text, title, icon, buttons);
    }
};

} // namespace

// The handshake's pauses: the time from each byte to the next, and after the last one.
const QList<quint32> HandshakePausesMs{100, 10, 10, 10, 10, 10, 10, 10 + 10, 100 + 10, 10};

class CloneProtocolTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

private slots:
    // Each pause strictly longer than asked, and no longer than the waits that make it up.
    void handshakeBytesAndPauses() {
        Rig rig;
        rig.link.waitReply(1); // leaves the link taking replies by itself
        QCOMPARE(rig.link.receiveThreshold(), 1);
        QVERIFY(!rig.link.transferHandshakeSeen());
        QVERIFY(rig.protocol.handshake());
        QVERIFY(rig.radio().inProgrammingMode());
        QVERIFY(rig.link.transferHandshakeSeen()); // a port opened from now on gets the step delay
        QCOMPARE(rig.link.receiveThreshold(), 0);  // polled

        const auto& w = rig.tap->writes;
        QCOMPARE(w.size(), HandshakeBytes.size()); // one byte per write
        QCOMPARE(rig.tap->written(), HandshakeBytes);
        QList<quint32> after;
        for (int i = 1; i < w.size(); ++i)
            after << ticksElapsed(w[i - 1].tick, w[i].tick);
        after << ticksElapsed(w.last().tick, tickCount());
        for (int i = 0; i < after.size(); ++i) {
            const quint32 waits = HandshakePausesMs[i] > 10 && HandshakePausesMs[i] != 100 ? 2 : 1;
            QVERIFY2(after[i] > HandshakePausesMs[i] * 1000 &&
                         after[i] <= HandshakePausesMs[i] * 1000 + waits,
                     qPrintable(QStringLiteral("byte %1 followed by %2 us").arg(i).arg(after[i])));
        }
    }

    // A radio that does not confirm is no time-out: the handshake ends after its own pauses.
    void handshakeFailsWithoutTheRadiosAck_data() {
        QTest::addColumn<int>("silentFrom");
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<int>("lateWaitMs"); // how long a late answer is waited for on top
        QTest::newRow("unanswered") << 0 << -1 << QByteArray() << true << LateAnswerMs;
        QTest::newRow("answered 0x15") << -1 << 0 << QByteArray() << true << 0;
        QTest::newRow("noise before the ack") << -1 << -1 << QByteArray("\x15", 1) << true << 0;
        QTest::newRow("port closed") << -1 << -1 << QByteArray() << false << 0;
    }
    void handshakeFailsWithoutTheRadiosAck() {
        QFETCH(int, silentFrom);
        QFETCH(int, wrongAt);
        QFETCH(QByteArray, noise);
        QFETCH(bool, portOpen);
        QFETCH(int, lateWaitMs);
        Rig rig;
        rig.setFaults([&](Faults& f) {
            f.silentFrom = silentFrom;
            f.wrongAt = wrongAt;
            f.noise = noise;
        });
        if (!portOpen) rig.link.close();
        const qint64 start = time.nowUs();
        QVERIFY(!rig.protocol.handshake());
        quint32 pauses = 0;
        for (quint32 p : HandshakePausesMs)
            pauses += p;
        QCOMPARE(time.elapsedMsSince(start), qint64(pauses) + lateWaitMs);
        QCOMPARE(rig.tap->written(), portOpen ? HandshakeBytes : QByteArray());
    }

    // A USB-serial cable that hands bytes over only when its latency timer runs out: the answer
    // to the final 0x06 is waited for, and judged as soon as it is there.
    void handshakeThroughALateCable_data() {
        QTest::addColumn<int>("latencyMs");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("16 ms") << 16 << false;
        QTest::newRow("32 ms") << 32 << false;
        QTest::newRow("255 ms") << 255 << false;
        QTest::newRow("0x15, 32 ms late") << 32 << true;
        QTest::newRow("0x15, 255 ms late") << 255 << true;
    }
    void handshakeThroughALateCable() {
        QFETCH(int, latencyMs);
        QFETCH(bool, wrong);
        Rig rig;
        rig.tap->inner.setLatencyMs(latencyMs);
        if (wrong) rig.setFaults([](Faults& f) { f.wrongAt = 0; });
        const qint64 start = time.nowUs();
        QCOMPARE(rig.protocol.handshake(), !wrong);
        QCOMPARE(rig.tap->written(), HandshakeBytes);
        quint32 pauses = 0;
        for (quint32 p : HandshakePausesMs)
            pauses += p;
        // No later than the cable delivered the answer.
        QVERIFY(time.elapsedMsSince(start) <= qint64(pauses) + latencyMs);
    }

    // An answer that comes late at any one step of a read or a write, the handshake's included, is
    // taken as long as that step waits for it: 300 ms more after the handshake's last pause, the
    // reply time-out (3500 ms) for a block and its acknowledgement; and by that step only.
    void lateAnswerAtEachStep_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("lateAt"); // the step whose answer is late
        QTest::addColumn<int>("lateByMs");
        QTest::addColumn<int>("failsAt");    // -1: every step succeeds
        QTest::addColumn<int>("silentFrom"); // the radio answers no exchange from this one on; -1: all
        const QStringList readSteps{"handshake", "read", "checkpoint ack", "read",
                                    "ack",       "read", "checkpoint ack"};
        const QStringList writeSteps{"handshake", "unpaced first frame", "frame", "checkpoint frame"};
        for (const bool write : {false, true}) {
            const QStringList& steps = write ? writeSteps : readSteps;
            for (int i = 0; i < steps.size(); ++i)
                QTest::addRow("%s step %d, %s, 105 ms late", write ? "write" : "read", i,
                              qPrintable(steps[i]))
                    << write << i << 105 << -1 << -1;
        }
        QTest::newRow("handshake, 290 ms late") << false << 0 << 290 << -1 << -1;
        QTest::newRow("handshake, 400 ms late") << false << 0 << 400 << 0 << -1;
        QTest::newRow("read reply, 3400 ms late") << false << 1 << 3400 << -1 << -1;
        QTest::newRow("read reply, 3600 ms late") << false << 1 << 3600 << 1 << -1;
        QTest::newRow("checkpoint ack, 3400 ms late") << false << 2 << 3400 << -1 << -1;
        QTest::newRow("ack, 3400 ms late") << false << 4 << 3400 << -1 << -1;
        QTest::newRow("ack, 3600 ms late") << false << 4 << 3600 << 4 << -1;
        QTest::newRow("unpaced first frame, 290 ms late") << true << 1 << 290 << -1 << -1;
        // Taken for the answer to a frame the radio never answers, it would hide that the radio is gone.
        QTest::newRow("unpaced first frame, 105 ms late, then no answer") << true << 1 << 105 << 2 << 2;
        QTest::newRow("unpaced first frame, 290 ms late, then no answer") << true << 1 << 290 << 2 << 2;
        QTest::newRow("frame, 3400 ms late") << true << 2 << 3400 << -1 << -1;
        QTest::newRow("checkpoint frame, 3400 ms late") << true << 3 << 3400 << -1 << -1;
        QTest::newRow("checkpoint frame, 3600 ms late") << true << 3 << 3600 << 3 << -1;
    }
    void lateAnswerAtEachStep() {
        QFETCH(bool, write);
        QFETCH(int, lateAt);
        QFETCH(int, lateByMs);
        QFETCH(int, failsAt);
        QFETCH(int, silentFrom);
        Rig rig;
        if (silentFrom >= 0) rig.setFaults([&](Faults& f) { f.silentFrom = silentFrom; });
        rig.tap->lateAnswer = lateAt;
        rig.tap->lateByMs = lateByMs;
        CloneProtocol& p = rig.protocol;
        const auto read = [&](quint16 address, quint32 pause) {
            const auto block = p.readBlock(address, pause);
            return block && *block == rig.memoryAt(address);
        };
        const MemoryImage::Block block{1, 2, 3, 4, 5, 6, 7, 8};
        const QList<std::function<bool()>> steps =
            write
                ? QList<std::function<bool()>>{[&] { return p.handshake(); },
                                               [&] {
                                                   p.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock);
                                                   return true;
                                               },
                                               [&] { return p.writeBlock(0x0008, block, 0, false); },
                                               [&] { return p.writeBlock(0x0010, block, 0, true); }}
                : QList<std::function<bool()>>{
                      [&] { return p.handshake(); },        [&] { return read(0x0000, 10); },
                      [&] { return p.acknowledge(true); },  [&] { return read(0x0008, 3); },
                      [&] { return p.acknowledge(false); }, [&] { return read(0x0010, 3); },
                      [&] { return p.acknowledge(true); }};
        int failed = -1;
        for (int i = 0; i < steps.size() && failed < 0; ++i)
            if (!steps[i]()) failed = i;
        QCOMPARE(failed, failsAt);
        if (write && failsAt < 0) {
            QCOMPARE(rig.radio().writtenAddresses(), (QList<int>{0x0000, 0x0008, 0x0010}));
            QCOMPARE(rig.memoryAt(0x0010), block);
        }
    }

    void reportOutcome_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("no connection") << int(TransferOutcome::NoConnection) << "No connect the transmiter!"
                                       << "System Message" << QStringList{"message", "enabled=1"};
        QTest::newRow("connection error")
            << int(TransferOutcome::ConnectionError) << "Error! Check connection!"
            << "System message" << QStringList{"message", "status=", "visible=0", "enabled=1"};
        QTest::newRow("done") << int(TransferOutcome::Done) << ""
                              << "" << QStringList{"status=", "visible=0", "enabled=1"};
        QTest::newRow("refused") << int(TransferOutcome::Refused) << ""
                                 << "" << QStringList{};
    }
    void reportOutcome() {
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QStringList, log);
        Timeline t;
        mv627::reportOutcome(TransferOutcome(outcome), t, t);
        QCOMPARE(t.log, log);
        QCOMPARE(t.messages.size(), text.isEmpty() ? 0 : 1);
        if (text.isEmpty()) return;
        QCOMPARE(t.messages[0].text, text);
        QCOMPARE(t.messages[0].title, title);
        QCOMPARE(t.messages[0].icon, Prompts::Icon::Warning);
        QCOMPARE(t.messages[0].buttons, Prompts::Buttons::Ok);
    }

    // Replies the tool must accept: whole, one byte long, or in two pieces after an
    // acknowledgement left the link taking replies of one byte.
    void readBlockReplies_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("splitAt");
        QTest::newRow("12 bytes") << QByteArray() << 0;
        QTest::newRow("13 bytes") << QByteArray("\x5A", 1) << 0;
        QTest::newRow("two pieces") << QByteArray() << 5;
        QTest::newRow("header alone first") << QByteArray() << 4;
    }
    void readBlockReplies() {
        QFETCH(QByteArray, extra);
        QFETCH(int, splitAt);
        Rig rig;
        QVERIFY(rig.protocol.handshake());
        QVERIFY(rig.protocol.readBlock(MemoryImage::ScanSettingsAddress, 2));
        QVERIFY(rig.protocol.acknowledge(true));
        QCOMPARE(rig.link.receiveThreshold(), 1);

        rig.tap->extraOnNextReply = extra;
        rig.tap->splitNextReplyAt = splitAt;
        rig.tap->writes.clear();
        const auto block = rig.protocol.readBlock(0x0010, 10);
        QVERIFY(block);
        QCOMPARE(*block, rig.memoryAt(0x0010));
        QCOMPARE(rig.tap->written(), QByteArray("R\x00\x10\x08", 4));
        QCOMPARE(rig.tap->writes.size(), 4); // paced: one byte at a time
        QVERIFY(rig.protocol.acknowledge(true));
        // A late notification that the last byte left puts nothing more out.
        emit rig.tap->outputDrained();
        QCOMPARE(rig.tap->writes.size(), 5);
    }

    // On a line at its real speed a 13th reply byte comes a moment after the 12th: before the
    // acknowledgement goes out, or after it and ahead of the answer. Either way it belongs to the
    // block; the answer proper decides a checkpoint, and an answer that comes late passes for no
    // part of the next reply.
    void lateThirteenthByteIsNoAnswer_data() {
        QTest::addColumn<int>("decodeMs"); // how long the block takes before it is acknowledged
        QTest::addColumn<bool>("checkpoint");
        QTest::addColumn<bool>("nak"); // the radio answers the acknowledgement with 0x15
        QTest::newRow("after the ack went out, checkpoint") << 0 << true << false;
        QTest::newRow("after the ack went out, no checkpoint") << 0 << false << false;
        QTest::newRow("before the ack went out, checkpoint") << 5 << true << false;
        QTest::newRow("before the ack went out, no checkpoint") << 5 << false << false;
        QTest::newRow("then 0x15 at a checkpoint") << 0 << true << true;
        QTest::newRow("then 0x15, no checkpoint") << 0 << false << true;
    }
    void lateThirteenthByteIsNoAnswer() {
        QFETCH(int, decodeMs);
        QFETCH(bool, checkpoint);
        QFETCH(bool, nak);
        Rig rig;
        rig.radio().setLongReplies(true);
        rig.tap->inner.setLateBytesMs(1);
        if (nak) rig.setFaults([](Faults& f) { f.wrongAt = 2; });
        QVERIFY(rig.protocol.handshake());
        const auto a = rig.protocol.readBlock(0x0010, 10);
        QVERIFY(a);
        QCOMPARE(*a, rig.memoryAt(0x0010));
        if (decodeMs > 0) delay(quint32(decodeMs));
        QCOMPARE(rig.protocol.acknowledge(checkpoint), !(nak && checkpoint));
        if (nak && checkpoint) return;

        const auto b = rig.protocol.readBlock(0x0018, 3);
        QVERIFY(b);
        QCOMPARE(*b, rig.memoryAt(0x0018));
        QVERIFY(rig.protocol.acknowledge(true));
    }

    // A radio (or a loaded PC) so slow that the answer to an acknowledgement would come only after
    // the next command: once the replies are known to carry a 13th byte, the answer proper is
    // waited for outside checkpoints too. A read begins with a checkpoint, as here.
    void answerFarBehindTheThirteenthByte() {
        Rig rig;
        rig.radio().setLongReplies(true);
        rig.tap->inner.setLateBytesMs(20);
        QVERIFY(rig.protocol.handshake());
        quint16 address = 0x0010;
        for (bool checkpoint : {true, false, false, true}) {
            const auto block = rig.protocol.readBlock(address, 3);
            QVERIFY(block);
            QCOMPARE(*block, rig.memoryAt(address));
            QVERIFY(rig.protocol.acknowledge(checkpoint));
            address += 8;
        }
    }

    // An 11-byte reply fails only when the reply time-out has passed.
    void shortReplyFailsAfterTheTimeout_data() {
        QTest::addColumn<bool>("afterAck");
        QTest::newRow("first block") << false;
        QTest::newRow("after an acknowledgement") << true;
    }
    void shortReplyFailsAfterTheTimeout() {
        QFETCH(bool, afterAck);
        Rig rig;
        rig.setFaults([&](Faults& f) { f.shortAt = afterAck ? 3 : 1; });
        QVERIFY(rig.protocol.handshake());
        if (afterAck) {
            QVERIFY(rig.protocol.readBlock(0x0000, 10));
            QVERIFY(rig.protocol.acknowledge(false));
        }
        const qint64 start = time.nowUs();
        QVERIFY(!rig.protocol.readBlock(0x0008, 3));
        const qint64 waited = time.elapsedMsSince(start);
        QVERIFY2(waited >= ReplyTimeoutMs && waited < ReplyTimeoutMs + 20,
                 qPrintable(QString::number(waited)));
        QVERIFY(rig.link.isOpen());
    }

    // 0x15 is only an error where the caller checks the answer. It is judged at once, except
    // that a checkpoint acknowledgement first gives the answer proper a moment to follow, in case
    // the byte was the end of the block reply instead.
    void wrongAnswerFailsOnlyAtACheckpoint_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("checkpoint");
        QTest::addColumn<int>("judgedWithinMs");
        QTest::newRow("ack, checkpoint") << false << true << 600;
        QTest::newRow("ack, no checkpoint") << false << false << 100;
        QTest::newRow("write, checkpoint") << true << true << 100;
        QTest::newRow("write, no checkpoint") << true << false << 100;
    }
    void wrongAnswerFailsOnlyAtACheckpoint() {
        QFETCH(bool, write);
        QFETCH(bool, checkpoint);
        QFETCH(int, judgedWithinMs);
        Rig rig;
        rig.setFaults([](Faults& f) { f.wrongAt = 2; });
        QVERIFY(rig.protocol.handshake());
        bool ok = false;
        qint64 start = 0;
        if (write) {
            rig.protocol.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock); // exchange 1
            start = time.nowUs();
            ok = rig.protocol.writeBlock(0x0008, MemoryImage::EmptyBlock, 0, checkpoint);
        } else {
            QVERIFY(rig.protocol.readBlock(0x0000, 10)); // exchange 1
            start = time.nowUs();
            ok = rig.protocol.acknowledge(checkpoint);
        }
        QCOMPARE(rig.tap->lastFromRadio, QByteArray("\x15", 1));
        QCOMPARE(ok, !checkpoint);
        QVERIFY(time.elapsedMsSince(start) < judgedWithinMs);
    }

    // After a failure the port is still open and a new transfer starts with a fresh handshake.
    void freshHandshakeAfterAFailure() {
        Rig rig;
        rig.setFaults([](Faults& f) { f.wrongAt = 2; });
        QVERIFY(rig.protocol.handshake());
        QVERIFY(rig.protocol.readBlock(0x0000, 10));
        QVERIFY(!rig.protocol.acknowledge(true));
        QVERIFY(rig.link.isOpen());

        rig.tap->writes.clear();
        QVERIFY(rig.protocol.handshake());
        QCOMPARE(rig.tap->written(), HandshakeBytes);
        const auto block = rig.protocol.readBlock(MemoryImage::BandAddress, 2);
        QVERIFY(block);
        QCOMPARE(MemoryImage::decodeBand(*block), std::optional<int>(3));
        QVERIFY(rig.protocol.acknowledge(true));
    }

    void firstFrameGoesOutUnpaced() {
        Rig rig;
        QVERIFY(rig.protocol.handshake());
        rig.tap->writes.clear();
        rig.protocol.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock);
        const QByteArray frame = QByteArray("W\x00\x00\x08", 4) + QByteArray(8, char(0xFF));
        QCOMPARE(rig.tap->written(), frame);
        const auto& w = rig.tap->writes;
        QCOMPARE(w.size(), 12);
        for (int i = 1; i < w.size(); ++i) {
            const quint32 gap = ticksElapsed(w[i - 1].tick, w[i].tick);
            QVERIFY(gap > 10'000 && gap <= 10'001);
        }
        QCOMPARE(rig.radio().writtenAddresses(), QList<int>{0x0000});
        // The answer is taken from the port, not judged.
        QCOMPARE(rig.tap->lastFromRadio, QByteArray("\x06", 1));
        QCOMPARE(rig.tap->bytesAvailable(), 0);
    }

    // A slot written through the protocol reads back through it to the same record.
    void slotThroughTheRadio() {
        Rig rig;
        const ChannelRecord record = test::channelRecord(
            {.rx = "446.00625", .tx = "447.12500", .rxTone = "D754I", .txTone = "88.5", .busyLock = FlagYes});
        const auto slot = MemoryImage::encodeSlot(record, QStringLiteral("Narrow"));

        QVERIFY(rig.protocol.handshake());
        rig.tap->writes.clear();
        QVERIFY(rig.protocol.writeBlock(MemoryImage::blockAAddress(7), slot.blockA, 12, false));
        QVERIFY(rig.protocol.writeBlock(MemoryImage::blockBAddress(7), slot.blockB, 20, true));
        QCOMPARE(rig.tap->writes.size(), 24); // paced: one byte at a time
        QCOMPARE(rig.radio().writtenAddresses(), (QList<int>{0x0070, 0x0078}));

        QVERIFY(rig.protocol.handshake());
        ChannelRecord read;
        const auto a = rig.protocol.readBlock(MemoryImage::blockAAddress(7), 10);
        QVERIFY(a);
        const auto decodedA = MemoryImage::decodeBlockA(*a);
        decodedA.storeInto(read);
        QVERIFY(rig.protocol.acknowledge(false));
        const auto b = rig.protocol.readBlock(MemoryImage::blockBAddress(7), 3);
        QVERIFY(b);
        const auto decodedB = MemoryImage::decodeBlockB(decodedA.state, *b);
        decodedB.storeInto(read);
        QVERIFY(rig.protocol.acknowledge(true));
        QCOMPARE(read.rxFreq(), QStringLiteral("446.00625"));
        QCOMPARE(read.txFreq(), QStringLiteral("447.125  "));
        QCOMPARE(read.rxTone(), QStringLiteral("D754I"));
        QCOMPARE(read.txTone(), QStringLiteral("88.5 "));
        QCOMPARE(read.busyLock(), QStringLiteral("Yes"));
        QCOMPARE(read.shift(), QStringLiteral("No "));
        QCOMPARE(decodedB.wideNarrow, std::optional<QString>(QStringLiteral("Narrow")));
    }

    // A frame the radio never answers fails when the reply time-out has passed.
    void unansweredFrameFailsAfterTheTimeout() {
        Rig rig;
        rig.setFaults([](Faults& f) { f.silentFrom = 2; });
        QVERIFY(rig.protocol.handshake());
        rig.protocol.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock);
        const qint64 start = time.nowUs();
        QVERIFY(!rig.protocol.writeBlock(0x0008, MemoryImage::EmptyBlock, 0, false));
        const qint64 waited = time.elapsedMsSince(start);
        QVERIFY2(waited >= ReplyTimeoutMs && waited < ReplyTimeoutMs + 20,
                 qPrintable(QString::number(waited)));
        QVERIFY(rig.link.isOpen());
    }
};

QTEST_GUILESS_MAIN(CloneProtocolTest)
#include "tst_cloneprotocol.moc"
