#include "MainWindow.h"

#include "ToolbarIcons.h"
#include "commands/CsvCommands.h"
#include "commands/FileCommands.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/Accessibility.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "files/ChannelCsv.h"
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
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace mv627 {

namespace {

// Where everything sits, in twips: left, top, width, height, relative to the window or to the
// enclosing frame. The frames, the list, its buttons and the status area are the design's places.
// The design gives none for the controls inside the settings frames and the editor. In the two
// narrow frames the captions stand above the pickers, so that the frames' width holds the pickers
// in today's wider fonts. The toolbar takes the top bar's whole inside rather than the design's
// 540 twips, as captions under the icons make its buttons taller than the design's font did.
namespace Place {
constexpr TwipRect TopBar{60, -30, 11775, 705};
constexpr TwipRect Toolbar{30, 45, 3645, 615};

constexpr TwipRect ModelFrame{60, 780, 2415, 1935};
constexpr TwipRect ModelTypeLabel{90, 275, 2235, 215}, ModelTypePicker{90, 490, 2235, 305};
constexpr TwipRect BandLabel{90, 810, 2235, 215}, BandPicker{90, 1025, 2235, 305};
constexpr TwipRect WideNarrowLabel{90, 1345, 2235, 215}, WideNarrowPicker{90, 1560, 2235, 305};

constexpr TwipRect FeatureFrame{2430, 780, 3765, 1935};
constexpr TwipRect SquelchLabel{90, 275, 3585, 215}, SquelchPicker{90, 490, 1200, 305};
constexpr TwipRect BatterySaveBox{1440, 490, 2235, 305};
constexpr TwipRect TimeOutLabel{90, 810, 3585, 215}, TimeOutPicker{90, 1025, 1200, 305};
constexpr TwipRect BeepBox{1440, 1025, 2235, 305};
constexpr TwipRect MonitorKeyLabel{90, 1345, 3585, 215}, MonitorKeyPicker{90, 1560, 2700, 305};

constexpr TwipRect ScanFrame{6120, 780, 5715, 1935};
constexpr TwipRect ChannelScanBox{90, 285, 240, 310}, ChannelScanLabel{345, 285, 1110, 310};
constexpr TwipRect FixLabel{1200, 300, 300, 240}, FixBox{1500, 300, 240, 240}; // never shown
constexpr TwipRect ScanMethodLabel{1500, 285, 1545, 310}, ScanMethodPicker{3090, 285, 2535, 310};
constexpr TwipRect PriorityScanBox{90, 690, 240, 310}, PriorityScanLabel{345, 690, 1110, 310};
constexpr TwipRect PriorityChannelLabel{1500, 690, 1545, 310}, PriorityChannelPicker{3090, 690, 1200, 310};
constexpr TwipRect DelayTimeLabel{90, 1095, 1365, 310}, DelayTimePicker{1500, 1095, 1200, 310};
constexpr TwipRect LookBackLabel{3090, 1095, 975, 310}, LookBackPicker{4110, 1095, 1200, 310};
constexpr TwipRect RevertLabel{90, 1500, 1365, 310}, RevertPicker{1500, 1500, 2160, 310};

constexpr TwipRect EditorFrame{60, 2760, 3555, 4425};
constexpr TwipRect ReceiveFrame{120, 300, 3315, 1200}, TransmitFrame{120, 1620, 3315, 1200};
// Inside the receiving and the transmitting frame alike.
constexpr TwipRect FreqLabel{120, 285, 1650, 225}, FreqBox{120, 510, 1650, 345};
constexpr TwipRect ToneLabel{1860, 285, 1335, 225}, ToneBox{1860, 510, 1335, 345};
constexpr TwipRect BusyLockBox{240, 3000, 240, 310}, BusyLockLabel{495, 3000, 1050, 310};
constexpr TwipRect ShiftBox{1920, 3000, 240, 310}, ShiftLabel{2175, 3000, 900, 310};
constexpr TwipRect DeleteButton{300, 3600, 1260, 360}, OkButton{1920, 3600, 1260, 360};

constexpr TwipRect ChannelFrame{3540, 2760, 6615, 4425};
constexpr TwipRect ChannelList{80, 240, 6465, 3465};
constexpr int ColumnWidths[] = {700, 1100, 1100, 1000, 1000, 900, 900};
constexpr TwipRect NormalChannelsButton{660, 3990, 2040, 360}, TestChannelsButton{3870, 3990, 2040, 360};

constexpr TwipRect ScanListFrame{10140, 2760, 1695, 4425};
// CH01 to CH15, one under the other from the first top to the last.
constexpr int ScanFlagLeft = 300, ScanFlagWidth = 1200, ScanFlagFirstTop = 480, ScanFlagLastTop = 3220;

constexpr TwipRect ProgressBar{6000, 7380, 4065, 375}, StatusLabel{4590, 7410, 1335, 375};
// The window's inside: as wide as the design's window, down to the status area and a margin.
constexpr int ClientWidth = 11880, BottomMargin = 60;
} // namespace Place

constexpr int ListRows = 16;
constexpr QChar ChannelFrameLetter('g'); // "Channel Setting", "Test Channel Setting"

// A list cell as a screen reader speaks it: its column's heading, then what it shows or "empty".
QString spokenCell(int column, const QString& text) {
    return Caption::ListColumns[column] + QChar(' ') + (text.isEmpty() ? QStringLiteral("empty") : text);
}

template <typename W> W* named(W* widget, const char* name) {
    if (name) widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* frame(QWidget* parent, const QString& title, const char* name) {
    return named(new QGroupBox(title, parent), name);
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    return named(new QLabel(text, parent), name);
}

// A settings picker: chosen from its list, never typed into. The items go in before the box
// becomes editable, so its size hint already measures them.
QComboBox* picker(QWidget* parent, const QStringList& items, const char* name, bool dropDownList = false) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    c->setEditable(!dropDownList);
    if (c->lineEdit()) c->lineEdit()->setReadOnly(true);
    return c;
}

// An editor box holds exactly what was typed, up to the longest text a channel field keeps.
QComboBox* editorBox(QWidget* parent, const QStringList& items, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    if (items.isEmpty()) {
        c->setMinimumContentsLength(int(QStringLiteral("000.00000").size()));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    return c;
}

QCheckBox* check(QWidget* parent, const QString& text, const char* name) {
    return named(new QCheckBox(text, parent), name);
}

// A click on a check box's separate caption acts as a click on the box.
class CaptionClick : public QObject {
public:
    CaptionClick(QLabel* caption, QAbstractButton* box) : QObject(caption), box_(box) {
        caption->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton ||
            !static_cast<QWidget*>(watched)->rect().contains(click->position().toPoint()))
            return false;
        if (box_->isEnabled()) box_->click();
        return true;
    }

private:
    QAbstractButton* box_;
};

// A frame's keyboard letter always reaches the one control it stands for.
class ShortcutFocus : public QObject {
public:
    ShortcutFocus(QWidget* frame, QWidget* control) : QObject(frame), control_(control) {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        control_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QWidget* control_;
};

// Shift+F10 opens the context menu as the Menu key does, under the current row.
class ContextMenuKey : public QObject {
public:
    explicit ContextMenuKey(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        const QRect row = view_->visualRect(view_->currentIndex());
        const QPoint at = view_->viewport()->mapTo(view_, row.isValid() ? row.center() : QPoint());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, view_->mapToGlobal(at));
        QCoreApplication::sendEvent(view_, &menu);
        return true;
    }

private:
    QAbstractItemView* view_;
};

// A picker's open list chooses with the arrow keys, Enter and Esc only: a typed character would
// jump to the item it starts, which a picker does not allow.
class TypingIgnored : public QObject {
public:
    explicit TypingIgnored(QWidget* list) : QObject(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

} // namespace

MainWindow::MainWindow(SerialLink& link, TestModeSession& testMode, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), state_(prompts), link_(link), testMode_(testMode), prompts_(prompts) {
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true); // a transceiver file dropped on the window is opened
    setWindowTitle(QStringLiteral("Talvo MV-627 Program Software V1.41"));
    setWindowIcon(toolIcon());
    buildMenus();
    buildLayout();
    load();
    bindControls();
    ensurePolished(); // the size hints measure the font the window will show
    applyScale(places_.scaleFor(font()).pixelsPerTwip());
    connect(&state_, &MainWindowState::changed, this, &MainWindow::showState);
    watchFocus();
}

MainWindow::~MainWindow() = default;

namespace {
// The commands that read, write, save, export, print, compare or quit.
constexpr void (MainWindow::*SettlingCommands[])() = {&MainWindow::onOpen,
                                                      &MainWindow::onSave,
                                                      &MainWindow::onSaveAs,
                                                      &MainWindow::onExportCsv,
                                                      &MainWindow::onImportCsv,
                                                      &MainWindow::onCompareWithFile,
                                                      &MainWindow::onPrint,
                                                      &MainWindow::onExit,
                                                      &MainWindow::onRead,
                                                      &MainWindow::onWrite,
                                                      &MainWindow::onCompareWithRadio};
} // namespace

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                      void (MainWindow::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) a->setShortcut(key);
        // What the editor shows is what a command acts on: unstored typing is stored, dropped or
        // the command cancelled first, as a row pick asks.
        const bool settles = std::find(std::begin(SettlingCommands), std::end(SettlingCommands), slot) !=
                             std::end(SettlingCommands);
        connect(a, &QAction::triggered, this, [this, slot, settles] {
            if (settles && !state_.settleEditor(prompts_)) {
                restoreFocus();
                return;
            }
            // Dropped typing leaves the editor showing what is stored.
            if (settles && state_.editorHoldsUnstoredChanges()) state_.pickRow(state_.selectedRow());
            (this->*slot)();
            restoreFocus();
        });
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
    exportCsvAction_ =
        add(file, QStringLiteral("&Export CSV..."), "exportCsv", QKeySequence(), &MainWindow::onExportCsv);
    importCsvAction_ =
        add(file, QStringLiteral("&Import CSV..."), "importCsv", QKeySequence(), &MainWindow::onImportCsv);
    add(file, QStringLiteral("&Compare with File..."), "compareFile", QKeySequence(),
        &MainWindow::onCompareWithFile);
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
    add(edit, QStringLiteral("&Compare with Radio..."), "compareRadio", QKeySequence(),
        &MainWindow::onCompareWithRadio);
    // Undo and the channel commands come after the original items. The commands on the list's
    // rows answer their keys only in the list, so that Delete and Alt+arrows keep their meaning in
    // the editor's boxes.
    edit->addSeparator();
    undoAction_ = add(edit, QStringLiteral("&Undo"), "editUndo", QKeySequence(Qt::CTRL | Qt::Key_Z),
                      &MainWindow::onUndo);
    redoAction_ = add(edit, QStringLiteral("R&edo"), "editRedo", QKeySequence(Qt::CTRL | Qt::Key_Y),
                      &MainWindow::onRedo);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    copyAction_ = add(edit, QStringLiteral("C&opy channels"), "editCopy", QKeySequence(Qt::CTRL | Qt::Key_C),
                      &MainWindow::onCopyChannels);
    pasteAction_ = add(edit, QStringLiteral("&Paste channels"), "editPaste",
                       QKeySequence(Qt::CTRL | Qt::Key_V), &MainWindow::onPasteChannels);
    deleteChannelsAction_ = add(edit, QStringLiteral("&Delete channels"), "editDelete",
                                QKeySequence(Qt::Key_Delete), &MainWindow::onDeleteChannels);
    moveUpAction_ = add(edit, QStringLiteral("&Move up"), "editMoveUp", QKeySequence(Qt::ALT | Qt::Key_Up),
                        &MainWindow::onMoveUp);
    moveDownAction_ = add(edit, QStringLiteral("Move dow&n"), "editMoveDown",
                          QKeySequence(Qt::ALT | Qt::Key_Down), &MainWindow::onMoveDown);
    for (QAction* a : {deleteChannelsAction_, moveUpAction_, moveDownAction_}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        a->installEventFilter(this);
    }
    QMenu* port = menuBar()->addMenu(QStringLiteral("Port(&V)"));
    portSetupAction_ =
        add(port, QStringLiteral("&Port Setup..."), "portset", QKeySequence(), &MainWindow::onPortSetup);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    helpAction_ = add(help, QStringLiteral("Help(&H)...."), "help1", QKeySequence(), &MainWindow::onHelp);
    aboutAction_ = add(help, QStringLiteral("About(&A)...."), "help2", QKeySequence(), &MainWindow::onAbout);
}

namespace {

// Holds the window's controls at their full size; only a screen too small for the smallest scale
// at which every caption fits makes the window smaller than them, and then they scroll.
class WholeContentArea : public QScrollArea {
public:
    explicit WholeContentArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignCenter);
    }
    QSize sizeHint() const override { return widget() ? widget()->size() : QScrollArea::sizeHint(); }
    QSize minimumSizeHint() const override { return {}; }
};

} // namespace

