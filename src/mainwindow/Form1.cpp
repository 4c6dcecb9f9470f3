#include "Form1.h"

#include "ToolbarIcons.h"
#include "link/SerialLink.h"
#include "model/Prompts.h"
#include "model/Tables.h"
#include "testmode/TestCredentials.h"
#include "testmode/TestModeFlags.h"
#include "testmode/frmLogin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

namespace mv627 {

namespace {

QGroupBox* frame(QWidget* parent, const QString& title, int l, int t, int w, int h, const char* name) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(Form1::px(l), Form1::px(t), Form1::px(w), Form1::px(h));
    return g;
}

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
    c->setEditable(!dropDownList);
    c->addItems(items);
    c->setGeometry(x, y, w, 22);
    if (c->lineEdit()) c->lineEdit()->setReadOnly(true);
    return c;
}

QComboBox* editorBox(QWidget* parent, int x, int y, int w, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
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

Form1::Form1(SerialLink& link, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), link_(link), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talvo MV-627 Program Software V1.41"));
    buildMenus();
    buildLayout();
    load();
}

Form1::~Form1() = default;

void Form1::buildMenus() {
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
    central->setFixedSize(px(11880) - 2, px(7800));
    setCentralWidget(central);

    QGroupBox* top = frame(central, QString(), 60, -30, 11775, 705, "TopBar");
    Toolbar1 = new QToolBar(top);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(px(30), px(120), px(3645), px(540));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char* caption;
        const char* key;
        QAction* action;
    } buttons[] = {{"New", "A1", MM11}, {"Open", "A2", mm12}, {"Save", "A3", mm13}, {"Read", "A4", edi1},
                   {"Write", "A5", edi2}};
    for (const auto& b : buttons) {
        QAction* a = Toolbar1->addAction(toolbarIcon(QLatin1String(b.key)), QLatin1String(b.caption));
        a->setObjectName(QLatin1String(b.key));
        a->setData(QLatin1String(b.key));
        connect(a, &QAction::triggered, b.action, &QAction::trigger);
    }

    // Model Type Setup
    Frame1 = frame(central, QStringLiteral("Model Type Setup "), 60, 780, 2415, 1935, "Frame1");
    label(Frame1, QStringLiteral("Model Type:"), 8, 22, 75);
    Combo1 = picker(Frame1, Options::modelType(), 82, 20, 72, "Combo1");
    label(Frame1, QStringLiteral("Radio Band:"), 8, 56, 75);
    Combo14 = picker(Frame1, bandLabels(), 82, 54, 72, "Combo14", true);
    label(Frame1, QStringLiteral("Wide/Narrow"), 8, 90, 75);
    Combo13 = picker(Frame1, Options::wideNarrow(), 82, 88, 72, "Combo13");

    // Optional feature
    Frame2 = frame(central, QStringLiteral("Optional feature"), 2430, 780, 3765, 1935, "Frame2");
    label(Frame2, QStringLiteral("Squelch Level:"), 8, 22, 90);
    Combo2 = picker(Frame2, Options::squelchLevel(), 100, 20, 45, "Combo2");
    Check2 = check(Frame2, QStringLiteral("Battery Save"), 158, 21, 90, "Check2");
    label(Frame2, QStringLiteral("Time-Out Timer："), 8, 56, 95);
    Combo3 = picker(Frame2, Options::timeOutTimer(), 100, 54, 55, "Combo3");
    Check5 = check(Frame2, QStringLiteral("Beep"), 158, 55, 90, "Check5");
    label(Frame2, QStringLiteral("Monitor Key："), 8, 90, 90);
    Combo12 = picker(Frame2, Options::monitorKey(), 100, 88, 140, "Combo12");

    // Scan Setup
    Frame3 = frame(central, QStringLiteral("Scan Setup"), 6120, 780, 5715, 1935, "Frame3");
    Check1 = check(Frame3, QString(), 8, 21, 16, "Check1");
    Label7 = label(Frame3, QStringLiteral("CHL Scan "), 26, 21, 60, "Label7");
    Label3 = label(Frame3, QStringLiteral("FIX"), 90, 21, 25, "Label3");
    Check8 = check(Frame3, QString(), 115, 21, 16, "Check8");
    LabelScanMethods = label(Frame3, QStringLiteral("Scan Methods:"), 140, 22, 85, "LabelScanMethods");
    Combo5 = picker(Frame3, Options::scanMethod(), 226, 20, 150, "Combo5");
    Check4 = check(Frame3, QString(), 8, 55, 16, "Check4");
    LabelPriorityScan = label(Frame3, QStringLiteral("Priority Scan"), 26, 55, 80, "LabelPriorityScan");
    Label13 = label(Frame3, QStringLiteral("Priority Scan CHL:"), 140, 56, 110, "Label13");
    Combo9 = picker(Frame3, {Options::PriorityOff}, 252, 54, 70, "Combo9");
    LabelDelayTime = label(Frame3, QStringLiteral("Delay Time:"), 8, 90, 70, "LabelDelayTime");
    Combo6 = picker(Frame3, Options::delayTime(), 78, 88, 60, "Combo6");
    LabelLookBack = label(Frame3, QStringLiteral("Look Back:"), 170, 90, 70, "LabelLookBack");
    Combo8 = picker(Frame3, Options::lookBack(), 240, 88, 60, "Combo8");
    LabelRevert = label(Frame3, QStringLiteral("Revert CHL:"), 8, 123, 70, "LabelRevert");
    Combo7 = picker(Frame3, Options::revertChannel(), 78, 121, 130, "Combo7");

    // Edit Channel
    Frame4 = frame(central, QStringLiteral("Edit Channel"), 60, 2760, 3555, 4425, "Frame4");
    Frame6 = frame(Frame4, QStringLiteral("Receiving"), 120, 300, 3315, 1200, "Frame6");
    LabelRxFreq = label(Frame6, QStringLiteral("Freq MHz:"), 8, 18, 80, "LabelRxFreq");
    Combo15 = editorBox(Frame6, 8, 38, 100, "Combo15");
    LabelRxTone = label(Frame6, QStringLiteral("CTCSS:"), 120, 18, 80, "LabelRxTone");
    Combo10 = editorBox(Frame6, 120, 38, 90, "Combo10");
    Frame7 = frame(Frame4, QStringLiteral("Transmitting"), 120, 1620, 3315, 1200, "Frame7");
    LabelTxFreq = label(Frame7, QStringLiteral("Freq MHz:"), 8, 18, 80, "LabelTxFreq");
    Combo16 = editorBox(Frame7, 8, 38, 100, "Combo16");
    LabelTxTone = label(Frame7, QStringLiteral("CTCSS:"), 120, 18, 80, "LabelTxTone");
    Combo11 = editorBox(Frame7, 120, 38, 90, "Combo11");
    for (QComboBox* tone : {Combo10, Combo11}) tone->addItems(ToneList());
    Check6 = check(Frame4, QString(), 16, 200, 16, "Check6");
    LabelBusyLock = label(Frame4, QStringLiteral("Busy lock"), 34, 200, 70, "LabelBusyLock");
    Check7 = check(Frame4, QString(), 130, 200, 16, "Check7");
    LabelShift = label(Frame4, QStringLiteral("SHIFT"), 148, 200, 60, "LabelShift");
    Command1 = new QPushButton(QStringLiteral("Delete"), Frame4);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(20, 240, 85, 30);
    Command2 = new QPushButton(QStringLiteral("OK"), Frame4);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(130, 240, 85, 30);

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
    Command3->setGeometry(px(660), px(3990), 140, 26);
    Command4 = new QPushButton(QStringLiteral("Test Channel Setting"), Frame5);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(px(3870), px(3990), 150, 26);

    // Select ScanCHL
    Frame10 = frame(central, QStringLiteral("Select ScanCHL"), 10140, 2760, 1695, 4425, "Frame10");
    for (int i = 0; i < 15; ++i) {
        const int top = 480 + (3220 - 480) * i / 14;
        Check3[std::size_t(i)] = check(Frame10, channelName(i + 1), px(300), px(top), 70,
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
    TestModeFlags::reset();
    // Start state of the controls; the rules own them from here on.
    Check2->setChecked(config.batterySave);
    Check5->setChecked(config.beep);
    Combo14->setCurrentIndex(StartBandPosition);
    Combo1->setCurrentText(config.modelType);
    Combo13->setCurrentText(config.wideNarrow);
    Combo2->setCurrentText(config.squelchLevel);
    Combo3->setCurrentText(config.timeOutTimer);
    Combo12->setCurrentText(config.monitorKey);
    Combo5->setCurrentIndex(-1);
    Combo5->setEditText(config.scanMethod);
    Combo6->setCurrentText(config.delayTime);
    Combo8->setCurrentText(config.lookBack);
    Combo7->setCurrentText(config.revertChannel);
    Combo9->setCurrentText(config.priorityChannel);

    // The port: the saved number, then open it; a port that does not open stays closed.
    link_.ReadData();
    link_.setPortOpen(true);

    // The channel list.
    ListView1->setHeaderLabels({QStringLiteral("CHL"), QStringLiteral("RX(MHz)"), QStringLiteral("TX(MHz)"),
                                QStringLiteral("RX CTCSS"), QStringLiteral("TX CTCSS"), QStringLiteral("Busy lock"),
                                QStringLiteral("SHIFT")});
    const int widths[] = {700, 1100, 1100, 1000, 1000, 900, 900};
    for (int c = 0; c < 7; ++c) ListView1->setColumnWidth(c, px(widths[c]));
    for (int r = 1; r <= ChannelCount; ++r) new QTreeWidgetItem(ListView1, {channelName(r)});

    // Initial enabled and visible states.
    for (QWidget* w : std::initializer_list<QWidget*>{Check4, Combo5, Combo6, Combo7, Combo8, Combo9,
                                                      LabelScanMethods, LabelPriorityScan, Label13,
                                                      LabelDelayTime, LabelLookBack, LabelRevert, Frame4,
                                                      Command3, Frame10})
        w->setEnabled(false);
    for (QCheckBox* c : Check3) c->setEnabled(false);
    Combo15->setEditText(QStringLiteral("400.00000"));
    Combo16->setEditText(QStringLiteral("400.00000"));
    Combo10->setEditText(QStringLiteral("OFF"));
    Combo11->setEditText(QStringLiteral("OFF"));
    ProgressBar1->setVisible(false);
    Check8->setVisible(false);
    Label3->setVisible(false);
}

void Form1::setWindowEnabled(bool enabled) { setEnabled(enabled); }
void Form1::setProgressRange(int minimum, int maximum) { ProgressBar1->setRange(minimum, maximum); }
void Form1::setProgressValue(int value) { ProgressBar1->setValue(value); }
void Form1::setProgressVisible(bool visible) { ProgressBar1->setVisible(visible); }
void Form1::setStatusText(const QString& text) { Label35->setText(text); }

void Form1::closeEvent(QCloseEvent* event) {
    link_.setPortOpen(false);
    event->accept();
}

void Form1::onExit() { emit exitRequested(); }

// Commands built by their own parts of the tool.
void Form1::onNew() {}
void Form1::onOpen() {}
void Form1::onSave() {}
void Form1::onSaveAs() {}
void Form1::onPrint() {}
void Form1::onRead() {}
void Form1::onWrite() {}
void Form1::onTest() { runTestCommand(link_, prompts_, this, defaultTestSettingsPath()); }
void Form1::onPortSetup() {}
void Form1::onHelp() {}
void Form1::onAbout() {}

} // namespace mv627
