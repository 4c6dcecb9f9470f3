#include "MainWindow.h"

#include "ToolbarIcons.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "files/ReadBackup.h"
#include "files/TestCredentials.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "link/SerialLink.h"
#include "model/Captions.h"
#include "model/Prompts.h"
#include "model/Tables.h"
#include "print/ReportPrinter.h"
#include "testmode/TestLoginDialog.h"

#include <QAction>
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
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

namespace mv627 {

namespace {

QGroupBox* frame(QWidget* parent, const QString& title, int l, int t, int w, int h, const char* name) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(MainWindow::px(l), MainWindow::px(t), MainWindow::px(w), MainWindow::px(h));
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

MainWindow::MainWindow(SerialLink& link, TestModeSession& testMode, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), state_(prompts), link_(link), testMode_(testMode), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talvo MV-627 Program Software V1.41"));
    buildMenus();
    buildLayout();
    load();
    bindControls();
    connect(&state_, &MainWindowState::changed, this, &MainWindow::showState);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                      void (MainWindow::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    newAction_ =
        add(file, QStringLiteral("New(&N)"), "MM11", QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::onNew);
    openAction_ = add(file, QStringLiteral("Open(&O)..."), "mm12", QKeySequence(Qt::CTRL | Qt::Key_O),
                      &MainWindow::onOpen);
    saveAction_ = add(file, QStringLiteral("Save(&S)..."), "mm13", QKeySequence(Qt::CTRL | Qt::Key_S),
                      &MainWindow::onSave);
    saveAsAction_ = add(file, QStringLiteral("Save As(&A)..."), "mm14", QKeySequence(Qt::CTRL | Qt::Key_A),
                        &MainWindow::onSaveAs);
    file->addSeparator();
    printAction_ = add(file, QStringLiteral("Print(&P)..."), "MM16", QKeySequence(Qt::CTRL | Qt::Key_P),
                       &MainWindow::onPrint);
    file->addSeparator();
    exitAction_ = add(file, QStringLiteral("Exit(&X)"), "mm15", QKeySequence(Qt::CTRL | Qt::Key_X),
                      &MainWindow::onExit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    readAction_ = add(edit, QStringLiteral("Read from radio(&R)"), "edi1", QKeySequence(Qt::CTRL | Qt::Key_R),
                      &MainWindow::onRead);
    writeAction_ = add(edit, QStringLiteral("Write to radio(&W)"), "edi2", QKeySequence(Qt::CTRL | Qt::Key_W),
                       &MainWindow::onWrite);
    edit->addSeparator();
    testAction_ = add(edit, QStringLiteral("Test(&T)..."), "edi4", QKeySequence(Qt::CTRL | Qt::Key_T),
                      &MainWindow::onTest);
    QMenu* port = menuBar()->addMenu(QStringLiteral("Port(&V)"));
    portSetupAction_ =
        add(port, QStringLiteral("Port Setup..."), "portset", QKeySequence(), &MainWindow::onPortSetup);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    helpAction_ = add(help, QStringLiteral("Help(&H)...."), "help1", QKeySequence(), &MainWindow::onHelp);
    aboutAction_ = add(help, QStringLiteral("About(&A)...."), "help2", QKeySequence(), &MainWindow::onAbout);
}

void MainWindow::buildLayout() {
    auto* central = new QWidget(this);
    central->setFixedSize(px(11880) - 2, px(7800));
    setCentralWidget(central);

    QGroupBox* top = frame(central, QString(), 60, -30, 11775, 705, "TopBar");
    toolBar_ = new QToolBar(top);
    toolBar_->setObjectName(QStringLiteral("Toolbar1"));
    toolBar_->setGeometry(px(30), px(90), px(3645) + 60, px(600));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char* caption;
        const char* key;
        QAction* action;
    } buttons[] = {{"New", "A1", newAction_},
                   {"Open", "A2", openAction_},
                   {"Save", "A3", saveAction_},
                   {"Read", "A4", readAction_},
                   {"Write", "A5", writeAction_}};
    for (const auto& b : buttons) {
        QAction* a = toolBar_->addAction(toolbarIcon(QLatin1String(b.key)), QLatin1String(b.caption));
        a->setObjectName(QLatin1String(b.key));
        a->setData(QLatin1String(b.key));
        connect(a, &QAction::triggered, b.action, &QAction::trigger);
    }

    // Model Type Setup
    QGroupBox* modelFrame =
        frame(central, QStringLiteral("Model Type Setup "), 60, 780, 2415, 1935, "Frame1");
    label(modelFrame, Caption::ModelType, 8, 28, 80);
    modelPicker_ = picker(modelFrame, Options::modelType(), 86, 26, 110, "Combo1");
    label(modelFrame, Caption::RadioBand, 8, 70, 80);
    bandPicker_ = picker(modelFrame, bandLabels(), 86, 68, 110, "Combo14", true);
    label(modelFrame, QStringLiteral("Wide/Narrow"), 8, 112, 80);
    wideNarrowPicker_ = picker(modelFrame, Options::wideNarrow(), 86, 110, 110, "Combo13");

    // Optional feature
    QGroupBox* featuresFrame =
        frame(central, QStringLiteral("Optional feature"), 2430, 780, 3765, 1935, "Frame2");
    label(featuresFrame, Caption::SquelchLevel, 8, 28, 105);
    squelchPicker_ = picker(featuresFrame, Options::squelchLevel(), 115, 26, 55, "Combo2");
    batterySaveBox_ = check(featuresFrame, QStringLiteral("Battery Save"), 190, 27, 115, "Check2");
    label(featuresFrame, Caption::TimeOutTimer, 8, 70, 105);
    timeOutPicker_ = picker(featuresFrame, Options::timeOutTimer(), 115, 68, 65, "Combo3");
    beepBox_ = check(featuresFrame, QStringLiteral("Beep"), 190, 69, 115, "Check5");
    label(featuresFrame, Caption::MonitorKey, 8, 112, 105);
    monitorKeyPicker_ = picker(featuresFrame, Options::monitorKey(), 115, 110, 185, "Combo12");

    // Scan Setup
    scanSetupFrame_ = frame(central, QStringLiteral("Scan Setup"), 6120, 780, 5715, 1935, "Frame3");
    channelScanBox_ = check(scanSetupFrame_, QString(), 8, 25, 18, "Check1");
    label(scanSetupFrame_, QStringLiteral("CHL Scan "), 28, 25, 70, "Label7");
    // "FIX" and its box are never shown; the box carries the fix flag of files.
    label(scanSetupFrame_, QStringLiteral("FIX"), 100, 25, 25, "Label3")->hide();
    fixBox_ = check(scanSetupFrame_, QString(), 125, 25, 18, "Check8");
    fixBox_->hide();
    scanMethodLabel_ = label(scanSetupFrame_, Caption::ScanMethods, 150, 25, 95, "LabelScanMethods");
    scanMethodPicker_ = picker(scanSetupFrame_, Options::scanMethod(), 245, 23, 220, "Combo5");
    priorityScanBox_ = check(scanSetupFrame_, QString(), 8, 59, 18, "Check4");
    priorityScanLabel_ = label(scanSetupFrame_, Caption::PriorityScan, 28, 59, 100, "LabelPriorityScan");
    priorityChannelLabel_ = label(scanSetupFrame_, Caption::PriorityScanChannel, 150, 59, 120, "Label13");
    priorityChannelPicker_ = picker(scanSetupFrame_, {Options::PriorityOff}, 275, 57, 80, "Combo9");
    delayTimeLabel_ = label(scanSetupFrame_, Caption::DelayTime, 8, 93, 80, "LabelDelayTime");
    delayTimePicker_ = picker(scanSetupFrame_, Options::delayTime(), 90, 91, 75, "Combo6");
    lookBackLabel_ = label(scanSetupFrame_, Caption::LookBack, 190, 93, 80, "LabelLookBack");
    lookBackPicker_ = picker(scanSetupFrame_, Options::lookBack(), 275, 91, 80, "Combo8");
    revertLabel_ = label(scanSetupFrame_, Caption::RevertChannel, 8, 127, 80, "LabelRevert");
    revertPicker_ = picker(scanSetupFrame_, Options::revertChannel(), 90, 125, 165, "Combo7");

    // Edit Channel
    editorFrame_ = frame(central, QStringLiteral("Edit Channel"), 60, 2760, 3555, 4425, "Frame4");
    QGroupBox* receiveFrame =
        frame(editorFrame_, QStringLiteral("Receiving"), 120, 300, 3315, 1200, "Frame6");
    label(receiveFrame, QStringLiteral("Freq MHz:"), 10, 24, 110, "LabelRxFreq");
    rxFreqBox_ = editorBox(receiveFrame, 10, 48, 125, "Combo15");
    label(receiveFrame, QStringLiteral("CTCSS:"), 150, 24, 100, "LabelRxTone");
    rxToneBox_ = editorBox(receiveFrame, 150, 48, 110, "Combo10");
    QGroupBox* transmitFrame =
        frame(editorFrame_, QStringLiteral("Transmitting"), 120, 1620, 3315, 1200, "Frame7");
    label(transmitFrame, QStringLiteral("Freq MHz:"), 10, 24, 110, "LabelTxFreq");
    txFreqBox_ = editorBox(transmitFrame, 10, 48, 125, "Combo16");
    label(transmitFrame, QStringLiteral("CTCSS:"), 150, 24, 100, "LabelTxTone");
    txToneBox_ = editorBox(transmitFrame, 150, 48, 110, "Combo11");
    for (QComboBox* tone : {rxToneBox_, txToneBox_})
        tone->addItems(ToneList());
    busyLockBox_ = check(editorFrame_, QString(), 20, px(3000), 18, "Check6");
    label(editorFrame_, Caption::BusyLock, 40, px(3000), 80, "LabelBusyLock");
    shiftBox_ = check(editorFrame_, QString(), 160, px(3000), 18, "Check7");
    label(editorFrame_, Caption::Shift, 180, px(3000), 70, "LabelShift");
    deleteButton_ = new QPushButton(QStringLiteral("Delete"), editorFrame_);
    deleteButton_->setObjectName(QStringLiteral("Command1"));
    deleteButton_->setGeometry(25, px(3600), 105, 30);
    okButton_ = new QPushButton(QStringLiteral("OK"), editorFrame_);
    okButton_->setObjectName(QStringLiteral("Command2"));
    okButton_->setGeometry(160, px(3600), 105, 30);

    // Channel Setting
    channelFrame_ = frame(central, Caption::ChannelSetting, 3540, 2760, 6615, 4425, "Frame5");
    channelList_ = new QTreeWidget(channelFrame_);
    channelList_->setObjectName(QStringLiteral("ListView1"));
    channelList_->setRootIsDecorated(false);
    channelList_->setUniformRowHeights(true);
    channelList_->setSelectionMode(QAbstractItemView::SingleSelection);
    channelList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    channelList_->setAllColumnsShowFocus(true);
    channelList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channelList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    channelList_->setGeometry(px(80), px(240), px(6465), px(3465));
    normalChannelsButton_ = new QPushButton(Caption::ChannelSetting, channelFrame_);
    normalChannelsButton_->setObjectName(QStringLiteral("Command3"));
    normalChannelsButton_->setGeometry(px(660), px(3990), 170, 28);
    testChannelsButton_ = new QPushButton(Caption::TestChannelSetting, channelFrame_);
    testChannelsButton_->setObjectName(QStringLiteral("Command4"));
    testChannelsButton_->setGeometry(px(3870), px(3990), 170, 28);

    // Select ScanCHL
    scanListFrame_ = frame(central, QStringLiteral("Select ScanCHL"), 10140, 2760, 1695, 4425, "Frame10");
    for (int i = 0; i < 15; ++i) {
        const int top = 480 + (3220 - 480) * i / 14;
        scanFlagBoxes_[std::size_t(i)] = check(scanListFrame_, channelName(i + 1), px(300), px(top) + 2 * i,
                                               80, QStringLiteral("Check3_%1").arg(i).toLatin1().constData());
    }

    // Status area
    progressBar_ = new QProgressBar(central);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setGeometry(px(6000), px(7380), px(4065), px(375));
    statusLabel_ = new QLabel(central);
    statusLabel_->setObjectName(QStringLiteral("Label35"));
    statusLabel_->setGeometry(px(4590), px(7410), px(1335), px(375));

    adjustSize();
}

void MainWindow::load() {
    // The port: the saved number, then open it; a port that does not open stays closed.
    link_.loadPortNumber();
    link_.open();

    // The channel list.
    channelList_->setHeaderLabels(Caption::ListColumns);
    const int widths[] = {700, 1100, 1100, 1000, 1000, 900, 900};
    for (int c = 0; c < 7; ++c)
        channelList_->setColumnWidth(c, px(widths[c]));
    for (int r = 1; r <= ChannelCount; ++r)
        new QTreeWidgetItem(channelList_, {channelName(r)});
    // Header and all 16 rows without scrolling: 18 row heights less 50 twips. The frames below
    // the settings grow with the list, so the buttons and the status area keep their order.
    const int rowHeight = std::max(channelList_->sizeHintForRow(0), 1);
    channelList_->resize(
        channelList_->width(),
        std::max(18 * rowHeight - px(50), channelList_->header()->sizeHint().height() + 16 * rowHeight + 4));
    const int buttonsTop = channelList_->geometry().bottom() + 10;
    normalChannelsButton_->move(normalChannelsButton_->x(), buttonsTop);
    testChannelsButton_->move(testChannelsButton_->x(), buttonsTop);
    const int frameHeight = std::max(px(4425), buttonsTop + normalChannelsButton_->height() + 10);
    for (QGroupBox* f : {editorFrame_, channelFrame_, scanListFrame_})
        f->resize(f->width(), frameHeight);
    const int statusTop = channelFrame_->geometry().bottom() + 8;
    progressBar_->move(progressBar_->x(), statusTop);
    statusLabel_->move(statusLabel_->x(), statusTop + 2);
    centralWidget()->setFixedSize(centralWidget()->width(), statusTop + progressBar_->height() + 8);
    adjustSize();

    progressBar_->setVisible(false);
    // Everything else starts as the rules' start state says.
    showState();
}

namespace {

// The character a key types, as a key filter sees it; 0 for keys that type nothing (arrows,
// Delete, Home, ...) and for Tab, which moves the focus.
int typedCharacter(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return 0;
    const QString t = e->text();
    if (!t.isEmpty()) return t[0].unicode() == 0x7f ? 0 : t[0].unicode();
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    return 0;
}

// A picker shows its text whether or not the text is one of its items.
void showPickerText(QComboBox* box, const QString& text) {
    const QSignalBlocker block(box);
    if (!box->isEditable()) {
        if (const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); i >= 0)
            box->setCurrentIndex(i);
        return;
    }
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (box->currentIndex() != i) box->setCurrentIndex(i);
    if (box->currentText() != text) box->setEditText(text);
}

void showItems(QComboBox* box, const QStringList& items) {
    QStringList now;
    for (int i = 0; i < box->count(); ++i)
        now << box->itemText(i);
    if (now == items) return;
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

void showChecked(QAbstractButton* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

} // namespace

std::array<std::pair<QComboBox*, EditorBox>, 4> MainWindow::editorBoxes() const {
    return {{{rxFreqBox_, EditorBox::RxFreq},
             {rxToneBox_, EditorBox::RxTone},
             {txFreqBox_, EditorBox::TxFreq},
             {txToneBox_, EditorBox::TxTone}}};
}

void MainWindow::bindControls() {
    // Plain settings: a pick sets the field and nothing else.
    const std::pair<QComboBox*, QString RadioConfig::*> plain[] = {
        {modelPicker_, &RadioConfig::modelType},       {wideNarrowPicker_, &RadioConfig::wideNarrow},
        {squelchPicker_, &RadioConfig::squelchLevel},  {timeOutPicker_, &RadioConfig::timeOutTimer},
        {monitorKeyPicker_, &RadioConfig::monitorKey}, {scanMethodPicker_, &RadioConfig::scanMethod},
        {delayTimePicker_, &RadioConfig::delayTime},   {lookBackPicker_, &RadioConfig::lookBack}};
    for (const auto& [box, field] : plain)
        connect(box, &QComboBox::activated, this,
                [this, box = box, field = field](int i) { state_.setPlainSetting(field, box->itemText(i)); });
    for (const auto& [box, field] :
         {std::pair{batterySaveBox_, &RadioConfig::batterySave}, std::pair{beepBox_, &RadioConfig::beep}})
        connect(box, &QCheckBox::clicked, this,
                [this, field = field](bool on) { state_.setPlainSetting(field, on); });

    // Settings with rules.
    connect(bandPicker_, &QComboBox::activated, &state_, &MainWindowState::pickBand);
    connect(revertPicker_, &QComboBox::activated, this,
            [this](int i) { state_.pickRevertChannel(revertPicker_->itemText(i)); });
    connect(priorityChannelPicker_, &QComboBox::activated, this,
            [this](int i) { state_.pickPriorityChannel(priorityChannelPicker_->itemText(i)); });
    connect(channelScanBox_, &QCheckBox::clicked, this, [this](bool on) { state_.setChannelScan(on); });
    connect(priorityScanBox_, &QCheckBox::clicked, this, [this](bool on) { state_.setPriorityScan(on); });
    for (int i = 0; i < ScanFlagCount; ++i)
        connect(scanFlagBoxes_[std::size_t(i)], &QCheckBox::clicked, this,
                [this, i](bool on) { state_.setScanFlag(i + 1, on); });

    // The channel list and editor.
    connect(channelList_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::onRowSelectionChanged);
    connect(channelList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { state_.pickRow(channelList_->indexOfTopLevelItem(item) + 1); });
    const auto boxes = editorBoxes();
    for (const auto& [box, which] : boxes) {
        connect(box, &QComboBox::editTextChanged, this,
                [this, which = which](const QString& text) { state_.setEditorText(which, text); });
        connect(box, &QComboBox::activated, this,
                [this, box = box, which = which](int i) { state_.pickEditorItem(which, box->itemText(i)); });
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(busyLockBox_, &QCheckBox::clicked, &state_, &MainWindowState::setEditorBusyLock);
    connect(shiftBox_, &QCheckBox::clicked, &state_, &MainWindowState::setEditorShift);
    connect(okButton_, &QPushButton::clicked, &state_, &MainWindowState::pressOk);
    connect(deleteButton_, &QPushButton::clicked, &state_, &MainWindowState::deleteChannel);
    connect(normalChannelsButton_, &QPushButton::clicked, &state_, &MainWindowState::showNormalChannels);
    connect(testChannelsButton_, &QPushButton::clicked, &state_, &MainWindowState::showTestChannels);

    // Pickers are chosen from, never typed into.
    for (QComboBox* box :
         {modelPicker_, squelchPicker_, timeOutPicker_, scanMethodPicker_, delayTimePicker_, revertPicker_,
          lookBackPicker_, priorityChannelPicker_, monitorKeyPicker_, wideNarrowPicker_, bandPicker_}) {
        box->installEventFilter(this);
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The boxes discard every Ctrl key anyway, so let the menu's shortcuts work from inside them.
    if (event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box) box = qobject_cast<QComboBox*>(watched->parent());
    const int key = typedCharacter(static_cast<QKeyEvent*>(event));
    if (!box || key == 0) return false;
    const auto boxes = editorBoxes();
    for (const auto& [editorBox, which] : boxes)
        if (box == editorBox)
            return filterEditorKey(key, box->lineEdit()->text(), limitOf(which),
                                   box->lineEdit()->hasSelectedText()) == 0;
    return true; // a picker
}

void MainWindow::onRowSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = channelList_->selectedItems();
    if (selected.isEmpty()) {
        state_.notifyChanged(); // keep the row that was picked
        return;
    }
    state_.pickRow(channelList_->indexOfTopLevelItem(selected.constFirst()) + 1);
}

void MainWindow::showState() {
    const MainWindowState& s = state_;
    const RadioConfig& c = s.config();
    const ControlStates e = s.controls();

    showPickerText(modelPicker_, c.modelType);
    showPickerText(bandPicker_, c.radioBand);
    showPickerText(wideNarrowPicker_, c.wideNarrow);
    showPickerText(squelchPicker_, c.squelchLevel);
    showPickerText(timeOutPicker_, c.timeOutTimer);
    showPickerText(monitorKeyPicker_, c.monitorKey);
    showPickerText(scanMethodPicker_, c.scanMethod);
    showPickerText(delayTimePicker_, c.delayTime);
    showPickerText(lookBackPicker_, c.lookBack);
    showItems(revertPicker_, s.rules().revertChannelList());
    showPickerText(revertPicker_, c.revertChannel);
    showItems(priorityChannelPicker_, s.rules().priorityChannelList());
    showPickerText(priorityChannelPicker_, c.priorityChannel);
    showChecked(channelScanBox_, c.channelScan);
    showChecked(batterySaveBox_, c.batterySave);
    showChecked(priorityScanBox_, c.priorityScan);
    showChecked(beepBox_, c.beep);
    showChecked(fixBox_, c.fixFlag);
    for (int i = 0; i < ScanFlagCount; ++i) {
        showChecked(scanFlagBoxes_[std::size_t(i)], c.scanList[std::size_t(i)]);
        scanFlagBoxes_[std::size_t(i)]->setEnabled(e.scanSettingsEnabled);
    }

    scanSetupFrame_->setEnabled(e.scanSetupEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{
             priorityScanBox_, priorityScanLabel_, scanMethodPicker_, scanMethodLabel_, delayTimePicker_,
             delayTimeLabel_, revertPicker_, revertLabel_, lookBackPicker_, lookBackLabel_, scanListFrame_})
        w->setEnabled(e.scanSettingsEnabled);
    priorityChannelPicker_->setEnabled(e.priorityChannelEnabled);
    priorityChannelLabel_->setEnabled(e.priorityChannelEnabled);
    editorFrame_->setEnabled(e.editorEnabled);
    normalChannelsButton_->setEnabled(e.normalChannelsEnabled);
    testChannelsButton_->setEnabled(e.testChannelsEnabled);
    scanListFrame_->setVisible(e.scanListShown);
    channelFrame_->setTitle(e.channelListCaption);

    // The editor's boxes change only when the rules changed them, so typing keeps its caret.
    const auto boxes = editorBoxes();
    for (const auto& [box, which] : boxes) {
        const QSignalBlocker block(box);
        if (box->currentText() != s.editor().text(which)) box->setEditText(s.editor().text(which));
    }
    showChecked(busyLockBox_, s.editor().busyLock);
    showChecked(shiftBox_, s.editor().shift);

    for (int r = 0; r < ChannelCount && r < channelList_->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = channelList_->topLevelItem(r);
        for (int col = 0; col < 7; ++col)
            if (item->text(col) != s.rows()[std::size_t(r)][std::size_t(col)])
                item->setText(col, s.rows()[std::size_t(r)][std::size_t(col)]);
    }
    if (s.selectedRow() >= 1 && s.selectedRow() <= channelList_->topLevelItemCount()) {
        QTreeWidgetItem* item = channelList_->topLevelItem(s.selectedRow() - 1);
        if (!item->isSelected()) {
            const QSignalBlocker block(channelList_);
            channelList_->setCurrentItem(item);
        }
    }
}

void MainWindow::setWindowEnabled(bool enabled) {
    setEnabled(enabled);
    if (enabled == !waitCursor_) return;
    waitCursor_ = !enabled;
    if (waitCursor_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
void MainWindow::setProgressRange(int minimum, int maximum) {
    progressBar_->setRange(minimum, maximum);
}
void MainWindow::setProgressValue(int value) {
    progressBar_->setValue(value);
}
void MainWindow::setProgressVisible(bool visible) {
    progressBar_->setVisible(visible);
}
void MainWindow::setStatusText(const QString& text) {
    statusLabel_->setText(text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the port mid-transfer would leave the radio half written.
    if (portBusy_ || !unsavedChangesSettled()) {
        event->ignore();
        return;
    }
    link_.close();
    event->accept();
}

bool MainWindow::unsavedChangesSettled() {
    if (!state_.hasUnsavedChanges()) return true;
    switch (prompts_.message(UnsavedChangesQuestion, MessageTitle::Confirm, Prompts::Icon::Warning,
                             Prompts::Buttons::SaveDiscardCancel)) {
    case Prompts::Answer::Save:
        return save(TransceiverFile::SaveTitle);
    case Prompts::Answer::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::save(const QString& dialogTitle) {
    if (!TransceiverFile::saveCommand(prompts_, state_.config(), dialogTitle)) return false;
    state_.markKept();
    return true;
}

void MainWindow::onExit() {
    if (!portBusy_ && unsavedChangesSettled()) emit exitRequested();
}

void MainWindow::runOnPort(const std::function<void()>& command) {
    if (portBusy_) return;
    portBusy_ = true;
    const auto done = qScopeGuard([this] { portBusy_ = false; });
    command();
}

void MainWindow::onNew() {
    if (unsavedChangesSettled()) state_.newConfiguration();
}

// Commands built by their own parts of the tool.
void MainWindow::onOpen() {
    if (unsavedChangesSettled()) TransceiverFile::openCommand(prompts_, state_);
}
void MainWindow::onSave() {
    save(TransceiverFile::SaveTitle);
}
void MainWindow::onSaveAs() {
    save(TransceiverFile::SaveAsTitle);
}
void MainWindow::onPrint() {
    QStringList chl;
    for (const auto& row : state_.rows())
        chl << row[0];
    QPrinter printer(QPrinter::HighResolution);
    // Cancel and printer failures end the command without a word.
    if (!prompts_.printDialog(printer)) return;
    printReport(printer, state_.config(), chl);
}
void MainWindow::onRead() {
    runOnPort([this] {
        if (!unsavedChangesSettled()) return;
        if (ReadFromRadio(link_, state_, prompts_, *this) != TransferOutcome::Done) return;
        // The read itself succeeded whatever becomes of its copy: a failure is only mentioned.
        QString error;
        if (!ReadBackup::write(state_.config(), &error)) setStatusText(ReadBackup::failText(error));
    });
}
void MainWindow::onWrite() {
    runOnPort([this] {
        if (WriteToRadio(link_, state_.config(), prompts_, *this) == TransferOutcome::Done) state_.markKept();
    });
}
void MainWindow::onTest() {
    runOnPort([this] { runTestCommand(link_, testMode_, prompts_, this, defaultTestSettingsPath()); });
}

void MainWindow::onPortSetup() {
    runOnPort([this] { runPortSetup(link_, this); });
}

// One help window at a time: asking again brings it forward. A missing help file is shown
// inside the window itself.
void MainWindow::onHelp() {
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(HelpWindow::helpFilePath(), HelpWindow::overviewTopic(), this);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::onAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

} // namespace mv627
