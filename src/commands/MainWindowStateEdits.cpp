/*
 * Keeps the channel editor and the list's selection in step with the configuration. Picking a row
 * loads its record into the editor. OK and Delete pass the record to ConfigurationRules and
 * rewrite that row's cells, while a move swaps records and cells directly in config_. Each public
 * operation opens a Batch, so changed() is emitted once, and a named Batch that changes the
 * configuration becomes one undo step under that name. selectedRow_ is the editor's row and
 * selectedRows_ the list's selection; Delete and Move act on them, and closeEditor() ends the
 * editing they started.
 */
#include "MainWindowState.h"
#include "RowCells.h"

#include "model/ConfigurationFields.h"
#include "model/TextRules.h"
#include "model/Translatable.h"

#include <algorithm>

// The channel editor and the edits of several channels at once.

namespace mv627 {

using RowCells::ClearedCells;

// --- the channel editor -------------------------------------------------------------------

void MainWindowState::closeEditor() {
    editorOpen_ = false;
    // Only the two ticks are cleared; the four boxes keep their texts.
    editor_.busyLock = editor_.shift = false;
}

// What picking a row loads into the editor for record; texts of the check boxes that are none of
// theirs leave the box as it is.
EditorContents MainWindowState::editorContentsOf(int record) const {
    return pickedContents(config_.record(record), editor_);
}

void MainWindowState::pickRow(int row) {
    Batch b(*this);
    if (row < 1 || row > ChannelCount) return;
    selectedRow_ = row;
    // A pick inside a multi-row selection keeps it, so Delete can still act on all of them; a pick
    // outside replaces it. With {3,5} selected, picking 5 keeps {3,5} and picking 7 gives {7}.
    if (!selectedRows_.contains(row)) selectedRows_ = {row};
    editor_ = editorContentsOf(recordOfRow(row));
    editorOpen_ = true;
}

void MainWindowState::selectRows(const QList<int>& rows) {
    Batch b(*this);
    selectedRows_.clear();
    // Drops rows outside 1..16 and repeats, then sorts: {5,3,5,20} becomes {3,5}.
    for (int r : rows)
        if (r >= 1 && r <= ChannelCount && !selectedRows_.contains(r)) selectedRows_ << r;
    std::sort(selectedRows_.begin(), selectedRows_.end());
}

bool MainWindowState::editorHoldsUnstoredChanges() const {
    if (!editorOpen_ || selectedRow_ < 1) return false;
    const EditorContents stored = editorContentsOf(recordOfRow(selectedRow_));
    // Texts are compared trimmed, so blanks around a typed value do not count as a change; the
    // ticks count as they are.
    for (EditorBox box : {EditorBox::RxFreq, EditorBox::RxTone, EditorBox::TxFreq, EditorBox::TxTone})
        if (trimmedText(editor_.text(box)) != trimmedText(stored.text(box))) return true;
    return editor_.busyLock != stored.busyLock || editor_.shift != stored.shift;
}

bool MainWindowState::settleEditor(Prompts& prompts) {
    if (!editorHoldsUnstoredChanges()) return true;
    switch (prompts.message(translated(TextContext::Message, UnstoredEditQuestion).arg(rowName(selectedRow_)),
                            MessageTitle::Confirm, Prompts::Icon::Warning,
                            Prompts::Buttons::StoreDiscardCancel)) {
    case Prompts::Answer::Store:
        // Storing goes through pressOk(), so it is its own named undo step.
        pressOk();
        return true;
    case Prompts::Answer::Discard:
        return true;
    // Cancel, or any other answer, keeps the editor open and refuses the new pick.
    default:
        return false;
    }
}

void MainWindowState::setEditorText(EditorBox box, const QString& text) {
    Batch b(*this);
    editor_.text(box) = text;
}

void MainWindowState::pickEditorItem(EditorBox box, const QString& text) {
    Batch b(*this);
    editor_.text(box) = withoutTrailingBlanks(text);
}

void MainWindowState::setEditorBusyLock(bool on) {
    Batch b(*this);
    editor_.busyLock = on;
}

void MainWindowState::setEditorShift(bool on) {
    Batch b(*this);
    editor_.shift = on;
}

void MainWindowState::showStoredRows(const QList<int>& rows) {
    Batch b(*this);
    for (int row : rows) {
        if (row < 1 || row > ChannelCount) continue;
        const ChannelRecord& rec = config_.record(recordOfRow(row));
        if (rec.isEmpty())
            writeRow(row, ClearedCells);
        else
            writeRow(row, {valueInForm(rec.rxFreq(), NumberForm::FHash0_00000),
                           valueInForm(rec.txFreq(), NumberForm::FHash0_00000), okToneCell(rec.rxTone()),
                           okToneCell(rec.txTone()), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    }
    // The editor closes whenever rows were given, even if every one was outside 1..16.
    if (!rows.isEmpty()) closeEditor();
}

void MainWindowState::pressOk() {
    // The Batch is named before the check below. An early return then leaves a named batch that
    // changed nothing, which records no step.
    Batch b(*this, tr("Edit %1", "a channel edited: Edit CH03").arg(rowName(selectedRow_)));
    if (selectedRow_ < 1) return;
    // The cells are rebuilt from the record the rules stored, not from the boxes, so the row shows
    // what was kept.
    rules_.storeEditedChannel(recordOfRow(selectedRow_), editor_);
    const ChannelRecord& rec = config_.record(recordOfRow(selectedRow_));
    writeRow(selectedRow_, {valueInForm(rec.rxFreq(), NumberForm::FHash0_00000),
                            valueInForm(rec.txFreq(), NumberForm::FHash0_00000), okToneCell(rec.rxTone()),
                            okToneCell(rec.txTone()), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    closeEditor(); // the boxes keep their texts
}

void MainWindowState::deleteChannel() {
    // With several rows selected the editor's Delete empties them all, as the menu's does.
    if (selectedRows_.size() > 1 && selectedRows_.contains(selectedRow_)) {
        deleteRows(selectedRows_);
        return;
    }
    Batch b(*this, tr("Delete %1", "a channel emptied: Delete CH03").arg(rowName(selectedRow_)));
    if (selectedRow_ < 1) return;
    rules_.deleteChannel(recordOfRow(selectedRow_));
    writeRow(selectedRow_, ClearedCells);
    closeEditor();
}

// --- several channels at once -------------------------------------------------------------

void MainWindowState::deleteRows(const QList<int>& rows) {
    QList<int> valid;
    for (int r : rows)
        if (r >= 1 && r <= ChannelCount && !valid.contains(r)) valid << r;
    std::sort(valid.begin(), valid.end());
    // An empty list returns before any Batch, so nothing is recorded or emitted. Sorting lets
    // rowsName see {8,9,10} as a range.
    if (valid.isEmpty()) return;
    Batch b(*this, tr("Delete %1", "a channel emptied: Delete CH03").arg(rowsName(valid)));
    for (int r : valid) {
        rules_.deleteChannel(recordOfRow(r));
        writeRow(r, ClearedCells);
    }
    closeEditor();
}

bool MainWindowState::moveRow(int direction) {
    // Any negative direction moves up one row; zero or positive moves down. From row 3, direction
    // 0 goes to 4.
    const int from = selectedRow_, to = selectedRow_ + (direction < 0 ? -1 : 1);
    // At either end, or with no picked row, the move is refused before a Batch opens, so nothing
    // is emitted.
    if (from < 1 || to < 1 || to > ChannelCount) return false;
    Batch b(*this, (direction < 0 ? tr("Move %1 up") : tr("Move %1 down")).arg(rowName(from)));
    std::swap(config_.record(recordOfRow(from)), config_.record(recordOfRow(to)));
    std::swap(rows_[std::size_t(from - 1)], rows_[std::size_t(to - 1)]);
    // Whole rows were swapped, so swapping the first cells back leaves each row its name while the
    // other five cells travel with the channel.
    std::swap(rows_[std::size_t(from - 1)][0], rows_[std::size_t(to - 1)][0]); // the names stay
    // Only the normal view carries scan ticks and a priority channel; in the test view only
    // records and cells move.
    if (view_ == ChannelView::Normal) {
        // The tick and the priority channel go with the channel; channel 16 has no tick to take one.
        const auto flag = [this](int c) { return c <= ScanFlagCount ? config_.scanFlag(c) : 0; };
        const int fromFlag = flag(from), toFlag = flag(to);
        if (from <= ScanFlagCount) config_.scanFlag(from) = toFlag;
        if (to <= ScanFlagCount) config_.scanFlag(to) = fromFlag;
        QString& priority = config_.priorityChannel;
        const auto priorityAt = [](int c) {
            return c <= ScanFlagCount ? channelName(c) : Options::PriorityOff;
        };
        // A priority channel on either moved row follows its channel to the other row. A row past
        // ScanFlagCount cannot be priority, so moving there turns priority to PriorityOff.
        if (priority == channelName(from))
            priority = priorityAt(to);
        else if (priority == channelName(to))
            priority = priorityAt(from);
    }
    // The selection narrows to the moved row alone, even if several were selected.
    selectedRow_ = to;
    selectedRows_ = {to};
    return true;
}

} // namespace mv627