void MainWindow::buildLayout() {
    using Fit = TwipLayout::Fit;
    contentArea_ = new WholeContentArea(this);
    contentArea_->setObjectName(QStringLiteral("ContentArea"));
    auto* central = new QWidget;
    contentArea_->setWidget(central);
    setCentralWidget(contentArea_);

    QGroupBox* top = places_.place(frame(central, QString(), "TopBar"), Place::TopBar);
    toolBar_ = places_.place(named(new QToolBar(top), "Toolbar1"), Place::Toolbar);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->layout()->setContentsMargins(QMargins()); // the top bar is its frame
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
        places_.place(frame(central, Caption::ModelTypeSetup, "Frame1"), Place::ModelFrame);
    QLabel* modelTypeLabel = places_.place(label(modelFrame, Caption::ModelType), Place::ModelTypeLabel);
    modelPicker_ = places_.place(picker(modelFrame, Options::modelType(), "Combo1"), Place::ModelTypePicker);
    QLabel* bandLabel = places_.place(label(modelFrame, Caption::RadioBand), Place::BandLabel);
    bandPicker_ = places_.place(picker(modelFrame, bandLabels(), "Combo14", true), Place::BandPicker);
    QLabel* wideNarrowLabel = places_.place(label(modelFrame, Caption::WideNarrow), Place::WideNarrowLabel);
    wideNarrowPicker_ =
        places_.place(picker(modelFrame, Options::wideNarrow(), "Combo13"), Place::WideNarrowPicker);

    // Optional feature
    QGroupBox* featuresFrame =
        places_.place(frame(central, Caption::OptionalFeature, "Frame2"), Place::FeatureFrame);
    QLabel* squelchLabel = places_.place(label(featuresFrame, Caption::SquelchLevel), Place::SquelchLabel);
    squelchPicker_ =
        places_.place(picker(featuresFrame, Options::squelchLevel(), "Combo2"), Place::SquelchPicker);
    batterySaveBox_ =
        places_.place(check(featuresFrame, Caption::BatterySave, "Check2"), Place::BatterySaveBox);
    QLabel* timeOutLabel = places_.place(label(featuresFrame, Caption::TimeOutTimer), Place::TimeOutLabel);
    timeOutPicker_ =
        places_.place(picker(featuresFrame, Options::timeOutTimer(), "Combo3"), Place::TimeOutPicker);
    beepBox_ = places_.place(check(featuresFrame, Caption::Beep, "Check5"), Place::BeepBox);
    QLabel* monitorKeyLabel =
        places_.place(label(featuresFrame, Caption::MonitorKey), Place::MonitorKeyLabel);
    monitorKeyPicker_ =
        places_.place(picker(featuresFrame, Options::monitorKey(), "Combo12"), Place::MonitorKeyPicker);

    // Scan Setup
    scanSetupFrame_ = places_.place(frame(central, Caption::ScanSetup, "Frame3"), Place::ScanFrame);
    channelScanBox_ = places_.place(check(scanSetupFrame_, QString(), "Check1"), Place::ChannelScanBox);
    QLabel* channelScanLabel =
        places_.place(label(scanSetupFrame_, Caption::ChannelScan, "Label7"), Place::ChannelScanLabel);
    // "FIX" and its box are never shown; the box carries the fix flag of files.
    places_.place(label(scanSetupFrame_, QStringLiteral("FIX"), "Label3"), Place::FixLabel, Fit::NeverShown)
        ->hide();
    fixBox_ = places_.place(check(scanSetupFrame_, QString(), "Check8"), Place::FixBox, Fit::NeverShown);
    fixBox_->hide();
    scanMethodLabel_ = places_.place(label(scanSetupFrame_, Caption::ScanMethods, "LabelScanMethods"),
                                     Place::ScanMethodLabel);
    scanMethodPicker_ =
        places_.place(picker(scanSetupFrame_, Options::scanMethod(), "Combo5"), Place::ScanMethodPicker);
    priorityScanBox_ = places_.place(check(scanSetupFrame_, QString(), "Check4"), Place::PriorityScanBox);
    priorityScanLabel_ = places_.place(label(scanSetupFrame_, Caption::PriorityScan, "LabelPriorityScan"),
                                       Place::PriorityScanLabel);
    priorityChannelLabel_ = places_.place(label(scanSetupFrame_, Caption::PriorityScanChannel, "Label13"),
                                          Place::PriorityChannelLabel);
    priorityChannelPicker_ = places_.place(picker(scanSetupFrame_, {Options::PriorityOff}, "Combo9"),
                                           Place::PriorityChannelPicker);
    delayTimeLabel_ =
        places_.place(label(scanSetupFrame_, Caption::DelayTime, "LabelDelayTime"), Place::DelayTimeLabel);
    delayTimePicker_ =
        places_.place(picker(scanSetupFrame_, Options::delayTime(), "Combo6"), Place::DelayTimePicker);
    lookBackLabel_ =
        places_.place(label(scanSetupFrame_, Caption::LookBack, "LabelLookBack"), Place::LookBackLabel);
    lookBackPicker_ =
        places_.place(picker(scanSetupFrame_, Options::lookBack(), "Combo8"), Place::LookBackPicker);
    revertLabel_ =
        places_.place(label(scanSetupFrame_, Caption::RevertChannel, "LabelRevert"), Place::RevertLabel);
    revertPicker_ =
        places_.place(picker(scanSetupFrame_, Options::revertChannel(), "Combo7"), Place::RevertPicker);

    // Edit Channel
    editorFrame_ =
        places_.place(frame(central, QStringLiteral("Edit Channel"), "Frame4"), Place::EditorFrame);
    QGroupBox* receiveFrame =
        places_.place(frame(editorFrame_, QStringLiteral("Receiving"), "Frame6"), Place::ReceiveFrame);
    QLabel* rxFreqLabel =
        places_.place(label(receiveFrame, QStringLiteral("Freq MHz:"), "LabelRxFreq"), Place::FreqLabel);
    rxFreqBox_ = places_.place(editorBox(receiveFrame, {}, "Combo15"), Place::FreqBox);
    QLabel* rxToneLabel =
        places_.place(label(receiveFrame, QStringLiteral("CTCSS:"), "LabelRxTone"), Place::ToneLabel);
    rxToneBox_ = places_.place(editorBox(receiveFrame, ToneList(), "Combo10"), Place::ToneBox);
    QGroupBox* transmitFrame =
        places_.place(frame(editorFrame_, QStringLiteral("Transmitting"), "Frame7"), Place::TransmitFrame);
    QLabel* txFreqLabel =
        places_.place(label(transmitFrame, QStringLiteral("Freq MHz:"), "LabelTxFreq"), Place::FreqLabel);
    txFreqBox_ = places_.place(editorBox(transmitFrame, {}, "Combo16"), Place::FreqBox);
    QLabel* txToneLabel =
        places_.place(label(transmitFrame, QStringLiteral("CTCSS:"), "LabelTxTone"), Place::ToneLabel);
    txToneBox_ = places_.place(editorBox(transmitFrame, ToneList(), "Combo11"), Place::ToneBox);
    busyLockBox_ = places_.place(check(editorFrame_, QString(), "Check6"), Place::BusyLockBox);
    QLabel* busyLockLabel =
        places_.place(label(editorFrame_, Caption::BusyLock, "LabelBusyLock"), Place::BusyLockLabel);
    shiftBox_ = places_.place(check(editorFrame_, QString(), "Check7"), Place::ShiftBox);
    QLabel* shiftLabel = places_.place(label(editorFrame_, Caption::Shift, "LabelShift"), Place::ShiftLabel);
    deleteButton_ = places_.place(named(new QPushButton(QStringLiteral("Delete"), editorFrame_), "Command1"),
                                  Place::DeleteButton);
    okButton_ = places_.place(named(new QPushButton(QStringLiteral("OK"), editorFrame_), "Command2"),
                              Place::OkButton);

    // The captions beside the boxes answer a click as the boxes do.
    new CaptionClick(channelScanLabel, channelScanBox_);
    new CaptionClick(priorityScanLabel_, priorityScanBox_);
    new CaptionClick(busyLockLabel, busyLockBox_);
    new CaptionClick(shiftLabel, shiftBox_);

    // Channel Setting
    channelFrame_ = places_.place(frame(central, Caption::ChannelSetting, "Frame5"), Place::ChannelFrame);
    channelList_ = places_.place(named(new QTreeWidget(channelFrame_), "ListView1"), Place::ChannelList,
                                 Fit::SizedAfterFont);
    channelList_->setRootIsDecorated(false);
    channelList_->setUniformRowHeights(true);
    channelList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    channelList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    channelList_->setAllColumnsShowFocus(true);
    channelList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    channelList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    normalChannelsButton_ =
        places_.place(named(new QPushButton(Caption::ChannelSetting, channelFrame_), "Command3"),
                      Place::NormalChannelsButton);
    testChannelsButton_ =
        places_.place(named(new QPushButton(Caption::TestChannelSetting, channelFrame_), "Command4"),
                      Place::TestChannelsButton);

    // Select ScanCHL: the boxes' tops follow the font as well as the scale (applyScale).
    scanListFrame_ =
        places_.place(frame(central, Caption::SelectScanChannels, "Frame10"), Place::ScanListFrame);
    for (int i = 0; i < ScanFlagCount; ++i)
        scanFlagBoxes_[std::size_t(i)] = check(scanListFrame_, channelName(i + 1),
                                               QStringLiteral("Check3_%1").arg(i).toLatin1().constData());

    // Every caption's keyboard letter, one per letter the menu bar leaves free (not F, E, V, H):
    // the caption names its control to a screen reader as well.
    const struct {
        QLabel* caption;
        QWidget* control;
        char letter;
    } captions[] = {{modelTypeLabel, modelPicker_, 'M'},
                    {bandLabel, bandPicker_, 'B'},
                    {wideNarrowLabel, wideNarrowPicker_, 'W'},
                    {squelchLabel, squelchPicker_, 'U'},
                    {timeOutLabel, timeOutPicker_, 'O'},
                    {monitorKeyLabel, monitorKeyPicker_, 'K'},
                    {channelScanLabel, channelScanBox_, 'A'},
                    {scanMethodLabel_, scanMethodPicker_, 'S'},
                    {priorityScanLabel_, priorityScanBox_, 'P'},
                    {priorityChannelLabel_, priorityChannelPicker_, 'N'},
                    {delayTimeLabel_, delayTimePicker_, 'D'},
                    {lookBackLabel_, lookBackPicker_, 'L'},
                    {revertLabel_, revertPicker_, 'R'},
                    {rxFreqLabel, rxFreqBox_, 'Q'},
                    {rxToneLabel, rxToneBox_, 'C'},
                    {txFreqLabel, txFreqBox_, 'Z'},
                    {txToneLabel, txToneBox_, 'T'},
                    {busyLockLabel, busyLockBox_, 'Y'},
                    {shiftLabel, shiftBox_, 'I'}};
    for (const auto& c : captions)
        captionControl(c.caption, c.control, QLatin1Char(c.letter));
    // No letter of their words is left to these two: they take one behind them, as the menus do,
    // and a screen reader still says their words alone.
    const struct {
        QCheckBox* box;
        char letter;
    } ownCaptions[] = {{batterySaveBox_, 'X'}, {beepBox_, 'J'}};
    for (const auto& c : ownCaptions) {
        const QString words = c.box->text();
        c.box->setText(withKeyboardLetter(words, QLatin1Char(c.letter)));
        c.box->setAccessibleName(words);
    }
    // The editor's two frames hold alike captions: the names tell receiving from transmitting.
    // A frame inside a frame would otherwise be named by the outer one.
    for (QGroupBox* inner : {receiveFrame, transmitFrame})
        inner->setAccessibleName(inner->title());
    rxFreqBox_->setAccessibleName(QStringLiteral("RX Freq"));
    rxToneBox_->setAccessibleName(QStringLiteral("RX CTCSS"));
    txFreqBox_->setAccessibleName(QStringLiteral("TX Freq"));
    txToneBox_->setAccessibleName(QStringLiteral("TX CTCSS"));
    for (QComboBox* tone : {rxToneBox_, txToneBox_})
        tone->setAccessibleDescription(QStringLiteral("CTCSS tone or DCS code, or OFF"));
    bandPicker_->setAccessibleDescription(
        QStringLiteral("Changing the band empties every channel; frequencies must lie in the band"));
    channelScanBox_->setAccessibleDescription(QStringLiteral("Turns the scan settings on"));
    priorityScanBox_->setAccessibleDescription(QStringLiteral("Turns the priority scan channel on"));
    // The list has no caption of its own; its frame's letter reaches it.
    channelList_->setAccessibleName(QStringLiteral("Channels"));
    new ShortcutFocus(channelFrame_, channelList_);
    new ContextMenuKey(channelList_);
    // Only a screen too small scrolls the controls: the area itself is no stop for Tab.
    contentArea_->setFocusPolicy(Qt::NoFocus);

    // Status area
    progressBar_ = places_.place(named(new QProgressBar(central), "ProgressBar1"), Place::ProgressBar);
    statusLabel_ = places_.place(label(central, QString(), "Label35"), Place::StatusLabel);

    // Tab follows the eye through the settings, then the list, the editor's boxes, its check
    // boxes and buttons, the list's buttons and the scan list.
    QWidget* previous = nullptr;
    for (QWidget* next : std::initializer_list<QWidget*>{modelPicker_,
                                                         bandPicker_,
                                                         wideNarrowPicker_,
                                                         squelchPicker_,
                                                         batterySaveBox_,
                                                         timeOutPicker_,
                                                         beepBox_,
                                                         monitorKeyPicker_,
                                                         channelScanBox_,
                                                         scanMethodPicker_,
                                                         priorityScanBox_,
                                                         priorityChannelPicker_,
                                                         delayTimePicker_,
                                                         lookBackPicker_,
                                                         revertPicker_,
                                                         channelList_,
                                                         rxFreqBox_,
                                                         rxToneBox_,
                                                         txFreqBox_,
                                                         txToneBox_,
                                                         busyLockBox_,
                                                         shiftBox_,
                                                         deleteButton_,
                                                         okButton_,
                                                         normalChannelsButton_,
                                                         testChannelsButton_}) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    for (QCheckBox* box : scanFlagBoxes_) {
        setTabOrder(previous, box);
        previous = box;
    }
}

