/*
 * Tests MainState, the model behind a radio channel editor, through a ScriptedPrompts object that
 * logs every message box and returns answers queued in advance. Each test builds a fresh state and
 * seeds records with fill or scanSetUp. It then drives one entry point (band pick, scan switch,
 * row pick, OK, delete, view switch or New) and compares the config, the seven-cell display rows,
 * the control enable flags and the prompt log. A `_data` slot declares columns and rows, and the
 * matching test QFETCHes them, so the test body runs once per row. The message texts and helpers
 * in the anonymous namespace are shared by all tests.
 */
#include "ScriptedPrompts.h"
#include "model/MainState.h"
#include "model/TextRules.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mv627;
using test::ScriptedPrompts;

namespace {

// Compared verbatim with the logged prompt text, so any change to the wording MainState shows for
// a band change breaks bandChange.
const QString BandQuestion =
    QStringLiteral("Changing Radio Band will lose all the channel setting information!");
// Expected only from userSetChannelScan(0); setChannelScanWithoutQuestion must log no prompt at
// all.
const QString ScanQuestion = QStringLiteral("Close channel scan,the data of Scan setup will lose!");
// RxOut and TxOut are the plain messages pressOk is expected to show when the receive or transmit
// frequency lies outside the current band; the value is still stored afterwards.
const QString RxOut = QStringLiteral("Please pay attention to the RFreg value,it's not in the radio band!");
const QString TxOut = QStringLiteral("Please pay attention to the TFreg value,it's not in the radio band!");
// Expected when the receive box is empty at OK; in that case pressOk_data expects every stored
// field of the record to be blanked.
const QString RxNull = QStringLiteral("Please pay attention to the RFreg value,it's NULL!");

using Cells = std::array<QString, 7>;

// Gives each record its own label, zero-padded to three digits: record 7 gives "L007" and record
// 30 gives "L030". Tests compare against it to prove that clearing and deleting keep labels.
QString labelOf(int record) { return QStringLiteral("L%1").arg(record, 3, 10, QChar('0')); }

// A record as a file or the radio would leave it.
void fill(MainState& s, int record, const QString& rx, const QString& rxTone = QStringLiteral("OFF"),
          const QString& busy = QStringLiteral("No "), const QString& shift = QStringLiteral("No ")) {
    // Writes both receive and transmit from the same frequency and tone, so a picked row fills
    // Combo15 and Combo16 alike. store pads the value: "410.000" reads back as "410.000  ", nine
    // characters.
    ChannelRecord& r = s.config.record(record);
    r.store(Field::Label, labelOf(record));
    r.store(Field::RxFreq, rx);
    r.store(Field::TxFreq, rx);
    r.store(Field::RxTone, rxTone);
    r.store(Field::TxTone, rxTone);
    // The defaults "No " are three characters wide, the same width as the three blanks a deleted
    // record keeps in busyLock.
    r.store(Field::BusyLock, busy);
    r.store(Field::Shift, shift);
}

// Channels 1..15 filled and flagged, scan and priority scan on, priority channel CH03.
void scanSetUp(MainState& s) {
    // Order matters. Records must be filled before flags are set because setScanFlag refuses empty
    // channels, scan must be on before flags are set, and priority scan must be on with flag 3 set
    // before CH03 can be the priority channel.
    for (int c = 1; c <= ScanFlagCount; ++c)
        fill(s, c, QStringLiteral("410.000"));
    s.setChannelScanWithoutQuestion(1);
    for (int c = 1; c <= ScanFlagCount; ++c)
        s.setScanFlag(c, 1);
    s.setPriorityScan(1);
    s.setPriorityChannelText(QStringLiteral("CH03"));
}

// Trims each record's rxFreq before checking it, so padding or blanks alone do not count as
// filled; tests use it as the proof that a band change or New cleared every channel.
bool anyRecordFilled(const MainState& s) {
    for (int r = 1; r <= RecordCount; ++r)
        if (!trimmedText(s.config.record(r).rxFreq()).isEmpty()) return true;
    return false;
}

} // namespace

