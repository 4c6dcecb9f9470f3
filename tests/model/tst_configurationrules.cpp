// The configuration rules on a bare RadioConfig, with no window state: the band change, the
// scan list and the priority channel, priority scan, the revert channel, and the suspensions
// that Read and Open pass as arguments.
#include "ScriptedPrompts.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"

#include <QtTest>

using namespace mv627;
using test::ScriptedPrompts;

Q_DECLARE_METATYPE(mv627::BandPick)

namespace {

// prompts and config are declared before rules, so both are built before rules binds to them.
struct Rig {
    ScriptedPrompts prompts;
    RadioConfig config;
    ConfigurationRules rules{config, prompts};

    // Each record gets the label "L<record>" and the same frequency in RX and TX.
    void fill(int record, const QString& rx) {
        ChannelRecord& r = config.record(record);
        r.store(Field::Label, QStringLiteral("L%1").arg(record));
        r.store(Field::RxFreq, rx);
        r.store(Field::TxFreq, rx);
    }
    // A record counts as filled once its trimmed RX(MHz) is not empty.
    bool anyRecordFilled() const {
        for (const ChannelRecord& r : config.channels)
            if (!trimmedText(r.rxFreq()).isEmpty()) return true;
        return false;
    }
    // A user's pick of another band now asks first; the answer is Cancel, so the band in force
    // stays.
    bool nextPickAsks() {
        const qsizetype before = prompts.messages.size();
        // Picking 1 when the band in force is 0, and 0 otherwise, always asks for another band
        // than the one in force.
        const int position = rules.currentBandPosition();
        prompts.answers = {Prompts::Answer::Cancel};
        rules.pickBand(position == 0 ? 1 : 0);
        // Exactly one question, and both the position and radioBand left on the table's label for
        // it.
        return prompts.messages.size() == before + 1 && rules.currentBandPosition() == position &&
               config.radioBand == QLatin1String(BandTable[std::size_t(position)].label);
    }
};

} // namespace

