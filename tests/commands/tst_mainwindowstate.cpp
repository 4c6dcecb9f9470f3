// The main window's state: the list's cells, the editor, the channel view and the enabled states
// that follow them, with the rules it forwards the user's actions to.
#include "ScriptedPrompts.h"
#include "commands/MainWindowState.h"
#include "model/TextRules.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mv627;
using test::ScriptedPrompts;

namespace {

// Expected prompt texts are compared as whole strings, so every space and comma in the state's
// message must match exactly; BandQuestion is the question a band change asks before it clears the
// channels.
const QString BandQuestion =
    QStringLiteral("Changing Radio Band will lose all the channel setting information!");
// Shown when the user switches channel scan off through setChannelScan; the switch through rules()
// with ScanQuestion::Suppressed shows nothing.
const QString ScanQuestionText = QStringLiteral("Close channel scan,the data of Scan setup will lose!");
// RxOut and TxOut come from pressOk for a receive or transmit frequency outside the picked band;
// RxNull comes when the receive box is empty, while an empty transmit box brings no message.
const QString RxOut = QStringLiteral("Please pay attention to the RFreg value,it's not in the radio band!");
const QString TxOut = QStringLiteral("Please pay attention to the TFreg value,it's not in the radio band!");
const QString RxNull = QStringLiteral("Please pay attention to the RFreg value,it's NULL!");

using Cells = std::array<QString, 7>;

// Zero-padded to three digits: record 7 gives "L007" and record 30 gives "L030", so each record
// carries its own label and a test can tell that clearing a record kept it.
QString labelOf(int record) {
    return QStringLiteral("L%1").arg(record, 3, 10, QChar('0'));
}

// A record as a file or the radio would leave it.
void fill(MainWindowState& s, int record, const QString& rx, const QString& rxTone = QStringLiteral("OFF"),
          const QString& busy = QStringLiteral("No "), const QString& shift = QStringLiteral("No ")) {
    // Writes straight into the record, past the editor and its corrections; transmit frequency and
    // tone copy the receive ones, and the flag defaults are three characters with a trailing
    // blank, as stored records hold them.
    ChannelRecord& r = s.config().record(record);
    r.store(Field::Label, labelOf(record));
    r.store(Field::RxFreq, rx);
    r.store(Field::TxFreq, rx);
    r.store(Field::RxTone, rxTone);
    r.store(Field::TxTone, rxTone);
    r.store(Field::BusyLock, busy);
    r.store(Field::Shift, shift);
}

// Channels 1..15 filled and flagged, scan and priority scan on, priority channel CH03.
void scanSetUp(MainWindowState& s) {
    for (int c = 1; c <= ScanFlagCount; ++c)
        fill(s, c, QStringLiteral("410.000"));
    // Channel scan goes on first because switching it on resets priority scan to 0, as
    // channelScanOnStartsWithPriorityScanOff shows; priority scan and the priority channel are
    // therefore set after it.
    s.setChannelScan(1);
    for (int c = 1; c <= ScanFlagCount; ++c)
        s.setScanFlag(c, 1);
    s.setPriorityScan(1);
    s.pickPriorityChannel(QStringLiteral("CH03"));
}

// Looks at every record's receive frequency after trimmedText, so a record of blanks counts as
// empty; band change and New use it to show that all records were emptied.
bool anyRecordFilled(const MainWindowState& s) {
    for (int r = 1; r <= RecordCount; ++r)
        if (!trimmedText(s.config().record(r).rxFreq()).isEmpty()) return true;
    return false;
}

} // namespace

// Each slot builds its own MainWindowState over a ScriptedPrompts that keeps every message shown
// and hands out answers queued in advance; a slot with a _data companion runs once per data row.
class MainWindowStateTest : public QObject {
    Q_OBJECT
private slots:
    void startState() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(s.config(), RadioConfig());
        // The state starts at band position 3, so the pick of position 0 at the end of this slot
        // is a change and must ask.
        QCOMPARE(s.rules().currentBandPosition(), 3);
        QCOMPARE(s.view(), ChannelView::Normal);
        // An untouched record shows only its channel name, with the other six cells empty; there
        // are at least sixteen rows, CH01 to CH16.
        QCOMPARE(s.rows()[0], (Cells{"CH01", "", "", "", "", "", ""}));
        QCOMPARE(s.rows()[15][0], QStringLiteral("CH16"));
        const ControlStates c = s.controls();
        // In "Scan Setup" only channel scan can be switched; no row picked, so no editor.
        QVERIFY(c.scanSetupEnabled && c.scanListShown && c.testChannelsEnabled);
        QVERIFY(!c.scanSettingsEnabled && !c.priorityChannelEnabled && !c.editorEnabled &&
                !c.normalChannelsEnabled);
        QCOMPARE(c.channelListCaption, QStringLiteral("Channel Setting"));
        // Although no row is picked, the editor already holds "400.00000" and OFF tones, with both
        // check boxes off.
        QCOMPARE(s.editor(), (EditorContents{"400.00000", "OFF", "400.00000", "OFF", false, false}));
        QCOMPARE(s.rules().priorityChannelList(), QStringList{"OFF"});
        // With priority scan off there are three revert choices; with scan and priority scan on,
        // scanSetUp leaves four (channelScanOnStartsWithPriorityScanOff).
        QCOMPARE(s.rules().revertChannelList(), (QStringList{"Last call", "Last used", "First add channel"}));
        // From the start a pick of another band is a band change: it asks first.
        prompts.answers << Prompts::Answer::Cancel;
        s.pickBand(0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(s.config(), RadioConfig());
    }