// Each private slot is one Qt test function, and a slot ending in `_data` supplies the rows for
// the test of the same name.
class MainStateTest : public QObject {
    Q_OBJECT
private slots:
    // Pins what a fresh MainState presents before any call: an empty config, band position 3, no
    // prompt logged, 16 rows that carry only their names, and every scan control disabled.
    void startState() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        QVERIFY(prompts.messages.isEmpty());
        // Equality with a default RadioConfig means the constructor seeds no record and no
        // setting.
        QCOMPARE(s.config, RadioConfig());
        QCOMPARE(s.currentBandPosition, 3);
        QVERIFY(s.bandQuestion);
        QVERIFY(!s.bandWithoutClearing);
        // The cell order is name, receive frequency, transmit frequency, receive tone, transmit
        // tone, busy lock and shift, as the pressOk rows confirm; an untouched record shows empty
        // cells.
        QCOMPARE(s.rows[0], (Cells{"CH01", "", "", "", "", "", ""}));
        QCOMPARE(s.rows[15][0], QStringLiteral("CH16"));
        const ControlStates& c = s.controls;
        QVERIFY(c.Frame3 && c.Check1 && c.Label7);
        // Every scan, priority and editor control starts disabled, along with Command1 to
        // Command3.
        for (bool on : {c.Check4, c.LabelPriorityScan, c.Combo5, c.LabelScanMethods, c.Combo6,
                        c.LabelDelayTime, c.Combo7, c.LabelRevert, c.Combo8, c.LabelLookBack, c.Combo9,
                        c.Label13, c.Frame10, c.Frame4, c.Combo15, c.Command1, c.Command2, c.Command3})
            QVERIFY(!on);
        QVERIFY(c.Command4);
        // Check3 holds one enable flag per scan channel; all of them stay off while channel scan
        // is off.
        QVERIFY(std::none_of(c.Check3.begin(), c.Check3.end(), [](bool b) { return b; }));
        QVERIFY(c.Frame10Visible && !c.Label3Visible && !c.Check8Visible);
        // The receive box starts with a full frequency text, while the transmit tone box starts at
        // "OFF".
        QCOMPARE(s.editor.Combo15, QStringLiteral("400.00000"));
        QCOMPARE(s.editor.Combo11, QStringLiteral("OFF"));
        // The priority list holds only "OFF" until some scan flag is set. The revert list has
        // three entries here and gains "Priority" once priority scan is on.
        QCOMPARE(s.priorityChannelList(), QStringList{"OFF"});
        QCOMPARE(s.revertChannelList(), (QStringList{"Last call", "Last used", "First add channel"}));
    }

    // --- band ---------------------------------------------------------------------------

    void bandChange_data() {
        // Runs the same band change once answered OK and once answered Cancel.
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // Starts from a fully scanned state in test view, then picks band position 6. Cancel must
    // leave everything as it was. OK must switch the band, blank every frequency, turn scan off
    // and return to the normal view.
    void bandChange() {
        QFETCH(bool, accept);
        ScriptedPrompts prompts;
        MainState s(prompts);
        scanSetUp(s);
        // Record 20 lies in the test channel range (test row n shows record 16+n), so its clearing
        // shows that a band change reaches test channels too.
        fill(s, 20, QStringLiteral("440.000"));
        s.showTestChannels();
        const RadioConfig before = s.config;
        // The answer must be queued before pickBand, because ScriptedPrompts hands out queued
        // answers in order as prompts appear.
        prompts.answers << (accept ? Prompts::Answer::Ok : Prompts::Answer::Cancel);

        s.pickBand(6);

        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, BandQuestion);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Confirm"));
        QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
        if (!accept) {
            QCOMPARE(s.config, before);
            QCOMPARE(s.currentBandPosition, 3);
            // Cancel also keeps the test view, so the view switch belongs to the accepted path
            // only.
            QCOMPARE(s.view, ChannelView::Test);
            return;
        }
        QCOMPARE(s.config.radioBand, QStringLiteral("450-470MHz"));
        QCOMPARE(s.currentBandPosition, 6);
        // Frequencies are blanked but labels survive, as the next two checks on records 20 and 1
        // show.
        QVERIFY(!anyRecordFilled(s));
        QCOMPARE(s.config.record(20).label(), labelOf(20));
        QCOMPARE(s.config.record(1).label(), labelOf(1));
        // A record cleared by a band change shows "0.00000" and "0.0" cells, unlike the empty
        // cells of a record never touched (startState).
        QCOMPARE(s.rows[0], (Cells{"CH01", "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        QCOMPARE(s.config.channelScan, 0);
        QCOMPARE(s.config.scanList, (std::array<int, ScanFlagCount>{}));
        QCOMPARE(s.priorityChannelList(), QStringList{"OFF"});
        QCOMPARE(s.config.priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(s.view, ChannelView::Normal);
        // Scan frame visible, list frame enabled and Command3 off are the normal-view control
        // states that viewSwitches also expects.
        QVERIFY(s.controls.Frame10Visible && s.controls.Frame3 && !s.controls.Command3);
        // Priority scan and the other settings are not the band's business.
        QCOMPARE(s.config.priorityScan, 1);
        // Squelch stands here for every setting outside the channel and scan data.
        QCOMPARE(s.config.squelchLevel, before.squelchLevel);
    }

    // Position 3 is the start position, so picking it counts as no change: no question is asked
    // and the padded frequency stays.
    void pickingTheCurrentBandDoesNothing() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("410.000"));
        s.pickBand(3);
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(s.config.record(1).rxFreq(), QStringLiteral("410.000  "));
    }

    // applyBandPosition sets the band directly, so position 7 gives "460-480MHz" without a prompt
    // or any clearing. It also updates currentBandPosition, so a later pickBand to another
    // position is treated as a change.
    void applyBandPositionAsksNothingAndClearsNothing() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("460.000"));
        s.applyBandPosition(7);
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(s.config.radioBand, QStringLiteral("460-480MHz"));
        QCOMPARE(s.currentBandPosition, 7);
        QVERIFY(anyRecordFilled(s));
        // From then on a pick is a band change again.
        prompts.answers << Prompts::Answer::Cancel;
        // Position 0 differs from 7, so the queued Cancel is consumed and the band stays at
        // 460-480MHz.
        s.pickBand(0);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(s.config.radioBand, QStringLiteral("460-480MHz"));
    }

    // An exact label sets both the band text and the position. A label with blanks still finds
    // position 7 after trimming but leaves the band text at the default "400-420MHz". An unknown
    // label changes neither.
    void loadBandLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("position");
        QTest::newRow("exact label") << "460-480MHz"
                                     << "460-480MHz" << 7;
        QTest::newRow("label with blanks: position only") << " 460-480MHz "
                                                          << "400-420MHz" << 7;
        QTest::newRow("unknown label") << "999MHz"
                                       << "400-420MHz" << 3;
    }
    // Loading a label never prompts and never clears the records, even when the position moves.
    void loadBandLabel() {
        QFETCH(QString, label);
        QFETCH(QString, band);
        QFETCH(int, position);
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("410.000"));
        s.loadBandLabel(label);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(anyRecordFilled(s));
        QCOMPARE(s.config.radioBand, band);
        QCOMPARE(s.currentBandPosition, position);
        // bandPickIgnored must be false again once loading returns, or the next user pick would be
        // skipped.
        QVERIFY(!s.bandPickIgnored);
    }

    // --- channel scan -------------------------------------------------------------------

    void channelScanOnStartsWithPriorityScanOff() {
        // Turning channel scan on by user action must force priority scan to 0, even when the
        // config had it at 1 beforehand.
        ScriptedPrompts prompts;
        MainState s(prompts);
        scanSetUp(s);
        // With scanSetUp priority scan is on, so the revert list carries "Priority" as a fourth
        // entry.
        QCOMPARE(s.revertChannelList().size(), 4);
        s.setChannelScanWithoutQuestion(0);
        // While Check4 is disabled its value changes without effect.
        s.setPriorityScan(0);
        // While scan is off, setPriorityScan(0) leaves the revert list at four, and
        // setPriorityScan(1) only stores the value without enabling Combo9.
        QCOMPARE(s.revertChannelList().size(), 4);
        s.setPriorityScan(1);
        QCOMPARE(s.config.priorityScan, 1);
        QVERIFY(!s.controls.Combo9);

        // No answer is queued because switching scan on asks nothing. Afterwards the scan controls
        // and every Check3 box are enabled, while the priority channel combo stays disabled.
        s.userSetChannelScan(1);

        QCOMPARE(s.config.channelScan, 1);
        QCOMPARE(s.config.priorityScan, 0);
        QCOMPARE(s.revertChannelList().size(), 3);
        const ControlStates& c = s.controls;
        for (bool on : {c.Combo5, c.LabelScanMethods, c.Combo6, c.LabelDelayTime, c.Combo7, c.LabelRevert,
                        c.Combo8, c.LabelLookBack, c.Check4, c.LabelPriorityScan, c.Frame10})
            QVERIFY(on);
        QVERIFY(std::all_of(c.Check3.begin(), c.Check3.end(), [](bool b) { return b; }));
        QVERIFY(!c.Combo9 && !c.Label13);
    }

    // Covers turning scan off three ways: answered OK, answered Cancel, and without any question.
    void channelScanOff_data() {
        QTest::addColumn<int>("how"); // 0 user OK, 1 user Cancel, 2 without question
        QTest::newRow("OK") << 0;
        QTest::newRow("Cancel") << 1;
        QTest::newRow("without question") << 2;
    }
    // After OK or a silent switch-off, the flags and priority channel are cleared and the scan
    // controls disabled. Priority scan, the revert channel and its four-entry list are kept.
    // Cancel restores config and controls exactly.
    void channelScanOff() {
        QFETCH(int, how);
        ScriptedPrompts prompts;
        MainState s(prompts);
        scanSetUp(s);
        // Revert set to "Priority" beforehand so the test can show that switching scan off leaves
        // that choice alone.
        s.pickRevertChannel(QStringLiteral("Priority"));
        const RadioConfig before = s.config;
        const ControlStates controlsBefore = s.controls;
        // Only the Cancel row queues an answer; the OK row queues nothing and relies on the answer
        // ScriptedPrompts gives when its queue is empty.
        if (how == 1) prompts.answers << Prompts::Answer::Cancel;

        if (how == 2)
            s.setChannelScanWithoutQuestion(0);
        else
            s.userSetChannelScan(0);

        QCOMPARE(prompts.messages.size(), how == 2 ? 0 : 1);
        if (how != 2) {
            QCOMPARE(prompts.messages[0].text, ScanQuestion);
            QCOMPARE(prompts.messages[0].title, QStringLiteral("Confirm"));
            QCOMPARE(prompts.messages[0].icon, Prompts::Icon::Warning);
            QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
        }
        if (how == 1) {
            // Cancel must leave both the config and every control flag exactly as captured before
            // the call.
            QCOMPARE(s.config, before);
            QCOMPARE(s.controls, controlsBefore);
            return;
        }
        QCOMPARE(s.config.channelScan, 0);
        QCOMPARE(s.config.scanList, (std::array<int, ScanFlagCount>{}));
        QCOMPARE(s.config.priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(s.priorityChannelList(), QStringList{"OFF"});
        const ControlStates& c = s.controls;
        for (bool on :
             {c.Check4, c.LabelPriorityScan, c.Combo5, c.LabelScanMethods, c.Combo6, c.LabelDelayTime,
              c.Combo7, c.LabelRevert, c.Combo8, c.LabelLookBack, c.Combo9, c.Label13, c.Frame10})
            QVERIFY(!on);
        QVERIFY(std::none_of(c.Check3.begin(), c.Check3.end(), [](bool b) { return b; }));
        // What switching off leaves alone.
        QCOMPARE(s.config.priorityScan, 1);
        QCOMPARE(s.config.revertChannel, QStringLiteral("Priority"));
        QCOMPARE(s.revertChannelList().size(), 4);
        // The flag used to skip the question must be false again after either path, so the next
        // user switch-off asks.
        QVERIFY(!s.scanQuestionSuppressed);
    }

    // --- scan list and priority ---------------------------------------------------------

    void scanFlagsFeedThePriorityPicker() {
        // The priority list is built from flagged channels in channel order, with "OFF" last:
        // setting 12 then 3 yields CH03, CH12, OFF. Clearing a flag that is not the priority keeps
        // the pick, and clearing the picked channel's flag resets it to "OFF".
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 3, QStringLiteral("410.000"));
        fill(s, 12, QStringLiteral("411.000"));
        s.setChannelScanWithoutQuestion(1);

        s.setScanFlag(12, 1);
        s.setScanFlag(3, 1);
        s.setScanFlag(5, 1); // empty channel: refused
        // Channel 5 was never filled, so its flag stays 0 and it does not appear in the priority
        // list.
        QCOMPARE(s.config.scanFlag(5), 0);
        QCOMPARE(s.priorityChannelList(), (QStringList{"CH03", "CH12", "OFF"}));

        s.setPriorityScan(1);
        s.setPriorityChannelText(QStringLiteral("CH03"));
        s.setScanFlag(12, 0);
        QCOMPARE(s.config.priorityChannel, QStringLiteral("CH03"));
        s.setScanFlag(3, 0);
        QCOMPARE(s.config.priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(s.priorityChannelList(), QStringList{"OFF"});
    }

    // Loading flags bypasses the empty-channel refusal. Indices 0 and 14 are channels 1 and 15,
    // and both reach the priority list although neither record is filled.
    void loadingScanFlagsAcceptsEmptyChannels() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        std::array<int, ScanFlagCount> flags{};
        flags[0] = flags[14] = 1;
        s.loadScanFlags(flags);
        QCOMPARE(s.config.scanList, flags);
        QCOMPARE(s.priorityChannelList(), (QStringList{"CH01", "CH15", "OFF"}));
        // scanFlagsLoading must drop back to false, which is what restores the refusal tested
        // next.
        QVERIFY(!s.scanFlagsLoading);
        // Loading over, the refusal is back.
        s.setScanFlag(2, 1);
        QCOMPARE(s.config.scanFlag(2), 0);
    }

    // Turning priority scan off resets the priority channel to "OFF", disables its combo and
    // label, and drops "Priority" from the revert list. The stored revert choice still reads
    // "Priority".
    void priorityScanSwitch() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.setChannelScanWithoutQuestion(1);
        s.setPriorityScan(1);
        QVERIFY(s.controls.Combo9 && s.controls.Label13);
        QCOMPARE(s.revertChannelList(),
                 (QStringList{"Last call", "Last used", "First add channel", "Priority"}));
        s.pickRevertChannel(QStringLiteral("Priority"));
        s.setPriorityChannelText(QStringLiteral("CH07"));

        s.setPriorityScan(0);

        QCOMPARE(s.config.priorityChannel, QStringLiteral("OFF"));
        QVERIFY(!s.controls.Combo9 && !s.controls.Label13);
        QCOMPARE(s.revertChannelList().size(), 3);
        QCOMPARE(s.config.revertChannel, QStringLiteral("Priority"));
    }

    // Picking "Priority", with or without surrounding blanks, turns priority scan on; any other
    // entry leaves it at 0. The revert text is stored exactly as given, blanks included.
    void revertPick_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("priorityScan");
        QTest::newRow("Priority") << "Priority" << 1;
        QTest::newRow("Priority with blanks") << " Priority " << 1;
        QTest::newRow("Last used") << "Last used" << 0;
    }
    // After the rule check, setRevertChannelText shows that setting the text directly, as Read and
    // Open do, leaves priority scan untouched.
    void revertPick() {
        QFETCH(QString, text);
        QFETCH(int, priorityScan);
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.setChannelScanWithoutQuestion(1);
        s.pickRevertChannel(text);
        QCOMPARE(s.config.revertChannel, text);
        QCOMPARE(s.config.priorityScan, priorityScan);
        // Setting the text (Read, Open) runs no rule.
        s.setPriorityScan(0);
        s.setRevertChannelText(QStringLiteral("Priority"));
        QCOMPARE(s.config.priorityScan, 0);
    }

    // --- New ----------------------------------------------------------------------------

    void newConfiguration() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        scanSetUp(s);
        // Position 8 gives "470-490MHz", which New must keep along with priority scan and fixFlag.
        s.applyBandPosition(8);
        fill(s, 30, QStringLiteral("480.000"));
        s.config.squelchLevel = QStringLiteral("9");
        s.config.timeOutTimer = QStringLiteral("300s");
        s.config.batterySave = s.config.beep = 0;
        s.config.monitorKey = QStringLiteral("off");
        s.config.wideNarrow = QStringLiteral("Narrow");
        s.config.delayTime = s.config.lookBack = QStringLiteral("0.5s");
        s.config.revertChannel = QStringLiteral("Priority");
        s.config.fixFlag = 1;
        s.pickRow(2);
        s.showTestChannels();
        // QSignalSpy counts emissions of changed, so exactly one signal is expected however many
        // fields New rewrites.
        QSignalSpy changed(&s, &MainState::changed);

        s.newConfiguration();

        QCOMPARE(changed.size(), 1);
        QVERIFY(prompts.messages.isEmpty());
        const RadioConfig& c = s.config;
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
        // After New every row, including untouched ones, uses the Open form with a three-digit
        // integer part: "000.00000", not the "0.00000" a band change shows.
        for (const Cells& row : s.rows)
            QCOMPARE(row, (Cells{row[0], "000.00000", "000.00000", "0.0", "0.0", "    ", "    "}));
        QCOMPARE(s.view, ChannelView::Normal);
        QVERIFY(s.controls.Frame3 && s.controls.Frame10Visible && !s.controls.Frame4 && !s.controls.Command3);
        QVERIFY(!s.controls.Combo9);
        QVERIFY(!s.scanQuestionSuppressed);
    }

    // --- entry points of Read and Open --------------------------------------------------

    void rowForms() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        // Record 1 carries a two-digit tone and busy "Yes"; record 2 a coded tone; record 3 is
        // left untouched.
        fill(s, 1, QStringLiteral("400.125"), QStringLiteral("67"), QStringLiteral("Yes"));
        fill(s, 2, QStringLiteral("410.000"), QStringLiteral("D023N"));
        // record 3 untouched: NUL characters
        s.writeRowsRead();
        // Frequencies are widened to five decimals ("400.125" becomes "400.12500") and flags
        // padded to four characters in both forms.
        QCOMPARE(s.rows[0], (Cells{"CH01", "400.12500", "400.12500", "67.0", "67.0", "Yes ", "No  "}));
        QCOMPARE(s.rows[1], (Cells{"CH02", "410.00000", "410.00000", "D023N", "D023N", "No  ", "No  "}));
        QCOMPARE(s.rows[2], (Cells{"CH03", "", "", "", "", "    ", "    "}));
        s.writeRowsOpen();
        QCOMPARE(s.rows[0], (Cells{"CH01", "400.12500", "400.12500", "67    ", "67    ", "Yes ", "No  "}));
        QCOMPARE(s.rows[1][3], QStringLiteral("D023N "));
        QCOMPARE(s.rows[2], (Cells{"CH03", "000.00000", "000.00000", "      ", "      ", "    ", "    "}));
    }

    // Runs closeEditor with scan off, scan on with priority off, and scan on with priority on.
    void closeEditorAfterRead_data() {
        QTest::addColumn<int>("channelScan");
        QTest::addColumn<int>("priorityScan");
        QTest::newRow("scan off") << 0 << 0;
        QTest::newRow("scan on, priority off") << 1 << 0;
        QTest::newRow("scan on, priority on") << 1 << 1;
    }
    // Closing the editor disables every editor control and unchecks both checkboxes but keeps the
    // box texts. The Check3 boxes end up enabled exactly when channel scan is on, and the revert
    // list length follows priority scan.
    void closeEditorAfterRead() {
        QFETCH(int, channelScan);
        QFETCH(int, priorityScan);
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("410.000"), QStringLiteral("OFF"), QStringLiteral("Yes"),
             QStringLiteral("Yes"));
        s.pickRow(1);
        QVERIFY(s.editor.Check6 && s.controls.Combo15);
        s.config.channelScan = channelScan;
        s.config.priorityScan = priorityScan;
        // revertPriorityEntry is set as the opposite of priorityScan, which is the state the test
        // treats as left by a Read.
        s.revertPriorityEntry = !priorityScan;

        s.closeEditor();

        const ControlStates& c = s.controls;
        for (bool on : {c.Combo15, c.Combo10, c.Combo16, c.Combo11, c.Frame4, c.Frame6, c.Frame7,
                        c.LabelRxFreq, c.LabelRxTone, c.LabelTxFreq, c.LabelTxTone, c.Command1, c.Command2,
                        c.Check6, c.Check7, c.LabelBusyLock, c.LabelShift})
            QVERIFY(!on);
        QVERIFY(!s.editor.Check6 && !s.editor.Check7);
        QCOMPARE(s.editor.Combo15, QStringLiteral("410.000"));
        // Compares the all-enabled result with the scan setting itself, so it checks both the on
        // and the off case.
        QCOMPARE(std::all_of(c.Check3.begin(), c.Check3.end(), [](bool b) { return b; }), bool(channelScan));
        QCOMPARE(s.revertChannelList().size(), priorityScan ? 4 : 3);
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
    // Picking a row records it as selectedRow, copies the record into the editor boxes and enables
    // every editor control, whatever the record holds.
    void pickRow() {
        QFETCH(QString, rx);
        QFETCH(QString, busy);
        QFETCH(QString, shift);
        QFETCH(bool, checksBefore);
        QFETCH(QString, rxBox);
        QFETCH(bool, check6);
        QFETCH(bool, check7);
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 4, rx, QStringLiteral("D023N"), busy, shift);
        // Presetting both checkboxes is what lets the "other texts" row show the previous state
        // being kept.
        s.editor.Check6 = s.editor.Check7 = checksBefore;

        s.pickRow(4);

        QCOMPARE(s.selectedRow, 4);
        QCOMPARE(s.editor.Combo15, rxBox);
        QCOMPARE(s.editor.Combo16, rxBox);
        QCOMPARE(s.editor.Combo10, QStringLiteral("D023N"));
        QCOMPARE(s.editor.Check6, check6);
        QCOMPARE(s.editor.Check7, check7);
        const ControlStates& c = s.controls;
        for (bool on : {c.Combo15, c.Combo10, c.Combo16, c.Combo11, c.Frame4, c.Frame6, c.Frame7,
                        c.LabelRxFreq, c.LabelRxTone, c.LabelTxFreq, c.LabelTxTone, c.Command1, c.Command2,
                        c.Check6, c.Check7, c.LabelBusyLock, c.LabelShift})
            QVERIFY(on);
    }

    // Row 16 was never filled, so every box text comes out empty and both checkboxes off.
    void pickRowOfAnUntouchedRecord() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.pickRow(16);
        QCOMPARE(s.editor, (EditorState{"", "", "", "", false, false}));
    }

    // The boxes list holds the receive frequency, receive tone, transmit frequency and transmit
    // tone. stored is the padded record fields, cells the row after its name, and boxesAfter the
    // editor texts left by OK.
    void pressOk_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QStringList>("boxes"); // Combo15, Combo10, Combo16, Combo11
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("stored"); // rxFreq, rxTone, txFreq, txTone, busyLock, shift
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("boxesAfter");
        const QString b400 = QStringLiteral("400-420MHz");
        // An in-band entry stores frequencies padded to nine characters: "415" becomes "415.     "
        // with a trailing point. Tones are padded to five, and the ticked busy box stores "Yes".
        QTest::newRow("in band") << b400 << QStringList{"410.125", "67.0", "415", "D023I"} << true
                                 << QStringList{}
                                 << QStringList{"410.125  ", "67.0 ", "415.     ", "D023I", "Yes", "No "}
                                 << QStringList{"410.12500", "415.00000", "67.0", "D023I", "Yes ", "No  "}
                                 << QStringList{"410.125", "67.0", "415", "D023I"};
        // 450.003 is 0.002 from 450.005, 0.003 from 450.000 and 0.00325 from 450.00625, so it
        // snaps to 450.005. It is still above the band, so RxOut is shown, yet the value is stored
        // and written back into the box.
        QTest::newRow("above band, 5 kHz nearer")
            << b400 << QStringList{"450.00300", "OFF", "410", "OFF"} << false << QStringList{RxOut}
            << QStringList{"450.005  ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"450.00500", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"450.005", "OFF", "410", "OFF"};
        // 400.01125 is 0.00125 from both 400.010 and 400.0125. The expectations break that tie
        // differently for the two fields: receive keeps 400.01, transmit keeps 400.0125.
        QTest::newRow("raster tie") << b400 << QStringList{"400.01125", "OFF", "400.01125", "OFF"} << false
                                    << QStringList{}
                                    << QStringList{"400.01   ", "OFF  ", "400.0125 ", "OFF  ", "No ", "No "}
                                    << QStringList{"400.01000", "400.01250", "OFF ", "OFF ", "No  ", "No  "}
                                    << QStringList{"400.01", "OFF", "400.0125", "OFF"};
        // Receive 50 becomes 136.00000 and 700 becomes 512.00000, and both are written back into
        // the box. 580 stays as typed. All three show RxOut.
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
        // The same handling on the transmit side: 20 becomes 136.00000 with TxOut, while the
        // receive side is untouched.
        QTest::newRow("transmit out of band")
            << b400 << QStringList{"410", "OFF", "20", "OFF"} << false << QStringList{TxOut}
            << QStringList{"410.     ", "OFF  ", "136.00000", "OFF  ", "No ", "No "}
            << QStringList{"410.00000", "136.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"410", "OFF", "136.00000", "OFF"};
        // An empty receive box shows RxNull and blanks every stored field. Busy is stored as
        // blanks even though the box was ticked, the cells show "0.00000" and "OFF ", and the
        // boxes keep what was typed.
        QTest::newRow("receive empty, transmit 410")
            << b400 << QStringList{"", "67.0", "410", "67.0"} << true << QStringList{RxNull}
            << QStringList{".        ", "     ", "         ", "     ", "   ", "   "}
            << QStringList{"0.00000", "0.00000", "OFF ", "OFF ", "    ", "    "}
            << QStringList{"", "67.0", "410", "67.0"};
        // An empty transmit box blanks the transmit frequency and tone without a message; the row
        // shows "0.00000" and "OFF ".
        QTest::newRow("transmit empty")
            << b400 << QStringList{"410", "67.0", "", "67.0"} << false << QStringList{}
            << QStringList{"410.     ", "67.0 ", "         ", "     ", "No ", "No "}
            << QStringList{"410.00000", "0.00000", "67.0", "OFF ", "No  ", "No  "}
            << QStringList{"410", "67.0", "", "67.0"};
        // Empty tone boxes store "OFF  " and display "OFF ", while the boxes themselves stay
        // empty.
        QTest::newRow("empty tones become OFF")
            << b400 << QStringList{"410", "", "410", ""} << false << QStringList{}
            << QStringList{"410.     ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"410", "", "410", ""};
        // Receive tone 50 becomes 67.0 and transmit 260 becomes 250.3. The expectations show the
        // corrected tones written back into the boxes with a comma: "67,0" and "250,3".
        QTest::newRow("tone corrections")
            << b400 << QStringList{"410", "50", "410", "260"} << false << QStringList{}
            << QStringList{"410.     ", "67.0 ", "410.     ", "250.3", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "67.0", "250.3", "No  ", "No  "}
            << QStringList{"410", "67,0", "410", "250,3"};
        // 88.55 is cut to 88.5 both in storage and in its box, while 251.0 passes unchanged.
        QTest::newRow("tone 88.55, 251.0")
            << b400 << QStringList{"410", "88.55", "410", "251.0"} << false << QStringList{}
            << QStringList{"410.     ", "88.5 ", "410.     ", "251.0", "No ", "No "}
            << QStringList{"410.00000", "410.00000", "88.5", "251.0", "No  ", "No  "}
            << QStringList{"410", "88.5", "410", "251.0"};
        // A comma is accepted as the decimal separator and stored as a point; the boxes keep the
        // comma as typed.
        QTest::newRow("comma frequency")
            << b400 << QStringList{"400,125", "OFF", "400,125", "OFF"} << false << QStringList{}
            << QStringList{"400.125  ", "OFF  ", "400.125  ", "OFF  ", "No ", "No "}
            << QStringList{"400.12500", "400.12500", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"400,125", "OFF", "400,125", "OFF"};
        // The leading zero is dropped from the stored value but stays in the box.
        QTest::newRow("leading zero")
            << b400 << QStringList{"0400.125", "OFF", "410", "OFF"} << false << QStringList{}
            << QStringList{"400.125  ", "OFF  ", "410.     ", "OFF  ", "No ", "No "}
            << QStringList{"400.12500", "410.00000", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"0400.125", "OFF", "410", "OFF"};
        // In 430-450MHz, 450.00000 is accepted silently, so the upper limit counts as inside.
        // 450.00625 shows TxOut but is still stored.
        QTest::newRow("band 430-450 upper limit")
            << "430-450MHz" << QStringList{"450.00000", "OFF", "450.00625", "OFF"} << false
            << QStringList{TxOut} << QStringList{"450.00000", "OFF  ", "450.00625", "OFF  ", "No ", "No "}
            << QStringList{"450.00000", "450.00625", "OFF ", "OFF ", "No  ", "No  "}
            << QStringList{"450.00000", "OFF", "450.00625", "OFF"};
    }
    // The band is set through applyBandPosition so no question interferes. Record 5 is prefilled
    // with different values, so every stored field must come from the boxes.
    void pressOk() {
        QFETCH(QString, band);
        QFETCH(QStringList, boxes);
        QFETCH(bool, busy);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, boxesAfter);
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.applyBandPosition(bandPosition(band));
        fill(s, 5, QStringLiteral("420.000"), QStringLiteral("D754I"), QStringLiteral("Yes"),
             QStringLiteral("Yes"));
        // The label is captured before OK to prove that OK never rewrites it.
        const QString label = s.config.record(5).label();
        s.pickRow(5);
        // Maps the boxes column, in order, onto the four editor boxes.
        const EditorBox order[] = {EditorBox::Combo15, EditorBox::Combo10, EditorBox::Combo16,
                                   EditorBox::Combo11};
        for (int i = 0; i < 4; ++i)
            s.setEditorText(order[i], boxes[i]);
        s.setEditorCheck6(busy);
        // Check7 is always cleared, which is why every row expects shift "No " unless the record
        // is blanked.
        s.setEditorCheck7(false);

        s.pressOk();

        QStringList shown;
        // Every message pressOk shows is a plain notice: title "Message", an OK button only, no
        // icon.
        for (const auto& m : prompts.messages) {
            shown << m.text;
            QCOMPARE(m.title, QStringLiteral("Message"));
            QCOMPARE(m.buttons, Prompts::Buttons::Ok);
            QCOMPARE(m.icon, Prompts::Icon::None);
        }
        QCOMPARE(shown, messages);
        const ChannelRecord& r = s.config.record(5);
        QCOMPARE((QStringList{r.rxFreq(), r.rxTone(), r.txFreq(), r.txTone(), r.busyLock(), r.shift()}),
                 stored);
        QCOMPARE(r.label(), label);
        // Row 5 is index 4; its name cell is skipped so only the six data cells are compared.
        QCOMPARE(QStringList(s.rows[4].begin() + 1, s.rows[4].end()), cells);
        QCOMPARE((QStringList{s.editor.Combo15, s.editor.Combo10, s.editor.Combo16, s.editor.Combo11}),
                 boxesAfter);
        // The editor is closed; the boxes keep their texts.
        QVERIFY(!s.controls.Frame4 && !s.controls.Combo15 && !s.controls.Command2 && !s.controls.Check6);
        QVERIFY(!s.editor.Check6 && !s.editor.Check7);
    }

    // With no row picked, both OK and delete leave the config as it was and show nothing.
    void okAndDeleteNeedAPickedRow() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("410.000"));
        const RadioConfig before = s.config;
        s.pressOk();
        s.deleteChannel();
        QCOMPARE(s.config, before);
        QVERIFY(prompts.messages.isEmpty());
    }

    // In test view row 2 stands for record 18, so OK writes there, padded to nine characters, and
    // record 2 stays empty.
    void okInTheTestViewStoresTheTestChannel() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.showTestChannels();
        s.pickRow(2);
        s.setEditorText(EditorBox::Combo15, QStringLiteral("412.5"));
        s.pressOk();
        QCOMPARE(s.config.record(18).rxFreq(), QStringLiteral("412.5    "));
        QVERIFY(s.config.record(2).isEmpty());
        QCOMPARE(s.rows[1][1], QStringLiteral("412.50000"));
    }

    // The flag is cleared only when deleting channel 3 in normal view with scan on. Row 16 deletes
    // another channel. With scan off the loaded flag stays. In test view row 3 deletes record 19.
    void deleteChannel_data() {
        QTest::addColumn<bool>("testView");
        QTest::addColumn<int>("channelScan");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("flagCleared");
        QTest::newRow("normal, scan on") << false << 1 << 3 << true;
        QTest::newRow("normal, scan on, row 16") << false << 1 << 16 << false;
        QTest::newRow("normal, scan off") << false << 0 << 3 << false;
        QTest::newRow("test view, scan on") << true << 1 << 3 << false;
    }
    // Every record is filled and channel 3 flagged as the priority. The expected record, row form,
    // flag and priority state then follow from the table.
    void deleteChannel() {
        QFETCH(bool, testView);
        QFETCH(int, channelScan);
        QFETCH(int, row);
        QFETCH(bool, flagCleared);
        ScriptedPrompts prompts;
        MainState s(prompts);
        for (int r = 1; r <= RecordCount; ++r)
            fill(s, r, QStringLiteral("410.000"));
        s.setChannelScanWithoutQuestion(1);
        s.setScanFlag(3, 1);
        s.setPriorityScan(1);
        s.setPriorityChannelText(QStringLiteral("CH03"));
        // Channel scan off with a flag from a file.
        if (!channelScan) {
            s.setChannelScanWithoutQuestion(0);
            // The initializer fills only the first three elements and zeroes the rest, so only
            // channel 3 is flagged, loaded while scan is off.
            s.loadScanFlags({0, 0, 1});
        }
        if (testView) s.showTestChannels();
        // The same mapping as OK: test view rows stand for records 17 to 32.
        const int record = testView ? 16 + row : row;
        s.pickRow(row);

        s.deleteChannel();

        QVERIFY(prompts.messages.isEmpty());
        // The deleted record counts as empty yet keeps three blanks in busyLock and its label; its
        // row takes the cleared "0.00000" form.
        QVERIFY(s.config.record(record).isEmpty());
        QCOMPARE(s.config.record(record).busyLock(), QStringLiteral("   "));
        QCOMPARE(s.config.record(record).label(), labelOf(record));
        QCOMPARE(s.rows[std::size_t(row - 1)],
                 (Cells{channelName(row), "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        QCOMPARE(s.config.scanFlag(3), flagCleared ? 0 : 1);
        // Clearing the priority channel's flag also resets the priority pick to "OFF".
        if (flagCleared) QCOMPARE(s.config.priorityChannel, QStringLiteral("OFF"));
        QVERIFY(!s.controls.Frame4 && !s.controls.Command1);
    }

    // Test view shows records 17 to 32, changes the list caption, hides the scan frame and
    // disables the list frame. It swaps Command3 on and Command4 off and closes the editor
    // although row 1 was picked. Normal view restores all of it.
    void viewSwitches() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        fill(s, 1, QStringLiteral("410.125"), QStringLiteral("D023N"), QStringLiteral("Yes"));
        fill(s, 17, QStringLiteral("446.00625"), QStringLiteral("67.0"));
        s.pickRow(1);

        s.showTestChannels();
        QCOMPARE(s.view, ChannelView::Test);
        // Here tones are padded to six characters, the Open form of rowForms.
        QCOMPARE(s.rows[0], (Cells{"CH01", "446.00625", "446.00625", "67.0  ", "67.0  ", "No  ", "No  "}));
        // Record 18 is untouched: its frequency cells are empty while its tone cells hold six
        // blanks.
        QCOMPARE(s.rows[1], (Cells{"CH02", "", "", "      ", "      ", "    ", "    "}));
        QCOMPARE(s.controls.Frame5Caption, QStringLiteral("Test Channel Setting"));
        QVERIFY(!s.controls.Frame10Visible && !s.controls.Frame3 && !s.controls.Frame4);
        QVERIFY(s.controls.Command3 && !s.controls.Command4);

        s.showNormalChannels();
        QCOMPARE(s.view, ChannelView::Normal);
        QCOMPARE(s.rows[0], (Cells{"CH01", "410.12500", "410.12500", "D023N ", "D023N ", "Yes ", "No  "}));
        QCOMPARE(s.controls.Frame5Caption, QStringLiteral("Channel Setting"));
        QVERIFY(s.controls.Frame10Visible && s.controls.Frame3 && !s.controls.Frame4);
        QVERIFY(!s.controls.Command3 && s.controls.Command4);
    }

    // An item picked from a list loses its trailing blanks but keeps its leading one.
    void pickFromAToneListDropsTrailingBlanks() {
        ScriptedPrompts prompts;
        MainState s(prompts);
        s.pickEditorItem(EditorBox::Combo10, QStringLiteral(" 67.0  "));
        QCOMPARE(s.editor.Combo10, QStringLiteral(" 67.0"));
    }
};

// Provides a main that runs every test slot without a GUI application. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(MainStateTest)
#include "tst_mainstate.moc"
