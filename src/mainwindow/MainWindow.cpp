// The window's construction and what it shows: every control follows the state it is bound to.

#include "MainWindow.h"
#include "PickerItems.h"

#include "dialogs/Accessibility.h"
#include "link/SerialLink.h"
#include "model/Captions.h"
#include "model/Tables.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace mv627 {

namespace {

constexpr QChar ChannelFrameLetter('g'); // "Channel Setting", "Test Channel Setting"

// A list cell as a screen reader speaks it: its column's heading, then what it shows or "empty".
QString spokenCell(int column, const QString& text) {
    return translated(TextContext::Caption, Caption::ListColumns[column]) + QChar(' ') +
           (text.isEmpty() ? MainWindow::tr("empty", "a channel list cell that shows nothing") : text);
}

// A list cell as the list shows it: a flag's "Yes" and "No " in the language in use.
QString shownCell(const QString& text) {
    const QString word = text.trimmed();
    const QString shown = translated(TextContext::Option, word);
    return shown == word ? text : shown;
}

QStringList captions(const QStringList& english) {
    QStringList out;
    for (const QString& text : english)
        out << translated(TextContext::Caption, text);
    return out;
}

// A picker shows its value whether or not the value is one of its items, in the language in use.
void showPickerText(QComboBox* box, const QString& value) {
    const QSignalBlocker block(box);
    const int i = box->findData(value);
    if (!box->isEditable()) {
        if (i >= 0) box->setCurrentIndex(i);
        return;
    }
    if (box->currentIndex() != i) box->setCurrentIndex(i);
    const QString text = translated(TextContext::Option, value);
    if (box->currentText() != text) box->setEditText(text);
}

void showItems(QComboBox* box, const QStringList& items) {
    if (storedValues(box) == items) return;
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    addPickerItems(box, items);
    box->setEditText(text);
}

void showChecked(QAbstractButton* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

} // namespace

MainWindow::MainWindow(SerialLink& link, TestModeSession& testMode, Prompts& prompts,
                       PortSettingFile portSetting, QWidget* parent)
    : QMainWindow(parent), state_(prompts), link_(link), testMode_(testMode), prompts_(prompts),
      portSetting_(std::move(portSetting)) {
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true); // a transceiver file dropped on the window is opened
    setWindowTitle(tr("Talvo MV-627 Program Software V1.41"));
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

void MainWindow::load() {
    // The port: the saved number, then open it; a port that does not open stays closed.
    portSetting_.loadInto(link_);
    link_.open();

    // The channel list; its columns' widths and its height follow the scale (applyScale).
    channelList_->setHeaderLabels(captions(Caption::ListColumns));
    for (int r = 1; r <= ListRows; ++r)
        new QTreeWidgetItem(channelList_, {channelName(r)});

    progressBar_->setVisible(false);
    // Everything else starts as the rules' start state says.
    showState();
}

std::array<std::pair<QComboBox*, EditorBox>, 4> MainWindow::editorBoxes() const {
    return {{{rxFreqBox_, EditorBox::RxFreq},
             {rxToneBox_, EditorBox::RxTone},
             {txFreqBox_, EditorBox::TxFreq},
             {txToneBox_, EditorBox::TxTone}}};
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
    channelFrame_->setTitle(
        withKeyboardLetter(translated(TextContext::Caption, e.channelListCaption), ChannelFrameLetter));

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
            const QString text = shownCell(s.rows()[std::size_t(r)][std::size_t(col)]);
            if (item->text(col) != text) item->setText(col, text);
            const QString spoken = spokenCell(col, text);
            if (item->data(col, Qt::AccessibleTextRole).toString() != spoken)
                item->setData(col, Qt::AccessibleTextRole, spoken);
        }
    }
    const Band& band = s.rules().editedBand();
    const QString limits =
        tr("MHz, %1 to %2", "a frequency box's band limits").arg(band.lower).arg(band.upper);
    for (QComboBox* box : {rxFreqBox_, txFreqBox_})
        box->setAccessibleDescription(limits);
    showSelection();

    const EditCommandStates commands = s.editCommands();
    undoAction_->setEnabled(commands.undoEnabled);
    // The keyboard letters: U of Undo, E of Redo (R is Read's). The state names the step after the
    // command's English word ("Undo Edit CH03"); the menu says the word in the language in use.
    const auto stepName = [](const QString& caption) { return caption.section(QChar(' '), 1); };
    undoAction_->setText(
        commands.undoEnabled
            ? tr("&Undo %1", "%1: the step, such as Edit CH03").arg(stepName(commands.undoCaption))
            : tr("&Undo"));
    redoAction_->setEnabled(commands.redoEnabled);
    redoAction_->setText(
        commands.redoEnabled
            ? tr("R&edo %1", "%1: the step, such as Edit CH03").arg(stepName(commands.redoCaption))
            : tr("R&edo"));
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
    statusLabel_->setText(translated(TextContext::Message, text));
}

} // namespace mv627