    // --- band ---------------------------------------------------------------------------

    void bandChange_data() {
        // Runs the band change once accepted and once cancelled.
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void bandChange() {
        QFETCH(bool, accept);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Scan flags, a priority channel, the test record 20 (test row 4) and the test view are
        // all set up first, so each of them shows whether the band change reset it or left it.
        scanSetUp(s);
        fill(s, 20, QStringLiteral("440.000"));
        s.showTestChannels();
        const RadioConfig before = s.config();
        prompts.answers << (accept ? Prompts::Answer::Ok : Prompts::Answer::Cancel);

        // Position 6 is the band "450-470MHz", as the accepted row checks below.
        s.pickBand(6);

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, BandQuestion);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Confirm"));
        QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
        // On Cancel nothing changes: configuration, band position and even the test view stay as
        // they were.
        if (!accept) {
            QCOMPARE(s.config(), before);
            QCOMPARE(s.rules().currentBandPosition(), 3);
            QCOMPARE(s.view(), ChannelView::Test);
            return;
        }
        QCOMPARE(s.config().radioBand, QStringLiteral("450-470MHz"));
        QCOMPARE(s.rules().currentBandPosition(), 6);
        // All records are emptied, normal and test alike, but records 1 and 20 keep their labels.
        QVERIFY(!anyRecordFilled(s));
        QCOMPARE(s.config().record(20).label(), labelOf(20));
        QCOMPARE(s.config().record(1).label(), labelOf(1));
        // An emptied record shows "0.00000" frequencies, "0.0" tones and four-blank flags, unlike
        // the empty cells of an untouched record in startState.
        QCOMPARE(s.rows()[0], (Cells{"CH01", "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        QCOMPARE(s.config().channelScan, 0);
        QCOMPARE(s.config().scanList, (std::array<int, ScanFlagCount>{}));
        QCOMPARE(s.rules().priorityChannelList(), QStringList{"OFF"});
        QCOMPARE(s.config().priorityChannel, QStringLiteral("OFF"));
        // The band change also returns to the normal view with the scan list shown.
        QCOMPARE(s.view(), ChannelView::Normal);
        QVERIFY(s.controls().scanListShown && s.controls().scanSetupEnabled &&
                !s.controls().normalChannelsEnabled);
        // Priority scan and the other settings are not the band's business.
        QCOMPARE(s.config().priorityScan, 1);
        QCOMPARE(s.config().squelchLevel, before.squelchLevel);
    }

    // --- channel scan -------------------------------------------------------------------

    void channelScanOnStartsWithPriorityScanOff() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        scanSetUp(s);
        // With channel scan and priority scan on, the revert list has four entries.
        QCOMPARE(s.rules().revertChannelList().size(), 4);
        // Switching off through rules() with the question suppressed needs no queued answer.
        s.rules().setChannelScan(0, ScanQuestion::Suppressed);
        // While its check box is disabled priority scan changes without effect.
        s.setPriorityScan(0);
        QCOMPARE(s.rules().revertChannelList().size(), 4);
        // The value is still stored, yet the priority channel stays disabled while channel scan is
        // off.
        s.setPriorityScan(1);
        QCOMPARE(s.config().priorityScan, 1);
        QVERIFY(!s.controls().priorityChannelEnabled);

        // Switching channel scan on sets priority scan back to 0 and the revert list back to
        // three, so the priority channel stays disabled until priority scan is set again.
        s.setChannelScan(1);

        QCOMPARE(s.config().channelScan, 1);
        QCOMPARE(s.config().priorityScan, 0);
        QCOMPARE(s.rules().revertChannelList().size(), 3);
        QVERIFY(s.controls().scanSettingsEnabled);
        QVERIFY(!s.controls().priorityChannelEnabled);
        s.setPriorityScan(1);
        QVERIFY(s.controls().priorityChannelEnabled);
    }

    void channelScanOff_data() {
        QTest::addColumn<int>("how"); // 0 user OK, 1 user Cancel, 2 without question
        QTest::newRow("OK") << 0;
        QTest::newRow("Cancel") << 1;
        QTest::newRow("without question") << 2;
    }
    void channelScanOff() {
        QFETCH(int, how);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        scanSetUp(s);
        // A revert channel is picked so that the slot can show the switch-off keeps it.
        s.pickRevertChannel(QStringLiteral("Priority"));
        const RadioConfig before = s.config();
        const ControlStates controlsBefore = s.controls();
        // Only the Cancel row queues an answer; the OK row queues none and still expects the
        // switch-off, so an empty queue acts as acceptance here.
        if (how == 1) prompts.answers << Prompts::Answer::Cancel;

        if (how == 2)
            s.rules().setChannelScan(0, ScanQuestion::Suppressed);
        else
            s.setChannelScan(0);

        QCOMPARE(prompts.messages.size(), how == 2 ? 0 : 1);
        if (how != 2) {
            QCOMPARE(prompts.messages[0].text, ScanQuestionText);
            QCOMPARE(prompts.messages[0].title, QStringLiteral("Confirm"));
            QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
            QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
        }
        // A cancelled switch-off leaves configuration and control states exactly as they were.
        if (how == 1) {
            QCOMPARE(s.config(), before);
            QCOMPARE(s.controls(), controlsBefore);
            return;
        }
        // Switching off clears channelScan, every scan flag and the priority channel, which goes
        // back to "OFF" with a list of "OFF" alone.
        QCOMPARE(s.config().channelScan, 0);
        QCOMPARE(s.config().scanList, (std::array<int, ScanFlagCount>{}));
        QCOMPARE(s.config().priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(s.rules().priorityChannelList(), QStringList{"OFF"});
        QVERIFY(!s.controls().scanSettingsEnabled && !s.controls().priorityChannelEnabled);
        // What switching off leaves alone.
        QCOMPARE(s.config().priorityScan, 1);
        QCOMPARE(s.config().revertChannel, QStringLiteral("Priority"));
        QCOMPARE(s.rules().revertChannelList().size(), 4);
        // The question is back for the next switch.
        s.setChannelScan(1);
        prompts.answers << Prompts::Answer::Cancel;
        s.setChannelScan(0);
        QCOMPARE(prompts.messages.size(), how == 2 ? 1 : 2);
        QCOMPARE(s.config().channelScan, 1);
    }

    // --- New ----------------------------------------------------------------------------

    void newConfiguration() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        scanSetUp(s);
        // Band position 8 is picked without question or clearing, so record 30 filled next keeps
        // its data until New; New then leaves this band, "470-490MHz", as it is.
        s.rules().pickBand(8, BandPick::NoQuestionNoClearing);
        fill(s, 30, QStringLiteral("480.000"));
        // Every setting that New restores is moved off its default here, so a setting that New did
        // not reset would show.
        s.config().squelchLevel = QStringLiteral("9");
        s.config().timeOutTimer = QStringLiteral("300s");
        s.config().batterySave = s.config().beep = 0;
        s.config().monitorKey = QStringLiteral("off");
        s.config().wideNarrow = QStringLiteral("Narrow");
        s.config().delayTime = s.config().lookBack = QStringLiteral("0.5s");
        s.config().revertChannel = QStringLiteral("Priority");
        s.config().fixFlag = 1;
        // A picked row and the test view make New close the editor and return to the normal view.
        s.pickRow(2);
        s.showTestChannels();
        // New must emit changed once in all, not once for each setting it resets.
        QSignalSpy changed(&s, &MainWindowState::changed);

        s.newConfiguration();

        QCOMPARE(changed.size(), 1);
        QVERIFY(prompts.messages.isEmpty());
        const RadioConfig& c = s.config();
        QCOMPARE(c.modelType, QStringLiteral("MV-627"));
        QCOMPARE(c.squelchLevel, QStringLiteral("5"));
        QCOMPARE(c.timeOutTimer, QStringLiteral("60s"));
        QCOMPARE(c.batterySave, 1);
        QCOMPARE(c.beep, 1);
        QCOMPARE(c.monitorKey, QStringLiteral("SQ off"));
        QCOMPARE(c.wideNarrow, QStringLiteral("Wide"));
        QCOMPARE(c.scanMethod, QStringLiteral("Carrier Operated Scaning"));
        QCOMPARE(c.delayTime, QStringLiteral("5.0s"));
        QCOMPARE(c.lookBack, QStringLiteral("5.0s"));
        QCOMPARE(c.revertChannel, QStringLiteral("Last call"));
        QCOMPARE(c.channelScan, 0);
        QCOMPARE(c.scanList, (std::array<int, ScanFlagCount>{}));
        QCOMPARE(c.priorityChannel, QStringLiteral("CH01")); // set after scan off made it "OFF"
        // Left as they were.
        QCOMPARE(c.radioBand, QStringLiteral("470-490MHz"));
        QCOMPARE(c.priorityScan, 1);
        QCOMPARE(c.fixFlag, 1);
        QVERIFY(!anyRecordFilled(s));
        QCOMPARE(c.record(30).label(), labelOf(30));
        // After New every row shows "000.00000" frequencies, unlike the "0.00000" of a band change
        // or a delete; cell 0 is taken from the row itself, so only cells 1 to 6 are checked.
        for (const Cells& row : s.rows())
            QCOMPARE(row, (Cells{row[0], "000.00000", "000.00000", "0.0", "0.0", "    ", "    "}));
        QCOMPARE(s.view(), ChannelView::Normal);
        QVERIFY(s.controls().scanSetupEnabled && s.controls().scanListShown && !s.controls().editorEnabled &&
                !s.controls().normalChannelsEnabled);
        QVERIFY(!s.controls().priorityChannelEnabled);
        // Channel scan was switched off without the question; the next switch asks again.
        s.setChannelScan(1);
        prompts.answers << Prompts::Answer::Cancel;
        s.setChannelScan(0);
        QCOMPARE(prompts.messages.size(), 1);
    }

    // --- what Read and Open show -------------------------------------------------------

    void rowForms() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Record 1 gets a tone of "67" with busy "Yes", record 2 the tone text "D023N", so the two
        // display forms can be compared.
        fill(s, 1, QStringLiteral("400.125"), QStringLiteral("67"), QStringLiteral("Yes"));
        fill(s, 2, QStringLiteral("410.000"), QStringLiteral("D023N"));
        // record 3 untouched: NUL characters
        s.showTestChannels();
        s.showReadResult();
        QCOMPARE(s.view(), ChannelView::Normal);
        // The Read form pads frequencies to five decimals ("400.125" to "400.12500"), turns "67"
        // into "67.0" and pads flags to four characters; untouched record 3 gets empty frequencies
        // and tones but blank flags.
        QCOMPARE(s.rows()[0], (Cells{"CH01", "400.12500", "400.12500", "67.0", "67.0", "Yes ", "No  "}));
        QCOMPARE(s.rows()[1], (Cells{"CH02", "410.00000", "410.00000", "D023N", "D023N", "No  ", "No  "}));
        QCOMPARE(s.rows()[2], (Cells{"CH03", "", "", "", "", "    ", "    "}));
        s.showTestChannels();
        // The form for an opened file differs: tones are padded to six characters ("67    ",
        // "D023N "), and untouched record 3 shows "000.00000" and six blanks.
        s.showOpenedFile();
        QCOMPARE(s.view(), ChannelView::Normal);
        QVERIFY(!s.controls().editorEnabled);
        QCOMPARE(s.rows()[0], (Cells{"CH01", "400.12500", "400.12500", "67    ", "67    ", "Yes ", "No  "}));
        QCOMPARE(s.rows()[1][3], QStringLiteral("D023N "));
        QCOMPARE(s.rows()[2], (Cells{"CH03", "000.00000", "000.00000", "      ", "      ", "    ", "    "}));
    }

    void closeEditorAfterRead_data() {
        QTest::addColumn<int>("channelScan");
        QTest::newRow("scan off") << 0;
        QTest::newRow("scan on") << 1;
    }
    void closeEditorAfterRead() {
        QFETCH(int, channelScan);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Busy and shift are "Yes", so the open editor starts with both boxes checked.
        fill(s, 1, QStringLiteral("410.000"), QStringLiteral("OFF"), QStringLiteral("Yes"),
             QStringLiteral("Yes"));
        s.pickRow(1);
        QVERIFY(s.editor().busyLock && s.controls().editorEnabled);
        s.setChannelScan(channelScan);

        // A Read closes the editor and clears both boxes, while the receive box keeps the raw text
        // "410.000", not the five-decimal cell form.
        s.showReadResult();

        QVERIFY(!s.controls().editorEnabled);
        QVERIFY(!s.editor().busyLock && !s.editor().shift);
        QCOMPARE(s.editor().rxFreq, QStringLiteral("410.000"));
        // Scan settings stay enabled only when channel scan is on, so the scan list can still be
        // edited after a Read.
        QCOMPARE(s.controls().scanSettingsEnabled, bool(channelScan)); // the scan list can be edited
    }

    // --- the channel editor -------------------------------------------------------------

    void pickRow_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("checksBefore");
        QTest::addColumn<QString>("rxBox");
        QTest::addColumn<bool>("check6");
        QTest::addColumn<bool>("check7");
        // Check boxes as pickRow reads the flags: "Yes" checks, "No " or "Nxx" clears, blank
        // clears, other text leaves the boxes as checksBefore set them, and a "." receive
        // frequency empties the frequency boxes and clears the boxes whatever the flags.
        QTest::newRow("yes, yes") << "400.125"
                                  << "Yes"
                                  << "Yes" << false << "400.125" << true << true;
        QTest::newRow("no, N..") << "400.125"
                                 << "No "
                                 << "Nxx" << true << "400.125" << false << false;
        QTest::newRow("blank flags") << "400.125"
                                     << ""
                                     << "" << true << "400.125" << false << false;
        QTest::newRow("other texts keep the boxes") << "400.125"
                                                    << "xyz"
                                                    << "xyz" << true << "400.125" << true << true;
        QTest::newRow("empty channel: boxes off") << "."
                                                  << "Yes"
                                                  << "Yes" << true << "" << false << false;
    }
    void pickRow() {
        QFETCH(QString, rx);
        QFETCH(QString, busy);
        QFETCH(QString, shift);
        QFETCH(bool, checksBefore);
        QFETCH(QString, rxBox);
        QFETCH(bool, check6);
        QFETCH(bool, check7);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Record 4 always gets the tone "D023N", and it reaches the editor as it is in every row.
        fill(s, 4, rx, QStringLiteral("D023N"), busy, shift);
        // The boxes are set before the pick, so a kept state can be told from a set one: "other
        // texts" keeps true, and "yes, yes" turns false into true.
        s.setEditorBusyLock(checksBefore);
        s.setEditorShift(checksBefore);

        s.pickRow(4);

        QCOMPARE(s.selectedRow(), 4);
        QCOMPARE(s.editor().rxFreq, rxBox);
        QCOMPARE(s.editor().txFreq, rxBox);
        QCOMPARE(s.editor().rxTone, QStringLiteral("D023N"));
        QCOMPARE(s.editor().busyLock, check6);
        QCOMPARE(s.editor().shift, check7);
        QVERIFY(s.controls().editorEnabled);
    }

