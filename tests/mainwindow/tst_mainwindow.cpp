/*
 * Drives MainWindow through mouse, keyboard and clipboard, reaching its controls only by object
 * name through test::control. Three areas are covered: the editor's key filter, the questions
 * asked before typing or unsaved changes are lost, and the list's spreadsheet-like editing
 * (multi-select, delete, move, copy and paste, undo and redo). ScriptedPrompts records every
 * message and dialog title and hands out queued answers and file names in order, so each test
 * queues what a question will need before triggering the action that asks it. init gives each test
 * a fresh window over a NullDevice link, so reads reach no radio. The TestModeSession is shared by
 * all tests.
 */
#include "Controls.h"
#include "ScriptedPrompts.h"
#include "dialogs/Accessibility.h"
#include "files/TransceiverFile.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/NullDevice.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace mv627;
using test::ScriptedPrompts;

// State lives in the members below and is rebuilt by init for every slot, except dir_ and
// testMode_, which live as long as the test object.
class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The window keeps references to the prompts, link and test-mode session, so these outlive it:
    // cleanup destroys the window first.
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<SerialLink> link_;
    // One session for all tests, passed to every window by reference.
    TestModeSession testMode_;
    std::unique_ptr<MainWindow> form_;

    // Valid only between init and cleanup.
    MainWindow& f() { return *form_; }
    // Finds a control by object name; array controls carry an underscore and index, as in Check3_0
    // for CH01's scan tick.
    template <typename T> T* find(const QString& name) { return test::control<T>(*form_, name); }
    QComboBox* box(const char* name) { return find<QComboBox>(QLatin1String(name)); }
    QCheckBox* check(const char* name) { return find<QCheckBox>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return find<QPushButton>(QLatin1String(name)); }
    QWidget* widget(const char* name) { return find<QWidget>(QLatin1String(name)); }
    QGroupBox* frame(const char* name) { return find<QGroupBox>(QLatin1String(name)); }
    QTreeWidget* list() { return find<QTreeWidget>(QStringLiteral("ListView1")); }

    // Reads the seven columns of a 1-based row: name, receive, transmit, the two tones and the two
    // flags.
    QStringList cells(int row) {
        QStringList out;
        QTreeWidgetItem* item = list()->topLevelItem(row - 1);
        for (int c = 0; c < 7; ++c)
            out << item->text(c);
        return out;
    }
    // Clicks the centre of the row through the viewport, so the pick takes the same path as a
    // user's click, including the question about unstored typing.
    void pickRow(int row) {
        QTreeWidget* channels = list();
        const QRect rect = channels->visualItemRect(channels->topLevelItem(row - 1));
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Picks the row, types the two frequencies and clicks OK.
    void enterChannel(int row, const QString& rx, const QString& tx) {
        pickRow(row);
        QTest::keyClicks(box("Combo15"), rx);
        QTest::keyClicks(box("Combo16"), tx);
        // OK is clicked whatever the frequencies; warnings are recorded, and OK still stores.
        button("Command2")->click();
    }
    // Lists a combo box's entries in order, for the priority-channel checks.
    QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    // A new ScriptedPrompts per test starts with no answers, file names or records.
    void init() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        link_ = std::make_unique<SerialLink>(std::make_unique<sim::NullDevice>());
        // The port setting file sits in the temporary directory, so start-up touches no file
        // outside it.
        form_ = std::make_unique<MainWindow>(*link_, testMode_, *prompts_,
                                             PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        // Shown, so item rectangles, the focus and popups behave as on screen.
        form_->show();
    }
    void cleanup() {
        // Reverse order of init: the window goes first, since it refers to the other two.
        form_.reset();
        link_.reset();
        prompts_.reset();
    }

    // Inside an editor box the standard editing keys act on the text, as in every other program;
    // a paste passes the box's key filter like typing. Elsewhere Ctrl+A is Save As and Ctrl+X Exit.
    void editingKeysInAnEditorBox() {
        // Shortcuts only fire in the active window, which the offscreen platform does not set on
        // its own.
        QApplication::setActiveWindow(form_.get());
        QSignalSpy exit(form_.get(), &MainWindow::exitRequested);
        pickRow(3);
        QLineEdit* rx = box("Combo15")->lineEdit();
        box("Combo15")->setFocus();
        QTest::keyClicks(box("Combo15"), QStringLiteral("410.125"));
        // Inside the box Ctrl+A selects all and Ctrl+X cuts to the clipboard, instead of Save As
        // and Exit.
        QTest::keyClick(rx, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(rx->selectedText(), QStringLiteral("410.125"));
        QTest::keyClick(rx, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(rx->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("410.125"));
        QTest::keyClick(rx, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rx->text(), QStringLiteral("410.125"));
        QTest::keyClick(rx, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(rx, Qt::Key_C, Qt::ControlModifier);
        // Worked example of a paste through the key filter: from "4 1x1,5 MHz 123456789" the
        // blanks and letters are dropped and the first nine kept characters remain, "411,51234",
        // so a comma passes the filter.
        QGuiApplication::clipboard()->setText(QStringLiteral("4 1x1,5 MHz 123456789"));
        QTest::keyClick(rx, Qt::Key_V, Qt::ControlModifier); // replaces the selection
        QCOMPARE(rx->text(), QStringLiteral("411,51234"));
        // Unconfirmed typing is mirrored into the editor state while the stored configuration
        // stays empty.
        QCOMPARE(f().state().editor().rxFreq, QStringLiteral("411,51234"));
        QVERIFY(prompts_->dialogTitles.isEmpty());
        QCOMPARE(exit.count(), 0);
        QCOMPARE(f().state().config(), RadioConfig()); // nothing stored, no channel pasted

        list()->setFocus();
        // Once the list has the focus, the same keys reach the menu: Ctrl+A opens Save As and
        // Ctrl+X emits exitRequested.
        QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(prompts_->dialogTitles, QStringList{QStringLiteral("Save as")});
        QTest::keyClick(list(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
    }

    // Ctrl+X pressed outside the editor's text, with a channel's new frequency confirmed with OK
    // or only typed. The typing is asked about first (dropped here); only a confirmed edit is a
    // change: it is asked about, and only Discard or a Save that saved lets the program end.
    void exitAsksBeforeUnsavedChangesAreLost_data() {
        // Each row says whether CH03 was confirmed with OK, the answer to the unsaved-changes
        // question, whether the save dialog returns a file, and whether the program ends.
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("answer"); // -1: nothing is asked
        QTest::addColumn<bool>("fileChosen");
        QTest::addColumn<bool>("exits");
        const int save = int(Prompts::Answer::Save);
        // Only typing, never stored: the single question is about the typing, and after Discard
        // nothing remains to ask, so Exit goes ahead.
        QTest::newRow("typed, not confirmed") << false << -1 << false << true;
        QTest::newRow("Cancel") << true << int(Prompts::Answer::Cancel) << false << false;
        QTest::newRow("Discard") << true << int(Prompts::Answer::Discard) << false << true;
        QTest::newRow("Save") << true << save << true << true;
        // Save chosen but no file name queued, so the save dialog ends with no file and Exit is
        // abandoned.
        QTest::newRow("Save, its dialog cancelled") << true << save << false << false;
    }
    void exitAsksBeforeUnsavedChangesAreLost() {
        QFETCH(bool, confirmed);
        QFETCH(int, answer);
        QFETCH(bool, fileChosen);
        QFETCH(bool, exits);
        const QString path = dir_.filePath(QStringLiteral("kept.tlv"));
        // The file may remain from an earlier row, since dir_ lives for the whole run.
        QFile::remove(path);
        QApplication::setActiveWindow(form_.get());
        if (confirmed) enterChannel(3, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(4);
        // The typing into CH04 is the first thing Exit asks about; it is always answered with
        // Discard here.
        QTest::keyClicks(box("Combo15"), QStringLiteral("41")); // typed into the editor, never confirmed
        const RadioConfig before = f().state().config();
        // Answers are consumed in the order asked: first the typing question, then, when queued,
        // the unsaved-changes question.
        prompts_->answers << Prompts::Answer::Discard; // the typing is asked about first
        if (answer >= 0) prompts_->answers << Prompts::Answer(answer);
        if (fileChosen) prompts_->fileNames << path;
        QSignalSpy exit(form_.get(), &MainWindow::exitRequested);

        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_X, Qt::ControlModifier);

        QCOMPARE(exit.count(), exits ? 1 : 0);
        // Two messages when the configuration changed, one when only typing existed.
        QCOMPARE(prompts_->messages.size(), answer >= 0 ? 2 : 1);
        QVERIFY(prompts_->messages[0].text.startsWith(
            QStringLiteral("The channel editor holds changes to CH04")));
        if (answer >= 0) {
            QCOMPARE(prompts_->messages[1].text, UnsavedChangesQuestion);
            QCOMPARE(prompts_->messages[1].title, QStringLiteral("Confirm"));
            QCOMPARE(prompts_->messages[1].buttons, Prompts::Buttons::SaveDiscardCancel);
        }
        const bool saved = answer == int(Prompts::Answer::Save);
        QCOMPARE(prompts_->dialogTitles, saved ? QStringList{QStringLiteral("Save a file")} : QStringList());
        QCOMPARE(QFile::exists(path), saved && fileChosen);
        if (saved && fileChosen) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The saved file holds exactly the configuration before the Exit, so the dropped CH04
            // typing is not in it.
            QCOMPARE(file.readAll(), TransceiverFile::bytes(before));
        }
        // Nothing in the window was dropped but the typing, by the answer Discard.
        QCOMPARE(f().state().config(), before);
    }

    // New, Open, Read and the close box ask the same question: Cancel leaves everything as it
    // was, Discard goes on as if nothing had changed.
    void commandsAskBeforeUnsavedChangesAreLost_data() {
        // Each row names the QAction that must ask before dropping the changes, or "close" for the
        // window's close box.
        QTest::addColumn<QString>("command"); // an action's name, or "close" for the close box
        QTest::newRow("New") << "MM11";
        QTest::newRow("Open") << "mm12";
        QTest::newRow("Read") << "edi1";
        QTest::newRow("close box") << "close";
    }
    void commandsAskBeforeUnsavedChangesAreLost() {
        QFETCH(QString, command);
        // Runs the command under test, so the same steps can be done once with Cancel and once
        // with Discard.
        auto run = [&] {
            if (command == QLatin1String("close"))
                form_->close();
            else
                find<QAction>(command)->trigger();
        };
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        const RadioConfig changed = f().state().config();

        // Cancel must leave the configuration, the list and the window as they were, with no
        // dialog opened.
        prompts_->answers << Prompts::Answer::Cancel;
        run();
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text, UnsavedChangesQuestion);
        QCOMPARE(f().state().config(), changed);
        QCOMPARE(cells(1)[1], QStringLiteral("410.00000"));
        QVERIFY(prompts_->dialogTitles.isEmpty());
        QVERIFY(form_->isVisible());

        // Discard lets the command go ahead; each command's result is checked in its own way
        // below.
        prompts_->answers << Prompts::Answer::Discard;
        run();
        QCOMPARE(prompts_->messages[1].text, UnsavedChangesQuestion);
        if (command == QLatin1String("MM11")) QCOMPARE(cells(1)[1], QStringLiteral("000.00000"));
        if (command == QLatin1String("mm12")) QCOMPARE(prompts_->dialogTitles, QStringList{"Open a file"});
        // With the NullDevice the read fails at the handshake, and that message follows the
        // question.
        if (command == QLatin1String("edi1")) // no radio here: the read goes as far as the handshake
            QCOMPARE(prompts_->messages.value(2).text, QStringLiteral("No connect the transmiter!"));
        if (command == QLatin1String("close")) QVERIFY(!form_->isVisible());
    }

    // Nothing is asked where nothing would be lost: after Save, after New, and after a change
    // that was taken back.
    void keptConfigurationsAreNotAskedAbout() {
        // Saving to a file the prompts supply makes the changed configuration the kept one.
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        prompts_->fileNames << dir_.filePath(QStringLiteral("saved.tlv"));
        find<QAction>(QStringLiteral("mm13"))->trigger();
        find<QAction>(QStringLiteral("MM11"))->trigger(); // after Save
        QCOMPARE(cells(1)[1], QStringLiteral("000.00000"));
        find<QAction>(QStringLiteral("MM11"))->trigger(); // after New
        // Squelch down then up returns to the kept value, so nothing counts as changed at Exit.
        QTest::keyClick(box("Combo2"), Qt::Key_Down);
        QTest::keyClick(box("Combo2"), Qt::Key_Up);
        QSignalSpy exit(form_.get(), &MainWindow::exitRequested);
        find<QAction>(QStringLiteral("mm15"))->trigger(); // after a change taken back
        QCOMPARE(exit.count(), 1);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void initialState() {
        QVERIFY(prompts_->messages.isEmpty());
        // Sixteen rows, each named by channelName and otherwise blank, since no record has been
        // written.
        QCOMPARE(list()->topLevelItemCount(), 16);
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(cells(r), (QStringList{channelName(r), "", "", "", "", "", ""}));
        QCOMPARE(box("Combo14")->currentText(), QStringLiteral("400-420MHz"));
        QCOMPARE(box("Combo5")->currentText(), QStringLiteral("Carrier Operated Scanning"));
        QCOMPARE(box("Combo9")->currentText(), QStringLiteral("OFF"));
        QVERIFY(frame("Frame1")->isEnabled() && frame("Frame2")->isEnabled() && box("Combo2")->isEnabled());
        QVERIFY(check("Check1")->isEnabled() && widget("Label7")->isEnabled());
        // Scan settings, the channel editor, the return button, the test-view frame and the scan
        // ticks all start disabled.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 check("Check4"), box("Combo5"), box("Combo6"), box("Combo7"), box("Combo8"), box("Combo9"),
                 widget("LabelScanMethods"), widget("LabelPriorityScan"), widget("Label13"),
                 widget("LabelDelayTime"), widget("LabelLookBack"), widget("LabelRevert"), frame("Frame4"),
                 box("Combo15"), button("Command2"), button("Command3"), frame("Frame10"), check("Check3_0"),
                 check("Check3_14")})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(list()->isEnabled() && button("Command4")->isEnabled());
        // Check8 and Label3 exist but are hidden from the start.
        QVERIFY(!check("Check8")->isVisible() && !widget("Label3")->isVisible());
        // These are the editor's defaults while no row is picked; picking a row never written
        // empties Combo15.
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("400.00000"));
        QCOMPARE(box("Combo16")->currentText(), QStringLiteral("400.00000"));
        QCOMPARE(box("Combo10")->currentText(), QStringLiteral("OFF"));
        QCOMPARE(box("Combo11")->currentText(), QStringLiteral("OFF"));
    }

    void typeAndOk() {
        pickRow(1);
        QVERIFY(frame("Frame4")->isEnabled() && box("Combo15")->isEnabled() &&
                button("Command2")->isEnabled());
        QCOMPARE(box("Combo15")->currentText(), QString()); // a record never written reads as empty

        // The key filter refuses letters, dashes and blanks and keeps nine characters, so "4a5-0.
        // 003001" becomes "450.00300" and the final 1 is refused.
        QTest::keyClicks(box("Combo15"), QStringLiteral("4a5-0. 003001"));
        QCOMPARE(box("Combo15")->currentText(),
                 QStringLiteral("450.00300")); // letters, blanks, 10th digit refused
        QTest::keyClick(box("Combo15"), Qt::Key_Backspace);
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("450.0030"));
        QTest::keyClick(box("Combo15"), Qt::Key_0);
        // Selecting all lets new typing replace the text rather than be refused at the limit.
        box("Combo15")->lineEdit()->selectAll();
        QTest::keyClicks(box("Combo15"), QStringLiteral("450.003"));
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("450.003"));
        // The tone box keeps five characters: "88.551" stops at "88.55".
        QTest::keyClicks(box("Combo10"), QStringLiteral("88.551"));
        QCOMPARE(box("Combo10")->currentText(), QStringLiteral("88.55"));
        QTest::keyClicks(box("Combo16"), QStringLiteral("410"));
        // Down moves the closed box from OFF to the next entry, 67.0.
        QTest::keyClick(box("Combo11"), Qt::Key_Down); // a pick from the tone list
        QCOMPARE(box("Combo11")->currentText(), QStringLiteral("67.0"));
        check("Check6")->click();

        // OK warns about the band but stores. The typed 450.003 is shown as 450.00500 and kept as
        // "450.005  " (nine characters), and 88.55 becomes 88.5.
        button("Command2")->click();

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Please pay attention to the RFreg value,it's not in the radio band!"));
        QCOMPARE(cells(1), (QStringList{"CH01", "450.00500", "410.00000", "88.5", "67.0", "Yes ", "No  "}));
        QCOMPARE(f().state().config().record(1).rxFreq(), QStringLiteral("450.005  "));
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("450.005"));
        QCOMPARE(box("Combo10")->currentText(), QStringLiteral("88.5"));
        // OK disables the editor again and clears busy lock for the next pick.
        QVERIFY(!frame("Frame4")->isEnabled() && !button("Command2")->isEnabled());
        QVERIFY(!check("Check6")->isChecked());
    }

    // Each row gives CH02's typed frequencies and the one warning OK must show for them.
    void okWarnings_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("message");
        QTest::newRow("receive out of band")
            << "500"
            << "410"
            << "Please pay attention to the RFreg value,it's not in the radio band!";
        QTest::newRow("transmit out of band")
            << "410"
            << "399"
            << "Please pay attention to the TFreg value,it's not in the radio band!";
        // An empty receive box gets its own message instead of the out-of-band one.
        QTest::newRow("receive empty") << ""
                                       << "410"
                                       << "Please pay attention to the RFreg value,it's NULL!";
    }
    void okWarnings() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, message);
        enterChannel(2, rx, tx);
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text, message);
        QCOMPARE(prompts_->messages[0].title, QStringLiteral("Message"));
        QCOMPARE(prompts_->messages[0].buttons, Prompts::Buttons::Ok);
        QCOMPARE(prompts_->messages[0].icon, Prompts::Icon::None);
        // The warning's details are checked in full: title Message, an OK button, no icon.
        QVERIFY(!frame("Frame4")->isEnabled()); // a warning does not stop OK
    }

    void deleteClearsTheRowAndItsScanFlag() {
        // CH03 needs data first: a scan tick on an empty channel is refused, as the click on
        // Check3_1 shows.
        enterChannel(3, QStringLiteral("410"), QStringLiteral("410"));
        check("Check1")->click();
        QVERIFY(check("Check3_2")->isEnabled());
        check("Check3_2")->click();
        check("Check3_1")->click(); // channel 2 is empty: refused
        QVERIFY(check("Check3_2")->isChecked() && !check("Check3_1")->isChecked());
        // The priority box offers each scanned channel followed by OFF.
        QCOMPARE(items(box("Combo9")), (QStringList{"CH03", "OFF"}));

        pickRow(3);
        // Command1 deletes without asking: the row shows the zeroed record, the scan tick goes,
        // and CH03 leaves the priority box.
        button("Command1")->click();

        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(cells(3), (QStringList{"CH03", "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        QVERIFY(!check("Check3_2")->isChecked());
        QCOMPARE(items(box("Combo9")), QStringList{"OFF"});
        QVERIFY(!frame("Frame4")->isEnabled());
    }

    void switchViews() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));

        button("Command4")->click();
        // withoutKeyboardLetter compares titles without their keyboard-letter marks.
        QCOMPARE(withoutKeyboardLetter(frame("Frame5")->title()), QStringLiteral("Test Channel Setting"));
        QVERIFY(!frame("Frame10")->isVisible() && !frame("Frame3")->isEnabled() &&
                !check("Check1")->isEnabled());
        QVERIFY(button("Command3")->isEnabled() && !button("Command4")->isEnabled());
        // The test channels have records of their own, so CH01 starts blank there even though the
        // normal CH01 holds 410.
        QCOMPARE(cells(1), (QStringList{"CH01", "", "", "      ", "      ", "    ", "    "}));
        enterChannel(1, QStringLiteral("440"), QStringLiteral("440"));
        // Record 17 is the first test channel, right after the sixteen normal ones; "440" is kept
        // with a dot and padded to nine characters.
        QCOMPARE(f().state().config().record(17).rxFreq(), QStringLiteral("440.     "));

        button("Command3")->click();
        QCOMPARE(withoutKeyboardLetter(frame("Frame5")->title()), QStringLiteral("Channel Setting"));
        QVERIFY(frame("Frame10")->isVisible() && frame("Frame3")->isEnabled());
        QVERIFY(!button("Command3")->isEnabled() && button("Command4")->isEnabled() &&
                !frame("Frame4")->isEnabled());
        // Back in the normal view, CH01 still holds 410, with tones OFF and flags No.
        QCOMPARE(cells(1),
                 (QStringList{"CH01", "410.00000", "410.00000", "OFF   ", "OFF   ", "No  ", "No  "}));
    }

    void bandChange_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void bandChange() {
        QFETCH(bool, accept);
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        // Queued before the key press, so the answer is there when the band change asks.
        prompts_->answers << (accept ? Prompts::Answer::Ok : Prompts::Answer::Cancel);

        // Down moves the band from 400-420MHz to the next entry, 406-430MHz.
        QTest::keyClick(box("Combo14"), Qt::Key_Down);

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Changing Radio Band will lose all the channel setting information!"));
        QCOMPARE(prompts_->messages[0].title, QStringLiteral("Confirm"));
        // OK applies the band and zeroes the channels; Cancel keeps both.
        QCOMPARE(box("Combo14")->currentText(),
                 accept ? QStringLiteral("406-430MHz") : QStringLiteral("400-420MHz"));
        QCOMPARE(cells(1)[1], accept ? QStringLiteral("0.00000") : QStringLiteral("410.00000"));
    }

    void channelScanOffCancelled() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        check("Check1")->click();
        // Switching channel scan on enables the scan method box and priority scan, but the
        // priority box waits for priority scan.
        QVERIFY(box("Combo5")->isEnabled() && check("Check4")->isEnabled() && !box("Combo9")->isEnabled());
        check("Check3_0")->click();
        check("Check4")->click();
        QVERIFY(box("Combo9")->isEnabled() && widget("Label13")->isEnabled());
        // With priority scan on, Combo7 offers four entries.
        QCOMPARE(box("Combo7")->count(), 4);
        prompts_->answers << Prompts::Answer::Cancel;

        // Unticking channel scan asks first; the queued Cancel keeps every scan setting ticked and
        // enabled.
        check("Check1")->click();

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Close channel scan,the data of Scan setup will lose!"));
        QVERIFY(check("Check1")->isChecked() && check("Check3_0")->isChecked() &&
                check("Check4")->isChecked());
        QVERIFY(box("Combo5")->isEnabled() && box("Combo9")->isEnabled() && check("Check3_0")->isEnabled());
    }

    void newFromTheTestView() {
        check("Check1")->click();
        button("Command4")->click();
        // Ticking channel scan counts as a change, so New asks and is answered Discard.
        prompts_->answers << Prompts::Answer::Discard; // channel scan was switched on

        // MM11 is New. It returns to the normal view and fills every row with zeroed records.
        find<QAction>(QStringLiteral("MM11"))->trigger();

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text, UnsavedChangesQuestion);
        QCOMPARE(withoutKeyboardLetter(frame("Frame5")->title()), QStringLiteral("Channel Setting"));
        QVERIFY(frame("Frame10")->isVisible() && frame("Frame3")->isEnabled() &&
                !button("Command3")->isEnabled());
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(cells(r),
                     (QStringList{channelName(r), "000.00000", "000.00000", "0.0", "0.0", "    ", "    "}));
        QVERIFY(!check("Check1")->isChecked());
        // After New the priority box holds CH01 but stays disabled, since channel scan is off.
        QCOMPARE(box("Combo9")->currentText(), QStringLiteral("CH01"));
        QVERIFY(!box("Combo9")->isEnabled());
        QCOMPARE(box("Combo5")->currentText(), QStringLiteral("Carrier Operated Scaning"));
    }

    // Typing in a picker's open list does not move it to the item the character starts.
    void openPickerListIgnoresTyping_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        // Each row names a picker and a character that starts one of its entries, which must not
        // move the open list.
        QTest::newRow("time-out, a drop-down box") << "Combo3"
                                                   << "2";
        QTest::newRow("band, a drop-down list") << "Combo14"
                                                << "4";
        QTest::newRow("monitor key") << "Combo12"
                                     << "m";
    }
    void openPickerListIgnoresTyping() {
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QComboBox* open = find<QComboBox>(picker);
        const RadioConfig before = f().state().config();
        const QString shown = open->currentText();
        QApplication::setActiveWindow(form_.get());
        // The popup is opened directly, so the keys go to the popup and not to the closed box.
        open->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        // Keys go where the platform sends them while a popup is open.
        QWidget* keys = popup->focusWidget() ? popup->focusWidget() : popup;
        // The highlighted row before typing; typing must leave it where it is.
        const int row = open->view()->currentIndex().row();
        QTest::keyClicks(keys, typed);
        QCOMPARE(open->view()->currentIndex().row(), row);
        // Escape closes the list without choosing: the shown text and the configuration stay
        // unchanged.
        QTest::keyClick(keys, Qt::Key_Escape);
        QCOMPARE(open->currentText(), shown);
        QVERIFY(f().state().config() == before);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // Tab from the list runs through the editor in the order the eye reads it.
    void tabThroughTheEditor() {
        // Focus moves need an active window on the offscreen platform.
        QApplication::setActiveWindow(form_.get());
        // Picking a row enables the editor, so Tab can enter it.
        pickRow(2);
        list()->setFocus();
        QStringList order;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // An editable combo box hands the focus to its line edit, so the box's own name is
            // recorded instead.
            if (qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
            order << focus->objectName();
        }
        // Receive and its tone, transmit and its tone, the two flags, then Delete and OK.
        QCOMPARE(order, (QStringList{"Combo15", "Combo10", "Combo16", "Combo11", "Check6", "Check7",
                                     "Command1", "Command2"}));
    }

    // Enter in any of the editor's boxes stores the channel as OK does.
    void enterInAnEditorBoxPressesOk_data() {
        QTest::addColumn<QString>("editor");
        // One row per editor box, named after the box.
        for (const char* name : {"Combo15", "Combo10", "Combo16", "Combo11"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void enterInAnEditorBoxPressesOk() {
        QFETCH(QString, editor);
        pickRow(2);
        // Both frequencies are in range, so OK warns about nothing.
        QTest::keyClicks(box("Combo15"), QStringLiteral("410.5"));
        QTest::keyClicks(box("Combo16"), QStringLiteral("411"));
        QTest::keyClick(find<QComboBox>(editor)->lineEdit(), Qt::Key_Return);
        // Columns 1 and 2 are the receive and transmit cells.
        QCOMPARE(cells(2).mid(1, 2), (QStringList{"410.50000", "411.00000"}));
        QVERIFY(!frame("Frame4")->isEnabled());
        QVERIFY(prompts_->messages.isEmpty());
    }

    // A click on the caption beside a check box ticks the box as a click on the box would;
    // a disabled box stays as it is.
    void captionClickTogglesItsBox_data() {
        // Each row names a caption label, its check box, whether a row is picked first, whether
        // channel scan is switched on first, and whether the click must tick the box.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("checkBox");
        QTest::addColumn<bool>("editorOn");
        QTest::addColumn<bool>("channelScanOn");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("CHL Scan") << "Label7"
                                  << "Check1" << false << false << true;
        QTest::newRow("Priority Scan") << "LabelPriorityScan"
                                       << "Check4" << false << true << true;
        // Priority scan stays disabled without channel scan, so the caption click changes nothing.
        QTest::newRow("Priority Scan, channel scan off") << "LabelPriorityScan"
                                                         << "Check4" << false << false << false;
        QTest::newRow("Busy lock") << "LabelBusyLock"
                                   << "Check6" << true << false << true;
        QTest::newRow("SHIFT") << "LabelShift"
                               << "Check7" << true << false << true;
        // Busy lock belongs to the channel editor, which stays disabled until a row is picked.
        QTest::newRow("Busy lock, no row picked") << "LabelBusyLock"
                                                  << "Check6" << false << false << false;
    }
    void captionClickTogglesItsBox() {
        QFETCH(QString, caption);
        QFETCH(QString, checkBox);
        QFETCH(bool, editorOn);
        QFETCH(bool, channelScanOn);
        QFETCH(bool, ticked);
        if (editorOn) pickRow(1);
        if (channelScanOn) check("Check1")->click();
        // Counts clicked signals, so a tick through the caption must look like a real click to the
        // box.
        QSignalSpy clicked(find<QCheckBox>(checkBox), &QCheckBox::clicked);
        QTest::mouseClick(find<QLabel>(caption), Qt::LeftButton);
        QCOMPARE(find<QCheckBox>(checkBox)->isChecked(), ticked);
        QCOMPARE(clicked.count(), ticked ? 1 : 0);
    }

    void pickersAreChosenFromNotTypedInto() {
        // Typed characters are ignored by these pickers: squelch stays 5 and the band stays
        // 400-420MHz.
        QTest::keyClicks(box("Combo2"), QStringLiteral("7"));
        QTest::keyClicks(box("Combo14"), QStringLiteral("4"));
        QCOMPARE(box("Combo2")->currentText(), QStringLiteral("5"));
        QCOMPARE(box("Combo14")->currentText(), QStringLiteral("400-420MHz"));
        // Down chooses: the stored squelch goes from 5 to 6.
        QTest::keyClick(box("Combo2"), Qt::Key_Down);
        QCOMPARE(f().state().config().squelchLevel, QStringLiteral("6"));
        check("Check2")->click();
        QCOMPARE(f().state().config().batterySave, 0);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // --- editing like a spreadsheet -----------------------------------------------------------

    // Undo and Redo from the keyboard; the menu items name the step and are greyed when there
    // is none.
    void undoAndRedoKeys_data() {
        // The two rows run the same steps with each of the two redo key combinations.
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void undoAndRedoKeys() {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        QApplication::setActiveWindow(form_.get());
        QAction* undo = find<QAction>(QStringLiteral("editUndo"));
        QAction* redo = find<QAction>(QStringLiteral("editRedo"));
        // With no step done, both actions are disabled and Undo carries no step name.
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        // After the existing items (Compare with Radio... is the last of them) and a separator.
        const QList<QAction*> edit =
            find<QAction>(QStringLiteral("edi4"))->associatedObjects().size()
                ? qobject_cast<QMenu*>(undo->associatedObjects().constFirst())->actions()
                : QList<QAction*>();
        // Undo sits two places after Compare with Radio, with a separator between them.
        QCOMPARE(edit.indexOf(undo), edit.indexOf(find<QAction>(QStringLiteral("compareRadio"))) + 2);
        QVERIFY(edit[edit.indexOf(undo) - 1]->isSeparator());

        enterChannel(3, QStringLiteral("410"), QStringLiteral("410"));
        QCOMPARE(QApplication::focusWidget(), list()); // OK hands the keys back to the list
        // Delete in the list empties CH03 and becomes the step named by Undo.
        QTest::keyClick(list(), Qt::Key_Delete);
        QVERIFY(prompts_->messages.isEmpty()); // no question: Undo is the safety net
        QCOMPARE(cells(3)[1], QStringLiteral("0.00000"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Delete CH03"));

        // One Undo restores 410; the next step back is the OK that stored it, and Redo now names
        // the delete.
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cells(3)[1], QStringLiteral("410.00000"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit CH03"));
        QCOMPARE(redo->text(), QStringLiteral("R&edo Delete CH03"));
        QVERIFY(f().state().hasUnsavedChanges());
        // A second Undo brings CH03 back to never written. The configuration then equals the kept
        // one again, so there are no unsaved changes.
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cells(3)[1], QString());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!f().state().hasUnsavedChanges()); // nothing is asked at Exit now

        // Two Redos replay the OK and then the delete, leaving the zeroed record and nothing more
        // to redo.
        QTest::keyClick(list(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QTest::keyClick(list(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(cells(3)[1], QStringLiteral("0.00000"));
        QVERIFY(!redo->isEnabled());
        QCOMPARE(redo->text(), QStringLiteral("R&edo"));
    }

    // Shift and Ctrl with the mouse and the arrow keys select several rows; Delete empties them
    // all in one step. The editor keeps the row last picked.
    void deleteSeveralChannels() {
        QApplication::setActiveWindow(form_.get());
        // CH01 to CH05 get 411 to 415, so each row can be told apart.
        for (int r = 1; r <= 5; ++r)
            enterChannel(r, QStringLiteral("41%1").arg(r), QStringLiteral("41%1").arg(r));
        pickRow(2);
        // Row 2, Shift+Down adds row 3, and a Ctrl-click adds row 5, giving {2, 3, 5}.
        QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
        const QRect fifth = list()->visualItemRect(list()->topLevelItem(4));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier, fifth.center());
        QCOMPARE(f().state().selectedRows(), (QList<int>{2, 3, 5}));
        // The editor follows the row last picked, row 5, and shows its stored receive "415." as
        // kept.
        QCOMPARE(f().state().selectedRow(), 5);
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("415."));

        // One Delete empties all three selected rows in one undo step, named with the count.
        QTest::keyClick(list(), Qt::Key_Delete);
        for (int r = 1; r <= 5; ++r)
            QCOMPARE(f().state().config().record(r).isEmpty(), r == 2 || r == 3 || r == 5);
        QCOMPARE(find<QAction>(QStringLiteral("editUndo"))->text(),
                 QStringLiteral("&Undo Delete 3 channels"));
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cells(5)[1], QStringLiteral("415.00000"));
        // Undo also restores the three-row selection.
        QCOMPARE(list()->selectedItems().size(), 3); // the selection as it was
    }

    // Delete in an editor box deletes text, not channels.
    void deleteKeyInABoxIsText() {
        QApplication::setActiveWindow(form_.get());
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(1);
        box("Combo15")->setFocus();
        // With the cursor at the start, Delete removes the leading 4 of "410." and leaves "10.";
        // the channel record is untouched.
        box("Combo15")->lineEdit()->setCursorPosition(0);
        QTest::keyClick(box("Combo15"), Qt::Key_Delete);
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("10."));
        QVERIFY(!f().state().config().record(1).isEmpty());
    }

    // Alt+Up and Alt+Down swap the channel with its neighbour, its scan tick and the priority
    // channel going with it; the selection follows.
    void moveWithAltArrows() {
        QApplication::setActiveWindow(form_.get());
        enterChannel(1, QStringLiteral("411"), QStringLiteral("411"));
        enterChannel(2, QStringLiteral("412"), QStringLiteral("412"));
        check("Check1")->click();
        // CH01 is scanned and, after the next step, the priority channel.
        check("Check3_0")->click(); // CH01 scanned
        check("Check4")->click();
        // The priority box holds CH01 and OFF, so Up from OFF picks CH01.
        QTest::keyClick(box("Combo9"), Qt::Key_Up); // priority channel CH01
        QCOMPARE(f().state().config().priorityChannel, QStringLiteral("CH01"));
        pickRow(1);
        list()->setFocus();

        // Alt+Down swaps CH01 with CH02: the frequencies, the scan tick and the priority channel
        // all move to row 2, and the current item follows.
        QTest::keyClick(list(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(cells(1)[1], QStringLiteral("412.00000"));
        QCOMPARE(cells(2)[1], QStringLiteral("411.00000"));
        QVERIFY(!check("Check3_0")->isChecked() && check("Check3_1")->isChecked());
        QCOMPARE(box("Combo9")->currentText(), QStringLiteral("CH02"));
        QCOMPARE(list()->currentItem(), list()->topLevelItem(1));
        QCOMPARE(find<QAction>(QStringLiteral("editUndo"))->text(), QStringLiteral("&Undo Move CH01 down"));

        // Alt+Up swaps them back, restoring CH01's tick and priority.
        QTest::keyClick(list(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(cells(1)[1], QStringLiteral("411.00000"));
        QVERIFY(check("Check3_0")->isChecked());
        QCOMPARE(box("Combo9")->currentText(), QStringLiteral("CH01"));
        QTest::keyClick(list(), Qt::Key_Up, Qt::AltModifier); // the top: nothing moves
        QCOMPARE(cells(1)[1], QStringLiteral("411.00000"));
    }

    // Picking another row while the editor holds typing asks: store it as OK would, drop it, or
    // stay on the row with the typing kept. By mouse and by arrow key alike.
    void pickingAnotherRowAsksAboutTyping_data() {
        // Each row says whether the other row is picked by arrow or click, the answer given, the
        // row picked afterwards, and CH02's receive cell then.
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<QString>("stored"); // CH02's receive cell afterwards
        const int save = int(Prompts::Answer::Store), discard = int(Prompts::Answer::Discard),
                  cancel = int(Prompts::Answer::Cancel);
        QTest::newRow("click, store") << false << save << 3 << "415.00000";
        QTest::newRow("click, drop") << false << discard << 3 << "410.00000";
        // Cancel keeps row 2 picked and the typed 415 in the editor.
        QTest::newRow("click, stay") << false << cancel << 2 << "410.00000";
        QTest::newRow("arrow, store") << true << save << 3 << "415.00000";
        QTest::newRow("arrow, stay") << true << cancel << 2 << "410.00000";
    }
    void pickingAnotherRowAsksAboutTyping() {
        QFETCH(bool, byKey);
        QFETCH(int, answer);
        QFETCH(int, rowAfter);
        QFETCH(QString, stored);
        QApplication::setActiveWindow(form_.get());
        enterChannel(2, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(2);
        // Selecting all makes the typing replace the stored text, leaving "415" unstored in the
        // editor.
        box("Combo15")->lineEdit()->selectAll();
        QTest::keyClicks(box("Combo15"), QStringLiteral("415"));
        prompts_->answers << Prompts::Answer(answer);

        if (byKey) {
            list()->setFocus();
            QTest::keyClick(list(), Qt::Key_Down);
        } else {
            pickRow(3);
        }

        // Exactly one question, naming the channel whose typing would be lost.
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("The channel editor holds changes to CH02 that are not stored.\n"
                                "Store them, as OK does?"));
        QCOMPARE(f().state().selectedRow(), rowAfter);
        QCOMPARE(list()->currentItem(), list()->topLevelItem(rowAfter - 1));
        QCOMPARE(cells(2)[1], stored);
        // Only when the pick was refused does the editor still hold the typing.
        if (rowAfter == 2) QCOMPARE(box("Combo15")->currentText(), QStringLiteral("415"));
        // Without typing nothing is asked.
        pickRow(rowAfter == 2 ? 2 : 3);
        pickRow(4);
        QCOMPARE(prompts_->messages.size(), rowAfter == 2 ? 2 : 1);
    }

    // Commands act on what the editor shows: unstored typing is asked about first, as a row pick
    // asks, and stored, dropped (the editor then shows what is stored) or the command cancelled.
    void commandsAskAboutTyping_data() {
        // Each row gives the command, the answer to the typing question, a byte string the written
        // file must contain (empty when nothing may be written), and the editor's text afterwards.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("written"); // what the file the command writes holds; "" none
        QTest::addColumn<QString>("editorAfter");
        const int store = int(Prompts::Answer::Store), discard = int(Prompts::Answer::Discard),
                  cancel = int(Prompts::Answer::Cancel);
        QTest::newRow("Save, store") << "mm13" << store << QByteArray("\"415") << "415";
        // Discard shows the stored value again, "410.", and the save writes that value.
        QTest::newRow("Save, drop") << "mm13" << discard << QByteArray("\"410") << "410.";
        QTest::newRow("Export, store") << "exportCsv" << store << QByteArray("2,,415.000000") << "415";
        QTest::newRow("Write, stay") << "edi2" << cancel << QByteArray() << "415";
        // Cancel stops Exit as well, so exitRequested is never emitted.
        QTest::newRow("Exit, stay") << "mm15" << cancel << QByteArray() << "415";
    }
    void commandsAskAboutTyping() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, editorAfter);
        enterChannel(2, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(2);
        box("Combo15")->lineEdit()->selectAll();
        QTest::keyClicks(box("Combo15"), QStringLiteral("415"));
        // A file per data row, so an earlier row's output is never read back.
        const QString file = dir_.filePath(QLatin1String(QTest::currentDataTag()) + QStringLiteral(".out"));
        prompts_->answers << Prompts::Answer(answer);
        // The queued file name is the answer to whatever file dialog the command opens.
        prompts_->fileNames << file;
        QSignalSpy exit(form_.get(), &MainWindow::exitRequested);

        find<QAction>(command)->trigger();
        QCOMPARE(prompts_->messages.value(0).text,
                 QStringLiteral("The channel editor holds changes to CH02 that are not stored.\n"
                                "Store them, as OK does?"));
        QCOMPARE(box("Combo15")->currentText(), editorAfter);
        QFile out(file);
        // A missing file reads as empty, which the commands that were cancelled must leave.
        const QByteArray held = out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
        QVERIFY(written.isEmpty() ? held.isEmpty() : held.contains(written));
        // After a drop or a cancel, the dropped 415 must not reach any written file.
        if (editorAfter != QLatin1String("415")) QVERIFY(!held.contains("415"));
        QCOMPARE(exit.count(), 0);
        // Storing the typing answers everything: no second question follows.
        QCOMPARE(prompts_->messages.size(), 1);
    }

    // Switching to the other channel set asks about typing too; staying keeps the view.
    void switchingViewsAsksAboutTyping_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("stored");
        // Each row gives the answer, whether the view changes, and CH02's stored receive, padded
        // to nine characters.
        QTest::newRow("store") << int(Prompts::Answer::Store) << true << "415.     ";
        QTest::newRow("drop") << int(Prompts::Answer::Discard) << true << "410.     ";
        QTest::newRow("stay") << int(Prompts::Answer::Cancel) << false << "410.     ";
    }
    void switchingViewsAsksAboutTyping() {
        QFETCH(int, answer);
        QFETCH(bool, switched);
        QFETCH(QString, stored);
        enterChannel(2, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(2);
        box("Combo15")->lineEdit()->selectAll();
        QTest::keyClicks(box("Combo15"), QStringLiteral("415"));
        prompts_->answers << Prompts::Answer(answer);
        // Command4 switches to the test channels, which asks first because CH02 holds unstored
        // typing.
        button("Command4")->click();
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(f().state().view(), switched ? ChannelView::Test : ChannelView::Normal);
        QCOMPARE(f().state().config().record(2).rxFreq(), stored);
        // After a switch the editor is disabled; staying keeps it enabled, with the typing.
        QCOMPARE(frame("Frame4")->isEnabled(), !switched);
    }

    // The whole of it from the keyboard: Tab reaches the list, arrows pick, Enter stores, and the
    // focus comes back to the list for the next channel.
    void keyboardOnly() {
        QApplication::setActiveWindow(form_.get());
        // Tab from Check1 must move to the list.
        check("Check1")->setFocus(); // channel scan, the last setting open before the list
        QTest::keyClick(check("Check1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list());
        // The list's first row is picked as soon as the list takes the focus.
        QCOMPARE(f().state().selectedRow(), 1); // the list's first row has the focus
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(f().state().selectedRow(), 2);
        // Tab from the list goes to the receive box, the first editor box.
        QTest::keyClick(list(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("410.5"));
        // Enter stores as OK does and gives the focus back to the list, on the same row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(cells(2)[1], QStringLiteral("410.50000"));
        QCOMPARE(QApplication::focusWidget(), list());
        QCOMPARE(list()->currentItem(), list()->topLevelItem(1));
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(f().state().selectedRow(), 3);
    }

    // Ctrl+C and Ctrl+V in the list copy channels, in the test channels too; the clipboard holds
    // CSV, TAB-separated text for a spreadsheet, and the tool's own format.
    void copyAndPasteChannels_data() {
        // Both rows run the same steps; the test view works on the records that follow the normal
        // ones.
        QTest::addColumn<bool>("testView");
        QTest::newRow("normal channels") << false;
        QTest::newRow("test channels") << true;
    }
    void copyAndPasteChannels() {
        QFETCH(bool, testView);
        QApplication::setActiveWindow(form_.get());
        if (testView) button("Command4")->click();
        // Test channel n is record ChannelCount + n.
        const int base = testView ? ChannelCount : 0;
        pickRow(1);
        QTest::keyClicks(box("Combo15"), QStringLiteral("410.125"));
        QTest::keyClicks(box("Combo16"), QStringLiteral("415"));
        check("Check6")->click();
        button("Command2")->click();
        // Shift+Down selects CH01 and the empty CH02, so two rows are copied.
        QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier); // CH01 and the empty CH02
        QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        // The clipboard carries a CSV format and TAB-separated text that starts with a header.
        QVERIFY(copied->hasFormat(QStringLiteral("text/csv")));
        QVERIFY(copied->text().startsWith(QStringLiteral("Location\tName\tFrequency\t")));
        // A header line and two channel lines, each ended by CRLF.
        QCOMPARE(copied->text().count(QStringLiteral("\r\n")), 3);

        pickRow(4);
        // Pasting at CH04 fills CH04 and CH05 from the two copied rows: CH04 gets CH01's
        // frequencies and busy lock, and CH05 stays as empty as CH02 was.
        QTest::keyClick(list(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(prompts_->messages.isEmpty());
        const RadioConfig& c = f().state().config();
        QCOMPARE(c.record(base + 4).rxFreq(), c.record(base + 1).rxFreq());
        QCOMPARE(c.record(base + 4).txFreq(), c.record(base + 1).txFreq());
        QCOMPARE(c.record(base + 4).busyLock(), FlagYes);
        QVERIFY(c.record(base + 5).isEmpty());
        QCOMPARE(cells(4)[1], QStringLiteral("410.12500"));
        QCOMPARE(f().state().view(), testView ? ChannelView::Test : ChannelView::Normal);
        // The paste is one undo step, named with the range, and "test" is added in the test view.
        QCOMPARE(find<QAction>(QStringLiteral("editUndo"))->text(),
                 testView ? QStringLiteral("&Undo Paste test CH04-CH05")
                          : QStringLiteral("&Undo Paste CH04-CH05"));
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f().state().config().record(base + 4).isEmpty());
    }

    // Text that is no channel list changes nothing and says so; the list's context menu holds
    // the channel commands.
    void pasteOfOtherText() {
        QApplication::setActiveWindow(form_.get());
        pickRow(2);
        // Plain words that hold no channel list.
        QGuiApplication::clipboard()->setText(QStringLiteral("just some words"));
        QTest::keyClick(list(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].title, QStringLiteral("Paste channels"));
        QVERIFY(prompts_->messages[0].text.startsWith(QStringLiteral("The clipboard holds no channels")));
        // Nothing is pasted and no undo step is made; only the message is shown.
        QCOMPARE(f().state().config(), RadioConfig());
        QVERIFY(!find<QAction>(QStringLiteral("editUndo"))->isEnabled());
        QStringList context;
        for (QAction* a : list()->actions())
            context << a->text();
        // The list's context menu holds the five channel commands in this order.
        QCOMPARE(context, (QStringList{"C&opy channels", "&Paste channels", "&Delete channels", "&Move up",
                                       "Move dow&n"}));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