void MainWindow::load() {
    // The port: the saved number, then open it; a port that does not open stays closed.
    link_.loadPortNumber();
    link_.open();

    // The channel list; its columns' widths and its height follow the scale (applyScale).
    channelList_->setHeaderLabels(Caption::ListColumns);
    for (int r = 1; r <= ListRows; ++r)
        new QTreeWidgetItem(channelList_, {channelName(r)});

    progressBar_->setVisible(false);
    // Everything else starts as the rules' start state says.
    showState();
}

void MainWindow::applyScale(double pixelsPerTwip) {
    pixelsPerTwip_ = pixelsPerTwip;
    const TwipScale scale(pixelsPerTwip);
    places_.apply(scale);

    // The list: each column as wide as the design says and at least as wide as its heading;
    // the header and all 16 rows without scrolling, 18 row heights less 50 twips, under the
    // frame's title whatever the font.
    QHeaderView* header = channelList_->header();
    for (int c = 0; c < header->count(); ++c)
        channelList_->setColumnWidth(c,
                                     std::max(scale.px(Place::ColumnWidths[c]), header->sectionSizeHint(c)));
    const int rowHeight = std::max(channelList_->sizeHintForRow(0), 1);
    const int listHeight =
        std::max(18 * rowHeight - scale.px(50),
                 header->sizeHint().height() + ListRows * rowHeight + 2 * channelList_->frameWidth());
    channelList_->setGeometry(channelList_->x(),
                              std::max(channelList_->y(), channelFrame_->contentsRect().top()),
                              channelList_->width(), listHeight);
    // The buttons keep the design's distance below the list.
    const int buttonsTop = std::max(
        normalChannelsButton_->y(),
        channelList_->geometry().bottom() + 1 +
            scale.px(Place::NormalChannelsButton.top - Place::ChannelList.top - Place::ChannelList.height));
    for (QPushButton* b : {normalChannelsButton_, testChannelsButton_})
        b->move(b->x(), buttonsTop);

    // The scan list: the design's tops where the boxes have room; else each box as tall as it
    // needs, the column moving up towards the frame's title before it makes the frame grow.
    int boxHeight = 0;
    for (QCheckBox* box : scanFlagBoxes_)
        boxHeight = std::max(boxHeight, box->sizeHint().height());
    constexpr double designStep =
        double(Place::ScanFlagLastTop - Place::ScanFlagFirstTop) / (ScanFlagCount - 1);
    const bool designRoom = designStep * pixelsPerTwip >= boxHeight;
    const QRect column = scale.rect({Place::ScanFlagLeft, Place::ScanFlagFirstTop, Place::ScanFlagWidth, 0});
    const QRect inside = scanListFrame_->contentsRect();
    const int columnTop =
        std::max(inside.top(), std::min(column.top(), inside.bottom() + 1 - ScanFlagCount * boxHeight));
    for (int i = 0; i < ScanFlagCount; ++i) {
        const int top = designRoom ? scale.px(Place::ScanFlagFirstTop + int(std::lround(designStep * i)))
                                   : columnTop + i * boxHeight;
        scanFlagBoxes_[std::size_t(i)]->setGeometry(column.left(), top, column.width(), boxHeight);
    }

    // The frames below the settings grow alike where the list or the scan list needs more room
    // than the design gave, and the status area moves down with them.
    const int buttonsMargin = scale.px(Place::ChannelFrame.height - Place::NormalChannelsButton.top -
                                       Place::NormalChannelsButton.height);
    const int needed = std::max(
        {channelFrame_->height(), normalChannelsButton_->geometry().bottom() + 1 + buttonsMargin,
         scanFlagBoxes_.back()->geometry().bottom() + 1 + scanListFrame_->contentsMargins().bottom()});
    const int growth = needed - channelFrame_->height();
    for (QGroupBox* f : {editorFrame_, channelFrame_, scanListFrame_})
        f->resize(f->width(), needed);
    for (QWidget* w : std::initializer_list<QWidget*>{progressBar_, statusLabel_})
        w->move(w->x(), w->y() + growth);

    contentArea_->widget()->setFixedSize(scale.px(Place::ClientWidth), progressBar_->geometry().bottom() + 1 +
                                                                           scale.px(Place::BottomMargin));
    contentArea_->updateGeometry();
    resize(sizeHint());
}

