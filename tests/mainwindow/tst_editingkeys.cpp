// Every key does what it says where the focus is: the editing keys inside the editor's boxes act on
// their text, the channel commands' keys only in the list, Undo leaves no typing behind, the focus
// comes back after every command, and every menu item has its keyboard letter.

#include "Controls.h"
#include "Modal.h"
#include "ScriptedPrompts.h"
#include "dialogs/CompareDialog.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtPrompts.h"
#include "model/TextRules.h"
#include "sim/NullDevice.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace mv627;
using test::ScriptedPrompts;

class EditingKeysTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<SerialLink> link_;
    TestModeSession testMode_;
    std::unique_ptr<MainWindow> form_;

    MainWindow& f() { return *form_; }
    template <typename T> T* find(const QString& name) { return test::control<T>(*form_, name); }
    QComboBox* box(const char* name) { return find<QComboBox>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) { return box(name)->lineEdit(); }
    QAction* action(const char* name) { return find<QAction>(QLatin1String(name)); }
    QTreeWidget* list() { return find<QTreeWidget>(QStringLiteral("ListView1")); }
    QWidget* focus() { return QApplication::focusWidget(); }

    void pickRow(int row) {
        const QRect rect = list()->visualItemRect(list()->topLevelItem(row - 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void enterChannel(int row, const QString& rx, const QString& tx) {
        pickRow(row);
        QTest::keyClicks(box("Combo15"), rx);
        QTest::keyClicks(box("Combo16"), tx);
        find<QPushButton>(QStringLiteral("Command2"))->click();
    }
    void ctrl(QWidget* w, Qt::Key key, Qt::KeyboardModifiers more = {}) {
        QTest::keyClick(w, key, Qt::ControlModifier | more);
    }

private slots:
    void init() {
        prompts_ = std::make_unique<ScriptedPrompts>();
        link_ = std::make_unique<SerialLink>(std::make_unique<sim::NullDevice>());
        form_ = std::make_unique<MainWindow>(*link_, testMode_, *prompts_,
                                             PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        form_->show();
        QApplication::setActiveWindow(form_.get());
    }
    void cleanup() {
        form_.reset();
        link_.reset();
        prompts_.reset();
    }

    // A paste into a tone box takes a tone of its list, written as a dealer's spreadsheet may
    // write it, or nothing: the box keeps its text and says why. Enter then stores what it shows.
    void tonePasteTakesOnlyTonesOfTheList_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown"); // in the box after the paste
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a DCS code") << "D023N"
                                    << "D023N"
                                    << "D023N" << false;
        QTest::newRow("lower case, blanks, line end") << " d754i \r\n"
                                                      << "D754I"
                                                      << "D754I" << false;
        QTest::newRow("a decimal comma") << "88,5"
                                         << "88.5"
                                         << "88.5 " << false;
        QTest::newRow("a short number") << "67"
                                        << "67.0"
                                        << "67.0 " << false;
        QTest::newRow("OFF") << "off"
                             << "OFF"
                             << "OFF  " << false;
        QTest::newRow("a code not in the list") << "D024N"
                                                << "100.0"
                                                << "100.0" << true;
        QTest::newRow("a tone not in the list") << "88.6"
                                                << "100.0"
                                                << "100.0" << true;
        QTest::newRow("words") << "CTCSS 88.5"
                               << "100.0"
                               << "100.0" << true;
        QTest::newRow("nothing") << ""
                                 << "100.0"
                                 << "100.0" << true;
    }
    void tonePasteTakesOnlyTonesOfTheList() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        enterChannel(4, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(4);
        box("Combo10")->setFocus();
        edit("Combo10")->selectAll();
        QTest::keyClicks(box("Combo10"), QStringLiteral("100.0"));
        edit("Combo10")->setCursorPosition(2); // no selection: a tone replaces the whole text anyway
        QGuiApplication::clipboard()->setText(pasted);

        ctrl(box("Combo10"), Qt::Key_V);

        QCOMPARE(box("Combo10")->currentText(), shown);
        QCOMPARE(prompts_->messages.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(prompts_->messages[0].text,
                     QStringLiteral("\"%1\" is not one of the tones in the list.\n"
                                    "The box keeps \"100.0\".")
                         .arg(pasted.trimmed()));
        QTest::keyClick(box("Combo10"), Qt::Key_Return);
        QCOMPARE(f().state().config().record(4).rxTone(), stored);
    }

    // Inside a box Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z act on its text: a paste is taken back whole
    // and done again; the configuration's history is not touched and the editor stays open.
    void undoAndRedoInABoxActOnTheText_data() {
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void undoAndRedoInABoxActOnTheText() {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        enterChannel(2, QStringLiteral("411"), QStringLiteral("411"));
        enterChannel(3, QStringLiteral("412"), QStringLiteral("412"));
        ctrl(list(), Qt::Key_Z); // CH03's OK undone: Redo could bring it back
        QCOMPARE(action("editRedo")->text(), QStringLiteral("R&edo Edit CH03"));
        pickRow(5);
        box("Combo15")->setFocus();
        QTest::keyClicks(box("Combo15"), QStringLiteral("410."));
        QGuiApplication::clipboard()->setText(QStringLiteral("125"));
        ctrl(box("Combo15"), Qt::Key_V);
        QCOMPARE(edit("Combo15")->text(), QStringLiteral("410.125"));

        ctrl(box("Combo15"), Qt::Key_Z);
        QCOMPARE(edit("Combo15")->text(), QStringLiteral("410."));
        QVERIFY(!edit("Combo15")->hasSelectedText());
        QTest::keyClick(box("Combo15"), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(edit("Combo15")->text(), QStringLiteral("410.125"));
        QCOMPARE(f().state().editor().rxFreq, QStringLiteral("410.125"));

        QVERIFY(find<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
        QCOMPARE(f().state().selectedRow(), 5);
        QVERIFY(f().state().config().record(3).isEmpty()); // not redone
        QCOMPARE(action("editRedo")->text(), QStringLiteral("R&edo Edit CH03"));
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Edit CH02"));
        QCOMPARE(focus(), box("Combo15"));
    }

    // Delete empties channels only from the list: not after the Edit menu was opened from a box
    // and closed with Esc, not while the menu bar holds the focus.
    void deleteEmptiesChannelsOnlyInTheList() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(1);
        box("Combo15")->setFocus();
        edit("Combo15")->setCursorPosition(0);
        QMenu* editMenu = f().menuBar()->actions().at(1)->menu();
        f().menuBar()->setActiveAction(editMenu->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(editMenu));
        QTest::keyClick(editMenu, Qt::Key_Escape);
        QTest::keyClick(focus(), Qt::Key_Delete);
        f().menuBar()->setFocus();
        QTest::keyClick(f().menuBar(), Qt::Key_Delete);
        QTest::keyClick(f().menuBar(), Qt::Key_Escape);
        QVERIFY(!f().state().config().record(1).isEmpty());

        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Delete);
        QVERIFY(f().state().config().record(1).isEmpty());
    }

    // Undo of an OK leaves the editor showing the channel, not the undone typing: picking
    // another row asks nothing and nothing is stored again.
    void undoLeavesNoTypingBehind() {
        enterChannel(2, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(2);
        box("Combo15")->setFocus();
        edit("Combo15")->selectAll();
        QTest::keyClicks(box("Combo15"), QStringLiteral("415"));
        QTest::keyClick(box("Combo15"), Qt::Key_Return);
        QCOMPARE(f().state().config().record(2).rxFreq(), QStringLiteral("415.     "));
        pickRow(2);
        ctrl(list(), Qt::Key_Z);
        QCOMPARE(f().state().config().record(2).rxFreq(), QStringLiteral("410.     "));
        QCOMPARE(box("Combo15")->currentText(), QStringLiteral("410."));
        ctrl(list(), Qt::Key_Y);
        QCOMPARE(f().state().config().record(2).rxFreq(), QStringLiteral("415.     "));
        ctrl(list(), Qt::Key_Z);
        QTest::keyClick(list(), Qt::Key_Down);
        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(f().state().selectedRow(), 3);
        QCOMPARE(f().state().config().record(2).rxFreq(), QStringLiteral("410.     "));
    }

    // The question about typing offers Store, Discard and Cancel, Store first; Esc is Cancel.
    void typingQuestionSaysStore_data() {
        QTest::addColumn<QString>("press"); // the button's text, or "Esc"
        QTest::addColumn<int>("answer");
        QTest::newRow("Store") << "Store" << int(Prompts::Answer::Store);
        QTest::newRow("Discard") << "Discard" << int(Prompts::Answer::Discard);
        QTest::newRow("Cancel") << "Cancel" << int(Prompts::Answer::Cancel);
        QTest::newRow("Esc") << "Esc" << int(Prompts::Answer::Cancel);
    }
    void typingQuestionSaysStore() {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QtPrompts prompts(form_.get());
        QStringList buttons;
        QString defaultButton;
        test::whenModalActive<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QChar('&'));
            defaultButton =
                box->defaultButton() ? box->defaultButton()->text().remove(QChar('&')) : QString();
            if (press == QLatin1String("Esc")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QChar('&')) == press) b->click();
        });
        const Prompts::Answer got =
            prompts.message(QStringLiteral("typing"), MessageTitle::Confirm, Prompts::Icon::Warning,
                            Prompts::Buttons::StoreDiscardCancel);
        QCOMPARE(int(got), answer);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "Discard", "Store"}));
        QCOMPARE(defaultButton, QStringLiteral("Store"));
    }

    // At start-up the list has the focus with the editor still closed; the first arrow picks the
    // first row.
    void theListHasTheFocusAtStartUp() {
        QCOMPARE(focus(), list());
        QCOMPARE(f().state().selectedRow(), 0);
        QVERIFY(!find<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(f().state().selectedRow(), 1);
        QVERIFY(find<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
    }

    // After a command, and the dialog it showed, the focus is where it was: in the list on the
    // same row, or in the box that had it. A box the command closed hands it to the list.
    void theFocusComesBackAfterACommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("from"); // "list" or a box's name
        QTest::addColumn<QString>("to");
        QTest::newRow("Open, cancelled") << "mm12"
                                         << "list"
                                         << "list";
        QTest::newRow("Save, cancelled, from a box") << "mm13"
                                                     << "Combo15"
                                                     << "Combo15";
        QTest::newRow("Export CSV, cancelled") << "exportCsv"
                                               << "list"
                                               << "list";
        QTest::newRow("Import CSV, cancelled") << "importCsv"
                                               << "list"
                                               << "list";
        QTest::newRow("Compare with File, cancelled") << "compareFile"
                                                      << "Combo10"
                                                      << "Combo10";
        QTest::newRow("Print, cancelled") << "MM16"
                                          << "list"
                                          << "list";
        QTest::newRow("Undo from the menu, from a box") << "editUndo"
                                                        << "Combo15"
                                                        << "Combo15";
        QTest::newRow("New, from a box") << "MM11"
                                         << "Combo15"
                                         << "list"; // the editor closed
        QTest::newRow("About") << "help2"
                               << "list"
                               << "list";
    }
    void theFocusComesBackAfterACommand() {
        QFETCH(QString, command);
        QFETCH(QString, from);
        QFETCH(QString, to);
        enterChannel(3, QStringLiteral("410"), QStringLiteral("410"));
        pickRow(3);
        QWidget* start =
            from == QLatin1String("list") ? static_cast<QWidget*>(list()) : box(qPrintable(from));
        start->setFocus();
        QCOMPARE(focus(), start);
        if (command == QLatin1String("help2"))
            test::whenModalActive<QDialog>([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });

        action(qPrintable(command))->trigger();

        // The window's own focus: a dialog's window may not hand the activation back offscreen.
        QWidget* expected = to == QLatin1String("list") ? static_cast<QWidget*>(list()) : box(qPrintable(to));
        QCOMPARE(f().focusWidget(), expected);
        QCOMPARE(list()->currentItem(), list()->topLevelItem(2));
    }

    // Undo names a dealer reads: what changed and the value it now has.
    void undoNamesTheValue() {
        enterChannel(1, QStringLiteral("410"), QStringLiteral("410")); // an empty channel takes no tick
        QTest::keyClick(find<QCheckBox>(QStringLiteral("Check1")), Qt::Key_Space); // channel scan on
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Channel scan on"));
        find<QCheckBox>(QStringLiteral("Check3_0"))->click();
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Scan CH01 on"));
        find<QCheckBox>(QStringLiteral("Check3_0"))->click();
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Scan CH01 off"));
        box("Combo2")->setCurrentIndex(0);
        QTest::keyClick(box("Combo2"), Qt::Key_Down);
        QCOMPARE(action("editUndo")->text(),
                 QStringLiteral("&Undo Squelch Level %1").arg(box("Combo2")->currentText()));
        QCOMPARE(box("Combo2")->currentText(), QStringLiteral("1"));
        prompts_->answers << Prompts::Answer::Ok; // the band change's question
        QTest::keyClick(box("Combo14"), Qt::Key_Down);
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Band 406-430MHz"));
    }

    // Every menu item has a keyboard letter of its own within its menu; the menus keep theirs.
    void everyMenuItemHasItsLetter() {
        QStringList menus;
        for (QAction* top : f().menuBar()->actions()) {
            menus << top->text();
            QSet<QChar> letters;
            for (QAction* a : top->menu()->actions()) {
                if (a->isSeparator()) continue;
                const QString text = a->text();
                const int amp = int(text.indexOf(QChar('&')));
                QVERIFY2(amp >= 0 && amp + 1 < text.size() && text[amp + 1].isLetter(), qPrintable(text));
                QVERIFY2(text.count(QChar('&')) == 1, qPrintable(text));
                const QChar letter = text[amp + 1].toUpper();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
        QCOMPARE(menus, (QStringList{"File(&F)", "Edit(&E)", "Port(&V)", "Help(&H)"}));
        QCOMPARE(action("portset")->text(), QStringLiteral("&Port Setup..."));
        QCOMPARE(action("compareRadio")->text(), QStringLiteral("&Compare with Radio..."));
    }

    // With several rows selected, the editor's Delete empties them all, as the menu's does.
    void editorDeleteActsOnTheSelection() {
        for (int r = 1; r <= 4; ++r)
            enterChannel(r, QStringLiteral("41%1").arg(r), QStringLiteral("41%1").arg(r));
        pickRow(1);
        QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f().state().selectedRows(), (QList<int>{1, 2, 3}));
        find<QPushButton>(QStringLiteral("Command1"))->click();
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(f().state().config().record(r).isEmpty(), r <= 3);
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Delete CH01-CH03"));
        QCOMPARE(focus(), list());
    }

    // The tone list opens on the tone the box shows.
    void toneListOpensOnTheShownTone() {
        pickRow(2);
        box("Combo11")->setFocus();
        edit("Combo11")->selectAll();
        QTest::keyClicks(box("Combo11"), QStringLiteral("88.5"));
        box("Combo11")->showPopup();
        QCOMPARE(box("Combo11")->view()->currentIndex().data().toString().trimmed(), QStringLiteral("88.5"));
        box("Combo11")->hidePopup();
        QCOMPARE(box("Combo11")->currentText(), QStringLiteral("88.5"));
    }

    // The spreadsheet's text has its numbers as the desktop's locale writes them, and a single
    // channel comes without the header, as a row to append; the CSV form stays the exchange's.
    void copiedNumbersFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("frequency"); // the first channel's, as it begins
        QTest::newRow("decimal comma, one row") << "de_DE" << 1 << false << "410,5";
        QTest::newRow("decimal point, one row") << "en_US" << 1 << false << "410.5";
        QTest::newRow("two rows, with the header") << "de_DE" << 2 << true << "410,5";
    }
    void copiedNumbersFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, rows);
        QFETCH(bool, header);
        QFETCH(QString, frequency);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        enterChannel(1, QStringLiteral("410.5"), QStringLiteral("410.5"));
        pickRow(1);
        if (rows == 2) QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
        ctrl(list(), Qt::Key_C);
        const QString copied = QGuiApplication::clipboard()->text();
        const QStringList lines = copied.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rows + (header ? 1 : 0));
        QCOMPARE(lines.constFirst().startsWith(QLatin1String("Location\t")), header);
        QVERIFY2(lines[header ? 1 : 0].split(QChar('\t')).value(2).startsWith(frequency), qPrintable(copied));
        QVERIFY(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv")))
                    .startsWith(QLatin1String("Location,Name,Frequency,")));
        // What the spreadsheet gives back pastes as it was copied.
        QGuiApplication::clipboard()->setText(copied);
        pickRow(5);
        ctrl(list(), Qt::Key_V);
        QCOMPARE(f().state().config().record(5).rxFreq(), f().state().config().record(1).rxFreq());
    }

    // A spreadsheet's partial table pasted with Ctrl+V keeps the channel's offset and tones, and
    // the message names the columns taken.
    void partialTableKeepsTheTones() {
        enterChannel(1, QStringLiteral("410.5"), QStringLiteral("415.5"));
        MainWindowState& s = f().state();
        s.pickEditorItem(EditorBox::TxTone, QStringLiteral("67.0"));
        s.pressOk();
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Location\tName\tFrequency\r\n1\tHill\t411\r\n"));
        pickRow(1);
        ctrl(list(), Qt::Key_V);
        const ChannelRecord& rec = s.config().record(1);
        QCOMPARE(trimmedText(rec.rxFreq()), QStringLiteral("411."));
        QCOMPARE(trimmedText(rec.txFreq()), QStringLiteral("416."));
        QCOMPARE(trimmedText(rec.txTone()), QStringLiteral("67.0"));
        QCOMPARE(prompts_->messages.constLast().text,
                 QStringLiteral("1 channel pasted.\nColumns taken: Location, Frequency"));
    }

    // The comparison says how many differences it found and shows at least 20 of them at once,
    // within the screen.
    void compareDialogCountsAndShowsTwentyRows() {
        std::vector<Difference> differences;
        for (int i = 1; i <= 25; ++i)
            differences.push_back({QStringLiteral("CH%1 RX(MHz)").arg(i, 2, 10, QChar('0')),
                                   QStringLiteral("446"),
                                   i == 25 ? QString(300, QChar('4')) : QStringLiteral("447")});
        CompareDialog dialog(CompareTexts::RadioTitle, CompareTexts::Radio, differences, form_.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("differenceCount"))->text(),
                 QStringLiteral("25 differences"));
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("differenceTable"));
        QVERIFY(table->viewport()->height() >= 20 * table->rowHeight(0));
        QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
        // The first column shows every name whole.
        QVERIFY(table->columnWidth(0) >=
                table->fontMetrics().horizontalAdvance(QStringLiteral("CH25 RX(MHz)")));
    }
};

QTEST_MAIN(EditingKeysTest)
#include "tst_editingkeys.moc"
