// The window's layout table: every control's place in twips, the controls built at their places,
// and the scale they are drawn at on a given screen.

#include "MainWindow.h"
#include "PickerItems.h"

#include "ToolbarIcons.h"
#include "dialogs/Accessibility.h"
#include "model/Captions.h"
#include "model/Tables.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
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

template <typename W> W* named(W* widget, const char* name) {
    if (name) widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* frame(QWidget* parent, const QString& title, const char* name) {
    return named(new QGroupBox(title, parent), name);
}

QString caption(const QString& english) {
    return translated(TextContext::Caption, english);
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    return named(new QLabel(text, parent), name);
}

// A settings picker: chosen from its list, never typed into. The items go in before the box
// becomes editable, so its size hint already measures them.
QComboBox* picker(QWidget* parent, const QStringList& items, const char* name, bool dropDownList = false) {
    auto* c = named(new QComboBox(parent), name);
    addPickerItems(c, items);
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
    } buttons[] = {{QT_TRANSLATE_NOOP("mv627::MainWindow", "New"), "A1", newAction_},
                   {QT_TRANSLATE_NOOP("mv627::MainWindow", "Open"), "A2", openAction_},
                   {QT_TRANSLATE_NOOP("mv627::MainWindow", "Save"), "A3", saveAction_},
                   {QT_TRANSLATE_NOOP("mv627::MainWindow", "Read"), "A4", readAction_},
                   {QT_TRANSLATE_NOOP("mv627::MainWindow", "Write"), "A5", writeAction_}};
    for (const auto& b : buttons) {
        QAction* a = toolBar_->addAction(toolbarIcon(QLatin1String(b.key)), tr(b.caption));
        a->setObjectName(QLatin1String(b.key));
        a->setData(QLatin1String(b.key));
        connect(a, &QAction::triggered, b.action, &QAction::trigger);
    }

    // Model Type Setup
    QGroupBox* modelFrame =
        places_.place(frame(central, caption(Caption::ModelTypeSetup), "Frame1"), Place::ModelFrame);
    QLabel* modelTypeLabel =
        places_.place(label(modelFrame, caption(Caption::ModelType)), Place::ModelTypeLabel);
    modelPicker_ = places_.place(picker(modelFrame, Options::modelType(), "Combo1"), Place::ModelTypePicker);
    QLabel* bandLabel = places_.place(label(modelFrame, caption(Caption::RadioBand)), Place::BandLabel);
    bandPicker_ = places_.place(picker(modelFrame, bandLabels(), "Combo14", true), Place::BandPicker);
    QLabel* wideNarrowLabel =
        places_.place(label(modelFrame, caption(Caption::WideNarrow)), Place::WideNarrowLabel);
    wideNarrowPicker_ =
        places_.place(picker(modelFrame, Options::wideNarrow(), "Combo13"), Place::WideNarrowPicker);

    // Optional feature
    QGroupBox* featuresFrame =
        places_.place(frame(central, caption(Caption::OptionalFeature), "Frame2"), Place::FeatureFrame);
    QLabel* squelchLabel =
        places_.place(label(featuresFrame, caption(Caption::SquelchLevel)), Place::SquelchLabel);
    squelchPicker_ =
        places_.place(picker(featuresFrame, Options::squelchLevel(), "Combo2"), Place::SquelchPicker);
    batterySaveBox_ =
        places_.place(check(featuresFrame, caption(Caption::BatterySave), "Check2"), Place::BatterySaveBox);
    QLabel* timeOutLabel =
        places_.place(label(featuresFrame, caption(Caption::TimeOutTimer)), Place::TimeOutLabel);
    timeOutPicker_ =
        places_.place(picker(featuresFrame, Options::timeOutTimer(), "Combo3"), Place::TimeOutPicker);
    beepBox_ = places_.place(check(featuresFrame, caption(Caption::Beep), "Check5"), Place::BeepBox);
    QLabel* monitorKeyLabel =
        places_.place(label(featuresFrame, caption(Caption::MonitorKey)), Place::MonitorKeyLabel);
    monitorKeyPicker_ =
        places_.place(picker(featuresFrame, Options::monitorKey(), "Combo12"), Place::MonitorKeyPicker);

    // Scan Setup
    scanSetupFrame_ = places_.place(frame(central, caption(Caption::ScanSetup), "Frame3"), Place::ScanFrame);
    channelScanBox_ = places_.place(check(scanSetupFrame_, QString(), "Check1"), Place::ChannelScanBox);
    QLabel* channelScanLabel = places_.place(label(scanSetupFrame_, caption(Caption::ChannelScan), "Label7"),
                                             Place::ChannelScanLabel);
    // "FIX" and its box are never shown; the box carries the fix flag of files.
    places_.place(label(scanSetupFrame_, QStringLiteral("FIX"), "Label3"), Place::FixLabel, Fit::NeverShown)
        ->hide();
    fixBox_ = places_.place(check(scanSetupFrame_, QString(), "Check8"), Place::FixBox, Fit::NeverShown);
    fixBox_->hide();
    scanMethodLabel_ = places_.place(
        label(scanSetupFrame_, caption(Caption::ScanMethods), "LabelScanMethods"), Place::ScanMethodLabel);
    scanMethodPicker_ =
        places_.place(picker(scanSetupFrame_, Options::scanMethod(), "Combo5"), Place::ScanMethodPicker);
    priorityScanBox_ = places_.place(check(scanSetupFrame_, QString(), "Check4"), Place::PriorityScanBox);
    priorityScanLabel_ =
        places_.place(label(scanSetupFrame_, caption(Caption::PriorityScan), "LabelPriorityScan"),
                      Place::PriorityScanLabel);
    priorityChannelLabel_ =
        places_.place(label(scanSetupFrame_, caption(Caption::PriorityScanChannel), "Label13"),
                      Place::PriorityChannelLabel);
    priorityChannelPicker_ = places_.place(picker(scanSetupFrame_, {Options::PriorityOff}, "Combo9"),
                                           Place::PriorityChannelPicker);
    delayTimeLabel_ = places_.place(label(scanSetupFrame_, caption(Caption::DelayTime), "LabelDelayTime"),
                                    Place::DelayTimeLabel);
    delayTimePicker_ =
        places_.place(picker(scanSetupFrame_, Options::delayTime(), "Combo6"), Place::DelayTimePicker);
    lookBackLabel_ = places_.place(label(scanSetupFrame_, caption(Caption::LookBack), "LabelLookBack"),
                                   Place::LookBackLabel);
    lookBackPicker_ =
        places_.place(picker(scanSetupFrame_, Options::lookBack(), "Combo8"), Place::LookBackPicker);
    revertLabel_ = places_.place(label(scanSetupFrame_, caption(Caption::RevertChannel), "LabelRevert"),
                                 Place::RevertLabel);
    revertPicker_ =
        places_.place(picker(scanSetupFrame_, Options::revertChannel(), "Combo7"), Place::RevertPicker);

    // Edit Channel
    editorFrame_ = places_.place(frame(central, tr("Edit Channel"), "Frame4"), Place::EditorFrame);
    QGroupBox* receiveFrame =
        places_.place(frame(editorFrame_, tr("Receiving"), "Frame6"), Place::ReceiveFrame);
    QLabel* rxFreqLabel =
        places_.place(label(receiveFrame, tr("Freq MHz:"), "LabelRxFreq"), Place::FreqLabel);
    rxFreqBox_ = places_.place(editorBox(receiveFrame, {}, "Combo15"), Place::FreqBox);
    QLabel* rxToneLabel = places_.place(label(receiveFrame, tr("CTCSS:"), "LabelRxTone"), Place::ToneLabel);
    rxToneBox_ = places_.place(editorBox(receiveFrame, ToneList(), "Combo10"), Place::ToneBox);
    QGroupBox* transmitFrame =
        places_.place(frame(editorFrame_, tr("Transmitting"), "Frame7"), Place::TransmitFrame);
    QLabel* txFreqLabel =
        places_.place(label(transmitFrame, tr("Freq MHz:"), "LabelTxFreq"), Place::FreqLabel);
    txFreqBox_ = places_.place(editorBox(transmitFrame, {}, "Combo16"), Place::FreqBox);
    QLabel* txToneLabel = places_.place(label(transmitFrame, tr("CTCSS:"), "LabelTxTone"), Place::ToneLabel);
    txToneBox_ = places_.place(editorBox(transmitFrame, ToneList(), "Combo11"), Place::ToneBox);
    busyLockBox_ = places_.place(check(editorFrame_, QString(), "Check6"), Place::BusyLockBox);
    QLabel* busyLockLabel =
        places_.place(label(editorFrame_, caption(Caption::BusyLock), "LabelBusyLock"), Place::BusyLockLabel);
    shiftBox_ = places_.place(check(editorFrame_, QString(), "Check7"), Place::ShiftBox);
    QLabel* shiftLabel =
        places_.place(label(editorFrame_, caption(Caption::Shift), "LabelShift"), Place::ShiftLabel);
    deleteButton_ =
        places_.place(named(new QPushButton(tr("Delete"), editorFrame_), "Command1"), Place::DeleteButton);
    okButton_ = places_.place(named(new QPushButton(tr("OK"), editorFrame_), "Command2"), Place::OkButton);

    // The captions beside the boxes answer a click as the boxes do.
    new CaptionClick(channelScanLabel, channelScanBox_);
    new CaptionClick(priorityScanLabel_, priorityScanBox_);
    new CaptionClick(busyLockLabel, busyLockBox_);
    new CaptionClick(shiftLabel, shiftBox_);

    // Channel Setting
    channelFrame_ =
        places_.place(frame(central, caption(Caption::ChannelSetting), "Frame5"), Place::ChannelFrame);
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
        places_.place(named(new QPushButton(caption(Caption::ChannelSetting), channelFrame_), "Command3"),
                      Place::NormalChannelsButton);
    testChannelsButton_ =
        places_.place(named(new QPushButton(caption(Caption::TestChannelSetting), channelFrame_), "Command4"),
                      Place::TestChannelsButton);

    // Select ScanCHL: the boxes' tops follow the font as well as the scale (applyScale).
    scanListFrame_ =
        places_.place(frame(central, caption(Caption::SelectScanChannels), "Frame10"), Place::ScanListFrame);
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
    rxFreqBox_->setAccessibleName(tr("RX Freq"));
    rxToneBox_->setAccessibleName(tr("RX CTCSS"));
    txFreqBox_->setAccessibleName(tr("TX Freq"));
    txToneBox_->setAccessibleName(tr("TX CTCSS"));
    for (QComboBox* tone : {rxToneBox_, txToneBox_})
        tone->setAccessibleDescription(tr("CTCSS tone or DCS code, or OFF"));
    bandPicker_->setAccessibleDescription(
        tr("Changing the band empties every channel; frequencies must lie in the band"));
    channelScanBox_->setAccessibleDescription(tr("Turns the scan settings on"));
    priorityScanBox_->setAccessibleDescription(tr("Turns the priority scan channel on"));
    // The list has no caption of its own; its frame's letter reaches it.
    channelList_->setAccessibleName(tr("Channels"));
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

} // namespace mv627
