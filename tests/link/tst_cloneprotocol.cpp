#include "ScriptedPrompts.h"
#include "link/CloneProtocol.h"
#include "link/Delay.h"
#include "sim/SimPortDevice.h"

#include <QtTest>

using namespace mv627;
using namespace mv627::sim;

namespace {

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
        if (chunk.size() >= CloneProtocol::ReadReplySize) {
            chunk += extraOnNextReply;
            extraOnNextReply.clear();
            if (splitNextReplyAt > 0) {
                const QByteArray rest = chunk.mid(splitNextReplyAt);
                chunk.truncate(splitNextReplyAt);
                splitNextReplyAt = 0;
                QTimer::singleShot(20, this, [this, rest] {
                    input_ += rest;
                    emit readyRead();
                });
            }
        }
        input_ += chunk;
        emit readyRead();
    }

    QByteArray input_;
};

struct Rig {
    TapPort* tap = new TapPort;
    SerialLink link{std::unique_ptr<PortDevice>(tap)};
    CloneProtocol protocol{link};

    Rig() {
        link.setDeviceOverride(QStringLiteral("sim"));
        link.setPortOpen(true);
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

class CloneProtocolTest : public QObject {
    Q_OBJECT
private slots:
    void handshakeBytesAndPauses() {
        Rig rig;
        rig.link.setRThreshold(1);
        QVERIFY(rig.protocol.handshake());
        QVERIFY(rig.radio().inProgrammingMode());
        QCOMPARE(rig.link.StepDelay, quint32(10));
        QCOMPARE(rig.link.rThreshold(), 0);
        QCOMPARE(rig.link.sThreshold(), 0);

        const auto& w = rig.tap->writes;
        QCOMPARE(w.size(), HandshakeBytes.size()); // one byte per write
        QCOMPARE(rig.tap->written(), HandshakeBytes);
        // Minimum pauses before each byte (Delay waits strictly longer than asked).
        const QList<quint32> atLeast{100, 10, 10, 10, 10, 10, 10, 10 + 10, 100 + 10};
        for (int i = 1; i < w.size(); ++i)
            QVERIFY2(ticksElapsed(w[i - 1].tick, w[i].tick) > atLeast[i - 1],
                     qPrintable(QStringLiteral("byte %1 after %2 ms").arg(i).arg(w[i].tick - w[i - 1].tick)));
        QVERIFY(ticksElapsed(w.last().tick, tickCount()) > 10);
    }

    void handshakeFailsWithoutTheRadiosAck_data() {
        QTest::addColumn<int>("silentFrom");
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<bool>("portOpen");
        QTest::newRow("unanswered") << 0 << -1 << QByteArray() << true;
        QTest::newRow("answered 0x15") << -1 << 0 << QByteArray() << true;
        QTest::newRow("noise before the ack") << -1 << -1 << QByteArray("\x15", 1) << true;
        QTest::newRow("port closed") << -1 << -1 << QByteArray() << false;
    }
    void handshakeFailsWithoutTheRadiosAck() {
        QFETCH(int, silentFrom);
        QFETCH(int, wrongAt);
        QFETCH(QByteArray, noise);
        QFETCH(bool, portOpen);
        Rig rig;
        rig.setFaults([&](Faults& f) {
            f.silentFrom = silentFrom;
            f.wrongAt = wrongAt;
            f.noise = noise;
        });
        if (!portOpen) rig.link.setPortOpen(false);
        QVERIFY(!rig.protocol.handshake());
        QCOMPARE(rig.link.TimeoutFlag, qint16(0)); // a failed handshake is no time-out
        QVERIFY(!rig.link.Timer1.isActive());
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
    // acknowledgement left the receive threshold at 1.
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
        QCOMPARE(rig.link.rThreshold(), 1);

        rig.tap->extraOnNextReply = extra;
        rig.tap->splitNextReplyAt = splitAt;
        rig.tap->writes.clear();
        const auto block = rig.protocol.readBlock(0x0010, 10);
        QVERIFY(block);
        QCOMPARE(*block, rig.memoryAt(0x0010));
        QCOMPARE(rig.tap->written(), QByteArray("R\x00\x10\x08", 4));
        QCOMPARE(rig.tap->writes.size(), 4); // paced: one byte at a time
        QVERIFY(rig.protocol.acknowledge(true));
        QCOMPARE(rig.link.sThreshold(), 0);
    }

    // The one real-time case of a read: an 11-byte reply fails only when Timer1 fires.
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
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!rig.protocol.readBlock(0x0008, 3));
        QVERIFY(clock.elapsed() >= SerialLink::ReplyTimeoutMs);
        QVERIFY(rig.link.portOpen());
    }

