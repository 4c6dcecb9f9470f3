/*
 * Builds and drives the main window: menus, a toolbar whose buttons trigger the menu actions, a
 * fixed layout of setting pickers, a channel editor, a channel list and a status area. User input
 * goes one way, into the MainState held in state_, which keeps the configuration, the editor's
 * text and the enabled state of every control. Its changed signal runs showState, which copies
 * that state back into the widgets with their signals blocked, so the copy never comes back as
 * user input. An event filter stops pickers from being typed into and passes each editor keystroke
 * through filterEditorKey. The window also takes the enable, progress and status calls of the
 * radio read and write commands.
 */
#include "Form1.h"

#include "ToolbarIcons.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/frmAbout.h"
#include "dialogs/PortSetupDialog.h"
#include "link/SerialLink.h"
#include "model/Prompts.h"
#include "model/Tables.h"
#include "print/ReportRenderer.h"
#include "testmode/TestCredentials.h"
#include "testmode/TestLoginDialog.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

namespace mv627 {

namespace {

// A group box under parent with the given object name; its four position numbers go through
// Form1::px, unlike those of label, check, picker and editorBox, which are used as given.
QGroupBox* frame(QWidget* parent, const QString& title, int l, int t, int w, int h, const char* name) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(Form1::px(l), Form1::px(t), Form1::px(w), Form1::px(h));
    return g;
}

// Every label is 20 high; name stays optional, so labels that showState never touches are left
// without an object name.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 95, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 20);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

// A settings picker: chosen from its list, never typed into.
QComboBox* picker(QWidget* parent, const QStringList& items, int x, int y, int w, const char* name,
                  bool dropDownList = false) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // By default the box is editable so it can show any text, even one not among its items;
    // dropDownList gives a plain list with no line edit, as for Combo14.
    c->setEditable(!dropDownList);
    c->addItems(items);
    c->setGeometry(x, y, w, 22);
    // Only an editable box has a line edit; making it read-only keeps typing out while
    // showPickerText can still set its text.
    if (c->lineEdit()) c->lineEdit()->setReadOnly(true);
    return c;
}

QComboBox* editorBox(QWidget* parent, int x, int y, int w, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the box's items.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // the box holds exactly what was typed
    c->setGeometry(x, y, w, 22);
    return c;
}

QCheckBox* check(QWidget* parent, const QString& text, int x, int y, int w, const char* name) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(x, y, w, 20);
    return c;
}

} // namespace

// The order matters: buildMenus creates the actions the toolbar in buildLayout triggers, load
// sizes the widgets buildLayout made and shows the start state, and the handlers are bound only
// after that.
Form1::Form1(SerialLink& link, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), state_(prompts), link_(link), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talvo MV-627 Program Software V1.41"));
    buildMenus();
    buildLayout();
    load();
    bindControls();
    connect(&state_, &MainState::changed, this, &Form1::showState);
}

Form1::~Form1() = default;