void MainWindow::placeOn(const QRect& available) {
    // A shown window takes a new size only when the window system confirms it: the sizes here
    // are what the window asks for.
    const auto frameMargins = [&] { return frameGeometry().size() - geometry().size(); };
    const auto fits = [&](double pixelsPerTwip) {
        applyScale(pixelsPerTwip);
        const QSize frame = sizeHint() + frameMargins();
        return frame.width() <= available.width() && frame.height() <= available.height();
    };
    const double preferred = places_.scaleFor(font()).pixelsPerTwip();
    const double smallest = places_.fittingPixelsPerTwip();
    // The font's scale where it fits, else the largest that fits; where even the smallest at which
    // every caption fits is too large, that one, in a window as large as the area with the
    // controls scrolling in it.
    QSize shown;
    if (!fits(preferred)) {
        if (const std::optional<double> scale = largestFittingScale(smallest, preferred, fits)) {
            applyScale(*scale);
        } else {
            shown = scrolledSize(sizeHint(), available.size() - frameMargins(),
                                 contentArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            resize(shown);
        }
    }
    if (shown.isEmpty()) shown = sizeHint();
    move(centredOn(shown + frameMargins(), available));
    if (!frameKnown_) placedOn_ = available;
}

// A window manager's frame is known only once the window shows: where it then reaches past the
// area the window was placed on, the window is placed once more.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (frameKnown_ || placedOn_.isNull() || frameGeometry() == geometry()) return;
    frameKnown_ = true;
    if (!placedOn_.contains(frameGeometry())) placeOn(placedOn_);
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

    // The channel list and editor. The current row is the one the editor edits; the commands on
    // several channels take every selected row.
    connect(channelList_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::onRowSelectionChanged);
    connect(channelList_, &QTreeWidget::currentItemChanged, this, &MainWindow::onCurrentRowChanged);
    // A click on the row being edited keeps the typing; after OK or Delete it opens the editor again.
    connect(channelList_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QScopedValueRollback picking(listPicking_, true);
        const int row = channelList_->indexOfTopLevelItem(item) + 1;
        if (row != state_.selectedRow() || !state_.controls().editorEnabled) state_.pickRow(row);
    });
    channelList_->installEventFilter(this);
    channelList_->viewport()->installEventFilter(this);
    channelList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    channelList_->addActions(
        {copyAction_, pasteAction_, deleteChannelsAction_, moveUpAction_, moveDownAction_});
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
    // After OK and Delete the next channel is one arrow key away.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        state_.pressOk();
        returnToList();
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        state_.deleteChannel();
        returnToList();
    });
    // Switching the channel set closes the editor: typing is asked about first, as for a row.
    connect(normalChannelsButton_, &QPushButton::clicked, this, [this] {
        if (state_.settleEditor(prompts_)) state_.showNormalChannels();
    });
    connect(testChannelsButton_, &QPushButton::clicked, this, [this] {
        if (state_.settleEditor(prompts_)) state_.showTestChannels();
    });

    // Pickers are chosen from, never typed into.
    for (QComboBox* box :
         {modelPicker_, squelchPicker_, timeOutPicker_, scanMethodPicker_, delayTimePicker_, revertPicker_,
          lookBackPicker_, priorityChannelPicker_, monitorKeyPicker_, wideNarrowPicker_, bandPicker_}) {
        box->installEventFilter(this);
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
        new TypingIgnored(box->view());
    }
}

