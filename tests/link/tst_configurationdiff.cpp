// The comparison of two configurations as the radio would hold them: differences named in the
// window's words, texts that give the radio the same blocks taken as equal, an empty channel said
// once; and which blocks a radio holds differently only where the tool does not edit.
#include "ChannelFixture.h"
#include "link/ConfigurationDiff.h"
#include "link/RadioReadout.h"
#include "model/ConfigurationFields.h"
#include "model/ConfigurationRules.h"

#include <QtTest>
#include <functional>

using namespace mv627;

using Change = std::function<void(RadioConfig&)>;
// Registers the std::function alias with Qt's meta-type system, so that QTest::addColumn<Change>
// and QFETCH can carry one lambda per row; without it the data-driven slots below do not build.
Q_DECLARE_METATYPE(Change)

namespace {

// A configuration as a dealer has it: a few channels, channel scan on with two of them.
RadioConfig programmed() {
    RadioConfig c;
    // Channels 1, 3 and 17 are filled and channel 2 is left empty, which several rows rely on;
    // channel 17 is shown as "Test CH01" in the expected lines, past the sixteen regular channels.
    test::put(c, 1, {.rx = "400.125"});
    test::put(c, 3, {.rx = "446.00625", .rxTone = "67.0", .txTone = ToneOff});
    test::put(c, 17, {.rx = "410"});
    // Scan is on with flags on channels 1 and 3, so emptying channel 3 or clearing a flag below
    // shows up as a "Scan CHnn" line.
    c.channelScan = 1;
    c.scanMethod = Options::TimeOperatedScan;
    c.scanFlag(1) = 1;
    c.scanFlag(3) = 1;
    return c;
}

// Keeps the order compareConfigurations gives, so comparing with a QStringList also checks that
// the differences come in the window's order.
QStringList lines(const std::vector<Difference>& differences) {
    QStringList out;
    for (const Difference& d : differences)
        out << differenceLine(d);
    return out;
}

} // namespace

