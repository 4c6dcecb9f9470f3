// Undo and redo of every change to the configuration, and the edits of several channels at once,
// on the main window's state without any widget.
#include "ScriptedPrompts.h"
#include "commands/ConfigurationHistory.h"
#include "commands/MainWindowState.h"
#include "model/TextRules.h"

#include <QtTest>
#include <functional>
#include <map>

using namespace mv627;
using test::ScriptedPrompts;

namespace {

// A record as a file or the radio would leave it.
void fill(MainWindowState& s, int record, const QString& rx, const QString& busy = QStringLiteral("No ")) {
    // The frequency fills both RX and TX; busy lock defaults to the three-character "No ", and
    // setUp passes "Yes" for channel 2.
    ChannelRecord& r = s.config().record(record);
    r.store(Field::RxFreq, rx);
    r.store(Field::TxFreq, rx);
    r.store(Field::RxTone, QStringLiteral("67.0"));
    r.store(Field::TxTone, QStringLiteral("OFF"));
    r.store(Field::BusyLock, busy);
    r.store(Field::Shift, QStringLiteral("No "));
}

// Channels 1..5 and the test channels 17..18 filled; scanning CH02 and CH03, priority CH03.
void setUp(MainWindowState& s) {
    for (int r = 1; r <= 5; ++r)
        fill(s, r, QStringLiteral("410.%1").arg(r, 3, 10, QChar('0')), r == 2 ? "Yes" : "No ");
    // Records 17 and 18 are the first two rows of the test view, test CH01 and test CH02.
    fill(s, 17, QStringLiteral("446.000"));
    fill(s, 18, QStringLiteral("446.125"));
    s.setChannelScan(1);
    s.setScanFlag(2, 1);
    s.setScanFlag(3, 1);
    s.setPriorityScan(1);
    s.pickPriorityChannel(QStringLiteral("CH03"));
    // Ends in the normal view, with the set-up marked as kept, so after undoing any change the
    // state counts as saved unless the change itself was kept.
    s.showNormalChannels();
    s.markKept();
}

// Everything the window shows of the state.
struct Seen {
    // Seen compares the whole visible state, so an Undo that restores the configuration but not
    // the list, editor, controls or rules fails.
    RadioConfig config;
    std::array<ListRow, ChannelCount> rows;
    EditorContents editor;
    ControlStates controls;
    ChannelView view;
    int selectedRow;
    QList<int> selectedRows;
    QStringList priorityList, revertList;
    int bandPosition;