namespace {

// Keys that move the list's current row.
bool movesCurrentRow(const QKeyEvent* e) {
    if (e->modifiers() & Qt::AltModifier) return false;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool MainWindow::listEventFiltered(QObject* watched, QEvent* event) {
    // The list takes the focus at start-up and back after commands without picking a row for the
    // editor (it opens on a pick); Tab into the list picks its first row, the arrows any row.
    if (watched == channelList_ && event->type() == QEvent::FocusIn && state_.selectedRow() == 0) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::MouseFocusReason) {
            channelList_->viewport()->update();
            return true;
        }
    }
    int target = 0; // the row a click or key would pick; -1 for a key that may move anywhere
    if (watched == channelList_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        if (QTreeWidgetItem* item =
                channelList_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            target = channelList_->indexOfTopLevelItem(item) + 1;
    } else if (watched == channelList_ && event->type() == QEvent::KeyPress &&
               movesCurrentRow(static_cast<QKeyEvent*>(event))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool atTop = state_.selectedRow() == 1, atEnd = state_.selectedRow() == ChannelCount;
        const bool stays = ((key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_PageUp) && atTop) ||
                           ((key == Qt::Key_Down || key == Qt::Key_End || key == Qt::Key_PageDown) && atEnd);
        target = stays ? 0 : -1;
    }
    if (target == 0 || target == state_.selectedRow()) return false;
    // Typing is never dropped without a word: store it, drop it, or stay on the row.
    return !state_.settleEditor(prompts_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (listKeyRefused(watched, event)) return true;
    if (watched == channelList_ || watched == channelList_->viewport())
        return listEventFiltered(watched, event) || QMainWindow::eventFilter(watched, event);
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box && watched->parent()) box = qobject_cast<QComboBox*>(watched->parent());
    if (!box) return QMainWindow::eventFilter(watched, event);
    const auto boxes = editorBoxes();
    const auto editor =
        std::find_if(boxes.begin(), boxes.end(), [box](const auto& b) { return b.first == box; });
    const bool inEditorBox = editor != boxes.end();
    // Inside an editor box the standard editing keys act on the text, as everywhere else, and
    // never reach the menu's Undo and Redo. Every other Ctrl key is discarded by the boxes anyway,
    // so the menu's shortcuts work from inside them (Ctrl+X is Exit, Ctrl+A Save As, outside the
    // boxes' own editing keys).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (inEditorBox && isEditingKey(key)) {
            event->accept();
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier) {
            event->ignore();
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    if (inEditorBox && isEditingKey(static_cast<QKeyEvent*>(event)))
        return editingKeyInBox(box, editor->second, static_cast<QKeyEvent*>(event));
    const int key = typedCharacter(static_cast<QKeyEvent*>(event));
    if (!box || key == 0) return false;
    for (const auto& [editorBox, which] : boxes) {
        if (box != editorBox) continue;
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) {
            okButton_->click(); // Enter in a box stores the channel, as OK does
            return true;
        }
        return filterEditorKey(key, box->lineEdit()->text(), limitOf(which),
                               box->lineEdit()->hasSelectedText()) == 0;
    }
    return true; // a picker
}