    // 0x15 is only an error where the caller checks the answer.
    void wrongAnswerFailsOnlyAtACheckpoint_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("checkpoint");
        QTest::newRow("ack, checkpoint") << false << true;
        QTest::newRow("ack, no checkpoint") << false << false;
        QTest::newRow("write, checkpoint") << true << true;
        QTest::newRow("write, no checkpoint") << true << false;
    }
    void wrongAnswerFailsOnlyAtACheckpoint() {
        QFETCH(bool, write);
        QFETCH(bool, checkpoint);
        Rig rig;
        rig.setFaults([](Faults& f) { f.wrongAt = 2; });
        QVERIFY(rig.protocol.handshake());
        bool ok = false;
        if (write) {
            rig.protocol.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock); // exchange 1
            ok = rig.protocol.writeBlock(0x0008, MemoryImage::EmptyBlock, 0, checkpoint);
        } else {
            QVERIFY(rig.protocol.readBlock(0x0000, 10)); // exchange 1
            ok = rig.protocol.acknowledge(checkpoint);
        }
        QCOMPARE(rig.link.ReceiveBuffer, QByteArray("\x15", 1));
        QCOMPARE(ok, !checkpoint);
        QVERIFY(!rig.link.Timer1.isActive());
    }

    // After a failure the port is still open and a new transfer starts with a fresh handshake.
    void freshHandshakeAfterAFailure() {
        Rig rig;
        rig.setFaults([](Faults& f) { f.wrongAt = 2; });
        QVERIFY(rig.protocol.handshake());
        QVERIFY(rig.protocol.readBlock(0x0000, 10));
        QVERIFY(!rig.protocol.acknowledge(true));
        QVERIFY(rig.link.portOpen());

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
        for (int i = 1; i < w.size(); ++i)
            QVERIFY(ticksElapsed(w[i - 1].tick, w[i].tick) > 10);
        QCOMPARE(rig.radio().writtenAddresses(), QList<int>{0x0000});
        QCOMPARE(rig.link.ReceiveBuffer, QByteArray("\x06", 1)); // taken, not judged
    }

    // A slot written through the protocol reads back through it to the same record.
    void slotThroughTheRadio() {
        Rig rig;
        ChannelRecord record;
        record.store(Field::RxFreq, QStringLiteral("446.00625"));
        record.store(Field::RxTone, QStringLiteral("D754I"));
        record.store(Field::TxFreq, QStringLiteral("447.12500"));
        record.store(Field::TxTone, QStringLiteral("88.5"));
        record.store(Field::BusyLock, QStringLiteral("Yes"));
        record.store(Field::Shift, QStringLiteral("No "));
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

    // The other real-time case: a frame the radio never answers.
    void unansweredFrameFailsAfterTheTimeout() {
        Rig rig;
        rig.setFaults([](Faults& f) { f.silentFrom = 2; });
        QVERIFY(rig.protocol.handshake());
        rig.protocol.writeFirstFrameUnpaced(0x0000, MemoryImage::EmptyBlock);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!rig.protocol.writeBlock(0x0008, MemoryImage::EmptyBlock, 0, false));
        QVERIFY(clock.elapsed() >= SerialLink::ReplyTimeoutMs);
        QVERIFY(rig.link.portOpen());
    }
};

QTEST_GUILESS_MAIN(CloneProtocolTest)
#include "tst_cloneprotocol.moc"
