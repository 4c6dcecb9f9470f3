/*
 * Keeps what the main window shows of the configuration: the list's cells, which channel set is
 * shown, the editor's boxes and the picked row, while rules_ decides every change to config_. Each
 * public method opens a Batch, so changed() is emitted once when the outermost one ends; the
 * helpers writeRow, writeRowsFrom, resetChannelView and closeEditor open none and rely on their
 * caller's. A band change, New, Open and Read rewrite all 16 rows and return to the normal view,
 * while OK and Delete rewrite only the picked row. New and Read also mark the configuration as
 * kept, which hasUnsavedChanges() compares against.
 */
#include "MainWindowState.h"

#include "TextRules.h"

namespace mv627 {

namespace {

// Four blanks are the busy lock and shift cells of a cleared or new row.
const QString Blank4 = QStringLiteral("    ");
// The rows a band change and Delete leave, and those of New.
const std::array<QString, 6> ClearedCells{QStringLiteral("0.00000"),
                                          QStringLiteral("0.00000"),
                                          QStringLiteral("0.0"),
                                          QStringLiteral("0.0"),
                                          Blank4,
                                          Blank4};
// New differs from a cleared row only in the three-digit frequency cells.
const std::array<QString, 6> NewCells{QStringLiteral("000.00000"),
                                      QStringLiteral("000.00000"),
                                      QStringLiteral("0.0"),
                                      QStringLiteral("0.0"),
                                      Blank4,
                                      Blank4};

} // namespace

// config_ is declared before kept_ and rules_, so kept_ copies the start configuration and a fresh
// state reports no unsaved changes.
MainWindowState::MainWindowState(Prompts& prompts, QObject* parent)
    : QObject(parent), kept_(config_), rules_(config_, prompts) {
    // Column 0 is written only here; writeRow fills columns 1..6, so the names "CH01".."CH16"
    // survive every rewrite.
    for (int r = 1; r <= ChannelCount; ++r)
        rows_[std::size_t(r - 1)][0] = channelName(r);
}

// Derived on each call rather than stored. Example: test view with channel scan on gives
// scanSetupEnabled false yet scanSettingsEnabled true; the disabled frame still disables those
// controls.
ControlStates MainWindowState::controls() const {
    const bool normal = view_ == ChannelView::Normal;
    ControlStates c;
    c.scanSetupEnabled = normal;
    c.scanListShown = normal;
    c.scanSettingsEnabled = config_.channelScan != 0;
    c.priorityChannelEnabled = config_.channelScan != 0 && config_.priorityScan != 0;
    c.editorEnabled = editorOpen_;
    c.normalChannelsEnabled = !normal;
    c.testChannelsEnabled = normal;
    c.channelListCaption = normal ? Caption::ChannelSetting : Caption::TestChannelSetting;
    return c;
}

// An empty Batch emits changed() at once, or at the end of an enclosing operation.
void MainWindowState::notifyChanged() {
    Batch b(*this);
}

// --- the settings -------------------------------------------------------------------------

void MainWindowState::setPlainSetting(QString RadioConfig::*field, const QString& text) {
    Batch b(*this);
    config_.*field = text;
}

void MainWindowState::setPlainSetting(int RadioConfig::*field, bool on) {
    Batch b(*this);
    config_.*field = on ? 1 : 0;
}

void MainWindowState::pickBand(int p) {
    Batch b(*this);
    // Rows are cleared and the view reset only when the rules report that the band change cleared
    // the channels.
    if (!rules_.pickBand(p)) return;
    for (int r = 1; r <= ChannelCount; ++r)
        writeRow(r, ClearedCells);
    resetChannelView();
}

void MainWindowState::setChannelScan(int on) {
    Batch b(*this);
    rules_.setChannelScan(on);
}

void MainWindowState::setScanFlag(int channel, int on) {
    Batch b(*this);
    rules_.setScanFlag(channel, on);
}

void MainWindowState::setPriorityScan(int on) {
    Batch b(*this);
    rules_.setPriorityScan(on);
}

void MainWindowState::pickRevertChannel(const QString& text) {
    Batch b(*this);
    rules_.pickRevertChannel(text);
}

void MainWindowState::pickPriorityChannel(const QString& text) {
    Batch b(*this);
    rules_.setPriorityChannelText(text);
}

void MainWindowState::newConfiguration() {
    Batch b(*this);
    rules_.newConfiguration();
    for (int r = 1; r <= ChannelCount; ++r)
        writeRow(r, NewCells);
    resetChannelView();
    // Marked after the rules reset the configuration, so the new configuration counts as saved.
    markKept();
}

// --- the channel list ---------------------------------------------------------------------

void MainWindowState::writeRow(int row, const std::array<QString, 6>& cells) {
    // List row 1 is index 0; cells[c] lands in column c + 1.
    ListRow& r = rows_[std::size_t(row - 1)];
    for (std::size_t c = 0; c < cells.size(); ++c)
        r[c + 1] = cells[c];
}

// Neither rows nor selectedRow_ change here, and no Batch is opened.
void MainWindowState::resetChannelView() {
    view_ = ChannelView::Normal;
    editorOpen_ = false;
}

void MainWindowState::showOpenedFile() {
    Batch b(*this);
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config_.record(r);
        // Open shows tones padded to six characters, where Read formats them with FHash0_0.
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
    // Also clears the busy lock and shift checks; the boxes' texts stay.
    closeEditor();
    markKept(); // what the radio holds
}

// Rows 1..16 as a view switch shows them.
void MainWindowState::writeRowsFrom(int firstRecord) {
    // Example: firstRecord 17 puts records 17..32 into rows 1..16.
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
    writeRowsFrom(ChannelCount + 1);
    // selectedRow_ is left as it was, so recordOfRow now maps it into the newly shown set.
    editorOpen_ = false;
}

void MainWindowState::showNormalChannels() {
    Batch b(*this);
    view_ = ChannelView::Normal;
    writeRowsFrom(1);
    editorOpen_ = false;
}

// --- the channel editor -------------------------------------------------------------------

void MainWindowState::closeEditor() {
    editorOpen_ = false;
    editor_.busyLock = editor_.shift = false;
}

void MainWindowState::pickRow(int row) {
    Batch b(*this);
    // An out-of-range row changes nothing, though the Batch still emits changed().
    if (row < 1 || row > ChannelCount) return;
    selectedRow_ = row;
    editor_ = pickedContents(config_.record(recordOfRow(row)), editor_);
    editorOpen_ = true;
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

void MainWindowState::pressOk() {
    Batch b(*this);
    // Nothing is stored until a row has been picked; selectedRow_ stays set after OK.
    if (selectedRow_ < 1) return;
    rules_.storeEditedChannel(recordOfRow(selectedRow_), editor_);
    // The cell is written from the stored record, not the typed text. Example: row 3 in the test
    // view reads record 19.
    const ChannelRecord& rec = config_.record(recordOfRow(selectedRow_));
    writeRow(selectedRow_, {valueInForm(rec.rxFreq(), NumberForm::FHash0_00000),
                            valueInForm(rec.txFreq(), NumberForm::FHash0_00000), okToneCell(rec.rxTone()),
                            okToneCell(rec.txTone()), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    closeEditor(); // the boxes keep their texts
}

void MainWindowState::deleteChannel() {
    Batch b(*this);
    if (selectedRow_ < 1) return;
    rules_.deleteChannel(recordOfRow(selectedRow_));
    // The row gets the same cells a band change leaves.
    writeRow(selectedRow_, ClearedCells);
    closeEditor();
}

} // namespace mv627
