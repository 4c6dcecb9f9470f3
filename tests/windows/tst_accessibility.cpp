// Every window as a screen reader and the keyboard meet it: each control a person works has a
// name of its own in its window; each caption a keyboard letter of its own that reaches its
// control; the channel list and the test mode read what they show.

#include "ScriptedPrompts.h"
#include "WindowWithoutRadio.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/Accessibility.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/NullDevice.h"
#include "testmode/TestLoginDialog.h"
#include "testmode/TestModeDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace mv627;

namespace {

// One value per window build() can make; windows_data turns each into a row.
enum class Window { Main, PortSetup, Login, TestMode, About, Compare, Help };

// What a person works: pressed, ticked, picked, typed into, or moved through.
bool isInteractive(QAccessibleInterface* i) {
    // The listed roles are controls by their kind; any other role counts only if its state says it
    // takes the focus, so a focusable widget of another role must have a name too.
    switch (i->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return i->state().focusable; // anything else that takes the focus is a stop for Tab
    }
}

// Their parts (a picker's list, a table's cells, a menu's items) are named by their owners.
bool ownsItsParts(QAccessibleInterface* i) {
    // collect stops at these roles: their children are not checked one by one, so a combo box's
    // list entries or a table's cells need no names of their own.
    switch (i->role()) {
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::List:
    case QAccessible::ScrollBar:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Walks the accessibility tree depth first. An invisible child is skipped with everything under
// it; a non-interactive container is still walked, so controls inside frames are found; an
// interactive owner of parts is kept but not entered.
void collect(QAccessibleInterface* parent, QList<QAccessibleInterface*>& out) {
    for (int c = 0; c < parent->childCount(); ++c) {
        QAccessibleInterface* child = parent->child(c);
        if (!child || child->state().invisible) continue;
        if (isInteractive(child)) out << child;
        if (!ownsItsParts(child)) collect(child, out);
    }
}

// Object name first, class name when the object has none, and (item) for an interface with no
// QObject, such as a list entry; then the role as a number and the accessible name in quotes.
QString describe(QAccessibleInterface* i) {
    const QObject* o = i->object();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(o ? (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                            : o->objectName())
               : QStringLiteral("(item)"))
        .arg(int(i->role()))
        .arg(i->text(QAccessible::Name));
}

// Every letter a window's captions, buttons, frames and menu bar answer, with what carries it.
QMultiMap<QKeySequence, QString> lettersOf(QWidget& window) {
    // Key is the Alt+letter sequence; value is the carrier's object name, a space and the full
    // text, which letterReachesItsControl checks with endsWith. QAbstractButton covers push
    // buttons, check boxes and radio buttons alike.
    QMultiMap<QKeySequence, QString> letters;
    const auto add = [&](const QString& text, const QWidget* w) {
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            letters.insert(key, w->objectName() + QLatin1Char(' ') + text);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A widget hidden within the window adds no letters even if its text marks one.
        if (!w->isVisibleTo(&window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) add(l->text(), w);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b->text(), w);
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g->title(), w);
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* a : bar->actions())
                add(a->text(), w);
    }
    return letters;
}

} // namespace