// Each slot with a _data twin runs once per row added there, with the row's values fetched by
// column name.
class ConfigurationDiffTest : public QObject {
    Q_OBJECT
private slots:
    // Each row changes each of two copies of programmed(); expected lists the lines read from the
    // first side to the second, and none leaves a side as programmed.
    void differencesInWords_data() {
        QTest::addColumn<Change>("changeA");
        QTest::addColumn<Change>("changeB");
        QTest::addColumn<QStringList>("expected");
        const Change none = [](RadioConfig&) {};
        QTest::newRow("the same") << none << none << QStringList();
        // Only side B changes, and the expected "5 -> 3" shows that programmed() leaves the
        // squelch level at 5.
        QTest::newRow("a setting") << none
                                   << Change([](RadioConfig& c) { c.squelchLevel = QStringLiteral("3"); })
                                   << QStringList{"Squelch Level: 5 -> 3"};
        // A check box is said as on or off, not as the 0 or 1 it holds.
        QTest::newRow("a check box") << none << Change([](RadioConfig& c) { c.beep = 0; })
                                     << QStringList{"Beep: on -> off"};
        QTest::newRow("the band") << none << Change([](RadioConfig& c) { c.radioBand = "430-450MHz"; })
                                  << QStringList{"Radio Band: 400-420MHz -> 430-450MHz"};
        QTest::newRow("a frequency") << none << Change([](RadioConfig& c) {
            c.record(3).store(Field::RxFreq, QStringLiteral("446.01875"));
        }) << QStringList{"CH03 RX(MHz): 446.00625 -> 446.01875"};
        // A comma and a point give the radio the same blocks, so no line; asShown below counts the
        // same comma as a difference.
        QTest::newRow("a comma where the point stands gives the same blocks")
            << none
            << Change([](RadioConfig& c) { c.record(3).store(Field::RxFreq, QStringLiteral("446,00625")); })
            << QStringList();
        // "400.125" and "400.12500" give the same blocks, so the written width of the decimals
        // does not count.
        QTest::newRow("a short frequency and its five decimals") << none << Change([](RadioConfig& c) {
            c.record(1).store(Field::RxFreq, QStringLiteral("400.12500"));
        }) << QStringList();
        // Here side A carries the change, "67" against the "67.0" that programmed() put in channel
        // 3.
        QTest::newRow("a tone and its decimal")
            << Change([](RadioConfig& c) { c.record(3).store(Field::RxTone, QStringLiteral("67")); }) << none
            << QStringList();
        QTest::newRow("a tone") << none
                                << Change([](RadioConfig& c) { c.record(3).store(Field::TxTone, "D023N"); })
                                << QStringList{"CH03 TX CTCSS: OFF -> D023N"};
        QTest::newRow("busy lock") << none << Change([](RadioConfig& c) {
            c.record(1).store(Field::BusyLock, FlagYes);
        }) << QStringList{"CH01 Busy lock: No -> Yes"};
        // Clearing the transmit frequency of channel 1 gives two lines, the frequency and its
        // tone, each going to "(blank)"; before, the channel held 400.12500 on TX as well.
        QTest::newRow("receive only: the blank side says so")
            << none << Change([](RadioConfig& c) { c.record(1).clearField(Field::TxFreq); })
            << QStringList{"CH01 TX(MHz): 400.12500 -> (blank)", "CH01 TX CTCSS: OFF -> (blank)"};
        // A channel that goes from empty to in use is one line listing its held fields, not one
        // line per field.
        QTest::newRow("an empty channel is said once")
            << none << Change([](RadioConfig& c) { c.record(2).store(Field::RxFreq, "401"); })
            << QStringList{"CH02: empty -> RX(MHz) 401.00000, RX CTCSS OFF, Busy lock No, SHIFT No"};
        // Emptying channel 3 also drops its scan flag, since an empty channel holds none; the scan
        // line comes before the channel line.
        QTest::newRow("a channel emptied")
            << none << Change([](RadioConfig& c) { c.record(3).clear(); })
            << QStringList{"Scan CH03: on -> off", "CH03: RX(MHz) 446.00625, TX(MHz) 446.00625, "
                                                   "RX CTCSS 67.0, TX CTCSS OFF, Busy lock No, "
                                                   "SHIFT No -> empty"};
        // A receive frequency of "." leaves channel 2 empty, so the transmit frequency given with
        // it is not held either and no line appears.
        QTest::newRow("what an empty receive frequency leaves is empty alike")
            << none << Change([](RadioConfig& c) { test::put(c, 2, {.rx = ".", .tx = "410"}); })
            << QStringList();
        // Record 17 is named "Test CH01" in the window's words.
        QTest::newRow("a test channel")
            << none << Change([](RadioConfig& c) { c.record(17).store(Field::TxTone, "67.0"); })
            << QStringList{"Test CH01 TX CTCSS: OFF -> 67.0"};
        QTest::newRow("a scan flag") << none << Change([](RadioConfig& c) { c.scanFlag(1) = 0; })
                                     << QStringList{"Scan CH01: on -> off"};
        // As a read takes it: a read refuses the scan flag of an empty channel.
        QTest::newRow("a scan flag of an empty channel")
            << none << Change([](RadioConfig& c) { c.scanFlag(2) = 1; }) << QStringList();
        // With channel scan turned off, only the one line appears; the cleared flags of channels 1
        // and 3 are not said again.
        QTest::newRow("channel scan off says it all") << none << Change([](RadioConfig& c) {
            c.channelScan = 0;
            c.scanFlag(1) = c.scanFlag(3) = 0;
        }) << QStringList{"CHL Scan: on -> off"};
        // Both sides have scan off, so a different scan method and delay time are not held by the
        // radio and give no line.
        QTest::newRow("scan settings the radio does not hold with scan off")
            << Change([](RadioConfig& c) { c.channelScan = 0; }) << Change([](RadioConfig& c) {
                   c.channelScan = 0;
                   c.scanMethod = Options::CarrierOperatedScan;
                   c.delayTime = QStringLiteral("0.5s");
               })
            << QStringList();
        // The expected text is the window's own wording, kept exactly as it stands.
        QTest::newRow("a scan method")
            << none << Change([](RadioConfig& c) { c.scanMethod = Options::CarrierOperatedScan; })
            << QStringList{"Scan Methods: Time Operated Scanning -> Carrier Operated Scaning"};
        // Priority scan and its channel are two settings, so two lines, switch first.
        QTest::newRow("priority scan and its channel") << none << Change([](RadioConfig& c) {
            c.priorityScan = 1;
            c.priorityChannel = QStringLiteral("CH03");
        }) << QStringList{"Priority Scan: off -> on", "Priority Scan CHL: OFF -> CH03"};
        // Channel 3's receive tone is turned off on both sides, so only Wide/Narrow differs.
        QTest::newRow("Wide/Narrow held by channels without a receive tone") << Change([](RadioConfig& c) {
            c.record(3).store(Field::RxTone, ToneOff);
        }) << Change([](RadioConfig& c) {
            c.record(3).store(Field::RxTone, ToneOff);
            c.wideNarrow = Options::Narrow;
        }) << QStringList{"Wide/Narrow: Wide -> Narrow"};
        // A radio holds Wide/Narrow in every channel in use, whichever that is.
        for (const int r : {1, 8, 15, 16})
            for (const QString& tone : {ToneOff, QStringLiteral("67.0")}) {
                // Builds a configuration with only channel r in use, at its own frequency with the
                // given tone, and with the given Wide/Narrow; this covers channel 16 and toneless
                // channels, which a read does not take from.
                const auto only = [r, tone](const QString& wideNarrow) {
                    return Change([=](RadioConfig& c) {
                        c = test::configWith({{r, {.rx = test::frequencyOf(r), .rxTone = tone}}});
                        c.wideNarrow = wideNarrow;
                    });
                };
                // Each row is named from its channel and tone, such as "Wide/Narrow with only CH08
                // in use, tone 67.0".
                QTest::addRow("Wide/Narrow with only CH%02d in use, tone %s", r, qPrintable(tone))
                    << only(Options::Wide) << only(Options::Narrow)
                    << QStringList{"Wide/Narrow: Wide -> Narrow"};
            }
        // With no channel in use, nothing holds Wide/Narrow, so changing it gives no line.
        QTest::newRow("Wide/Narrow with no channel in use is held nowhere")
            << Change([](RadioConfig& c) { c = RadioConfig(); }) << Change([](RadioConfig& c) {
                   c = RadioConfig();
                   c.wideNarrow = Options::Narrow;
               })
            << QStringList();
        // A band with a trailing space and a key text that is not among the options are shown as
        // unknown, with the byte the radio gets for them.
        QTest::newRow("texts the radio has no code for")
            << none << Change([](RadioConfig& c) {
                   c.radioBand = QStringLiteral("400-420MHz ");
                   c.monitorKey = QStringLiteral("Monitor");
               })
            << QStringList{"Radio Band: 400-420MHz -> unknown (0xFF)",
                           "Monitor Key: SQ off -> unknown (0xFF)"};
        // The fix flag and a channel label are not written to the radio, so they give no line.
        QTest::newRow("what only a file carries") << none << Change([](RadioConfig& c) {
            c.fixFlag = 1;
            c.record(1).store(Field::Label, QStringLiteral("FIRE"));
        }) << QStringList();
        // Settings come before channels and regular channels before test channels, whichever side
        // holds the change.
        QTest::newRow("in the window's order")
            << Change([](RadioConfig& c) { c.record(17).store(Field::Shift, FlagYes); })
            << Change([](RadioConfig& c) {
                   c.record(3).store(Field::Shift, FlagYes);
                   c.timeOutTimer = QStringLiteral("300s");
                   c.radioBand = QStringLiteral("430-450MHz");
               })
            << QStringList{"Radio Band: 400-420MHz -> 430-450MHz", "Time-Out Timer: 60s -> 300s",
                           "CH03 SHIFT: No -> Yes", "Test CH01 SHIFT: Yes -> No"};
    }
    void differencesInWords() {
        QFETCH(Change, changeA);
        QFETCH(Change, changeB);
        QFETCH(QStringList, expected);
        // Fresh copies for each row, so one row's change never reaches another.
        RadioConfig a = programmed(), b = programmed();
        changeA(a);
        changeB(b);
        QCOMPARE(lines(compareConfigurations(a, b)), expected);
        // Turned round, the same differences with the sides swapped.
        QStringList swapped;
        // The reverse comparison, with its two sides swapped back, must give the forward lines in
        // the same order, so what is found cannot depend on which configuration is passed first.
        for (const Difference& d : compareConfigurations(b, a))
            swapped << differenceLine({d.what, d.b, d.a});
        QCOMPARE(swapped, expected);
    }

