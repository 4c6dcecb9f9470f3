/*
 * Drives the Form1 window with real mouse clicks and key presses. It checks three things: what the
 * window shows, what it keeps in state().config(), and what it asks through ScriptedPrompts, which
 * records each message and dialog title and hands out queued answers. Every test gets a fresh form
 * over a SerialLink whose device is a NullDevice, with the port setting file kept in a temporary
 * directory. The helpers number rows from 1 and reach controls as the form's public members, where
 * the check-box array counts from 0, so Check3[2] belongs to CH03.
 */
#include "NullDevice.h"
#include "ScriptedPrompts.h"
#include "link/SerialLink.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace mv627;
using test::ScriptedPrompts;

// Each private slot runs between init and cleanup, so no test sees another test's channels, queued
// answers or recorded messages.
class Form1Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The form keeps references to the prompts and the link, so both are made before it in init
    // and destroyed after it in cleanup.
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<SerialLink> link_;
    std::unique_ptr<Form1> form_;

    // Valid only between init and cleanup; form_ is null outside them.
    Form1& f() { return *form_; }

    // Reads the seven columns of a 1-based row (name, receive, transmit, the two tones and the two
    // flags); row 1 is the item at index 0.
    QStringList cells(int row) {
        QStringList out;
        QTreeWidgetItem* item = f().ListView1->topLevelItem(row - 1);
        for (int c = 0; c < 7; ++c)
            out << item->text(c);
        return out;
    }
    // Clicks the middle of the row on the viewport, so the pick runs through the same mouse
    // handling as a user's; the rectangle is only valid because init shows the form.
    void pickRow(int row) {
        QTreeWidget* list = f().ListView1;
        const QRect rect = list->visualItemRect(list->topLevelItem(row - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Picks the row, types the two frequencies and clicks OK.
    void enterChannel(int row, const QString& rx, const QString& tx) {
        pickRow(row);
        QTest::keyClicks(f().Combo15, rx);
        QTest::keyClicks(f().Combo16, tx);
        // OK is clicked even when a warning follows; the warning lands in prompts_->messages and
        // does not stop the store.
        f().Command2->click();
    }
    // Lists a combo box's entries in order, used to check which channels the priority box offers.
    QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    // A new ScriptedPrompts per test starts with no queued answers and nothing recorded.
    void init() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        link_ = std::make_unique<SerialLink>(std::make_unique<test::NullDevice>());
        // Points the port setting at the temporary directory, so the form's start-up reads and
        // writes no file outside it.
        link_->setPortSettingPath(dir_.filePath(QStringLiteral("Talvo.dat")));
        form_ = std::make_unique<Form1>(*link_, *prompts_);
        // Shown, so that pickRow's item rectangles and the focus-dependent key tests work.
        form_->show();
    }
    void cleanup() {
        // Torn down in the reverse order of init, the form first, since it refers to the other
        // two.
        form_.reset();
        link_.reset();
        prompts_.reset();
    }

    // The boxes discard Ctrl keys, yet Ctrl+A (Save As) and Ctrl+X (Exit), which a line edit
    // would keep for itself, still reach the menu while a box has the focus.
    void menuShortcutsFromAnEditorBox() {
        // Window shortcuts only fire in the active window, which the offscreen test platform does
        // not set on its own.
        QApplication::setActiveWindow(form_.get());
        // Picking row 3 enables the editor, so Combo15 can take the focus.
        pickRow(3);
        f().Combo15->setFocus();
        QTest::keyClick(f().Combo15->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        // Save As shows up as the title of the file dialog it opens.
        QCOMPARE(prompts_->dialogTitles, QStringList{QStringLiteral("Save as")});
        QSignalSpy exit(form_.get(), &Form1::exitRequested);
        // Ctrl+X goes to a different box than Ctrl+A, which shows that more than one editor box
        // passes menu keys on.
        QTest::keyClick(f().Combo10->lineEdit(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
    }

    void initialState() {
        QVERIFY(prompts_->messages.isEmpty());
        // Sixteen rows, each named by channelName and otherwise blank, because no record has been
        // written yet.
        QCOMPARE(f().ListView1->topLevelItemCount(), 16);
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(cells(r), (QStringList{channelName(r), "", "", "", "", "", ""}));
        QCOMPARE(f().Combo14->currentText(), QStringLiteral("400-420MHz"));
        QCOMPARE(f().Combo5->currentText(), QStringLiteral("Carrier Operated Scanning"));
        QCOMPARE(f().Combo9->currentText(), QStringLiteral("OFF"));
        QVERIFY(f().Frame1->isEnabled() && f().Frame2->isEnabled() && f().Combo2->isEnabled());
        QVERIFY(f().Check1->isEnabled() && f().Label7->isEnabled());
        // The scan settings, the channel editor, the return button and the scan ticks all start
        // disabled; later tests enable them by ticking channel scan, picking a row or switching
        // view.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f().Check4, f().Combo5, f().Combo6, f().Combo7, f().Combo8, f().Combo9, f().LabelScanMethods,
                 f().LabelPriorityScan, f().Label13, f().LabelDelayTime, f().LabelLookBack, f().LabelRevert,
                 f().Frame4, f().Combo15, f().Command2, f().Command3, f().Frame10, f().Check3[0],
                 f().Check3[14]})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(f().ListView1->isEnabled() && f().Command4->isEnabled());
        QVERIFY(!f().Check8->isVisible() && !f().Label3->isVisible());
        // These are the editor's defaults while no row is picked; picking a row never written
        // empties Combo15, as typeAndOk checks.
        QCOMPARE(f().Combo15->currentText(), QStringLiteral("400.00000"));
        QCOMPARE(f().Combo16->currentText(), QStringLiteral("400.00000"));
        QCOMPARE(f().Combo10->currentText(), QStringLiteral("OFF"));
        QCOMPARE(f().Combo11->currentText(), QStringLiteral("OFF"));
    }

    void typeAndOk() {
        pickRow(1);
        QVERIFY(f().Frame4->isEnabled() && f().Combo15->isEnabled() && f().Command2->isEnabled());
        QCOMPARE(f().Combo15->currentText(), QString()); // a record never written reads as empty

        // Worked example of the key filter on "4a5-0. 003001": the letter, dash and blank are
        // refused and nine characters are kept, "450.00300", so the trailing 1 is refused as a
        // tenth.
        QTest::keyClicks(f().Combo15, QStringLiteral("4a5-0. 003001"));
        QCOMPARE(f().Combo15->currentText(),
                 QStringLiteral("450.00300")); // letters, blanks, 10th digit refused
        // Backspace and a new digit still work once the limit is reached.
        QTest::keyClick(f().Combo15, Qt::Key_Backspace);
        QCOMPARE(f().Combo15->currentText(), QStringLiteral("450.0030"));
        QTest::keyClick(f().Combo15, Qt::Key_0);
        // Selecting all lets the typing replace the whole text rather than being refused at the
        // nine-character limit.
        f().Combo15->lineEdit()->selectAll();
        QTest::keyClicks(f().Combo15, QStringLiteral("450.003"));
        QCOMPARE(f().Combo15->currentText(), QStringLiteral("450.003"));
        // The tone box keeps five characters, so "88.551" stops at "88.55".
        QTest::keyClicks(f().Combo10, QStringLiteral("88.551"));
        QCOMPARE(f().Combo10->currentText(), QStringLiteral("88.55"));
        QTest::keyClicks(f().Combo16, QStringLiteral("410"));
        // Down moves the closed box from OFF to the next entry, 67.0.
        QTest::keyClick(f().Combo11, Qt::Key_Down); // a pick from the tone list
        QCOMPARE(f().Combo11->currentText(), QStringLiteral("67.0"));
        f().Check6->click();

        // OK warns about the band and still stores. The typed 450.003 comes back as 450.00500 in
        // the list and as "450.005  " (nine characters) in the record, and 88.55 becomes 88.5.
        f().Command2->click();

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Please pay attention to the RFreg value,it's not in the radio band!"));
        QCOMPARE(cells(1), (QStringList{"CH01", "450.00500", "410.00000", "88.5", "67.0", "Yes ", "No  "}));
        QCOMPARE(f().state().config().record(1).rxFreq(), QStringLiteral("450.005  "));
        QCOMPARE(f().Combo15->currentText(), QStringLiteral("450.005"));
        QCOMPARE(f().Combo10->currentText(), QStringLiteral("88.5"));
        // After OK the editor is disabled again and busy lock is cleared for the next pick.
        QVERIFY(!f().Frame4->isEnabled() && !f().Command2->isEnabled());
        QVERIFY(!f().Check6->isChecked());
    }

    // Each row gives the frequencies typed into CH02 and the one warning OK must show for them.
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
        // An empty receive box gets its own message, not the out-of-band one.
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
        QVERIFY(!f().Frame4->isEnabled()); // a warning does not stop OK
    }

    void deleteClearsTheRowAndItsScanFlag() {
        // CH03 gets data first, because only a channel with data takes a scan tick, as the refused
        // tick on empty CH02 shows.
        enterChannel(3, QStringLiteral("410"), QStringLiteral("410"));
        // Switching channel scan on enables the per-channel scan ticks.
        f().Check1->click();
        QVERIFY(f().Check3[2]->isEnabled());
        f().Check3[2]->click();
        f().Check3[1]->click(); // channel 2 is empty: refused
        QVERIFY(f().Check3[2]->isChecked() && !f().Check3[1]->isChecked());
        QCOMPARE(items(f().Combo9), (QStringList{"CH03", "OFF"}));

        pickRow(3);
        // Command1 deletes the picked channel without asking: the row shows the zeroed record, its
        // scan tick goes, and CH03 leaves the priority box.
        f().Command1->click();

        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(cells(3), (QStringList{"CH03", "0.00000", "0.00000", "0.0", "0.0", "    ", "    "}));
        QVERIFY(!f().Check3[2]->isChecked());
        QCOMPARE(items(f().Combo9), QStringList{"OFF"});
        QVERIFY(!f().Frame4->isEnabled());
    }

    void switchViews() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));

        // Command4 shows the test channels, which have records of their own; there row 1 starts
        // with blank frequencies and blank padded tones and flags.
        f().Command4->click();
        QCOMPARE(f().Frame5->title(), QStringLiteral("Test Channel Setting"));
        QVERIFY(!f().Frame10->isVisible() && !f().Frame3->isEnabled() && !f().Check1->isEnabled());
        QVERIFY(f().Command3->isEnabled() && !f().Command4->isEnabled());
        QCOMPARE(cells(1), (QStringList{"CH01", "", "", "      ", "      ", "    ", "    "}));
        // Record 17 is the first test channel, after the sixteen normal ones; "440" is kept as
        // typed with a dot, padded to nine characters.
        enterChannel(1, QStringLiteral("440"), QStringLiteral("440"));
        QCOMPARE(f().state().config().record(17).rxFreq(), QStringLiteral("440.     "));

        // Command3 returns to the normal channels, where CH01 still holds 410, with tones OFF and
        // flags No.
        f().Command3->click();
        QCOMPARE(f().Frame5->title(), QStringLiteral("Channel Setting"));
        QVERIFY(f().Frame10->isVisible() && f().Frame3->isEnabled());
        QVERIFY(!f().Command3->isEnabled() && f().Command4->isEnabled() && !f().Frame4->isEnabled());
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
        // The answer is queued before the key press, so the scripted prompt has it when the band
        // change asks.
        prompts_->answers << (accept ? Prompts::Answer::Ok : Prompts::Answer::Cancel);

        // Down moves the band from 400-420MHz to the next entry, 406-430MHz.
        QTest::keyClick(f().Combo14, Qt::Key_Down);

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Changing Radio Band will lose all the channel setting information!"));
        QCOMPARE(prompts_->messages[0].title, QStringLiteral("Confirm"));
        // OK applies the band and zeroes the channels; Cancel keeps both.
        QCOMPARE(f().Combo14->currentText(),
                 accept ? QStringLiteral("406-430MHz") : QStringLiteral("400-420MHz"));
        QCOMPARE(cells(1)[1], accept ? QStringLiteral("0.00000") : QStringLiteral("410.00000"));
    }

    void channelScanOffCancelled() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        f().Check1->click();
        QVERIFY(f().Combo5->isEnabled() && f().Check4->isEnabled() && !f().Combo9->isEnabled());
        f().Check3[0]->click();
        // With channel scan on, CH01 scanned and priority scan ticked, the priority box is
        // enabled, and Combo7 offers four entries.
        f().Check4->click();
        QVERIFY(f().Combo9->isEnabled() && f().Label13->isEnabled());
        QCOMPARE(f().Combo7->count(), 4);
        // This Cancel answers the question asked when channel scan is switched off.
        prompts_->answers << Prompts::Answer::Cancel;

        f().Check1->click();

        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(prompts_->messages[0].text,
                 QStringLiteral("Close channel scan,the data of Scan setup will lose!"));
        // Cancelling keeps every scan setting ticked and enabled.
        QVERIFY(f().Check1->isChecked() && f().Check3[0]->isChecked() && f().Check4->isChecked());
        QVERIFY(f().Combo5->isEnabled() && f().Combo9->isEnabled() && f().Check3[0]->isEnabled());
    }

    void newFromTheTestView() {
        f().Check1->click();
        f().Command4->click();

        // MM11 is New. Here it asks nothing, returns to the normal view and fills every row with
        // zeroed records.
        f().MM11->trigger();

        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(f().Frame5->title(), QStringLiteral("Channel Setting"));
        QVERIFY(f().Frame10->isVisible() && f().Frame3->isEnabled() && !f().Command3->isEnabled());
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(cells(r),
                     (QStringList{channelName(r), "000.00000", "000.00000", "0.0", "0.0", "    ", "    "}));
        QVERIFY(!f().Check1->isChecked());
        // After New the priority box holds CH01 but stays disabled, because channel scan is off.
        QCOMPARE(f().Combo9->currentText(), QStringLiteral("CH01"));
        QVERIFY(!f().Combo9->isEnabled());
        QCOMPARE(f().Combo5->currentText(), QStringLiteral("Carrier Operated Scaning"));
    }

    void pickersAreChosenFromNotTypedInto() {
        // Typed characters are ignored by these pickers: squelch stays 5 and the band stays
        // 400-420MHz.
        QTest::keyClicks(f().Combo2, QStringLiteral("7"));
        QTest::keyClicks(f().Combo14, QStringLiteral("4"));
        QCOMPARE(f().Combo2->currentText(), QStringLiteral("5"));
        QCOMPARE(f().Combo14->currentText(), QStringLiteral("400-420MHz"));
        // Down does choose, and the stored squelch goes from 5 to 6.
        QTest::keyClick(f().Combo2, Qt::Key_Down);
        QCOMPARE(f().state().config().squelchLevel, QStringLiteral("6"));
        f().Check2->click();
        QCOMPARE(f().state().config().batterySave, 0);
        QVERIFY(prompts_->messages.isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