void MainWindow::onRowSelectionChanged() {
    const QScopedValueRollback picking(listPicking_, true);
    QList<int> rows;
    for (QTreeWidgetItem* item : channelList_->selectedItems())
        rows << channelList_->indexOfTopLevelItem(item) + 1;
    state_.selectRows(rows); // an empty selection keeps the row that was picked for the editor
}

void MainWindow::onCurrentRowChanged() {
    const QScopedValueRollback picking(listPicking_, true);
    if (QTreeWidgetItem* item = channelList_->currentItem())
        if (const int row = channelList_->indexOfTopLevelItem(item) + 1; row != state_.selectedRow())
            state_.pickRow(row);
}

void MainWindow::returnToList() {
    channelList_->setFocus(Qt::OtherFocusReason);
}

// The list selects what the state says: after Undo, a Move, or a pick the rules made.
void MainWindow::showSelection() {
    // The list is moving its current row and selection, one after the other: it is right.
    if (listPicking_) return;
    const MainWindowState& s = state_;
    const QSignalBlocker block(channelList_);
    if (s.selectedRow() >= 1 && s.selectedRow() <= channelList_->topLevelItemCount()) {
        QTreeWidgetItem* current = channelList_->topLevelItem(s.selectedRow() - 1);
        if (channelList_->currentItem() != current)
            channelList_->selectionModel()->setCurrentIndex(channelList_->indexFromItem(current),
                                                            QItemSelectionModel::NoUpdate);
    }
    for (int r = 0; r < channelList_->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = channelList_->topLevelItem(r);
        const bool selected = s.selectedRows().contains(r + 1);
        if (item->isSelected() != selected) item->setSelected(selected);
    }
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
    channelFrame_->setTitle(withKeyboardLetter(e.channelListCaption, ChannelFrameLetter));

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
        for (int col = 0; col < 7; ++col) {
            const QString& text = s.rows()[std::size_t(r)][std::size_t(col)];
            if (item->text(col) != text) item->setText(col, text);
            const QString spoken = spokenCell(col, text);
            if (item->data(col, Qt::AccessibleTextRole).toString() != spoken)
                item->setData(col, Qt::AccessibleTextRole, spoken);
        }
    }
    const Band& band = s.rules().editedBand();
    const QString limits = QStringLiteral("MHz, %1 to %2").arg(band.lower).arg(band.upper);
    for (QComboBox* box : {rxFreqBox_, txFreqBox_})
        box->setAccessibleDescription(limits);
    showSelection();

    const EditCommandStates commands = s.editCommands();
    undoAction_->setEnabled(commands.undoEnabled);
    // The keyboard letters: U of Undo, E of Redo (R is Read's).
    undoAction_->setText(QChar('&') + commands.undoCaption);
    redoAction_->setEnabled(commands.redoEnabled);
    redoAction_->setText(QString(commands.redoCaption).insert(1, QChar('&')));
    copyAction_->setEnabled(commands.channelsSelected);
    deleteChannelsAction_->setEnabled(commands.channelsSelected);
    pasteAction_->setEnabled(commands.pasteEnabled);
    moveUpAction_->setEnabled(commands.moveUpEnabled);
    moveDownAction_->setEnabled(commands.moveDownEnabled);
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
    if (portBusy_ || !state_.settleEditor(prompts_) || !unsavedChangesSettled()) {
        event->ignore();
        return;
    }
    link_.close();
    event->accept();
}