// The temporary folder, the scripted prompts and the test mode session are shared by all test
// functions; link_ is rebuilt before each one.
class AccessibilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    test::ScriptedPrompts prompts_;
    TestModeSession session_;
    std::unique_ptr<SerialLink> link_;

    // Each window is built fresh and owned by the caller; the main window's settings file and the
    // login's file name lie in the temporary folder, and the comparison gets two differences, one
    // a setting and one a channel.
    std::unique_ptr<QWidget> build(Window which) {
        switch (which) {
        case Window::Main:
            return std::make_unique<MainWindow>(*link_, session_, prompts_,
                                                PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        case Window::PortSetup:
            return std::make_unique<PortSetupDialog>(*link_);
        case Window::Login:
            return std::make_unique<TestLoginDialog>(*link_, session_, prompts_, dir_.filePath("none.ini"));
        case Window::TestMode:
            return std::make_unique<TestModeDialog>(*link_, session_, prompts_);
        case Window::About:
            return std::make_unique<AboutDialog>();
        case Window::Compare:
            return std::make_unique<CompareDialog>(
                CompareTexts::FileTitle, QStringLiteral("other.tlv"),
                std::vector<Difference>{
                    {QStringLiteral("Squelch Level"), QStringLiteral("3"), QStringLiteral("5")},
                    {QStringLiteral("CH03"), QStringLiteral("empty"), QStringLiteral("x")}});
        case Window::Help:
            return std::make_unique<HelpWindow>(HelpWindow::helpFilePath());
        }
        // Reached only for a value outside the enum's cases.
        return {};
    }

    // The main window with every control enabled: scanning with a priority channel, a channel
    // in the editor.
    static void enableEverything(MainWindow& form) {
        // Used for the main window only, before controls are collected or letters pressed, so
        // controls that are off at start are checked as well.
        form.state().setChannelScan(1);
        form.state().setPriorityScan(1);
        form.state().pickRow(1);
    }

    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        // Alt letters and Tab are tried against the window that is active, so the wait must
        // succeed before any key is pressed.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    // Runs before every test function: a new link over a null device, so no state carries from one
    // test's link to the next.
    void init() { link_ = std::make_unique<SerialLink>(std::make_unique<sim::NullDevice>()); }

    void windows_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("port setup") << Window::PortSetup;
        QTest::newRow("test login") << Window::Login;
        QTest::newRow("test mode") << Window::TestMode;
        QTest::newRow("about") << Window::About;
        QTest::newRow("compare") << Window::Compare;
        QTest::newRow("help") << Window::Help;
    }

    // Each control a person works has a name, and no other control in its window has that name.
    void everyControlHasAName_data() { windows_data(); }
    // Names are trimmed before comparing, so a name of blanks counts as none. The first control
    // with a name keeps it in named; any later one with the same name is reported with both
    // descriptions.
    void everyControlHasAName() {
        QFETCH(Window, window);
        const std::unique_ptr<QWidget> w = build(window);
        if (auto* form = qobject_cast<MainWindow*>(w.get())) enableEverything(*form);
        // Shown first, so the invisible state reflects what is really on screen.
        w->show();
        QList<QAccessibleInterface*> controls;
        collect(QAccessible::queryAccessibleInterface(w.get()), controls);
        QVERIFY(!controls.isEmpty());
        QStringList faults;
        QHash<QString, QString> named;
        for (QAccessibleInterface* c : std::as_const(controls)) {
            const QString name = c->text(QAccessible::Name).trimmed();
            if (name.isEmpty())
                faults << QStringLiteral("no name: ") + describe(c);
            else if (named.contains(name))
                faults << QStringLiteral("same name: %1 and %2").arg(named[name], describe(c));
            else
                named.insert(name, describe(c));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A caption's letter is shown, so it is the only one of its kind in the window; a caption
    // of the main window and Port Setup has one, and a label's letter reaches the label's control.
    void lettersAreUniquePerWindow_data() { windows_data(); }
    void lettersAreUniquePerWindow() {
        QFETCH(Window, window);
        const std::unique_ptr<QWidget> w = build(window);
        w->show();
        const auto letters = lettersOf(*w);
        QStringList faults;
        // Any letter with more than one carrier is a fault that lists every carrier.
        for (const QKeySequence& key : letters.uniqueKeys())
            if (letters.count(key) > 1)
                faults << key.toString() + QStringLiteral(": ") + QStringList(letters.values(key)).join(", ");
        // Only the main window and Port Setup need a letter on every caption; in every window a
        // lettered label must have a buddy for the letter to reach. portDetails is exempt from
        // both.
        const bool captionsLettered = window == Window::Main || window == Window::PortSetup;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w.get()) || l->text().isEmpty() || l->objectName() == "portDetails") continue;
            const bool lettered = !QKeySequence::mnemonic(l->text()).isEmpty();
            if (lettered && !l->buddy()) faults << QStringLiteral("letter without a control: ") + l->text();
            if (captionsLettered && !lettered) faults << QStringLiteral("no letter: ") + l->text();
        }
        // A check box that is its own caption as well; the scan list's boxes are channels' names.
        for (QCheckBox* b : w->findChildren<QCheckBox*>()) {
            // Check boxes are buttons, so lettersOf already counted their letters; this pass only
            // demands one where captions need letters.
            if (!b->isVisibleTo(w.get()) || b->text().isEmpty() || b->parent()->objectName() == "Frame10")
                continue;
            if (captionsLettered && QKeySequence::mnemonic(b->text()).isEmpty())
                faults << QStringLiteral("no letter: ") + b->text();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void letterReachesItsControl_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("caption"); // as shown, the letter marked
        QTest::addColumn<QString>("control");
        // Each row pairs a caption as the window shows it with the control its letter must focus;
        // captions are read as UTF-8 because some end in a full-width colon, and the row name is
        // the caption.
        const struct {
            const char* caption;
            const char* control;
        } main[] = {{"&Model Type:", "Combo1"},
                    {"Radio &Band:", "Combo14"},
                    {"&Wide/Narrow", "Combo13"},
                    {"Sq&uelch Level:", "Combo2"},
                    {"Time-&Out Timer：", "Combo3"},
                    {"Monitor &Key：", "Combo12"},
                    {"CHL Sc&an ", "Check1"},
                    {"&Scan Methods:", "Combo5"},
                    {"&Priority Scan", "Check4"},
                    {"Priority Sca&n CHL:", "Combo9"},
                    {"&Delay Time:", "Combo6"},
                    {"&Look Back:", "Combo8"},
                    {"&Revert CHL:", "Combo7"},
                    {"Fre&q MHz:", "Combo15"},
                    {"&CTCSS:", "Combo10"},
                    {"Freq MH&z:", "Combo16"},
                    {"C&TCSS:", "Combo11"},
                    {"Bus&y lock", "Check6"},
                    {"SH&IFT", "Check7"},
                    {"Battery Save(&X)", "Check2"},
                    {"Beep(&J)", "Check5"},
                    {"Channel Settin&g", "ListView1"}};
        for (const auto& r : main)
            QTest::addRow("main: %s", r.caption)
                << Window::Main << QString::fromUtf8(r.caption) << QString::fromLatin1(r.control);
    }
    void letterReachesItsControl() {
        QFETCH(Window, window);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        const std::unique_ptr<QWidget> w = build(window);
        if (auto* form = qobject_cast<MainWindow*>(w.get())) enableEverything(*form);
        showActive(*w);
        // The caption is shown so.
        const auto carriers = lettersOf(*w).values(QKeySequence::mnemonic(caption));
        QCOMPARE(carriers.size(), 1);
        QVERIFY2(carriers.first().endsWith(QLatin1Char(' ') + caption), qPrintable(carriers.first()));
        const QKeySequence key = QKeySequence::mnemonic(caption);
        // Pressing the letter with Alt must move the focus to the named control, e.g. Alt+U to
        // Combo2; key[0].key() takes the letter out of the first combination without its modifier,
        // which is added back here.
        QTest::keyClick(w.get(), Qt::Key(key[0].key()), Qt::AltModifier);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
    }

    // The captions themselves are unchanged by their letters: the comparison's names stay.
    void lettersLeaveTheCaptions_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first letter") << "&Model Type:"
                                      << "Model Type:";
        QTest::newRow("inside") << "Sq&uelch Level:"
                                << "Squelch Level:";
        QTest::newRow("a real ampersand") << "A && B"
                                          << "A & B";
        QTest::newRow("none") << "SHIFT"
                              << "SHIFT";
        QTest::newRow("behind the words") << "Beep(&J)"
                                          << "Beep";
        QTest::newRow("behind, before dots") << "Open(&O)..."
                                             << "Open...";
        QTest::newRow("a bracket of the words") << "Rate (&kHz)"
                                                << "Rate (kHz)";
    }
    // A letter in brackets after the words, (&J) or (&O), goes with its brackets, even before
    // trailing dots; an & inside words, or inside a bracket that holds other text such as (&kHz),
    // is removed alone, and && becomes one &.
    void lettersLeaveTheCaptions() {
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        QCOMPARE(withoutKeyboardLetter(shown), caption);
    }

    // The names a screen reader says for the controls whose captions say too little alone.
    void namesOfTheMainWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const char* rows[][2] = {
            {"Combo14", "Radio Band"}, {"Combo6", "Delay Time"},    {"Combo8", "Look Back"},
            {"Check1", "CHL Scan"},    {"Check4", "Priority Scan"}, {"Combo15", "RX Freq"},
            {"Combo10", "RX CTCSS"},   {"Combo16", "TX Freq"},      {"Combo11", "TX CTCSS"},
            {"Check6", "Busy lock"},   {"Check7", "SHIFT"},         {"ListView1", "Channels"},
            {"Frame6", "Receiving"},   {"Frame7", "Transmitting"},  {"Check2", "Battery Save"},
            {"Check5", "Beep"}};
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    // The window is not shown; the name comes from the accessibility interface of the widget found
    // by its object name and must match exactly.
    void namesOfTheMainWindow() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        test::WindowWithoutRadio w;
        auto* c = w.form.findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name), name);
    }

    // A frequency box tells the band's limits, and follows the band.
    void frequencyBoxesTellTheBand() {
        test::WindowWithoutRadio w;
        const auto description = [&](const char* box) {
            return QAccessible::queryAccessibleInterface(w.form.findChild<QWidget*>(QLatin1String(box)))
                ->text(QAccessible::Description);
        };
        // The description follows the band: 400 to 420 at start, and 136 to 150 for both frequency
        // boxes once band 0 is picked.
        QCOMPARE(description("Combo15"), QStringLiteral("MHz, 400 to 420"));
        w.prompts.answers << Prompts::Answer::Ok; // the band's question
        // The Ok answer has to be queued before pickBand, which asks its question through the
        // scripted prompts.
        w.form.state().pickBand(0);
        QCOMPARE(description("Combo15"), QStringLiteral("MHz, 136 to 150"));
        QCOMPARE(description("Combo16"), QStringLiteral("MHz, 136 to 150"));
    }

    // Each cell is spoken with its column's heading; an empty channel says so.
    void channelListCells() {
        test::WindowWithoutRadio w;
        // pickRow counts from 1 and table rows from 0, so the channel stored through row 3 is CH03
        // in table row 2; 410.125 is read back with five decimals.
        w.form.state().pickRow(3);
        w.form.state().setEditorText(EditorBox::RxFreq, QStringLiteral("410.125"));
        w.form.state().pressOk();
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(w.form.findChild<QWidget*>(QStringLiteral("ListView1")));
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        const auto cell = [&](int row, int column) {
            return table->cellAt(row, column)->text(QAccessible::Name);
        };
        QCOMPARE(cell(2, 0), QStringLiteral("CHL CH03"));
        QCOMPARE(cell(2, 1), QStringLiteral("RX(MHz) 410.12500"));
        QCOMPARE(cell(3, 0), QStringLiteral("CHL CH04"));
        // An empty cell is spoken as its heading and the word empty, as CH04's RX and SHIFT
        // columns show, while the tree item's own text stays empty.
        QCOMPARE(cell(3, 1), QStringLiteral("RX(MHz) empty"));
        QCOMPARE(cell(3, 6), QStringLiteral("SHIFT empty"));
        // What the cells show is unchanged.
        auto* tree = w.form.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        QCOMPARE(tree->topLevelItem(3)->text(1), QString());
    }

    // Shift+F10 opens the list's context menu as the Menu key does (which the window system
    // turns into a keyboard context menu event); no Tab stop is dead on the way.
    void contextMenuFromTheKeyboard_data() {
        QTest::addColumn<bool>("shiftF10");
        QTest::newRow("Shift+F10") << true;
        QTest::newRow("Menu key") << false;
    }
    void contextMenuFromTheKeyboard() {
        QFETCH(bool, shiftF10);
        test::WindowWithoutRadio w;
        showActive(w.form);
        auto* list = w.form.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        list->setFocus();
        QStringList offered;
        // The timer is queued before the key so it runs once the menu is up, whether the menu runs
        // its own event loop or is only shown and the processEvents below delivers it; it records
        // the actions' object names and closes the menu. No popup leaves offered empty.
        QTimer::singleShot(0, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    offered << a->objectName();
                menu->close();
            }
        });
        if (shiftF10) {
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // Stands in for the Menu key: a keyboard-reason context menu event at (5, 5) inside
            // the list, with the matching global position.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    list->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(list, &event);
        }
        QCoreApplication::processEvents();
        QCOMPARE(offered, QStringList({"editCopy", "editPaste", "editDelete", "editMoveUp", "editMoveDown"}));
    }

    void noDeadTabStop() {
        test::WindowWithoutRadio w;
        enableEverything(w.form);
        showActive(w.form);
        QWidget* first = w.form.findChild<QWidget*>(QStringLiteral("Combo1"));
        first->setFocus();
        QStringList unnamed;
        // Tab is pressed up to 60 times from Combo1 and stops once the focus comes back to it; the
        // bound keeps the loop finite if it never does. Each stop on the way must have an
        // accessible name.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* at = QApplication::focusWidget();
            if (at == first) break;
            if (QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name).isEmpty())
                unnamed << at->objectName() + QLatin1Char(' ') +
                               QString::fromLatin1(at->metaObject()->className());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // The test mode: its boxes named by their captions, the captions read as labels.
    void testModeReadsItsCaptions() {
        const std::unique_ptr<QWidget> d = build(Window::TestMode);
        // The captions are compared as they stand in the dialog.
        const char* captions[] = {"Test Frequncy", "Test RF Power", "Test Battery", "Test SQL"};
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(
                d->findChild<QWidget*>(QStringLiteral("Check%1").arg(i + 1)));
            QCOMPARE(box->text(QAccessible::Name), QLatin1String(captions[i]));
            QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(
                d->findChild<QWidget*>(QStringLiteral("Text%1").arg(i + 1)));
            // Each caption must read as static text, not as an editable box, and must not take the
            // focus.
            QCOMPARE(caption->role(), QAccessible::StaticText);
            QCOMPARE(caption->text(QAccessible::Name), QLatin1String(captions[i]));
            QVERIFY(!caption->editableTextInterface());
            QVERIFY(!caption->state().focusable);
        }
        QAccessibleInterface* graph =
            QAccessible::queryAccessibleInterface(d->findChild<QWidget*>(QStringLiteral("barGraphValue")));
        QCOMPARE(graph->role(), QAccessible::ProgressBar);
        QVERIFY(graph->valueInterface());
        // The bar graph must read as a progress bar with a value interface whose maximum is 255.
        QCOMPARE(graph->valueInterface()->maximumValue().toInt(), 255);
    }
};

// Creates the application object that the widgets, focus and accessibility checks need, and runs
// every slot.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
