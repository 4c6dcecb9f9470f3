// Reading and writing the whole radio against the in-process simulated radio.

#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "model/TextRules.h"
#include "sim/SimPortDevice.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
using mv627::sim::Faults;
using mv627::sim::RadioSim;
using mv627::sim::SimPortDevice;

namespace {

// The simulated radio's port, noting when it opened and when the first byte after it went out.
class TimedPort : public SimPortDevice {
public:
    bool open(const QString& device) override {
        openedAt = tickCount();
        firstWriteAt.reset();
        return SimPortDevice::open(device);
    }
    void write(const QByteArray& bytes) override {
        if (!firstWriteAt) firstWriteAt = tickCount();
        SimPortDevice::write(bytes);
    }
    quint32 openedAt = 0;
    std::optional<quint32> firstWriteAt;
};

struct Rig {
    QTemporaryDir dir;
    TimedPort* dev = new TimedPort;
    SerialLink link{std::unique_ptr<PortDevice>(dev)};
    test::ScriptedPrompts prompts;
    test::RecordingView view;
    MainWindowState state{prompts};
    RadioSim& radio() { return dev->radio(); }
    TransferOutcome read() { return ReadFromRadio(link, state, prompts, view); }
    TransferOutcome write() { return WriteToRadio(link, state.config(), prompts, view); }
};

QByteArray blockAt(const QByteArray& memory, quint16 address) {
    return memory.mid(address, 8);
}

QByteArray bytesOf(const MemoryImage::Block& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), 8);
}

// The window after a read: restored, quiet.
void verifyRestored(const test::RecordingView& view) {
    QVERIFY(view.enabled);
    QCOMPARE(view.status, QString());
    QVERIFY(!view.visible);
}

} // namespace

class RadioTransferTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