namespace {

// The one transceiver file among what is dragged over the window, if there is exactly one.
std::optional<QString> droppedTransceiverFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".tlv"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (isEnabled() && droppedTransceiverFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto path = droppedTransceiverFile(event->mimeData());
    if (!path || !isEnabled()) return;
    event->acceptProposedAction();
    openFile(*path);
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

// Commands built by their own parts of the tool; each change they make is one undo step.
void MainWindow::onOpen() {
    if (unsavedChangesSettled())
        state_.runAsStep(QStringLiteral("Open"), [this] { TransceiverFile::openCommand(prompts_, state_); });
}
void MainWindow::openFile(const QString& path) {
    if (unsavedChangesSettled())
        state_.runAsStep(QStringLiteral("Open"),
                         [this, &path] { TransceiverFile::openChosenFile(path, prompts_, state_); });
}
void MainWindow::onSave() {
    save(TransceiverFile::SaveTitle);
}
void MainWindow::onSaveAs() {
    save(TransceiverFile::SaveAsTitle);
}
void MainWindow::onExportCsv() {
    ChannelCsv::exportCommand(prompts_, state_.config());
}
void MainWindow::onImportCsv() {
    state_.runAsStep(ChannelCsv::ImportTitle, [this] { ChannelCsv::importCommand(prompts_, state_); });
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
        TransferOutcome outcome = TransferOutcome::Done;
        // A read that failed half-way has changed the configuration too: that can be undone.
        state_.runAsStep(QStringLiteral("Read from radio"),
                         [&] { outcome = ReadFromRadio(link_, state_, prompts_, *this); });
        if (outcome != TransferOutcome::Done) return;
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
// Both compare the configuration as it is, edits not yet confirmed with OK aside, and change nothing.
void MainWindow::onCompareWithFile() {
    compareWithFileCommand(prompts_, state_.config(), this);
}
void MainWindow::onCompareWithRadio() {
    runOnPort([this] { compareWithRadioCommand(link_, prompts_, *this, state_.config(), this); });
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

// --- editing the channels ----------------------------------------------------------------

void MainWindow::onUndo() {
    state_.undo();
}
void MainWindow::onRedo() {
    state_.redo();
}
void MainWindow::onDeleteChannels() {
    state_.deleteRows(state_.selectedRows());
    returnToList();
}
void MainWindow::onMoveUp() {
    state_.moveRow(-1);
    returnToList();
}
void MainWindow::onMoveDown() {
    state_.moveRow(1);
    returnToList();
}
// The selected channels as the CSV exchange writes them: CSV for programs that take it, TAB-separated
// text for spreadsheets, and the tool's own format, which keeps busy lock and shift as well.
void MainWindow::onCopyChannels() {
    QList<int> records;
    for (int row : state_.selectedRows())
        records << state_.recordOfRow(row);
    if (records.isEmpty()) return;
    const RadioConfig& config = state_.config();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/csv"), ChannelCsv::copiedText(config, records, QChar(',')).toUtf8());
    data->setText(ChannelCsv::spreadsheetText(config, records, QLocale()));
    data->setData(ChannelCsv::ClipboardMimeType,
                  ChannelCsv::copiedText(config, records, QChar(','), true).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::onPasteChannels() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString text;
    if (data && data->hasFormat(ChannelCsv::ClipboardMimeType))
        text = QString::fromUtf8(data->data(ChannelCsv::ClipboardMimeType));
    else if (data && data->hasFormat(QStringLiteral("text/csv")))
        text = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
    else if (data)
        text = data->text();
    ChannelCsv::pasteCommand(prompts_, state_, text);
    returnToList();
}

} // namespace mv627