    // A read takes Wide/Narrow from the last of CH01..CH15 that holds a receive tone; CH16, the
    // test channels and channels without a tone leave the window's setting as it was.
    void wideNarrowOfARead_data() {
        // The channel numbers filled in the radio; 17 is the first test channel.
        QTest::addColumn<QList<int>>("inUse");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("read"); // of a radio written Narrow
        const QString tone = QStringLiteral("67.0");
        QTest::newRow("CH01") << QList<int>{1} << tone << "Narrow";
        QTest::newRow("CH08") << QList<int>{8} << tone << "Narrow";
        QTest::newRow("CH15") << QList<int>{15} << tone << "Narrow";
        // CH16 alone leaves the window Wide, though the radio was written Narrow.
        QTest::newRow("CH16") << QList<int>{16} << tone << "Wide";
        QTest::newRow("test CH01") << QList<int>{17} << tone << "Wide";
        // CH15 is the last of CH01..CH15 with a tone here, so the read takes Narrow even with CH16
        // also in use.
        QTest::newRow("CH15 and CH16") << QList<int>{15, 16} << tone << "Narrow";
        QTest::newRow("CH01 without a tone") << QList<int>{1} << ToneOff << "Wide";
        QTest::newRow("CH15 without a tone") << QList<int>{15} << ToneOff << "Wide";
    }
    void wideNarrowOfARead() {
        QFETCH(QList<int>, inUse);
        QFETCH(QString, tone);
        QFETCH(QString, read);
        // Each listed channel gets its own frequency and the row's tone before the radio is set
        // Narrow.
        RadioConfig radio;
        for (int r : inUse)
            test::put(radio, r, {.rx = test::frequencyOf(r), .rxTone = tone});
        radio.wideNarrow = Options::Narrow;
        RadioConfig window; // starts Wide
        // Prompts that ask nothing, so the rules apply the read without waiting on a reply.
        SilentPrompts prompts;
        ConfigurationRules rules(window, prompts);
        // Takes the blocks that writing the radio configuration would put in memory, and reads
        // them back through the rules into the window.
        applyReadout(blocksOfWrite(radio), rules);
        QCOMPARE(window.wideNarrow, read);
    }