    void pickRowOfAnUntouchedRecord() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        s.pickRow(16);
        // An untouched record empties every editor box and clears both checks, unlike the
        // "400.00000" editor of a fresh state.
        QCOMPARE(s.editor(), (EditorContents{"", "", "", "", false, false}));
    }

    void pressOk_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QStringList>("boxes"); // receive frequency and tone, transmit frequency and tone
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("messages");
        // The record stores frequencies padded to nine characters with a dot added when missing
        // ("415" gives "415.     "), tones padded to five and flags of three characters; cells
        // follow a different order: receive and transmit frequency, then the two tones, then the
        // flags.
        QTest::addColumn<QStringList>("stored"); // rxFreq, rxTone, txFreq, txTone, busyLock, shift
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("boxesAfter");
        const QString b400 = QStringLiteral("400-420MHz");
        // In-band values keep the typed text in the boxes; only the stored and shown forms are
        // padded.
        QTest::newRow("in band") << b400 << QStringList{"410.125", "67.0", "415", "D023I"} << true
                                 << QStringList{}
                                 << QStringList{"410.125  ", "67.0 ", "415.     ", "D023I", "Yes", "No "}
                                 << QStringList{"410.12500", "415.00000", "67.0", "D023I", "Yes ", "No  "}
                                 << QStringList{"410.125", "67.0", "415", "D023I"};
        // 450.00300 becomes 450.005, 2 kHz away, not 450.000, 3 kHz away; it stays out of the band
        // and warns, and the box gets the moved value.
        QTest::newRow("above band, 5 kHz nearer")
            << b400 << QStringList{"450.00300", "OFF", "410", "OFF"} << false << QStringList{RxOut}
            << QStringList{"450.005  ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"450.00500", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"450.005", "OFF", "410", "OFF"};
        // 400.01125 lies 1.25 kHz from both 400.010 and 400.0125; the receive frequency stores the
        // first and the transmit frequency the second, and both boxes show these values.
        QTest::newRow("raster tie") << b400 << QStringList{"400.01125", "OFF", "400.01125", "OFF"} << false
                                    << QStringList{}
                                    << QStringList{"400.01   ", "OFF  ", "400.0125 ", "OFF  ", "No ", "No "}
                                    << QStringList{"400.01000", "400.01250", "OFF ", "OFF ", "No  ", "No  "}
                                    << QStringList{"400.01", "OFF", "400.0125", "OFF"};
        // 50 becomes "136.00000" and 700 becomes "512.00000", each with RxOut and written back to
        // the box, while 580, also out of band, is kept as typed and only warns.
        QTest::newRow("receive 50") << b400 << QStringList{"50", "OFF", "410", "OFF"} << false
                                    << QStringList{RxOut}
                                    << QStringList{"136.00000", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
                                    << QStringList{"136.00000", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
                                    << QStringList{"136.00000", "OFF", "410", "OFF"};
        QTest::newRow("receive 700") << b400 << QStringList{"700", "OFF", "410", "OFF"} << false
                                     << QStringList{RxOut}
                                     << QStringList{"512.00000", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
                                     << QStringList{"512.00000", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
                                     << QStringList{"512.00000", "OFF", "410", "OFF"};
        QTest::newRow("receive 580") << b400 << QStringList{"580", "OFF", "410", "OFF"} << false
                                     << QStringList{RxOut}
                                     << QStringList{"580.     ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
                                     << QStringList{"580.00000", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
                                     << QStringList{"580", "OFF", "410", "OFF"};
        // A transmit frequency of 20 becomes "136.00000" in the box and the record, with TxOut
        // alone.
        QTest::newRow("transmit out of band")
            << b400 << QStringList{"410", "OFF", "20", "OFF"} << false << QStringList{TxOut}
            << QStringList{"410.     ", "OFF  ", "136.00000", "OFF  ", "No ", "No "}
            << QStringList{"410.00000", "136.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"410", "OFF", "136.00000", "OFF"};
        // With the receive box empty, RxNull is shown and the whole record is blanked, transmit
        // values and busy flag included; its cells show "0.00000" and "OFF ".
        QTest::newRow("receive empty, transmit 410")
            << b400 << QStringList{"", "67.0", "410", "67.0"} << true << QStringList{RxNull}
            << QStringList{".        ", "     ", "         ", "     ", "   ", "   "}
            << QStringList{"0.00000", "0.00000", "OFF ", "OFF ", "    ", "    "}
            << QStringList{"", "67.0", "410", "67.0"};
        // An empty transmit box warns of nothing, but it blanks the transmit tone too, though
        // "67.0" was typed; that cell shows "OFF ".
        QTest::newRow("transmit empty")
            << b400 << QStringList{"410", "67.0", "", "67.0"} << false << QStringList{}
            << QStringList{"410.     ", "67.0 ", "         ", "     ", "No ", "No "}
            << QStringList{"410.00000", "0.00000", "67.0", "OFF ", "No  ", "No  "}
            << QStringList{"410", "67.0", "", "67.0"};
        // Empty tone boxes are stored as "OFF  ", and the boxes themselves stay empty.
        QTest::newRow("empty tones become OFF")
            << b400 << QStringList{"410", "", "410", ""} << false << QStringList{}
            << QStringList{"410.     ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"410", "", "410", ""};
        // A receive tone of 50 becomes 67.0 and a transmit tone of 260 becomes 250.3; the boxes
        // show them with a comma, "67,0" and "250,3", while the record stores a dot.
        QTest::newRow("tone corrections")
            << b400 << QStringList{"410", "50", "410", "260"} << false << QStringList{}
            << QStringList{"410.     ", "67.0 ", "410.     ", "250.3", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "67.0", "250.3", "No  ", "No  "}
            << QStringList{"410", "67,0", "410", "250,3"};
        // 88.55 is stored as 88.5, and 251.0 is kept.
        QTest::newRow("tone 88.55, 251.0")
            << b400 << QStringList{"410", "88.55", "410", "251.0"} << false << QStringList{}
            << QStringList{"410.     ", "88.5 ", "410.     ", "251.0", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "88.5", "251.0", "No  ", "No  "}
            << QStringList{"410", "88.5", "410", "251.0"};
        // A comma is taken as the decimal point when stored, while the boxes keep the comma as
        // typed.
        QTest::newRow("comma frequency")
            << b400 << QStringList{"400,125", "OFF", "400,125", "OFF"} << false << QStringList{}
            << QStringList{"400.125  ", "OFF  ", "400.125  ", "OFF  ", "No ", "No "}
            << QStringList{"400.12500", "400.12500", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"400,125", "OFF", "400,125", "OFF"};
        // The leading zero goes in the record ("400.125  ") and stays in the box.
        QTest::newRow("leading zero")
            << b400 << QStringList{"0400.125", "OFF", "410", "OFF"} << false << QStringList{}
            << QStringList{"400.125  ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"400.12500", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"0400.125", "OFF", "410", "OFF"};
        // 450.00000, the band's upper limit, is in the band; 450.00625 is beyond it, so it gives
        // TxOut and is kept.
        QTest::newRow("band 430-450 upper limit")
            << "430-450MHz" << QStringList{"450.00000", "OFF", "450.00625", "OFF"} << false
            << QStringList{TxOut} << QStringList{"450.00000", "OFF  ", "450.00625", "OFF  ", "No ", "No "}
            << QStringList{"450.00000", "450.00625", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"450.00000", "OFF", "450.00625", "OFF"};
        // Far below the band but above 100 MHz a frequency is kept, with the warning.
        QTest::newRow("band 136-150, receive 120")
            << "136-150MHz" << QStringList{"120", "OFF", "140", "OFF"} << false << QStringList{RxOut}
            << QStringList{"120.     ", "OFF  ", "140.     ", "OFF  ", "No ", "No "}
            << QStringList{"120.00000", "140.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"120", "OFF", "140", "OFF"};
        // Below 100 MHz the receive frequency is raised to "136.00000", though the band here is
        // 136-150.
        QTest::newRow("band 136-150, receive 99.995")
            << "136-150MHz" << QStringList{"99.995", "OFF", "140", "OFF"} << false << QStringList{RxOut}
            << QStringList{"136.00000", "OFF  ", "140.     ", "OFF  ", "No ", "No "}
            << QStringList{"136.00000", "140.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"136.00000", "OFF", "140", "OFF"};
        // Every band's limits belong to it; 5 kHz beyond them is out of it.
        for (const Band& b : BandTable) {
            // For each band, four rows: its lower and upper limits, which must pass without a
            // message, and 5 kHz beyond each, e.g. 399.995 and 420.005 for 400-420, which must
            // give RxOut then TxOut and be kept.
            const QString lower = QString::number(b.lower), upper = QString::number(b.upper);
            const QString below = QString::number(b.lower - 1) + QStringLiteral(".995");
            const QString above = upper + QStringLiteral(".005");
            const auto row = [&](const char* what, const QString& f, bool out) {
                // The stored form adds a dot when there is none and pads to nine characters: "400"
                // gives "400.     " and "399.995" gives "399.995  ".
                const QString stored = (f.contains('.') ? f : f + '.').leftJustified(9);
                // The cell form has five decimals, so "420.005" gives "420.00500".
                const QString cell = QString::number(f.toDouble(), 'f', 5);
                QTest::addRow("band %s, %s", b.label, what)
                    << QString::fromLatin1(b.label) << QStringList{f, "OFF", f, "OFF"} << false
                    << (out ? QStringList{RxOut, TxOut} : QStringList{})
                    << QStringList{stored, "OFF  ", stored, "OFF  ", "No ", "No "}
                    << QStringList{cell, cell, "OFF ", "OFF ", "No  ", "No  "}
                    << QStringList{f, "OFF", f, "OFF"};
            };
            row("on the lower limit", lower, false);
            row("just below", below, true);
            row("on the upper limit", upper, false);
            row("just above", above, true);
        }
    }
    void pressOk() {
        QFETCH(QString, band);
        QFETCH(QStringList, boxes);
        QFETCH(bool, busy);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, boxesAfter);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // The band is picked without question or clearing, so record 5, filled next, keeps its
        // data.
        s.rules().pickBand(bandPosition(band), BandPick::NoQuestionNoClearing);
        // Record 5 starts with values no data row uses (420.000, D754I, Yes, Yes), so any field
        // that OK left unwritten would show.
        fill(s, 5, QStringLiteral("420.000"), QStringLiteral("D754I"), QStringLiteral("Yes"),
             QStringLiteral("Yes"));
        // The label is taken before OK to show that OK never rewrites it.
        const QString label = s.config().record(5).label();
        s.pickRow(5);
        // Boxes are filled in the order of the boxes column: receive frequency, receive tone,
        // transmit frequency, transmit tone.
        const EditorBox order[] = {EditorBox::RxFreq, EditorBox::RxTone, EditorBox::TxFreq,
                                   EditorBox::TxTone};
        for (int i = 0; i < 4; ++i)
            s.setEditorText(order[i], boxes[i]);
        s.setEditorBusyLock(busy);
        // Shift is always unchecked, so stored shift is "No " in every row except the one that
        // blanks the record.
        s.setEditorShift(false);

        s.pressOk();

        QStringList shown;
        // Every message from OK is an OK-only box titled "Message" with no icon, and their texts
        // must come in the listed order.
        for (const auto& m : prompts.messages) {
            shown << m.text;
            QCOMPARE(m.title, QStringLiteral("Message"));
            QCOMPARE(m.buttons, Prompts::Buttons::Ok);
            QCOMPARE(m.icon, Prompts::Icon::None);
        }
        QCOMPARE(shown, messages);
        const ChannelRecord& r = s.config().record(5);
        QCOMPARE((QStringList{r.rxFreq(), r.rxTone(), r.txFreq(), r.txTone(), r.busyLock(), r.shift()}),
                 stored);
        QCOMPARE(r.label(), label);
        // Row 5 without its channel name, compared with the cells column.
        QCOMPARE(QStringList(s.rows()[4].begin() + 1, s.rows()[4].end()), cells);
        QCOMPARE((QStringList{s.editor().rxFreq, s.editor().rxTone, s.editor().txFreq, s.editor().txTone}),
                 boxesAfter);
        // The editor is closed; the boxes keep their texts.
        QVERIFY(!s.controls().editorEnabled);
        QVERIFY(!s.editor().busyLock && !s.editor().shift);
    }

    void okAndDeleteNeedAPickedRow() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        fill(s, 1, QStringLiteral("410.000"));
        const RadioConfig before = s.config();
        // With no row picked, OK and Delete change nothing and show nothing.
        s.pressOk();
        s.deleteChannel();
        QCOMPARE(s.config(), before);
        QVERIFY(prompts.messages.isEmpty());
    }

    void okInTheTestViewStoresTheTestChannel() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        s.showTestChannels();
        // In the test view row 2 is record 18 (16 plus the row), so OK writes there and record 2
        // stays untouched.
        s.pickRow(2);
        s.setEditorText(EditorBox::RxFreq, QStringLiteral("412.5"));
        s.pressOk();
        QCOMPARE(s.config().record(18).rxFreq(), QStringLiteral("412.5    "));
        QVERIFY(s.config().record(2).isEmpty());
        QCOMPARE(s.rows()[1][1], QStringLiteral("412.50000"));
    }

    // Every channel is in the scan list and the deleted one is the priority channel, so a flag
    // left behind, or the wrong one taken, shows.
    void deleteChannel_data() {
        QTest::addColumn<bool>("testView");
        QTest::addColumn<int>("channelScan");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("flagCleared");
        // A flag is cleared only for a normal row from 1 to 15, with scan on or off; row 16 and
        // every test-view row leave all fifteen flags set.
        QTest::newRow("normal, scan on") << false << 1 << 3 << true;
        QTest::newRow("normal, scan on, row 1") << false << 1 << 1 << true;
        QTest::newRow("normal, scan on, row 15") << false << 1 << 15 << true;
        QTest::newRow("normal, scan on, row 16") << false << 1 << 16 << false;
        QTest::newRow("normal, scan off")
            << false << 0 << 3 << true; // emptied, out of the scan list all the same
        QTest::newRow("normal, scan off, row 15") << false << 0 << 15 << true;
        QTest::newRow("test view, scan on") << true << 1 << 3 << false;
        QTest::newRow("test view, scan on, row 1") << true << 1 << 1 << false;
        QTest::newRow("test view, scan on, row 15") << true << 1 << 15 << false;
        QTest::newRow("test view, scan on, row 16") << true << 1 << 16 << false;
    }
    void deleteChannel() {
        QFETCH(bool, testView);
        QFETCH(int, channelScan);
        QFETCH(int, row);
        QFETCH(bool, flagCleared);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Every record is filled, so deleting a wrong record would show as well.
        for (int r = 1; r <= RecordCount; ++r)
            fill(s, r, QStringLiteral("410.000"));
        s.setChannelScan(1);
        for (int c = 1; c <= 15; ++c)
            s.setScanFlag(c, 1);
        s.setPriorityScan(1);
        // The priority channel is the deleted row's channel when that row has a flag, else CH03,
        // so rows without a flag show the priority channel surviving.
        const QString priority = channelName(row <= 15 ? row : 3);
        s.pickPriorityChannel(priority);
        // Channel scan off with the flags from a file.
        if (!channelScan) {
            s.rules().setChannelScan(0, ScanQuestion::Suppressed);
            // The suppressed switch-off cleared the flags, so they are loaded again as a file
            // would.
            s.rules().loadScanFlags({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        }
        if (testView) s.showTestChannels();
        // The test view maps row r to record 16 + r.
        const int record = testView ? 16 + row : row;
        s.pickRow(row);

        s.deleteChannel();

        QVERIFY(prompts.messages.isEmpty());
        // The deleted record is emptied, its busy flag becomes three blanks and its label is kept.
        QVERIFY(s.config().record(record).isEmpty());
        QCOMPARE(s.config().record(record).busyLock(), QStringLiteral("   "));
        QCOMPARE(s.config().record(record).label(), labelOf(record));
        QCOMPARE(s.rows()[std::size_t(row - 1)],
                 (Cells{channelName(row), "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        for (int c = 1; c <= 15; ++c)
            QCOMPARE(s.config().scanFlag(c), flagCleared && c == row ? 0 : 1);
        // The priority channel goes back to "OFF" only when its flag was cleared; this is checked
        // only with scan on.
        if (channelScan) QCOMPARE(s.config().priorityChannel, flagCleared ? QStringLiteral("OFF") : priority);
        QVERIFY(!s.controls().editorEnabled);
    }

    void viewSwitches() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Record 1 is normal row 1, and record 17 is test row 1.
        fill(s, 1, QStringLiteral("410.125"), QStringLiteral("D023N"), QStringLiteral("Yes"));
        fill(s, 17, QStringLiteral("446.00625"), QStringLiteral("67.0"));
        s.pickRow(1);

        // Test rows pad tones to six characters; test row 2, record 18, is untouched and shows
        // empty frequencies but blank tones and flags.
        s.showTestChannels();
        QCOMPARE(s.view(), ChannelView::Test);
        QCOMPARE(s.rows()[0], (Cells{"CH01", "446.00625", "446.00625", "67.0  ", "67.0  ", "No  ", "No  "}));
        QCOMPARE(s.rows()[1], (Cells{"CH02", "", "", "      ", "      ", "    ", "    "}));
        QCOMPARE(s.controls().channelListCaption, QStringLiteral("Test Channel Setting"));
        // Switching the view closes the editor though row 1 was picked, and it hides the scan
        // list.
        QVERIFY(!s.controls().scanListShown && !s.controls().scanSetupEnabled && !s.controls().editorEnabled);
        // The button for the view already shown is disabled.
        QVERIFY(s.controls().normalChannelsEnabled && !s.controls().testChannelsEnabled);

        s.showNormalChannels();
        QCOMPARE(s.view(), ChannelView::Normal);
        // Back in the normal view, record 1 shows again in the padded tone form.
        QCOMPARE(s.rows()[0], (Cells{"CH01", "410.12500", "410.12500", "D023N ", "D023N ", "Yes ", "No  "}));
        QCOMPARE(s.controls().channelListCaption, QStringLiteral("Channel Setting"));
        QVERIFY(s.controls().scanListShown && s.controls().scanSetupEnabled && !s.controls().editorEnabled);
        QVERIFY(!s.controls().normalChannelsEnabled && s.controls().testChannelsEnabled);
    }

    void pickFromAToneListDropsTrailingBlanks() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // Only trailing blanks go: " 67.0  " becomes " 67.0", and the leading blank stays.
        s.pickEditorItem(EditorBox::RxTone, QStringLiteral(" 67.0  "));
        QCOMPARE(s.editor().rxTone, QStringLiteral(" 67.0"));
    }
};

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(MainWindowStateTest)
#include "tst_mainwindowstate.moc"