private slots:
    void readsTheWholeRadio() {
        Rig r;
        r.state.showTestChannels(); // a read always comes back to the normal channels
        QCOMPARE(r.read(), TransferOutcome::Done);
        QVERIFY(r.prompts.messages.isEmpty());
        verifyRestored(r.view);
        QCOMPARE(r.view.enabledHistory.first(), false);
        QCOMPARE(r.view.statusHistory.first(), QStringLiteral("read..."));
        QCOMPARE(r.view.maximum, 33);
        QList<int> progress{0};
        for (int i = 1; i <= 33; ++i)
            progress << i;
        progress << 33;
        QCOMPARE(r.view.values, progress);

        const RadioConfig& c = r.state.config();
        QCOMPARE(c.record(1).rxFreq(), QStringLiteral("400.125  "));
        QCOMPARE(c.record(1).rxTone(), QStringLiteral("67   "));
        QCOMPARE(c.record(3).txFreq(), QStringLiteral("         ")); // receive only
        QCOMPARE(c.record(4).rxTone(), QStringLiteral("D023N"));
        QCOMPARE(c.record(4).txTone(), QStringLiteral("D754I"));
        QCOMPARE(c.record(16).rxFreq(), QStringLiteral("         "));
        QCOMPARE(c.channelScan, 1);
        QCOMPARE(c.priorityScan, 1);
        QCOMPARE(c.priorityChannel, QStringLiteral("CH02"));
        QCOMPARE(c.revertChannel, QStringLiteral("Last used"));
        QCOMPARE(c.scanFlag(1), 1);
        QCOMPARE(c.scanFlag(2), 1);
        QCOMPARE(c.scanFlag(3), 0);
        QCOMPARE(c.scanFlag(4), 1);
        QCOMPARE(c.radioBand, QStringLiteral("400-420MHz"));

        // The list in the read's cell forms, and the window's end state.
        QCOMPARE(r.state.view(), ChannelView::Normal);
        QCOMPARE(r.state.rows()[0][1], QStringLiteral("400.12500"));
        QCOMPARE(r.state.rows()[0][3], QStringLiteral("67.0"));
        QCOMPARE(r.state.rows()[3][3], QStringLiteral("D023N"));
        QCOMPARE(r.state.rows()[0][5], QStringLiteral("No  "));
        QVERIFY(!r.state.controls().normalChannelsEnabled);
        QVERIFY(r.state.controls().testChannelsEnabled);
        QVERIFY(r.state.controls().scanListShown);
        QVERIFY(!r.state.controls().editorEnabled);
        QVERIFY(r.state.controls().scanSettingsEnabled);         // scan on: the scan list can be edited
        QCOMPARE(r.state.rules().revertChannelList().size(), 4); // priority scan on: "Priority" offered

        // 33 slots and 8 settings blocks read, each acknowledged; nothing written.
        QCOMPARE(r.radio().exchanges(), 1 + 2 * (2 * 33 + 8));
        QVERIFY(r.radio().writtenAddresses().isEmpty());
        QVERIFY(r.link.isOpen());
    }

    // A radio whose block replies have 13 bytes reads as one with 12, whether the 13th comes with
    // the rest or a moment after the 12th, as on a line at its real speed.
    void readsRepliesOfThirteenBytes_data() {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("in one piece") << 0;
        QTest::newRow("13th a moment late") << 1;
        QTest::newRow("13th later still") << 4;
    }
    void readsRepliesOfThirteenBytes() {
        QFETCH(int, lateMs);
        Rig plain;
        QCOMPARE(plain.read(), TransferOutcome::Done);
        Rig r;
        r.radio().setLongReplies(true);
        r.dev->setLateBytesMs(lateMs);
        QCOMPARE(r.read(), TransferOutcome::Done);
        QVERIFY(r.prompts.messages.isEmpty());
        QVERIFY(r.state.config() == plain.state.config());
        QCOMPARE(r.radio().exchanges(), plain.radio().exchanges());
        // The write's frames are answered with one byte, as ever.
        QCOMPARE(plain.write(), TransferOutcome::Done);
        QCOMPARE(r.write(), TransferOutcome::Done);
        QCOMPARE(r.radio().memory(), plain.radio().memory());
    }

    // A radio's memory can hold what no picker offers: DCS codes of four digits, and frequencies
    // with a digit A-F. A read shows such a code as it is and blanks only the unreadable
    // frequency; the editor, a file and a write-back keep what was read.
    void readsWhatNoPickerOffers() {
        Rig r;
        QByteArray image = RadioSim::sampleImage();
        // CH06: D1023N and D1599I. CH07: a receive frequency with a digit A; CH08: a transmit one.
        image.replace(0x60, 16, QByteArray::fromHex("25065040 00250140 238A 99CF FA 01 01 FF"));
        image.replace(0x70, 16, QByteArray::fromHex("250A5040 00250140 7006 8508 F9 01 01 FF"));
        image.replace(0x80, 16, QByteArray::fromHex("00250140 002501A0 7006 8508 FA 01 01 FF"));
        QVERIFY(r.radio().loadImage(image));
        QCOMPARE(r.read(), TransferOutcome::Done);

        const RadioConfig& c = r.state.config();
        QCOMPARE(c.record(6).rxTone(), QStringLiteral("D1023N"));
        QCOMPARE(c.record(6).txTone(), QStringLiteral("D1599I"));
        QCOMPARE(r.state.rows()[5][3], QStringLiteral("D1023N"));
        QCOMPARE(r.state.rows()[5][4], QStringLiteral("D1599I"));
        const auto slot = [&c](int k) {
            const ChannelRecord& rec = c.record(k);
            return QStringList{rec.rxFreq(), rec.txFreq(),   rec.rxTone(),
                               rec.txTone(), rec.busyLock(), rec.shift()};
        };
        QCOMPARE(slot(7), (QStringList{"         ", "400.125  ", "67   ", "88.5 ", "No ", "Yes"}));
        QCOMPARE(slot(8), (QStringList{"400.125  ", "         ", "67   ", "88.5 ", "Yes", "No "}));

        // The editor's OK keeps the codes, and so do a file and a write-back.
        r.state.pickRow(6);
        QCOMPARE(r.state.editor().rxTone, QStringLiteral("D1023N"));
        r.state.pressOk();
        QVERIFY(r.prompts.messages.isEmpty());
        QCOMPARE(slot(6)[2], QStringLiteral("D1023N"));
        QCOMPARE(r.state.rows()[5][3], QStringLiteral("D1023N"));
        const QString file = r.dir.filePath(QStringLiteral("read.tlv"));
        QVERIFY(TransceiverFile::write(file, c));
        MainWindowState reopened(r.prompts);
        QVERIFY(TransceiverFile::open(file, reopened));
        for (int k : {6, 7, 8}) {
            const ChannelRecord &was = c.record(k), &is = reopened.config().record(k);
            for (Field f : {Field::RxTone, Field::TxTone, Field::BusyLock, Field::Shift})
                QCOMPARE(is.get(f), was.get(f));
            // Opening puts the point into a blank frequency of a channel, as for any file.
            for (Field f : {Field::RxFreq, Field::TxFreq})
                QCOMPARE(textValue(is.get(f)), textValue(was.get(f)));
        }
        QCOMPARE(r.write(), TransferOutcome::Done);
        QCOMPARE(r.radio().memory().mid(0x68, 4), QByteArray::fromHex("238A99CF"));
        // A blank frequency goes out as the marker of an unused side, never as invented digits:
        // CH07 becomes unused, CH08 receive-only.
        QCOMPARE(r.radio().memory().mid(0x70, 4), QByteArray::fromHex("FFFFFFFF"));
        QCOMPARE(r.radio().memory().mid(0x80, 8), QByteArray::fromHex("00250140FFFFFFFF"));
    }

    // A transfer opens a closed port; the port settles for the step delay before it is used,
    // except on the run's first transfer, before any handshake.
    void closedPortIsOpenedAndSettles() {
        Rig r;
        QVERIFY(!r.link.isOpen());
        QCOMPARE(r.read(), TransferOutcome::Done);
        QVERIFY(r.link.isOpen());
        QVERIFY(r.dev->firstWriteAt);
        QVERIFY(ticksElapsed(r.dev->openedAt, *r.dev->firstWriteAt) < 1000);

        r.link.close();
        QCOMPARE(r.write(), TransferOutcome::Done);
        QVERIFY(r.link.isOpen());
        const quint32 settled = ticksElapsed(r.dev->openedAt, *r.dev->firstWriteAt);
        QVERIFY2(settled > 10'000 && settled < 11'000, qPrintable(QString::number(settled)));
    }

    void writesTheWholeRadio() {
        Rig r;
        QCOMPARE(r.read(), TransferOutcome::Done);
        r.state.pickRow(5);
        r.state.setEditorText(EditorBox::RxFreq, QStringLiteral("405.5"));
        r.state.pressOk();
        const RadioConfig before = r.state.config();
        r.radio().setFaults({});
        r.radio().resetExchanges();
        r.view = {};

        QCOMPARE(r.write(), TransferOutcome::Done);
        QVERIFY(r.prompts.messages.isEmpty());
        verifyRestored(r.view);
        QCOMPARE(r.view.statusHistory.first(), QStringLiteral("Writing..."));
        QCOMPARE(r.view.maximum, 34);
        QList<int> progress{0};
        for (int i = 1; i <= 34; ++i)
            progress << i;
        QCOMPARE(r.view.values, progress);
        QVERIFY(r.state.config() == before);

        // The radio holds exactly the 73 frames, sent in order.
        const auto frames = MemoryImage::writeList(before);
        QCOMPARE(int(frames.size()), 73);
        QList<int> addresses;
        for (const auto& f : frames) {
            addresses << f.address;
            QCOMPARE(blockAt(r.radio().memory(), f.address), bytesOf(f.data));
        }
        QCOMPARE(r.radio().writtenAddresses(), addresses);
        QCOMPARE(blockAt(r.radio().memory(), 0x50),
                 bytesOf(MemoryImage::encodeSlot(before.record(5), before.wideNarrow).blockA));
    }

    void writeRefusedBeforeThePortIsTouched_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("scan without channels")
            << 1 << "The scan function has been started up already. Please choose the scan channel!"
            << "System message";
        QTest::newRow("no revert channel") << 2 << "Please choose the revert channel!"
                                           << "系统信息";
        QTest::newRow("priority without channel") << 3 << "Please choose the priority channel!"
                                                  << "System message";
    }
    void writeRefusedBeforeThePortIsTouched() {
        QFETCH(int, check);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Rig r;
        RadioConfig& c = r.state.config();
        if (check == 1) c.channelScan = 1;
        if (check == 2) c.revertChannel.clear();
        if (check == 3) {
            c.priorityScan = 1;
            c.priorityChannel = QStringLiteral("OFF");
        }
        QCOMPARE(r.write(), TransferOutcome::Refused);
        QCOMPARE(r.prompts.messages.size(), 1);
        QCOMPARE(r.prompts.messages[0].text, text);
        QCOMPARE(r.prompts.messages[0].title, title);
        QCOMPARE(r.prompts.messages[0].icon, Prompts::Icon::Warning);
        QVERIFY(!r.link.isOpen());
        QVERIFY(r.radio().received().isEmpty());
        QVERIFY(r.view.enabledHistory.isEmpty());
    }

    // A read that fails keeps the user's configuration and list as they were; a non-checkpoint
    // answer of 0x15 is accepted, as the radio's acknowledgements are only checked at checkpoints.
    void readFailureKeepsTheConfiguration_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("outcome");
        const int done = int(TransferOutcome::Done), error = int(TransferOutcome::ConnectionError);
        QTest::newRow("handshake unanswered") << "silent" << 0 << int(TransferOutcome::NoConnection);
        QTest::newRow("0x15 to BlockA ack") << "wrong" << 2 << done;
        QTest::newRow("0x15 at slot 20 checkpoint") << "wrong" << 20 * 4 + 4 << error;
        QTest::newRow("0x15 to a block read") << "wrong" << 1 << error;
        QTest::newRow("silence mid-way") << "silent" << 50 << error;
    }
    void readFailureKeepsTheConfiguration() {
        QFETCH(QString, fault);
        QFETCH(int, at);
        QFETCH(int, outcome);
        Rig r;
        r.state.newConfiguration();
        r.state.pickRow(2);
        r.state.setEditorText(EditorBox::RxFreq, QStringLiteral("410"));
        r.state.pressOk();
        const RadioConfig before = r.state.config();
        const auto rowsBefore = r.state.rows();
        Faults f;
        (fault == QLatin1String("silent") ? f.silentFrom : f.wrongAt) = at;
        r.radio().setFaults(f);

        QCOMPARE(int(r.read()), outcome);
        if (outcome == int(TransferOutcome::Done)) return;
        QCOMPARE(r.prompts.messages.size(), 1);
        if (outcome == int(TransferOutcome::NoConnection)) {
            QCOMPARE(r.prompts.messages[0].text, QStringLiteral("No connect the transmiter!"));
            QCOMPARE(r.prompts.messages[0].title, QStringLiteral("System Message"));
            QVERIFY(r.view.statusHistory.isEmpty()); // nothing but the enabled state was touched
        } else {
            QCOMPARE(r.prompts.messages[0].text, QStringLiteral("Error! Check connection!"));
            QCOMPARE(r.prompts.messages[0].title, QStringLiteral("System message"));
            QCOMPARE(r.view.status, QString());
            QVERIFY(!r.view.visible);
        }
        QVERIFY(r.view.enabled);
        QVERIFY(r.state.config() == before);
        QVERIFY(r.state.rows() == rowsBefore);

        // The port stays open and the next read starts afresh.
        QVERIFY(r.link.isOpen());
        r.radio().setFaults({});
        QCOMPARE(r.read(), TransferOutcome::Done);
        QCOMPARE(r.state.config().record(1).rxFreq(), QStringLiteral("400.125  "));
    }

    // The read-back covers every block the write puts in the radio, the fixed blocks and slot 0
    // among them, and names just the one that differs.
    void verifyFindsAWrongBlockAnywhere() {
        Rig r;
        Faults f;
        f.corruptAt = MemoryImage::FixedBlock1Address; // the radio's own fault: a block stored wrongly
        r.radio().setFaults(f);
        QCOMPARE(r.write(), TransferOutcome::Done);
        std::vector<quint16> differing;
        QCOMPARE(verifyRadio(r.link, r.view, r.state.config(), differing), TransferOutcome::Done);
        QCOMPARE(differing, std::vector<quint16>{MemoryImage::FixedBlock1Address});
        QCOMPARE(r.view.status, QString());
        QVERIFY(!r.view.visible);

        r.radio().setFaults({});
        QCOMPARE(r.write(), TransferOutcome::Done);
        const QByteArray good = r.radio().memory();
        const auto frames = MemoryImage::writeList(r.state.config());
        QCOMPARE(int(frames.size()), 73);
        for (const auto& frame : frames) {
            QByteArray wrong = good;
            wrong[frame.address + 7] = char(wrong[frame.address + 7] ^ 0x40);
            QVERIFY(r.radio().loadImage(wrong));
            differing.clear();
            QCOMPARE(verifyRadio(r.link, r.view, r.state.config(), differing), TransferOutcome::Done);
            QCOMPARE(differing, std::vector<quint16>{frame.address});
        }
        QVERIFY(r.radio().loadImage(good));
        differing.clear();
        QCOMPARE(verifyRadio(r.link, r.view, r.state.config(), differing), TransferOutcome::Done);
        QVERIFY(differing.empty());
    }

    // A USB-serial cable that hands the radio's bytes over only at ticks of its latency timer:
    // a read, a write and the read-back of a verify all go through whole.
    void transfersThroughALateCable_data() {
        QTest::addColumn<int>("latencyMs");
        QTest::newRow("16 ms") << 16;
        QTest::newRow("32 ms") << 32;
        QTest::newRow("255 ms") << 255;
    }
    void transfersThroughALateCable() {
        QFETCH(int, latencyMs);
        Rig r;
        r.dev->setLatencyMs(latencyMs);
        QCOMPARE(r.read(), TransferOutcome::Done);
        QVERIFY2(r.prompts.messages.isEmpty(), qPrintable(r.prompts.messages.value(0).informativeText));
        QVERIFY(r.state.config().record(1).rxFreq().startsWith(QLatin1String("400.125")));

        r.radio().clearLog();
        QCOMPARE(r.write(), TransferOutcome::Done);
        QVERIFY(r.prompts.messages.isEmpty());
        QList<int> all;
        for (const auto& frame : MemoryImage::writeList(r.state.config()))
            all << frame.address;
        QCOMPARE(r.radio().writtenAddresses(), all);

        std::vector<quint16> differing;
        QCOMPARE(verifyRadio(r.link, r.view, r.state.config(), differing), TransferOutcome::Done);
        QVERIFY(differing.empty());
    }

    // A radio that refuses a frame through a late cable is still caught at that frame: the
    // first frame's answer, late, is never taken for the answer to the second.
    void refusedFrameThroughALateCable() {
        Rig r;
        r.dev->setLatencyMs(32);
        Faults f;
        f.wrongAt = 4; // the answer to the fourth frame, a checkpoint
        r.radio().setFaults(f);
        QCOMPARE(r.write(), TransferOutcome::ConnectionError);
        QCOMPARE(r.radio().writtenAddresses().size(), 3);
    }

    // The cable pulled during a read and plugged back: the next read opens the port afresh and
    // works at once, where the old handle would have swallowed its handshake.
    void nextReadAfterAReplugWorks() {
        Rig r;
        Faults f;
        f.dropAt = 5;
        r.radio().setFaults(f);
        QCOMPARE(r.read(), TransferOutcome::ConnectionError);
        QVERIFY(r.link.isOpen()); // nothing has told the tool yet
        r.dev->plugBack();
        r.prompts.messages.clear();
        r.radio().resetExchanges();
        QCOMPARE(r.read(), TransferOutcome::Done);
        QVERIFY(r.prompts.messages.isEmpty());
    }

    void writeFailureStopsAtTheFailedFrame() {
        Rig r;
        Faults f;
        f.wrongAt = 10; // the answer to the tenth frame, the BlockB of slot 4: a checkpoint
        r.radio().setFaults(f);
        const RadioConfig before = r.state.config();
        QCOMPARE(r.write(), TransferOutcome::ConnectionError);
        QCOMPARE(r.prompts.messages.size(), 1);
        QCOMPARE(r.prompts.messages[0].text, QStringLiteral("Error! Check connection!"));
        verifyRestored(r.view);
        QVERIFY(r.state.config() == before);
        const auto frames = MemoryImage::writeList(before);
        QList<int> sent;
        for (int i = 0; i < 9; ++i)
            sent << frames[std::size_t(i)].address;
        QCOMPARE(r.radio().writtenAddresses(), sent);
        QCOMPARE(r.view.values.last(), 3);
    }
};

QTEST_GUILESS_MAIN(RadioTransferTest)
#include "tst_radiotransfer.moc"