    // As the window shows them, texts count as they stand and nothing is left out for channel scan.
    void asShown() {
        // Both sides have scan off; B differs by a delay time that scan off does not hold, a comma
        // in channel 3's frequency and a "." in channel 2.
        RadioConfig a = programmed(), b = programmed();
        a.channelScan = b.channelScan = 0;
        b.delayTime = QStringLiteral("0.5s");
        b.record(3).store(Field::RxFreq, QStringLiteral("446,00625"));
        b.record(2).store(Field::RxFreq, QStringLiteral("."));
        // As shown, the delay time and the comma count; channel 2's "." gives no line.
        QCOMPARE(lines(compareAsShown(a, b)),
                 (QStringList{"Delay Time: 5.0s -> 0.5s", "CH03 RX(MHz): 446.00625 -> 446,00625"}));
        // As the radio holds them, none of the three changes makes a difference.
        QCOMPARE(lines(compareConfigurations(a, b)), QStringList());
    }

    // A radio that holds a block otherwise than the write would put it: counted only when the
    // difference lies where no field of the configuration is held.
    void blocksDifferingOutsideTheConfiguration_data() {
        // The address picks the write entry to alter, byte the index in its data and value what is
        // put there.
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("outside"); // counted blocks
        QTest::addColumn<bool>("wordsDiffer");
        // A fixed block altered counts as one block outside the configuration, and the words say
        // nothing of it.
        QTest::newRow("fixed block") << int(MemoryImage::FixedBlock1Address) << 0 << 0x00 << 1 << false;
        QTest::newRow("filler block") << int(MemoryImage::FillerBlockAddress) << 7 << 0x12 << 1 << false;
        QTest::newRow("slot 0") << int(MemoryImage::blockAAddress(0)) << 0 << 0x00 << 1 << false;
        QTest::newRow("a step flag") << int(MemoryImage::blockBAddress(1)) << MemoryImage::RxStepOffset
                                     << 0x00 << 1 << false;
        QTest::newRow("band block's fixed bytes") << int(MemoryImage::BandAddress) << 7 << 0x00 << 1 << false;
        QTest::newRow("scan settings' fixed byte")
            << int(MemoryImage::ScanSettingsAddress) << MemoryImage::ScanFixedByte << 0x07 << 1 << false;
        // The squelch byte holds a setting, so it is not counted outside and shows as a difference
        // in words.
        QTest::newRow("squelch level is a setting")
            << int(MemoryImage::FeaturesAddress) << MemoryImage::SquelchByte << 0x03 << 0 << true;
        // A byte of channel 3's frequency block is a field, so it shows in words and is not
        // counted.
        QTest::newRow("a frequency is a field")
            << int(MemoryImage::blockAAddress(3)) << 0 << 0x75 << 0 << true;
        // The value put at this byte leaves the block as the write had it, so neither a count nor
        // a line follows.
        QTest::newRow("the same blocks") << int(MemoryImage::BandAddress) << 0 << 0x00 << 0 << false;
    }
    void blocksDifferingOutsideTheConfiguration() {
        QFETCH(int, address);
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(int, outside);
        QFETCH(bool, wordsDiffer);
        const RadioConfig config = programmed();
        // The write of programmed() stands for what the radio holds; only the entry at the row's
        // address gets the one byte changed.
        std::vector<MemoryImage::WriteEntry> radio = MemoryImage::writeList(config);
        for (MemoryImage::WriteEntry& e : radio)
            if (e.address == address) e.data[std::size_t(byte)] = quint8(value);
        // The count of blocks that differ only where no configuration field lies.
        QCOMPARE(mv627::blocksDifferingOutsideTheConfiguration(radio, config), outside);
        // The same altered blocks, read back and compared with the write, either do or do not
        // differ in held words.
        QCOMPARE(!compareHeld(readoutOf(radio), blocksOfWrite(config)).empty(), wordsDiffer);
    }
};

// Provides main with a non-GUI application, since these tests open no window.
QTEST_GUILESS_MAIN(ConfigurationDiffTest)
#include "tst_configurationdiff.moc"