class ConfigurationRulesTest : public QObject {
    Q_OBJECT
private slots:
    void startFromTheirConfiguration_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("priorityScan");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("revertChoices");
        // 400-420MHz is table position 3 and 460-480MHz position 7; with priority scan on, the
        // revert list has a fourth choice.
        QTest::newRow("start configuration") << "400-420MHz" << 0 << 3 << 3;
        QTest::newRow("another band, priority scan on") << "460-480MHz" << 1 << 7 << 4;
        // The leading blank keeps the label from matching the table, so the start position is
        // used.
        QTest::newRow("no band of the table") << " 460-480MHz" << 0 << StartBandPosition << 3;
    }
    void startFromTheirConfiguration() {
        QFETCH(QString, band);
        QFETCH(int, priorityScan);
        QFETCH(int, position);
        QFETCH(int, revertChoices);
        ScriptedPrompts prompts;
        RadioConfig config;
        config.radioBand = band;
        config.priorityScan = priorityScan;
        const ConfigurationRules rules(config, prompts);
        QCOMPARE(rules.currentBandPosition(), position);
        QCOMPARE(rules.revertChannelList().size(), revertChoices);
        // No channel is flagged, so the priority picker offers only OFF.
        QCOMPARE(rules.priorityChannelList(), QStringList{"OFF"});
    }

    // --- band ---------------------------------------------------------------------------

    void pickBand_data() {
        QTest::addColumn<BandPick>("how");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("wiped");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("positionAfter");
        const BandPick user = BandPick::AskAndClear, quiet = BandPick::NoQuestionNoClearing;
        // OK at position 6 moves to 450-470MHz and wipes the records and the scan setup.
        QTest::newRow("user, OK") << user << 6 << true << true << true << "450-470MHz" << 6;
        // Cancel keeps 400-420MHz at position 3 and wipes nothing.
        QTest::newRow("user, Cancel") << user << 6 << false << true << false << "400-420MHz" << 3;
        // Picking the band in force asks nothing and changes nothing.
        QTest::newRow("user, the band in force") << user << 3 << true << false << false << "400-420MHz" << 3;
        // Position 10 is beyond the table: no question, no change.
        QTest::newRow("user, no such position") << user << 10 << true << false << false << "400-420MHz" << 3;
        // The quiet pick moves to 460-480MHz without a question or any wiping.
        QTest::newRow("no question, no clearing")
            << quiet << 7 << true << false << false << "460-480MHz" << 7;
    }
    void pickBand() {
        QFETCH(BandPick, how);
        QFETCH(int, position);
        QFETCH(bool, accept);
        QFETCH(bool, asked);
        QFETCH(bool, wiped);
        QFETCH(QString, band);
        QFETCH(int, positionAfter);
        Rig r;
        r.fill(1, QStringLiteral("460.000"));
        // Record 20 is Test CH04; its label is checked after the pick.
        r.fill(20, QStringLiteral("440.000"));
        r.rules.setChannelScan(1);
        r.rules.setScanFlag(1, 1);
        // One answer is scripted; it is read only by the rows that ask.
        r.prompts.answers << (accept ? Prompts::Answer::Ok : Prompts::Answer::Cancel);

        // pickBand returns whether the records were wiped.
        QCOMPARE(r.rules.pickBand(position, how), wiped);

        QCOMPARE(r.prompts.messages.size(), asked ? 1 : 0);
        QCOMPARE(r.config.radioBand, band);
        QCOMPARE(r.rules.currentBandPosition(), positionAfter);
        QCOMPARE(r.anyRecordFilled(), !wiped);
        // A wipe also switches channel scan off and clears CH01's flag.
        QCOMPARE(r.config.channelScan, wiped ? 0 : 1);
        QCOMPARE(r.config.scanFlag(1), wiped ? 0 : 1);
        // The label comes back as "L20 ", one blank longer than the text stored.
        QCOMPARE(r.config.record(20).label(), QStringLiteral("L20 ")); // labels survive
        // After any of the picks, quiet ones included, the next user pick still asks first.
        QVERIFY(r.nextPickAsks());
    }

    void loadBandLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("position");
        QTest::newRow("exact label") << "460-480MHz"
                                     << "460-480MHz" << 7;
        // The position follows the trimmed label, but radioBand keeps 400-420MHz.
        QTest::newRow("label with blanks: position only") << " 460-480MHz "
                                                          << "400-420MHz" << 7;
        // An unknown label leaves both the band and the position as they were.
        QTest::newRow("unknown label") << "999MHz"
                                       << "400-420MHz" << 3;
    }
    void loadBandLabel() {
        QFETCH(QString, label);
        QFETCH(QString, band);
        QFETCH(int, position);
        Rig r;
        r.fill(1, QStringLiteral("410.000"));
        r.rules.loadBandLabel(label);
        // Loading a label never asks a question or wipes a record.
        QVERIFY(r.prompts.messages.isEmpty());
        QVERIFY(r.anyRecordFilled());
        QCOMPARE(r.config.radioBand, band);
        QCOMPARE(r.rules.currentBandPosition(), position);
        QVERIFY(r.nextPickAsks());
    }

    // --- scan list and priority ---------------------------------------------------------

    void scanFlagsFeedThePriorityPicker() {
        Rig r;
        r.fill(3, QStringLiteral("410.000"));
        r.fill(12, QStringLiteral("411.000"));
        r.rules.setChannelScan(1);

        r.rules.setScanFlag(12, 1);
        r.rules.setScanFlag(3, 1);
        r.rules.setScanFlag(5, 1); // empty channel: refused
        QCOMPARE(r.config.scanFlag(5), 0);
        // The picker lists the flagged channels in channel order, not the order they were flagged,
        // with OFF last.
        QCOMPARE(r.rules.priorityChannelList(), (QStringList{"CH03", "CH12", "OFF"}));

        r.rules.setPriorityScan(1);
        r.rules.setPriorityChannelText(QStringLiteral("CH03"));
        // Unflagging a channel other than the priority one keeps the priority channel.
        r.rules.setScanFlag(12, 0);
        QCOMPARE(r.config.priorityChannel, QStringLiteral("CH03"));
        // Unflagging the priority channel itself sets it back to OFF.
        r.rules.setScanFlag(3, 0);
        QCOMPARE(r.config.priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(r.rules.priorityChannelList(), QStringList{"OFF"});
    }

    void loadingScanFlagsAcceptsEmptyChannels() {
        Rig r;
        std::array<int, ScanFlagCount> flags{};
        flags[0] = flags[14] = 1;
        // Loading stores every flag as given, even on empty channels: indices 0 and 14 are CH01
        // and CH15.
        r.rules.loadScanFlags(flags);
        QCOMPARE(r.config.scanList, flags);
        QCOMPARE(r.rules.priorityChannelList(), (QStringList{"CH01", "CH15", "OFF"}));
        // Loading over, the refusal is back; accepting is the caller's choice each time.
        r.rules.setScanFlag(2, 1);
        QCOMPARE(r.config.scanFlag(2), 0);
        r.rules.setScanFlag(2, 1, EmptyChannels::Accepted);
        QCOMPARE(r.config.scanFlag(2), 1);
    }

    void priorityScanSwitch() {
        Rig r;
        r.rules.setChannelScan(1);
        r.rules.setPriorityScan(1);
        // Priority scan on adds "Priority" as a fourth revert choice.
        QCOMPARE(r.rules.revertChannelList(),
                 (QStringList{"Last call", "Last used", "First add channel", "Priority"}));
        r.rules.pickRevertChannel(QStringLiteral("Priority"));
        r.rules.setPriorityChannelText(QStringLiteral("CH07"));

        // Switching priority scan off resets the priority channel to OFF and drops "Priority" from
        // the list, yet revertChannel keeps its text.
        r.rules.setPriorityScan(0);

        QCOMPARE(r.config.priorityChannel, QStringLiteral("OFF"));
        QCOMPARE(r.rules.revertChannelList().size(), 3);
        QCOMPARE(r.config.revertChannel, QStringLiteral("Priority"));
    }

    void revertPick_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("priorityScan");
        // Picking "Priority" switches priority scan on, even with blanks around it; the text is
        // stored as given.
        QTest::newRow("Priority") << "Priority" << 1;
        QTest::newRow("Priority with blanks") << " Priority " << 1;
        // Any other pick leaves priority scan at 0.
        QTest::newRow("Last used") << "Last used" << 0;
    }
    void revertPick() {
        QFETCH(QString, text);
        QFETCH(int, priorityScan);
        Rig r;
        r.rules.setChannelScan(1);
        r.rules.pickRevertChannel(text);
        QCOMPARE(r.config.revertChannel, text);
        QCOMPARE(r.config.priorityScan, priorityScan);
        // Setting the text (Read, Open) runs no rule.
        r.rules.setPriorityScan(0);
        r.rules.setRevertChannelText(QStringLiteral("Priority"));
        QCOMPARE(r.config.priorityScan, 0);
    }

    // A read's settings can leave "Priority" offered against priority scan (channel scan off keeps
    // both); the end of the read puts the list in step.
    void priorityRevertAtTheEndOfARead_data() {
        QTest::addColumn<int>("priorityScan");
        QTest::newRow("priority scan off, Priority offered") << 0;
        QTest::newRow("priority scan on, Priority not offered") << 1;
    }
    void priorityRevertAtTheEndOfARead() {
        QFETCH(int, priorityScan);
        Rig r;
        if (priorityScan) {
            r.rules.setPriorityScan(1); // channel scan off: only the value changes
        } else {
            r.rules.setChannelScan(1);
            r.rules.setPriorityScan(1);
            // Channel scan off, with its question suppressed, keeps "Priority" offered; priority
            // scan is then set to 0 with only its value changing.
            r.rules.setChannelScan(0, ScanQuestion::Suppressed);
            r.rules.setPriorityScan(0);
        }
        // Before the call, the list disagrees with the priority scan value in both rows.
        QCOMPARE(r.rules.revertChannelList().size(), priorityScan ? 3 : 4);

        // The list is put in step with priority scan without asking anything.
        r.rules.offerPriorityRevertAsPriorityScan();

        QCOMPARE(r.rules.revertChannelList().size(), priorityScan ? 4 : 3);
        QVERIFY(r.prompts.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConfigurationRulesTest)
#include "tst_configurationrules.moc"
