/*
 * Holds everything the main window shows: the configuration, the rules over it, the sixteen list
 * rows, the editor, the view and the selection. It turns each change into at most one named undo
 * step. Changes run through Batch objects or runAsStep: the outermost one takes a snapshot and a
 * step name, and at its end a step is recorded only if the configuration or rules differ, then
 * changed is emitted once. Undo and redo replace the whole state from the history's snapshot and
 * reload an open editor from its record. The setting methods name their step after the setting and
 * the value it leaves. The list methods rewrite rows from the records in the forms Open, Read and
 * the view switches use.
 */
#include "MainWindowState.h"
#include "RowCells.h"

#include "model/ConfigurationFields.h"
#include "model/TextRules.h"
#include "model/Translatable.h"

#include <algorithm>
#include <type_traits>

namespace mv627 {

using RowCells::ClearedCells;
using RowCells::NewCells;

namespace {

// A step's name is made in the language in use, as the Edit menu shows it (tr()); nothing reads
// it back, and without a translator (the command line, the tests) it is English.

QString onOffName(const QString& name, int on) {
    return (on ? MainWindowState::tr("%1 on", "a setting switched on: Channel scan on")
               : MainWindowState::tr("%1 off", "a setting switched off: Scan CH01 off"))
        .arg(name);
}

// A step named with the value it leaves, as a dealer reads it: "Squelch Level 3".
QString withValue(const QString& name, const QString& value) {
    const QString shown = trimmedText(value);
    return shown.isEmpty()
               ? name
               : MainWindowState::tr("%1 %2", "a setting and the value it leaves: Squelch Level 3")
                     .arg(name, translated(TextContext::Option, shown));
}

// What the Edit menu calls a change of a plain setting: its name in the configuration's words,
// the window's caption.
template <typename Value> QString settingName(Value RadioConfig::*member) {
    for (const ConfigurationField& f : configurationFields()) {
        if constexpr (std::is_same_v<Value, QString>) {
            if (f.text == member) return shownFieldName(f);
        } else {
            if (f.flag == member) return shownFieldName(f);
        }
    }
    return MainWindowState::tr("Setting");
}

} // namespace

MainWindowState::MainWindowState(Prompts& prompts, QObject* parent)
    : QObject(parent), kept_(config_), rules_(config_, prompts) {
    // Column 0 of each row holds the channel's name and is set only here; writeRow fills columns 1
    // to 6.
    for (int r = 1; r <= ChannelCount; ++r)
        rows_[std::size_t(r - 1)][0] = channelName(r);
}

ControlStates MainWindowState::controls() const {
    const bool normal = view_ == ChannelView::Normal;
    ControlStates c;
    c.scanSetupEnabled = normal;
    c.scanListShown = normal;
    // The scan settings follow channel scan. The priority channel needs both channel scan and
    // priority scan to be on.
    c.scanSettingsEnabled = config_.channelScan != 0;
    c.priorityChannelEnabled = config_.channelScan != 0 && config_.priorityScan != 0;
    c.editorEnabled = editorOpen_;
    c.normalChannelsEnabled = !normal;
    c.testChannelsEnabled = normal;
    c.channelListCaption = normal ? Caption::ChannelSetting : Caption::TestChannelSetting;
    return c;
}

EditCommandStates MainWindowState::editCommands() const {
    EditCommandStates c;
    c.undoEnabled = history_.canUndo();
    // The step's name is added after a space, so each caption names the step Undo or Redo would
    // act on.
    if (c.undoEnabled) c.undoCaption += QChar(' ') + history_.undoName();
    c.redoEnabled = history_.canRedo();
    if (c.redoEnabled) c.redoCaption += QChar(' ') + history_.redoName();
    c.channelsSelected = !selectedRows_.isEmpty();
    // Paste needs a picked row. Move Up needs row 2 or below, and Move Down needs a row above 16,
    // so row 16 cannot move down.
    c.pasteEnabled = selectedRow_ >= 1;
    c.moveUpEnabled = selectedRow_ > 1;
    c.moveDownEnabled = selectedRow_ >= 1 && selectedRow_ < ChannelCount;
    return c;
}

void MainWindowState::notifyChanged() {
    // A batch with no name records no step but still emits changed once.
    Batch b(*this);
}

// --- undo and redo ------------------------------------------------------------------------

void MainWindowState::beginBatch(const QString& stepName) {
    // Only the outermost batch outside runAsStep takes the start snapshot and the name. Names
    // given to nested batches are ignored, so the step keeps the outer command's name.
    if (depth_++ == 0 && !inStep_) {
        stepStart_ = snapshot();
        stepName_ = stepName;
    }
}

void MainWindowState::endBatch() {
    if (--depth_ != 0) return;
    // Inside runAsStep a batch only emits changed, so the window keeps updating during a long
    // command; runAsStep records the step when it ends.
    if (!inStep_) recordStep();
    emit changed();
}

void MainWindowState::recordStep() {
    // Only what changes the configuration is a step; picking rows and typing are not.
    if (!stepName_.isEmpty() && (config_ != stepStart_.config || rules_.state() != stepStart_.rules))
        history_.record(stepName_, std::move(stepStart_), snapshot());
    // Cleared so that a later unnamed batch records nothing and a named one starts from a fresh
    // snapshot.
    stepStart_ = {};
    stepName_.clear();
}

ConfigurationSnapshot MainWindowState::snapshot() const {
    return {config_, rules_.state(), view_, rows_, editor_, editorOpen_, selectedRow_, selectedRows_};
}

void MainWindowState::restore(const ConfigurationSnapshot& s) {
    config_ = s.config;
    rules_.restore(s.rules);
    view_ = s.view;
    rows_ = s.rows;
    editor_ = s.editor;
    editorOpen_ = s.editorOpen;
    selectedRow_ = s.selectedRow;
    selectedRows_ = s.selectedRows;
}

void MainWindowState::runAsStep(const QString& name, const std::function<void()>& change) {
    // A nested change is part of the step that is already running, which records it at its end.
    if (inStep_ || depth_ > 0) { // part of the change that runs
        change();
        return;
    }
    // The window keeps showing what the command does meanwhile (a read takes half a minute).
    inStep_ = true;
    stepStart_ = snapshot();
    stepName_ = name;
    change();
    inStep_ = false;
    recordStep();
    emit changed();
}

void MainWindowState::undo() {
    // An undo during a batch would replace the state under a change still running, so it is
    // ignored.
    if (depth_ != 0) return; // never in the middle of a change
    Batch b(*this);
    // history_.undo gives null when there is nothing to undo. The batch still emits changed, and
    // the editor still reloads.
    if (const ConfigurationSnapshot* s = history_.undo()) restore(*s);
    reloadEditor();
}

void MainWindowState::redo() {
    if (depth_ != 0) return;
    Batch b(*this);
    if (const ConfigurationSnapshot* s = history_.redo()) restore(*s);
    reloadEditor();
}

// The step's snapshot holds the typing that OK stored: shown again as typing, it would be asked
// about and stored once more by the question's default. The open editor shows the record instead.
void MainWindowState::reloadEditor() {
    if (editorOpen_ && selectedRow_ >= 1) editor_ = editorContentsOf(recordOfRow(selectedRow_));
}

void MainWindowState::nameStep(const QString& name) {
    // Outside runAsStep, or when given an empty name, the step keeps its current name.
    if (inStep_ && !name.isEmpty()) stepName_ = name;
}

QString MainWindowState::rowsName(const QList<int>& rows) const {
    QList<int> valid;
    // Rows outside 1..16 and repeated rows are dropped before sorting.
    for (int r : rows)
        if (r >= 1 && r <= ChannelCount && !valid.contains(r)) valid << r;
    std::sort(valid.begin(), valid.end());
    if (valid.isEmpty()) return {};
    if (valid.size() == 1) return rowName(valid.constFirst());
    // A run with no gaps is named by its two ends, as in CH08-CH10. Rows 3 and 7 instead give "2
    // channels".
    if (valid.constLast() - valid.constFirst() + 1 == valid.size())
        return tr("%1-%2", "a run of channels: CH08-CH10")
            .arg(rowName(valid.constFirst()), channelName(valid.constLast()));
    return tr("%1 channels").arg(valid.size());
}

QString MainWindowState::rowName(int row) const {
    return recordNameInText(recordOfRow(row));
}

// --- the settings -------------------------------------------------------------------------

void MainWindowState::setPlainSetting(QString RadioConfig::*field, const QString& text) {
    // The name is built from the new text before it is stored, as in "Squelch Level 3".
    Batch b(*this, withValue(settingName(field), text));
    config_.*field = text;
}

void MainWindowState::setPlainSetting(int RadioConfig::*field, bool on) {
    Batch b(*this, onOffName(settingName(field), on));
    // true is stored as 1 and false as 0.
    config_.*field = on ? 1 : 0;
}

void MainWindowState::pickBand(int p) {
    const QStringList labels = bandLabels();
    // A p outside the labels still gives the step a name: "Band change".
    Batch b(*this, p >= 0 && p < labels.size() ? withValue(tr("Band"), labels[p]) : tr("Band change"));
    // If the rules refuse the band, the rows stay as they are. The batch then records a step only
    // if the rules or configuration changed anyway.
    if (!rules_.pickBand(p)) return;
    // An accepted band clears every row's cells and returns to the normal view with the editor
    // closed.
    for (int r = 1; r <= ChannelCount; ++r)
        writeRow(r, ClearedCells);
    resetChannelView();
}

void MainWindowState::setChannelScan(int on) {
    Batch b(*this, onOffName(tr("Channel scan"), on));
    rules_.setChannelScan(on);
}

void MainWindowState::setScanFlag(int channel, int on) {
    Batch b(*this, onOffName(tr("Scan %1").arg(channelName(channel)), on));
    rules_.setScanFlag(channel, on);
}

void MainWindowState::setPriorityScan(int on) {
    Batch b(*this, onOffName(tr("Priority scan"), on));
    rules_.setPriorityScan(on);
}

void MainWindowState::pickRevertChannel(const QString& text) {
    Batch b(*this, withValue(tr("Revert CHL"), text));
    rules_.pickRevertChannel(text);
}

void MainWindowState::pickPriorityChannel(const QString& text) {
    Batch b(*this, withValue(tr("Priority Scan CHL"), text));
    rules_.setPriorityChannelText(text);
}

void MainWindowState::newConfiguration() {
    Batch b(*this, tr("New"));
    rules_.newConfiguration();
    for (int r = 1; r <= ChannelCount; ++r)
        writeRow(r, NewCells);
    resetChannelView();
    // The new configuration counts as kept: it has nothing to save.
    markKept();
}

// --- the channel list ---------------------------------------------------------------------

void MainWindowState::writeRow(int row, const std::array<QString, 6>& cells) {
    ListRow& r = rows_[std::size_t(row - 1)];
    // cells[0] goes to column 1, so the name in column 0 is never overwritten here.
    for (std::size_t c = 0; c < cells.size(); ++c)
        r[c + 1] = cells[c];
}

void MainWindowState::resetChannelView() {
    view_ = ChannelView::Normal;
    editorOpen_ = false;
}

void MainWindowState::showOpenedFile() {
    Batch b(*this);
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config_.record(r);
        // Open shows the tones padded to 6 characters, while showReadResult puts them in the #0.0
        // form. Busy lock and shift are padded to 4 in both.
        writeRow(r, {valueInForm(rec.rxFreq(), NumberForm::F000_00000),
                     valueInForm(rec.txFreq(), NumberForm::F000_00000), paddedTo(rec.rxTone(), 6),
                     paddedTo(rec.txTone(), 6), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    }
    resetChannelView();
}

void MainWindowState::showReadResult() {
    Batch b(*this);
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config_.record(r);
        writeRow(r, {textInForm(rec.rxFreq(), NumberForm::F000_00000),
                     textInForm(rec.txFreq(), NumberForm::F000_00000),
                     textInForm(rec.rxTone(), NumberForm::FHash0_0),
                     textInForm(rec.txTone(), NumberForm::FHash0_0), paddedTo(rec.busyLock(), 4),
                     paddedTo(rec.shift(), 4)});
    }
    resetChannelView();
    // Unlike Open, a read also closes the editor.
    closeEditor();
    markKept(); // what the radio holds
}

// Rows 1..16 as a view switch shows them.
void MainWindowState::writeRowsFrom(int firstRecord) {
    // firstRecord 17 puts records 17 to 32 in rows 1 to 16.
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config_.record(firstRecord + r - 1);
        writeRow(r, {textInForm(rec.rxFreq(), NumberForm::F000_00000),
                     textInForm(rec.txFreq(), NumberForm::F000_00000), paddedTo(rec.rxTone(), 6),
                     paddedTo(rec.txTone(), 6), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    }
}

void MainWindowState::showTestChannels() {
    Batch b(*this);
    view_ = ChannelView::Test;
    // The test channels are the records after the sixteen normal ones.
    writeRowsFrom(ChannelCount + 1);
    // A view switch closes the editor. Its batch has no name, so no undo step is recorded.
    editorOpen_ = false;
}

void MainWindowState::showNormalChannels() {
    Batch b(*this);
    view_ = ChannelView::Normal;
    writeRowsFrom(1);
    editorOpen_ = false;
}

} // namespace mv627