void Form1::buildMenus() {
    // Adds one menu entry wired to a Form1 slot; an empty key sequence leaves it without a
    // shortcut. The action is returned so buildLayout's toolbar can trigger it.
    auto add = [this](QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                      void (Form1::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    MM11 = add(file, QStringLiteral("New(&N)"), "MM11", QKeySequence(Qt::CTRL | Qt::Key_N), &Form1::onNew);
    mm12 = add(file, QStringLiteral("Open(&O)..."), "mm12", QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::onOpen);
    mm13 = add(file, QStringLiteral("Save(&S)..."), "mm13", QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::onSave);
    mm14 = add(file, QStringLiteral("Save As(&A)..."), "mm14", QKeySequence(Qt::CTRL | Qt::Key_A), &Form1::onSaveAs);
    file->addSeparator();
    MM16 = add(file, QStringLiteral("Print(&P)..."), "MM16", QKeySequence(Qt::CTRL | Qt::Key_P), &Form1::onPrint);
    file->addSeparator();
    mm15 = add(file, QStringLiteral("Exit(&X)"), "mm15", QKeySequence(Qt::CTRL | Qt::Key_X), &Form1::onExit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edi1 = add(edit, QStringLiteral("Read from radio(&R)"), "edi1", QKeySequence(Qt::CTRL | Qt::Key_R), &Form1::onRead);
    edi2 = add(edit, QStringLiteral("Write to radio(&W)"), "edi2", QKeySequence(Qt::CTRL | Qt::Key_W), &Form1::onWrite);
    edit->addSeparator();
    edi4 = add(edit, QStringLiteral("Test(&T)..."), "edi4", QKeySequence(Qt::CTRL | Qt::Key_T), &Form1::onTest);
    QMenu* port = menuBar()->addMenu(QStringLiteral("Port(&V)"));
    portset = add(port, QStringLiteral("Port Setup..."), "portset", QKeySequence(), &Form1::onPortSetup);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help1 = add(help, QStringLiteral("Help(&H)...."), "help1", QKeySequence(), &Form1::onHelp);
    help2 = add(help, QStringLiteral("About(&A)...."), "help2", QKeySequence(), &Form1::onAbout);
}

void Form1::buildLayout() {
    auto* central = new QWidget(this);
    // The height set here is provisional: load sets it again once the list's real row height is
    // known.
    central->setFixedSize(px(11880) - 2, px(7800));
    setCentralWidget(central);

    QGroupBox* top = frame(central, QString(), 60, -30, 11775, 705, "TopBar");
    Toolbar1 = new QToolBar(top);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(px(30), px(90), px(3645) + 60, px(600));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char* caption;
        const char* key;
        QAction* action;
    } buttons[] = {{"New", "A1", MM11}, {"Open", "A2", mm12}, {"Save", "A3", mm13}, {"Read", "A4", edi1},
                   {"Write", "A5", edi2}};
    // Each toolbar button re-triggers the matching menu action, so every command has one handler.
    // The key names the icon and also becomes the button's object name and data.
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(toolbarIcon(QLatin1String(b.key)), QLatin1String(b.caption));
        a->setObjectName(QLatin1String(b.key));
        a->setData(QLatin1String(b.key));
        connect(a, &QAction::triggered, b.action, &QAction::trigger);
    }

    // Model Type Setup
    Frame1 = frame(central, QStringLiteral("Model Type Setup "), 60, 780, 2415, 1935, "Frame1");
    label(Frame1, QStringLiteral("Model Type:"), 8, 28, 80);
    Combo1 = picker(Frame1, Options::modelType(), 86, 26, 110, "Combo1");
    label(Frame1, QStringLiteral("Radio Band:"), 8, 70, 80);
    Combo14 = picker(Frame1, bandLabels(), 86, 68, 110, "Combo14", true);
    label(Frame1, QStringLiteral("Wide/Narrow"), 8, 112, 80);
    Combo13 = picker(Frame1, Options::wideNarrow(), 86, 110, 110, "Combo13");

    // Optional feature
    Frame2 = frame(central, QStringLiteral("Optional feature"), 2430, 780, 3765, 1935, "Frame2");
    label(Frame2, QStringLiteral("Squelch Level:"), 8, 28, 105);
    Combo2 = picker(Frame2, Options::squelchLevel(), 115, 26, 55, "Combo2");
    Check2 = check(Frame2, QStringLiteral("Battery Save"), 190, 27, 115, "Check2");
    label(Frame2, QStringLiteral("Time-Out Timer："), 8, 70, 105);
    Combo3 = picker(Frame2, Options::timeOutTimer(), 115, 68, 65, "Combo3");
    Check5 = check(Frame2, QStringLiteral("Beep"), 190, 69, 115, "Check5");
    label(Frame2, QStringLiteral("Monitor Key："), 8, 112, 105);
    Combo12 = picker(Frame2, Options::monitorKey(), 115, 110, 185, "Combo12");

    // Scan Setup
    Frame3 = frame(central, QStringLiteral("Scan Setup"), 6120, 780, 5715, 1935, "Frame3");
    Check1 = check(Frame3, QString(), 8, 25, 18, "Check1");
    Label7 = label(Frame3, QStringLiteral("CHL Scan "), 28, 25, 70, "Label7");
    Label3 = label(Frame3, QStringLiteral("FIX"), 100, 25, 25, "Label3");
    Check8 = check(Frame3, QString(), 125, 25, 18, "Check8");
    LabelScanMethods = label(Frame3, QStringLiteral("Scan Methods:"), 150, 25, 95, "LabelScanMethods");
    Combo5 = picker(Frame3, Options::scanMethod(), 245, 23, 220, "Combo5");
    Check4 = check(Frame3, QString(), 8, 59, 18, "Check4");
    LabelPriorityScan = label(Frame3, QStringLiteral("Priority Scan"), 28, 59, 100, "LabelPriorityScan");
    Label13 = label(Frame3, QStringLiteral("Priority Scan CHL:"), 150, 59, 120, "Label13");
    Combo9 = picker(Frame3, {Options::PriorityOff}, 275, 57, 80, "Combo9");
    LabelDelayTime = label(Frame3, QStringLiteral("Delay Time:"), 8, 93, 80, "LabelDelayTime");
    Combo6 = picker(Frame3, Options::delayTime(), 90, 91, 75, "Combo6");
    LabelLookBack = label(Frame3, QStringLiteral("Look Back:"), 190, 93, 80, "LabelLookBack");
    Combo8 = picker(Frame3, Options::lookBack(), 275, 91, 80, "Combo8");
    LabelRevert = label(Frame3, QStringLiteral("Revert CHL:"), 8, 127, 80, "LabelRevert");
    Combo7 = picker(Frame3, Options::revertChannel(), 90, 125, 165, "Combo7");

    // Edit Channel
    Frame4 = frame(central, QStringLiteral("Edit Channel"), 60, 2760, 3555, 4425, "Frame4");
    Frame6 = frame(Frame4, QStringLiteral("Receiving"), 120, 300, 3315, 1200, "Frame6");
    LabelRxFreq = label(Frame6, QStringLiteral("Freq MHz:"), 10, 24, 110, "LabelRxFreq");
    Combo15 = editorBox(Frame6, 10, 48, 125, "Combo15");
    LabelRxTone = label(Frame6, QStringLiteral("CTCSS:"), 150, 24, 100, "LabelRxTone");
    Combo10 = editorBox(Frame6, 150, 48, 110, "Combo10");
    Frame7 = frame(Frame4, QStringLiteral("Transmitting"), 120, 1620, 3315, 1200, "Frame7");
    LabelTxFreq = label(Frame7, QStringLiteral("Freq MHz:"), 10, 24, 110, "LabelTxFreq");
    Combo16 = editorBox(Frame7, 10, 48, 125, "Combo16");
    LabelTxTone = label(Frame7, QStringLiteral("CTCSS:"), 150, 24, 100, "LabelTxTone");
    Combo11 = editorBox(Frame7, 150, 48, 110, "Combo11");
    // Only the two tone boxes get a preset list; the two frequency boxes start empty and hold just
    // what is typed.
    for (QComboBox* tone : {Combo10, Combo11}) tone->addItems(ToneList());
    Check6 = check(Frame4, QString(), 20, px(3000), 18, "Check6");
    LabelBusyLock = label(Frame4, QStringLiteral("Busy lock"), 40, px(3000), 80, "LabelBusyLock");
    Check7 = check(Frame4, QString(), 160, px(3000), 18, "Check7");
    LabelShift = label(Frame4, QStringLiteral("SHIFT"), 180, px(3000), 70, "LabelShift");
    Command1 = new QPushButton(QStringLiteral("Delete"), Frame4);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(25, px(3600), 105, 30);
    Command2 = new QPushButton(QStringLiteral("OK"), Frame4);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(160, px(3600), 105, 30);

    // Channel Setting
    Frame5 = frame(central, QStringLiteral("Channel Setting"), 3540, 2760, 6615, 4425, "Frame5");
    ListView1 = new QTreeWidget(Frame5);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setGeometry(px(80), px(240), px(6465), px(3465));
    Command3 = new QPushButton(QStringLiteral("Channel Setting"), Frame5);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(px(660), px(3990), 170, 28);
    Command4 = new QPushButton(QStringLiteral("Test Channel Setting"), Frame5);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(px(3870), px(3990), 170, 28);

    // Select ScanCHL
    Frame10 = frame(central, QStringLiteral("Select ScanCHL"), 10140, 2760, 1695, 4425, "Frame10");
    // Fifteen boxes spread evenly from 480 to 3220 before px, plus 2 pixels per row: row 0 starts
    // at 480, row 7 at 480 + 2740 * 7 / 14 = 1850, row 14 at 3220. Their object names run from
    // Check3_0 to Check3_14.
    for (int i = 0; i < 15; ++i) {
        const int top = 480 + (3220 - 480) * i / 14;
        Check3[std::size_t(i)] = check(Frame10, channelName(i + 1), px(300), px(top) + 2 * i, 80,
                                       QStringLiteral("Check3_%1").arg(i).toLatin1().constData());
    }

    // Status area
    ProgressBar1 = new QProgressBar(central);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(px(6000), px(7380), px(4065), px(375));
    Label35 = new QLabel(central);
    Label35->setObjectName(QStringLiteral("Label35"));
    Label35->setGeometry(px(4590), px(7410), px(1335), px(375));

    adjustSize();
}

void Form1::load() {
    // The port: the saved number, then open it; a port that does not open stays closed.
    link_.loadPortNumber();
    link_.open();

    // The channel list.
    ListView1->setHeaderLabels({QStringLiteral("CHL"), QStringLiteral("RX(MHz)"), QStringLiteral("TX(MHz)"),
                                QStringLiteral("RX CTCSS"), QStringLiteral("TX CTCSS"), QStringLiteral("Busy lock"),
                                QStringLiteral("SHIFT")});
    const int widths[] = {700, 1100, 1100, 1000, 1000, 900, 900};
    // The column widths go through px like the layout's other positions.
    for (int c = 0; c < 7; ++c) ListView1->setColumnWidth(c, px(widths[c]));
    // Each row is created with just its channel name; showState fills in the other six columns
    // from the state's rows.
    for (int r = 1; r <= ChannelCount; ++r) new QTreeWidgetItem(ListView1, {channelName(r)});
    // Header and all 16 rows without scrolling: 18 row heights less 50 twips. The frames below
    // the settings grow with the list, so the buttons and the status area keep their order.
    const int rowHeight = std::max(ListView1->sizeHintForRow(0), 1);
    ListView1->resize(ListView1->width(), std::max(18 * rowHeight - px(50),
                                                   ListView1->header()->sizeHint().height() + 16 * rowHeight + 4));
    // The two buttons go 10 pixels under the list. The three lower frames are then made tall
    // enough to hold them, but never shorter than px(4425).
    const int buttonsTop = ListView1->geometry().bottom() + 10;
    Command3->move(Command3->x(), buttonsTop);
    Command4->move(Command4->x(), buttonsTop);
    const int frameHeight = std::max(px(4425), buttonsTop + Command3->height() + 10);
    for (QGroupBox* f : {Frame4, Frame5, Frame10}) f->resize(f->width(), frameHeight);
    // The status area goes 8 pixels under the channel frame, and the window's fixed height ends 8
    // pixels under the progress bar.
    const int statusTop = Frame5->geometry().bottom() + 8;
    ProgressBar1->move(ProgressBar1->x(), statusTop);
    Label35->move(Label35->x(), statusTop + 2);
    centralWidget()->setFixedSize(centralWidget()->width(), statusTop + ProgressBar1->height() + 8);
    adjustSize();

    // The bar stays hidden until a transfer calls setProgressVisible.
    ProgressBar1->setVisible(false);
    // Everything else starts as the rules' start state says.
    showState();
}

namespace {

// The character a key types, as a key filter sees it; 0 for keys that type nothing (arrows,
// Delete, Home, ...) and for Tab, which moves the focus.
int typedCharacter(const QKeyEvent* e) {
    // Tab and Backtab give 0 so the filter lets them through and the focus still moves.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return 0;
    const QString t = e->text();
    // The DEL character (0x7f) counts as typing nothing.
    if (!t.isEmpty()) return t[0].unicode() == 0x7f ? 0 : t[0].unicode();
    // With Ctrl held and no text, a letter gives its control code: Ctrl+A gives 1 and Ctrl+C gives
    // 3.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    return 0;
}

// A picker shows its text whether or not the text is one of its items.
void showPickerText(QComboBox* box, const QString& text) {
    // With the signals blocked, showing the state is never taken for a pick by the user.
    const QSignalBlocker block(box);
    // A non-editable box can only show one of its items: text that is not among them leaves the
    // current item as it was.
    if (!box->isEditable()) {
        if (const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            box->setCurrentIndex(i);
        return;
    }
    // An editable box first selects the matching item, or none (-1) when there is no match, and
    // then sets its edit text. Both steps are skipped when nothing would change.
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (box->currentIndex() != i) box->setCurrentIndex(i);
    if (box->currentText() != text) box->setEditText(text);
}

// The items are rebuilt only when the list differs from the wanted one. The text shown before is
// put back after the clear, so a list that changes keeps the box's text.
void showItems(QComboBox* box, const QStringList& items) {
    QStringList now;
    for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
    if (now == items) return;
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

// Pairs the four editor boxes with their EditorBox keys. bindControls, eventFilter and showState
// all use this one mapping, so they always agree on which box is which.
std::array<std::pair<QComboBox*, EditorBox>, 4> editorBoxes(const Form1& f) {
    return {{{f.Combo15, EditorBox::Combo15},
             {f.Combo10, EditorBox::Combo10},
             {f.Combo16, EditorBox::Combo16},
             {f.Combo11, EditorBox::Combo11}}};
}

// Sets the box's check state without any signal reaching the handlers.
void showChecked(QAbstractButton* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

} // namespace

void Form1::bindControls() {
    // Plain settings: a pick sets the field and nothing else.
    const std::pair<QComboBox*, QString RadioConfig::*> plain[] = {
        {Combo1, &RadioConfig::modelType},   {Combo13, &RadioConfig::wideNarrow}, {Combo2, &RadioConfig::squelchLevel},
        {Combo3, &RadioConfig::timeOutTimer}, {Combo12, &RadioConfig::monitorKey}, {Combo5, &RadioConfig::scanMethod},
        {Combo6, &RadioConfig::delayTime},   {Combo8, &RadioConfig::lookBack}};
    // activated comes only from a user's choice, so each pick writes the item's text into its
    // config field and notifyChanged then redraws the window.
    for (const auto& [box, field] : plain)
        connect(box, &QComboBox::activated, this, [this, box = box, field = field](int i) {
            state_.config.*field = box->itemText(i);
            state_.notifyChanged();
        });
    // The two check boxes store 1 or 0 in their fields.
    for (const auto& [box, field] : {std::pair{Check2, &RadioConfig::batterySave}, std::pair{Check5, &RadioConfig::beep}})
        connect(box, &QCheckBox::clicked, this, [this, field = field](bool on) {
            state_.config.*field = on ? 1 : 0;
            state_.notifyChanged();
        });

    // Settings with rules.
    connect(Combo14, &QComboBox::activated, &state_, &MainState::pickBand);
    connect(Combo7, &QComboBox::activated, this, [this](int i) { state_.pickRevertChannel(Combo7->itemText(i)); });
    connect(Combo9, &QComboBox::activated, this, [this](int i) { state_.setPriorityChannelText(Combo9->itemText(i)); });
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { state_.userSetChannelScan(on); });
    connect(Check4, &QCheckBox::clicked, this, [this](bool on) { state_.setPriorityScan(on); });
    for (int i = 0; i < ScanFlagCount; ++i)
        connect(Check3[std::size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) { state_.setScanFlag(i + 1, on); });

    // The channel list and editor.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &Form1::onListSelection);
    // A click picks its row even when the row is already selected and the selection does not
    // change.
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { state_.pickRow(ListView1->indexOfTopLevelItem(item) + 1); });
    const auto boxes = editorBoxes(*this);
    for (const auto& [box, which] : boxes) {
        // Every edit, keystroke by keystroke, goes into the state. showState writes the text back
        // only when the state holds something else, so the caret is not moved.
        connect(box, &QComboBox::editTextChanged, this, [this, which = which](const QString& text) {
            state_.setEditorText(which, text);
        });
        connect(box, &QComboBox::activated, this, [this, box = box, which = which](int i) {
            state_.pickEditorItem(which, box->itemText(i));
        });
        // Key presses go to the line edit while the user is typing, so the filter sits on both it
        // and the box.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(Check6, &QCheckBox::clicked, &state_, &MainState::setEditorCheck6);
    connect(Check7, &QCheckBox::clicked, &state_, &MainState::setEditorCheck7);
    connect(Command2, &QPushButton::clicked, &state_, &MainState::pressOk);
    connect(Command1, &QPushButton::clicked, &state_, &MainState::deleteChannel);
    connect(Command3, &QPushButton::clicked, &state_, &MainState::showNormalChannels);
    connect(Command4, &QPushButton::clicked, &state_, &MainState::showTestChannels);

    // Pickers are chosen from, never typed into.
    for (QComboBox* box : {Combo1, Combo2, Combo3, Combo5, Combo6, Combo7, Combo8, Combo9, Combo12, Combo13, Combo14}) {
        box->installEventFilter(this);
        // Combo14 was made without a line edit, hence the check.
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The boxes discard every Ctrl key anyway, so let the menu's shortcuts work from inside them.
    if (event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        // Ignoring the override and returning true lets the window's shortcut fire instead of the
        // box taking the key.
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* box = qobject_cast<QComboBox*>(watched);
    // Key presses usually arrive at the line edit, whose parent is the combo box.
    if (!box) box = qobject_cast<QComboBox*>(watched->parent());
    const int key = typedCharacter(static_cast<QKeyEvent*>(event));
    // Keys that type nothing (arrows, Delete, Tab) and widgets that are not combo boxes pass
    // through unchanged.
    if (!box || key == 0) return false;
    const auto boxes = editorBoxes(*this);
    for (const auto& [editorBox, which] : boxes)
        if (box == editorBox)
            return filterEditorKey(key, box->lineEdit()->text(), limitOf(which), box->lineEdit()->hasSelectedText()) == 0;
    // Every typed character in a picker is swallowed.
    return true; // a picker
}

void Form1::onListSelection() {
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) {
        // The redraw this sets off selects the state's row again in the list.
        state_.notifyChanged(); // keep the row that was picked
        return;
    }
    // Items are numbered from 0 in the list but rows from 1 in the state.
    state_.pickRow(ListView1->indexOfTopLevelItem(selected.constFirst()) + 1);
}

void Form1::showState() {
    const MainState& s = state_;
    const RadioConfig& c = s.config;
    const ControlStates& e = s.controls;

    showPickerText(Combo1, c.modelType);
    showPickerText(Combo14, c.radioBand);
    showPickerText(Combo13, c.wideNarrow);
    showPickerText(Combo2, c.squelchLevel);
    showPickerText(Combo3, c.timeOutTimer);
    showPickerText(Combo12, c.monitorKey);
    showPickerText(Combo5, c.scanMethod);
    showPickerText(Combo6, c.delayTime);
    showPickerText(Combo8, c.lookBack);
    // The item list is updated before the text, so an editable picker can still select the text
    // when it is among the new items.
    showItems(Combo7, s.revertChannelList());
    showPickerText(Combo7, c.revertChannel);
    showItems(Combo9, s.priorityChannelList());
    showPickerText(Combo9, c.priorityChannel);
    showChecked(Check1, c.channelScan);
    showChecked(Check2, c.batterySave);
    showChecked(Check4, c.priorityScan);
    showChecked(Check5, c.beep);
    showChecked(Check8, c.fixFlag);
    for (int i = 0; i < ScanFlagCount; ++i) {
        showChecked(Check3[std::size_t(i)], c.scanList[std::size_t(i)]);
        // Each scan-channel box is enabled on its own, as the state's Check3 flags say.
        Check3[std::size_t(i)]->setEnabled(e.Check3[std::size_t(i)]);
    }

    const std::pair<QWidget*, bool> enabled[] = {
        {Frame3, e.Frame3},
        {Check1, e.Check1},
        {Label7, e.Label7},
        {Check4, e.Check4},
        {LabelPriorityScan, e.LabelPriorityScan},
        {Combo5, e.Combo5},
        {LabelScanMethods, e.LabelScanMethods},
        {Combo6, e.Combo6},
        {LabelDelayTime, e.LabelDelayTime},
        {Combo7, e.Combo7},
        {LabelRevert, e.LabelRevert},
        {Combo8, e.Combo8},
        {LabelLookBack, e.LabelLookBack},
        {Combo9, e.Combo9},
        {Label13, e.Label13},
        {Label3, e.Label3},
        {Check8, e.Check8},
        {Frame10, e.Frame10},
        {Frame4, e.Frame4},
        {Frame6, e.Frame6},
        {Frame7, e.Frame7},
        {Combo15, e.Combo15},
        {Combo10, e.Combo10},
        {Combo16, e.Combo16},
        {Combo11, e.Combo11},
        {LabelRxFreq, e.LabelRxFreq},
        {LabelRxTone, e.LabelRxTone},
        {LabelTxFreq, e.LabelTxFreq},
        {LabelTxTone, e.LabelTxTone},
        {Check6, e.Check6},
        {LabelBusyLock, e.LabelBusyLock},
        {Check7, e.Check7},
        {LabelShift, e.LabelShift},
        {Command1, e.Command1},
        {Command2, e.Command2},
        {Command3, e.Command3},
        {Command4, e.Command4},
    };
    // The enabled, visible and caption values all come from the state's control flags; this method
    // makes no decisions of its own.
    for (const auto& [w, on] : enabled) w->setEnabled(on);
    Frame10->setVisible(e.Frame10Visible);
    Label3->setVisible(e.Label3Visible);
    Check8->setVisible(e.Check8Visible);
    Frame5->setTitle(e.Frame5Caption);

    // The editor's boxes change only when the rules changed them, so typing keeps its caret.
    const auto boxes = editorBoxes(*this);
    for (const auto& [box, which] : boxes) {
        // Blocked so writing the state's text does not come back through editTextChanged as a new
        // edit.
        const QSignalBlocker block(box);
        if (box->currentText() != s.editor.text(which)) box->setEditText(s.editor.text(which));
    }
    showChecked(Check6, s.editor.Check6);
    showChecked(Check7, s.editor.Check7);

    // Only cells whose text differs are rewritten. Both limits are checked, so a list shorter than
    // ChannelCount is never read past its end.
    for (int r = 0; r < ChannelCount && r < ListView1->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = ListView1->topLevelItem(r);
        for (int col = 0; col < 7; ++col)
            if (item->text(col) != s.rows[std::size_t(r)][std::size_t(col)])
                item->setText(col, s.rows[std::size_t(r)][std::size_t(col)]);
    }
    // A row outside the list, such as 0, selects nothing.
    if (s.selectedRow >= 1 && s.selectedRow <= ListView1->topLevelItemCount()) {
        QTreeWidgetItem* item = ListView1->topLevelItem(s.selectedRow - 1);
        if (!item->isSelected()) {
            // Blocked so moving the selection to the state's row does not call onListSelection and
            // pick the row once more.
            const QSignalBlocker block(ListView1);
            ListView1->setCurrentItem(item);
        }
    }
}

// These five calls are the window's side of the transfer view: a transfer can disable the window,
// drive the progress bar and set the status label.
void Form1::setWindowEnabled(bool enabled) { setEnabled(enabled); }
void Form1::setProgressRange(int minimum, int maximum) { ProgressBar1->setRange(minimum, maximum); }
void Form1::setProgressValue(int value) { ProgressBar1->setValue(value); }
void Form1::setProgressVisible(bool visible) { ProgressBar1->setVisible(visible); }
void Form1::setStatusText(const QString& text) { Label35->setText(text); }

void Form1::closeEvent(QCloseEvent* event) {
    // The port is released whenever the window closes, and the close is never refused.
    link_.close();
    event->accept();
}

void Form1::onExit() { emit exitRequested(); }

void Form1::onNew() { state_.newConfiguration(); }

// Commands built by their own parts of the tool.
void Form1::onOpen() { TransceiverFile::openCommand(prompts_, state_); }
void Form1::onSave() { TransceiverFile::saveCommand(prompts_, state_.config, TransceiverFile::SaveTitle); }
void Form1::onSaveAs() { TransceiverFile::saveCommand(prompts_, state_.config, TransceiverFile::SaveAsTitle); }
void Form1::onPrint() {
    QStringList chl;
    // The first column of each row, the channel name, goes to the report along with the
    // configuration.
    for (const auto& row : state_.rows) chl << row[0];
    QPrinter printer(QPrinter::HighResolution);
    // Cancel and printer failures end the command without a word.
    if (!prompts_.printDialog(printer)) return;
    printReport(printer, state_.config, chl);
}
// The window itself is passed as the view these transfers report their progress to.
void Form1::onRead() { ReadFromRadio(link_, state_, prompts_, *this); }
void Form1::onWrite() { WriteToRadio(link_, state_.config, prompts_, *this); }
void Form1::onTest() {
    Q_ASSERT(testMode_); // the application hands the window its session before showing it
    // In builds without assertions the missing session is checked again, and the command then does
    // nothing.
    if (testMode_) runTestCommand(link_, *testMode_, prompts_, this, defaultTestSettingsPath());
}

void Form1::onPortSetup() {
    runPortSetup(link_, this);
}

// One help window at a time: asking again brings it forward. A missing help file is shown
// inside the window itself.
void Form1::onHelp() {
    // The QPointer becomes null once the window, deleted on close, is gone, so the next request
    // builds a new one. Being static, it is shared by every Form1.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow(HelpWindow::helpFilePath(), HelpWindow::overviewTopic(), this);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void Form1::onAbout() {
    // Modal: the main window waits until the dialog is closed.
    frmAbout dialog(this);
    dialog.exec();
}

} // namespace mv627