    explicit Seen(const MainWindowState& s)
        : config(s.config()), rows(s.rows()), editor(s.editor()), controls(s.controls()), view(s.view()),
          selectedRow(s.selectedRow()), selectedRows(s.selectedRows()),
          priorityList(s.rules().priorityChannelList()), revertList(s.rules().revertChannelList()),
          bandPosition(s.rules().currentBandPosition()) {}
    // The defaulted == compares member by member, so each member type needs its own ==.
    bool operator==(const Seen&) const = default;
};

using Action = std::function<void(MainWindowState&)>;
// For changes that need no picking or typing first.
const Action Nothing = [](MainWindowState&) {};

// What comes before a change (picking and typing, which are no steps), and the change.
struct Change {
    // prepare runs before the "before" snapshot; change is the single step being measured.
    Action prepare, change;
};

const std::map<QString, Change>& changes() {
    // Built once; its keys are the values of the "action" column.
    static const std::map<QString, Change> all{
        {"OK",
         {[](MainWindowState& s) {
              s.pickRow(4);
              // Typing into CH04's RX box; OK then stores it as the step "Edit CH04".
              s.setEditorText(EditorBox::RxFreq, "415");
          },
          [](MainWindowState& s) { s.pressOk(); }}},
        {"OK test",
         {[](MainWindowState& s) {
              s.showTestChannels();
              // In the test view row 2 is record 18, which holds 446.125, the value the editor
              // shows again after Undo.
              s.pickRow(2);
              s.setEditorText(EditorBox::RxFreq, "447");
          },
          [](MainWindowState& s) { s.pressOk(); }}},
        {"Delete", {[](MainWindowState& s) { s.pickRow(3); }, [](MainWindowState& s) { s.deleteChannel(); }}},
        {"picker", {Nothing, [](MainWindowState& s) { s.setPlainSetting(&RadioConfig::squelchLevel, "7"); }}},
        {"check box", {Nothing, [](MainWindowState& s) { s.setPlainSetting(&RadioConfig::beep, false); }}},
        {"scan tick", {Nothing, [](MainWindowState& s) { s.setScanFlag(3, 0); }}},
        {"channel scan", {Nothing, [](MainWindowState& s) { s.setChannelScan(0); }}},
        {"priority scan", {Nothing, [](MainWindowState& s) { s.setPriorityScan(0); }}},
        {"revert", {Nothing, [](MainWindowState& s) { s.pickRevertChannel("Last used"); }}},
        {"priority channel", {Nothing, [](MainWindowState& s) { s.pickPriorityChannel("CH02"); }}},
        {"band", {Nothing, [](MainWindowState& s) { s.pickBand(6); }}},
        {"New", {Nothing, [](MainWindowState& s) { s.newConfiguration(); }}},
        {"several",
         {[](MainWindowState& s) {
              s.pickRow(2);
              // Picking row 2 and then selecting rows 1 to 3 gives the step name "Delete
              // CH01-CH03".
              s.selectRows({1, 2, 3});
          },
          [](MainWindowState& s) { s.deleteRows(s.selectedRows()); }}},
        {"move", {[](MainWindowState& s) { s.pickRow(3); }, [](MainWindowState& s) { s.moveRow(1); }}},
        {"outside",
         {Nothing,
          [](MainWindowState& s) {
              // Whatever runs inside runAsStep becomes one step under the given name.
              s.runAsStep("Read from radio", [&s] {
                  // Goes through rules() with the question suppressed, so no answer has to be
                  // scripted.
                  s.rules().setChannelScan(0, ScanQuestion::Suppressed);
                  s.showReadResult();
              });
          }}},
    };
    return all;
}

} // namespace

class EditingHistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Each change is one step named for the Edit menu; Undo gives back the configuration, the
    // list, the editor and the selection as they were, Redo what the change left.
    void everyChangeIsOneStep_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        // When true, the change is itself kept, so undoing it leaves unsaved changes.
        QTest::addColumn<bool>("keeps"); // the change is what is kept (New, Read)
        QTest::newRow("OK") << "OK"
                            << "Edit CH04" << false;
        QTest::newRow("OK of a test channel") << "OK test"
                                              << "Edit test CH02" << false;
        QTest::newRow("Delete") << "Delete"
                                << "Delete CH03" << false;
        QTest::newRow("a picker") << "picker"
                                  << "Squelch Level 7" << false;
        QTest::newRow("a check box") << "check box"
                                     << "Beep off" << false;
        QTest::newRow("a scan-list tick") << "scan tick"
                                          << "Scan CH03 off" << false;
        QTest::newRow("channel scan") << "channel scan"
                                      << "Channel scan off" << false;
        QTest::newRow("priority scan") << "priority scan"
                                       << "Priority scan off" << false;
        QTest::newRow("revert channel") << "revert"
                                        << "Revert CHL Last used" << false;
        QTest::newRow("priority channel") << "priority channel"
                                          << "Priority Scan CHL CH02" << false;
        QTest::newRow("band change") << "band"
                                     << "Band 450-470MHz" << false;
        QTest::newRow("New") << "New"
                             << "New" << true;
        QTest::newRow("several channels deleted") << "several"
                                                  << "Delete CH01-CH03" << false;
        QTest::newRow("move") << "move"
                              << "Move CH03 down" << false;
        QTest::newRow("a command's change") << "outside"
                                            << "Read from radio" << true;
    }
    void everyChangeIsOneStep() {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(bool, keeps);
        // After Undo of OK the open editor shows its record again, not the typing OK stored: that
        // typing would be asked about and stored once more.
        const std::map<QString, QString> undoneRx{{"OK", "410.004"}, {"OK test", "446.125"}};
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        // Every action starts with an editor open on CH05; prepare may pick another row.
        s.pickRow(5);
        changes().at(action).prepare(s);
        // Captured after prepare, so picking and typing are not part of what Undo has to restore.
        const bool hadSteps = s.canUndo();
        const QString earlier = s.undoName();
        const Seen before(s);

        changes().at(action).change(s);

        const Seen after(s);
        // A change that left the configuration as it was would make the Undo checks below prove
        // nothing.
        QVERIFY(!(after.config == before.config));
        QCOMPARE(s.undoName(), name);
        // A fresh change leaves nothing to redo.
        QVERIFY(!s.canRedo());
        s.undo();
        // The expected state after Undo is the snapshot, except for the editor's RX box in the OK
        // cases.
        Seen undone = before;
        if (undoneRx.count(action)) {
            QVERIFY(s.controls().editorEnabled);
            undone.editor.rxFreq = undoneRx.at(action);
            // The restored editor must not count as holding typing, or the next pick would ask
            // about it.
            QVERIFY(!s.editorHoldsUnstoredChanges());
        }
        // The whole visible state, not only the configuration, must come back.
        QVERIFY(Seen(s) == undone);
        QCOMPARE(s.undoName(), earlier);
        QCOMPARE(s.canUndo(), hadSteps);
        QCOMPARE(s.redoName(), name);
        QCOMPARE(s.hasUnsavedChanges(), keeps); // back to what was kept, unless the change was kept
        s.redo();
        // Redo must give exactly the state the change left.
        QVERIFY(Seen(s) == after);
        QCOMPARE(s.undoName(), name);
        QVERIFY(!s.canRedo());
    }

    // Looking and typing change nothing: no step. A question answered Cancel leaves no step.
    void whatIsNoStep() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        // The set-up's last step; nothing below may add a step after it.
        const QString last = s.undoName();
        s.pickRow(2);
        s.setEditorText(EditorBox::RxFreq, QStringLiteral("4"));
        s.showTestChannels();
        s.showNormalChannels();
        s.selectRows({1, 2});
        // Setting the value it already holds is no step.
        s.setPlainSetting(&RadioConfig::squelchLevel, s.config().squelchLevel); // the value it has
        // One Cancel each for the questions that pickBand and setChannelScan ask; cancelled,
        // neither leaves a step.
        prompts.answers << Prompts::Answer::Cancel << Prompts::Answer::Cancel;
        s.pickBand(7);
        s.setChannelScan(0);
        QCOMPARE(s.undoName(), last);
        QVERIFY(!s.canRedo());
    }

    // A change after Undo drops what was undone; undo goes back through every step in order.
    void newChangeDropsRedo() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        // A fresh state has no history in either direction, and both names are empty.
        QVERIFY(!s.canUndo() && !s.canRedo() && s.undoName().isEmpty() && s.redoName().isEmpty());
        s.setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("1"));
        s.setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("2"));
        // Three steps; the two undos below go back to squelch level "1", with "Squelch Level 2"
        // next for Redo.
        s.setPlainSetting(&RadioConfig::timeOutTimer, QStringLiteral("60"));
        s.undo();
        s.undo();
        QCOMPARE(s.config().squelchLevel, QStringLiteral("1"));
        QCOMPARE(s.redoName(), QStringLiteral("Squelch Level 2"));
        // A new step after Undo drops both undone steps from the redo side.
        s.setPlainSetting(&RadioConfig::beep, false);
        QVERIFY(!s.canRedo());
        s.redo(); // nothing to redo: nothing happens
        QCOMPARE(s.config().squelchLevel, QStringLiteral("1"));
        // Undoes the beep step and then squelch "1", back to the default configuration.
        s.undo();
        s.undo();
        QCOMPARE(s.config(), RadioConfig());
        QVERIFY(!s.canUndo());
        // Undo with no step left changes nothing.
        s.undo();
        QCOMPARE(s.config(), RadioConfig());
    }

    // The unsaved-changes question follows the configuration, not the history.
    void unsavedChangesFollowUndo() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        s.setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("1"));
        // The kept state has squelch level "1".
        s.markKept(); // saved
        s.setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("2"));
        QVERIFY(s.hasUnsavedChanges());
        s.undo();
        // Back at "1", the configuration matches what was kept again.
        QVERIFY(!s.hasUnsavedChanges());
        s.undo(); // before the save
        // Before the save the configuration differs from the kept one, so it counts as unsaved
        // although no later step is pending.
        QVERIFY(s.hasUnsavedChanges());
        s.redo();
        QVERIFY(!s.hasUnsavedChanges());
    }

    // A command's step (a read takes half a minute) shows its progress as it goes, and all it
    // changes, the user's own actions it runs included, is one step.
    void aCommandsStepShowsItsProgress() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        int shown = 0;
        // Counts each changed signal, to see when the window would be told to redraw.
        connect(&s, &MainWindowState::changed, [&shown] { ++shown; });
        s.runAsStep(QStringLiteral("Read from radio"), [&] {
            s.rules().pickBand(5, BandPick::NoQuestionNoClearing);
            s.pickRow(2);
            s.setEditorText(EditorBox::RxFreq, QStringLiteral("430"));
            s.pressOk();
            // Three signals already, before the step ends: the actions inside the step report as
            // they happen.
            QCOMPARE(shown, 3);
            s.showReadResult();
        });
        // Two more come by the time runAsStep returns.
        QCOMPARE(shown, 5);
        QCOMPARE(s.undoName(), QStringLiteral("Read from radio"));
        s.undo();
        // A single Undo removes everything the step did, the OK inside it included.
        QCOMPARE(s.config(), RadioConfig());
        QVERIFY(!s.canUndo());
    }

    // A band change also restores the band's position, so a pick of the old band asks again.
    void undoneBandChangeRestoresTheBandRule() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        s.pickBand(6);
        s.undo();
        // Undo brings back the band and the band's position as they were in a fresh state.
        QCOMPARE(s.rules().currentBandPosition(), 3);
        QCOMPARE(s.config().radioBand, QStringLiteral("400-420MHz"));
        s.pickBand(6);
        // Each pick of band 6 shows one message, so the undone pick did not stop the second one
        // from asking.
        QCOMPARE(prompts.messages.size(), 2);
    }

    // --- several channels, and moving -------------------------------------------------------

    void deleteRows_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << QList<int>{2} << "Delete CH02";
        // The rows are given unsorted; the name reports the sorted block.
        QTest::newRow("a block") << QList<int>{4, 2, 3} << "Delete CH02-CH04";
        // Rows that are not one block are named by their count.
        QTest::newRow("scattered") << QList<int>{1, 3, 16} << "Delete 3 channels";
        // Adjacent rows make a block even though CH16 carries no tick.
        QTest::newRow("the scan list's last and CH16") << QList<int>{15, 16} << "Delete CH15-CH16";
        QTest::newRow("the scan list's first and last") << QList<int>{1, 15} << "Delete 2 channels";
    }
    void deleteRows() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, name);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        // Channels 15 and 16 are filled and 1 and 15 ticked, so the scan list holds 1, 2, 3 and
        // 15.
        fill(s, 15, QStringLiteral("410.500"));
        fill(s, 16, QStringLiteral("411.000"));
        s.setScanFlag(1, 1);
        s.setScanFlag(15, 1);
        s.deleteRows(rows);
        // Deleting several rows asks nothing.
        QVERIFY(prompts.messages.isEmpty());
        for (int r = 1; r <= ChannelCount; ++r) {
            const bool deleted = rows.contains(r);
            // A record is empty when it was deleted or was never filled (channels 6 to 14).
            QCOMPARE(s.config().record(r).isEmpty(), deleted || (r > 5 && r < 15));
            // Column 1 of a deleted row shows "0.00000".
            if (deleted) QCOMPARE(s.rows()[std::size_t(r - 1)][1], QStringLiteral("0.00000"));
        }
        // A deleted channel leaves the scan list, and the priority channel with it.
        for (int c : {1, 2, 3, 15})
            QCOMPARE(s.config().scanFlag(c), rows.contains(c) ? 0 : 1);
        // The priority goes to "OFF" only when CH03 itself is deleted.
        QCOMPARE(s.config().priorityChannel,
                 rows.contains(3) ? QStringLiteral("OFF") : QStringLiteral("CH03"));
        QCOMPARE(s.undoName(), name);
    }

    void deleteRowsOfTheTestChannels() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        s.showTestChannels();
        // In the test view rows 1 to 3 are records 17 to 19; the normal channels and their ticks
        // must stay as they were.
        s.deleteRows({1, 2, 3});
        QVERIFY(s.config().record(17).isEmpty() && s.config().record(18).isEmpty());
        QVERIFY(!s.config().record(2).isEmpty() && s.config().scanFlag(2) && s.config().scanFlag(3));
        QCOMPARE(s.undoName(), QStringLiteral("Delete test CH01-CH03"));
    }

    // The channel swaps with its neighbour; its tick and the priority channel go with it.
    void moveRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QList<int>>("flags"); // ticked channels after the move
        QTest::addColumn<QString>("priority");
        // CH02 and CH03 are both ticked, so a swap keeps the ticks on 2 and 3, while the priority
        // follows CH03 up to CH02.
        QTest::newRow("CH03 up") << 3 << -1 << true << QList<int>{2, 3} << "CH02";
        QTest::newRow("CH03 down") << 3 << 1 << true << QList<int>{2, 4} << "CH04";
        // Unticked CH01 swaps with ticked CH02, so the ticks become 1 and 3 and the priority stays
        // on CH03.
        QTest::newRow("CH01 down past a ticked one") << 1 << 1 << true << QList<int>{1, 3} << "CH03";
        // At the ends nothing moves, no step is made and the ticks and priority stay.
        QTest::newRow("CH01 up: the top") << 1 << -1 << false << QList<int>{2, 3} << "CH03";
        QTest::newRow("CH16 down: the end") << 16 << 1 << false << QList<int>{2, 3} << "CH03";
    }
    void moveRow() {
        QFETCH(int, row);
        QFETCH(int, direction);
        QFETCH(bool, moved);
        QFETCH(QList<int>, flags);
        QFETCH(QString, priority);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        const RadioConfig before = s.config();
        const auto rowsBefore = s.rows();
        s.pickRow(row);
        const QString lastStep = s.undoName();
        // moveRow reports whether the channel moved.
        QCOMPARE(s.moveRow(direction), moved);
        const int to = moved ? row + direction : row;
        QCOMPARE(s.config().record(to), before.record(row));
        if (moved) {
            QCOMPARE(s.config().record(row), before.record(to));
            // The name column belongs to the position, not to the record.
            QCOMPARE(s.rows()[std::size_t(to - 1)][0], channelName(to));
            QCOMPARE(s.rows()[std::size_t(to - 1)][1], rowsBefore[std::size_t(row - 1)][1]);
            QCOMPARE(s.rows()[std::size_t(row - 1)][1], rowsBefore[std::size_t(to - 1)][1]);
        }
        // The selection follows the moved channel, or stays where it was when nothing moved.
        QCOMPARE(s.selectedRow(), to);
        QList<int> ticked;
        for (int c = 1; c <= ScanFlagCount; ++c)
            if (s.config().scanFlag(c)) ticked << c;
        QCOMPARE(ticked, flags);
        QCOMPARE(s.config().priorityChannel, priority);
        // A new undo name appears only when a move happened.
        QCOMPARE(s.undoName() != lastStep, moved);
    }

    // Channel 16 has no tick: a ticked channel moved there leaves the scan list and the priority.
    void moveATickedChannelToChannel16() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        fill(s, 15, QStringLiteral("412.000"));
        s.setScanFlag(15, 1);
        s.pickPriorityChannel(QStringLiteral("CH15"));
        s.pickRow(15);
        QVERIFY(s.moveRow(1));
        // The record gives the frequency back padded to nine characters.
        QCOMPARE(s.config().record(16).rxFreq(), QStringLiteral("412.000  "));
        QCOMPARE(s.config().scanFlag(15), 0);
        // The priority channel is turned off along with the tick.
        QCOMPARE(s.config().priorityChannel, QStringLiteral("OFF"));
        s.undo();
        // Undo restores both the tick and the priority.
        QCOMPARE(s.config().scanFlag(15), 1);
        QCOMPARE(s.config().priorityChannel, QStringLiteral("CH15"));
    }

    // In the test channels the records 17..32 move; the scan list is not theirs.
    void moveATestChannel() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        const RadioConfig before = s.config();
        s.showTestChannels();
        // Row 1 of the test view is record 17; moving it down swaps it with record 18.
        s.pickRow(1);
        QVERIFY(s.moveRow(1));
        QCOMPARE(s.config().record(18), before.record(17));
        QCOMPARE(s.config().record(17), before.record(18));
        // The scan list, the priority and the normal records stay untouched.
        QCOMPARE(s.config().scanList, before.scanList);
        QCOMPARE(s.config().priorityChannel, before.priorityChannel);
        QCOMPARE(s.config().record(1), before.record(1));
        QCOMPARE(s.undoName(), QStringLiteral("Move test CH01 down"));
    }

    // The Edit menu's editing commands at the ends of the list, in both views: enabled exactly
    // where they can act, and Move Up and Move Down doing what their state promises.
    void editCommandsAtTheEnds_data() {
        QTest::addColumn<bool>("testView");
        QTest::addColumn<int>("row"); // 0: none picked
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        for (const bool test : {false, true}) {
            const char* view = test ? "test " : "";
            // Row 0 means nothing is picked, and neither move is possible then.
            QTest::addRow("%snone picked", view) << test << 0 << false << false;
            QTest::addRow("%sCH01", view) << test << 1 << false << true;
            QTest::addRow("%sCH02", view) << test << 2 << true << true;
            QTest::addRow("%sCH15", view) << test << 15 << true << true;
            QTest::addRow("%sCH16", view) << test << 16 << true << false;
        }
    }
    void editCommandsAtTheEnds() {
        QFETCH(bool, testView);
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(bool, down);
        // Rebuilds the same start on any state, so the up and down moves can each start from it.
        const auto picked = [&](MainWindowState& s) {
            setUp(s);
            if (testView) s.showTestChannels();
            if (row) s.pickRow(row);
        };
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        picked(s);
        const EditCommandStates c = s.editCommands();
        QCOMPARE(c.moveUpEnabled, up);
        QCOMPARE(c.moveDownEnabled, down);
        // Paste and the selection follow whether a row is picked.
        QCOMPARE(c.pasteEnabled, row != 0);
        QCOMPARE(c.channelsSelected, row != 0);
        QVERIFY(c.undoEnabled && !c.redoEnabled); // the set-up's steps
        QCOMPARE(s.moveRow(-1), up);
        // A second, separate state, so the move down starts from the same row and is not affected
        // by the move up.
        MainWindowState other(prompts);
        picked(other);
        QCOMPARE(other.moveRow(1), down);
    }

    // --- typing that OK has not stored --------------------------------------------------------

    // Every box and check box of the editor counts as typing: a change to any one of them is
    // asked about before another row is picked.
    void settleEditor_data() {
        QTest::addColumn<QString>("box");   // what was changed
        // Empty means the row was only picked; a check box is ticked whatever the text.
        QTest::addColumn<QString>("typed"); // empty: only looked at; "on" for a check box
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<QString>("stored"); // what the changed field of CH04 holds afterwards
        // Cast to int because the column is declared as int.
        const int save = int(Prompts::Answer::Store), discard = int(Prompts::Answer::Discard),
                  cancel = int(Prompts::Answer::Cancel);
        QTest::newRow("untouched") << "RX"
                                   << "" << cancel << false << true << "410.004  ";
        // Blanks around the same text count as no change, so nothing is asked.
        QTest::newRow("same text with blanks") << "RX"
                                               << " 410.004 " << cancel << false << true << "410.004  ";
        // "415" is stored padded to nine characters as "415.     ".
        QTest::newRow("typed, store") << "RX"
                                      << "415" << save << true << true << "415.     ";
        QTest::newRow("typed, drop") << "RX"
                                     << "415" << discard << true << true << "410.004  ";
        QTest::newRow("typed, stay") << "RX"
                                     << "415" << cancel << true << false << "410.004  ";
        QTest::newRow("ticked, store") << "Busy lock"
                                       << "on" << save << true << true << "Yes";
        QTest::newRow("ticked, drop") << "Busy lock"
                                      << "on" << discard << true << true << "No ";
        QTest::newRow("receive tone, store") << "RX tone"
                                             << "88.5" << save << true << true << "88.5 ";
        // "67.0 " equals what the record holds, so there is no question even with Cancel queued.
        QTest::newRow("receive tone, same") << "RX tone"
                                            << "67.0 " << cancel << false << true << "67.0 ";
        QTest::newRow("transmit, store") << "TX"
                                         << "415" << save << true << true << "415.     ";
        QTest::newRow("transmit, stay") << "TX"
                                        << "415" << cancel << true << false << "410.004  ";
        QTest::newRow("transmit tone, store") << "TX tone"
                                              << "D023N" << save << true << true << "D023N";
        QTest::newRow("transmit tone, drop") << "TX tone"
                                             << "D023N" << discard << true << true << "OFF  ";
        QTest::newRow("SHIFT ticked, store") << "SHIFT"
                                             << "on" << save << true << true << "Yes";
        QTest::newRow("SHIFT ticked, stay") << "SHIFT"
                                            << "on" << cancel << true << false << "No ";
    }
    void settleEditor() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, leaves);
        QFETCH(QString, stored);
        // For each box, the field it edits and how to change it; the check boxes ignore the typed
        // text.
        const std::map<QString, std::pair<Field, std::function<void(MainWindowState&)>>> boxes{
            {"RX", {Field::RxFreq, [&](MainWindowState& s) { s.setEditorText(EditorBox::RxFreq, typed); }}},
            {"RX tone",
             {Field::RxTone, [&](MainWindowState& s) { s.setEditorText(EditorBox::RxTone, typed); }}},
            {"TX", {Field::TxFreq, [&](MainWindowState& s) { s.setEditorText(EditorBox::TxFreq, typed); }}},
            {"TX tone",
             {Field::TxTone, [&](MainWindowState& s) { s.setEditorText(EditorBox::TxTone, typed); }}},
            {"Busy lock", {Field::BusyLock, [](MainWindowState& s) { s.setEditorBusyLock(true); }}},
            {"SHIFT", {Field::Shift, [](MainWindowState& s) { s.setEditorShift(true); }}},
        };
        const auto& [field, change] = boxes.at(box);
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        const ChannelRecord before = s.config().record(4);
        s.pickRow(4);
        if (!typed.isEmpty()) change(s);
        const EditorContents typedBoxes = s.editor();
        // The answer is queued in every case but is consumed only when a question is asked.
        prompts.answers << Prompts::Answer(answer);

        // settleEditor returns whether the row may be left: false when Cancel keeps the editor
        // open.
        QCOMPARE(s.settleEditor(prompts), leaves);

        QCOMPARE(prompts.messages.size(), asked ? 1 : 0);
        if (asked) {
            // The question names the channel and offers Store, Discard and Cancel.
            QCOMPARE(prompts.messages[0].text,
                     QStringLiteral("The channel editor holds changes to CH04 that are not stored.\n"
                                    "Store them, as OK does?"));
            QCOMPARE(prompts.messages[0].buttons, Prompts::Buttons::StoreDiscardCancel);
        }
        QCOMPARE(s.config().record(4).get(field), stored);
        // Only storing changes the record (OK's raster correction makes 410.004 410.005).
        const bool stores = asked && answer == int(Prompts::Answer::Store);
        // Without Store the record stays exactly as it was, whatever was typed.
        if (!stores) QCOMPARE(s.config().record(4), before);
        if (stores)
            QCOMPARE(s.config().record(4).rxFreq(),
                     field == Field::RxFreq ? stored : QStringLiteral("410.005  "));
        // Staying keeps the typing; leaving with Discard keeps it too until the next row is picked.
        if (!leaves) QCOMPARE(s.editor(), typedBoxes);
    }

    // A closed editor (after OK or Delete) has nothing to store.
    void closedEditorIsSettled() {
        ScriptedPrompts prompts;
        MainWindowState s(prompts);
        setUp(s);
        s.pickRow(4);
        s.setEditorText(EditorBox::RxFreq, QStringLiteral("415"));
        // Delete closes the editor, so the RX typing no longer counts as unstored.
        s.deleteChannel();
        QVERIFY(!s.editorHoldsUnstoredChanges());
        // A closed editor settles at once, with no question.
        QVERIFY(s.settleEditor(prompts));
        QVERIFY(prompts.messages.isEmpty());
    }
};

// Runs the tests with a core application only; no widget is ever created.
QTEST_GUILESS_MAIN(EditingHistoryTest)
#include "tst_editinghistory.moc"
