/*
 * Holds the main window's state and the rules that change it: the configuration, the 16 visible
 * list rows, the enabled state of each control and the channel editor's texts and check boxes. The
 * entry points follow ConfigurationRules, but they also rewrite rows and switch controls. Mode
 * flags (bandQuestion, bandWithoutClearing, bandPickIgnored, scanQuestionSuppressed,
 * scanFlagsLoading) shape what pickBand, switchChannelScan and setScanFlag do. Wrappers set these
 * flags around a call and reset them afterwards. Each public entry holds a Batch on *this for the
 * length of the call.
 */
#include "MainState.h"

#include "TextRules.h"

namespace mv627 {

namespace {

// The Busy lock and SHIFT cells of an emptied row.
const QString Blank4 = QStringLiteral("    ");

int onOff(int v) {
    return v ? 1 : 0;
}

} // namespace

// Maps each editor box to its text. A value outside the enum falls back to Combo15.
QString& EditorState::text(EditorBox box) {
    switch (box) {
    case EditorBox::Combo15:
        return Combo15;
    case EditorBox::Combo10:
        return Combo10;
    case EditorBox::Combo16:
        return Combo16;
    case EditorBox::Combo11:
        return Combo11;
    }
    return Combo15;
}

// Reuses the non-const lookup and hands the text back only for reading.
const QString& EditorState::text(EditorBox box) const {
    return const_cast<EditorState*>(this)->text(box);
}

// Column 0 of each row holds the channel's name and is never rewritten by writeRow.
MainState::MainState(Prompts& prompts, QObject* parent) : QObject(parent), prompts_(prompts) {
    for (int r = 1; r <= ChannelCount; ++r)
        rows[std::size_t(r - 1)][0] = channelName(r);
    // The window starts on its start band without asking and without clearing.
    applyBandPosition(StartBandPosition);
}

// Same list as ConfigurationRules builds: "OFF" plus the flagged channels, sorted together.
QStringList MainState::priorityChannelList() const {
    QStringList list{Options::PriorityOff};
    for (int c = 1; c <= ScanFlagCount; ++c)
        if (config.scanFlag(c)) list << channelName(c);
    list.sort();
    return list;
}

QStringList MainState::revertChannelList() const {
    QStringList list = Options::revertChannel();
    if (revertPriorityEntry) list << Options::PriorityRevert;
    return list;
}

// Only an OK answer counts as yes.
bool MainState::confirm(const QString& question) {
    return prompts_.message(question, StateTexts::QuestionTitle, Prompts::Icon::Warning,
                            Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

// Does nothing but create a Batch and let it end with the call.
void MainState::notifyChanged() {
    Batch b(*this);
}

// --- band ---------------------------------------------------------------------------------

void MainState::pickBand(int p) {
    // Out-of-range positions return before the label changes.
    Batch b(*this);
    if (p < 0 || p >= int(BandTable.size())) return;
    config.radioBand = QLatin1String(BandTable[std::size_t(p)].label);
    // Set by loadBandLabel, so that a file's label only moves the picker.
    if (bandPickIgnored) return;
    if (p == currentBandPosition) return;
    // After a refusal the recursive call has p equal to the position in force, so it resets the
    // label and returns without asking again.
    if (bandQuestion && !confirm(StateTexts::BandQuestion)) {
        // Back to the band in force; being the current position, this asks nothing again.
        pickBand(currentBandPosition);
        return;
    }
    currentBandPosition = p;
    // Set by applyBandPosition, so the start band needs no wiping.
    if (bandWithoutClearing) return;
    // Only rows 1..16 are rewritten; the test records are cleared without rows, and the view
    // returns to the normal channels.
    for (int r = 1; r <= ChannelCount; ++r) {
        config.record(r).clear();
        writeRow(r, {QStringLiteral("0.00000"), QStringLiteral("0.00000"), QStringLiteral("0.0"),
                     QStringLiteral("0.0"), Blank4, Blank4});
    }
    for (int r = ChannelCount + 1; r <= RecordCount; ++r)
        config.record(r).clear();
    resetChannelView();
    // Flags go first, then scan goes off without asking, as in ConfigurationRules::pickBand.
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, 0);
    setChannelScanWithoutQuestion(0);
}

// Afterwards bandQuestion is true and bandWithoutClearing false, whatever they were before the
// call.
void MainState::applyBandPosition(int p) {
    Batch b(*this);
    bandQuestion = false;
    bandWithoutClearing = true;
    pickBand(p);
    // Sets the position for any valid p, including when pickBand returned before reaching its own
    // assignment.
    if (p >= 0 && p < int(BandTable.size())) currentBandPosition = p;
    bandQuestion = true;
    bandWithoutClearing = false;
}

void MainState::loadBandLabel(const QString& t) {
    Batch b(*this);
    // Makes pickBand set only the label, so opening a file neither asks nor clears.
    bandPickIgnored = true;
    // Only an exact label can be selected; the position follows the label without its blanks.
    if (bandPosition(t) >= 0) pickBand(bandPosition(t));
    if (const int p = bandPosition(trimmedText(t)); p >= 0) currentBandPosition = p;
    bandPickIgnored = false;
}

// --- channel scan -------------------------------------------------------------------------

void MainState::userSetChannelScan(int on) {
    // The user's path, which asks before switching off.
    Batch b(*this);
    switchChannelScan(onOff(on));
}

void MainState::setChannelScanWithoutQuestion(int on) {
    Batch b(*this);
    // Restores the previous value rather than false, so a caller that already suppressed the
    // question, such as newConfiguration, keeps it suppressed.
    const bool before = scanQuestionSuppressed;
    scanQuestionSuppressed = true;
    switchChannelScan(onOff(on));
    scanQuestionSuppressed = before;
}

void MainState::switchChannelScan(int on) {
    if (on == config.channelScan) return;
    if (on) {
        config.channelScan = 1;
        // The scan setup's controls, Check4 among them, are enabled before setPriorityScan(0).
        // That call's rules run only while Check4 is enabled.
        for (bool* c : {&controls.Combo5, &controls.Combo6, &controls.Combo7, &controls.Combo8,
                        &controls.LabelScanMethods, &controls.LabelDelayTime, &controls.LabelRevert,
                        &controls.LabelLookBack, &controls.Check4, &controls.LabelPriorityScan})
            *c = true;
        setPriorityScan(0);
        setScanFlagsEnabled(true);
        return;
    }
    // A refusal leaves the switch, the flags and every control as they were.
    if (!scanQuestionSuppressed && !confirm(StateTexts::ScanQuestion)) return;
    config.channelScan = 0;
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, 0);
    setScanFlagsEnabled(false);
    // Unlike switching on, this also disables Label13 and Combo9, the priority channel's label and
    // picker.
    for (bool* c : {&controls.Check4, &controls.Combo5, &controls.Combo6, &controls.Combo7, &controls.Combo8,
                    &controls.LabelPriorityScan, &controls.LabelScanMethods, &controls.LabelDelayTime,
                    &controls.LabelRevert, &controls.LabelLookBack, &controls.Label13})
        *c = false;
    config.priorityChannel = Options::PriorityOff;
    controls.Combo9 = false;
}

void MainState::setScanFlagsEnabled(bool on) {
    // The scan list's frame and each of its 15 check boxes.
    controls.Frame10 = on;
    controls.Check3.fill(on);
}

// --- scan list, priority, revert ----------------------------------------------------------

void MainState::loadScanFlags(const std::array<int, ScanFlagCount>& flags) {
    Batch b(*this);
    // Lets setScanFlag accept flags on empty channels while a file's flags are loaded.
    scanFlagsLoading = true;
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, flags[std::size_t(c - 1)]);
    scanFlagsLoading = false;
}

void MainState::setScanFlag(int channel, int on) {
    Batch b(*this);
    if (channel < 1 || channel > ScanFlagCount) return;
    const int v = onOff(on);
    if (config.scanFlag(channel) == v) return;
    if (v && config.record(channel).isEmpty() && !scanFlagsLoading) return; // an empty channel is not scanned
    config.scanFlag(channel) = v;
    // Combo9 follows the flags (priorityChannelList); a priority channel that left the list is gone.
    if (!v && config.priorityChannel == channelName(channel)) config.priorityChannel = Options::PriorityOff;
}

void MainState::setPriorityScan(int on) {
    Batch b(*this);
    const int v = onOff(on);
    if (config.priorityScan == v) return;
    config.priorityScan = v;
    // The gate is the priority scan check box's enabled state, not config.channelScan; the two
    // agree only through switchChannelScan.
    if (!controls.Check4) return;
    if (v) {
        controls.Combo9 = controls.Label13 = true;
        revertPriorityEntry = true;
    } else {
        config.priorityChannel = Options::PriorityOff;
        controls.Combo9 = controls.Label13 = false;
        revertPriorityEntry = false;
    }
}

void MainState::setRevertChannelText(const QString& text) {
    Batch b(*this);
    config.revertChannel = text;
}

void MainState::setPriorityChannelText(const QString& text) {
    Batch b(*this);
    config.priorityChannel = text;
}

void MainState::pickRevertChannel(const QString& text) {
    Batch b(*this);
    config.revertChannel = text;
    // Compares the trimmed text and stores the text as given.
    if (trimmedText(text) == Options::PriorityRevert) setPriorityScan(1);
}

// --- New ----------------------------------------------------------------------------------

void MainState::newConfiguration() {
    // scanQuestionSuppressed is set to true and then back to false, not restored. The priority
    // channel is set after switchChannelScan has set it to OFF, so channel 1's name remains.
    Batch b(*this);
    scanQuestionSuppressed = true;
    config.modelType = Options::modelType().constFirst();
    config.squelchLevel = QStringLiteral("5");
    config.timeOutTimer = QStringLiteral("60s");
    switchChannelScan(0);
    config.batterySave = 1;
    config.beep = 1;
    config.scanMethod = Options::scanMethod().constFirst();
    config.delayTime = QStringLiteral("5.0s");
    setRevertChannelText(Options::revertChannel().constFirst());
    config.lookBack = QStringLiteral("5.0s");
    setPriorityChannelText(channelName(1));
    config.monitorKey = QStringLiteral("SQ off");
    config.wideNarrow = QStringLiteral("Wide");
    controls.Frame4 = false;
    for (int r = 1; r <= ChannelCount; ++r) {
        config.record(r).clear();
        // New writes frequency cells as "000.00000", while a band change and Delete write
        // "0.00000".
        writeRow(r, {QStringLiteral("000.00000"), QStringLiteral("000.00000"), QStringLiteral("0.0"),
                     QStringLiteral("0.0"), Blank4, Blank4});
    }
    for (int r = ChannelCount + 1; r <= RecordCount; ++r)
        config.record(r).clear();
    resetChannelView();
    controls.Frame3 = true;
    scanQuestionSuppressed = false;
    controls.Frame10Visible = true;
}

// --- the channel list ---------------------------------------------------------------------

void MainState::writeRow(int row, const std::array<QString, 6>& cells) {
    // row is 1..16; the six cells go to columns 1..6.
    auto& r = rows[std::size_t(row - 1)];
    for (std::size_t c = 0; c < cells.size(); ++c)
        r[c + 1] = cells[c];
}

// Switches the controls and the view back to the normal channels without rewriting any row.
void MainState::resetChannelView() {
    Batch b(*this);
    view = ChannelView::Normal;
    controls.Command3 = false;
    controls.Command4 = true;
    controls.Frame5Caption = StateTexts::NormalCaption;
    controls.Frame3 = true;
    controls.Frame10Visible = true;
    controls.Frame4 = false;
}

// The form used after opening a file: frequencies through valueInForm, tones padded to 6
// characters.
void MainState::writeRowsOpen() {
    Batch b(*this);
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config.record(r);
        writeRow(r, {valueInForm(rec.rxFreq(), NumberForm::F000_00000),
                     valueInForm(rec.txFreq(), NumberForm::F000_00000), paddedTo(rec.rxTone(), 6),
                     paddedTo(rec.txTone(), 6), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    }
}

// The form used after a read: tones are also put through textInForm, not padded.
void MainState::writeRowsRead() {
    Batch b(*this);
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config.record(r);
        writeRow(r, {textInForm(rec.rxFreq(), NumberForm::F000_00000),
                     textInForm(rec.txFreq(), NumberForm::F000_00000),
                     textInForm(rec.rxTone(), NumberForm::FHash0_0),
                     textInForm(rec.txTone(), NumberForm::FHash0_0), paddedTo(rec.busyLock(), 4),
                     paddedTo(rec.shift(), 4)});
    }
}

// Rows 1..16 as a view switch shows them.
void MainState::writeRowsFrom(int firstRecord) {
    // For example, with firstRecord 17, row 3 shows record 19.
    for (int r = 1; r <= ChannelCount; ++r) {
        const ChannelRecord& rec = config.record(firstRecord + r - 1);
        writeRow(r, {textInForm(rec.rxFreq(), NumberForm::F000_00000),
                     textInForm(rec.txFreq(), NumberForm::F000_00000), paddedTo(rec.rxTone(), 6),
                     paddedTo(rec.txTone(), 6), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    }
}

// The scan list and its frame are hidden while the test records are shown in rows 1..16.
void MainState::showTestChannels() {
    Batch b(*this);
    controls.Frame10Visible = false;
    controls.Frame3 = false;
    controls.Frame5Caption = StateTexts::TestCaption;
    view = ChannelView::Test;
    writeRowsFrom(ChannelCount + 1);
    controls.Command4 = false;
    controls.Command3 = true;
    controls.Frame4 = false;
}

void MainState::showNormalChannels() {
    Batch b(*this);
    controls.Frame3 = true;
    controls.Frame5Caption = StateTexts::NormalCaption;
    view = ChannelView::Normal;
    controls.Frame10Visible = true;
    writeRowsFrom(1);
    controls.Command3 = false;
    controls.Command4 = true;
    controls.Frame4 = false;
}

// --- the channel editor -------------------------------------------------------------------

void MainState::closeEditorBoxes() {
    // Disables the editor's boxes and clears both check boxes; the four box texts are kept.
    for (bool* c :
         {&controls.Combo15, &controls.Combo10, &controls.Combo16, &controls.Combo11, &controls.Frame6,
          &controls.Frame7, &controls.Frame4, &controls.LabelRxFreq, &controls.LabelRxTone,
          &controls.LabelTxFreq, &controls.LabelTxTone, &controls.Command1, &controls.Command2,
          &controls.Check6, &controls.Check7, &controls.LabelBusyLock, &controls.LabelShift})
        *c = false;
    editor.Check6 = editor.Check7 = false;
}

void MainState::closeEditor() {
    Batch b(*this);
    closeEditorBoxes();
    // The scan list's check boxes come back only while channel scan is on.
    if (config.channelScan) controls.Check3.fill(true);
    revertPriorityEntry = config.priorityScan != 0;
}

void MainState::pickRow(int row) {
    Batch b(*this);
    if (row < 1 || row > ChannelCount) return;
    selectedRow = row;
    // Each box is filled from the record the row stands for in the current view.
    const ChannelRecord& rec = config.record(recordOfRow(row));
    auto frequency = [](const QString& field) {
        // A zero frequency shows as an empty box.
        return textValue(field) != 0 ? trimmedText(shownText(field)) : QString();
    };
    editor.Combo15 = frequency(rec.rxFreq());
    editor.Combo16 = frequency(rec.txFreq());
    editor.Combo10 = trimmedText(shownText(rec.rxTone()));
    editor.Combo11 = trimmedText(shownText(rec.txTone()));
    const QString busy = shownText(rec.busyLock());
    // "Yes" checks and "No " or a blank unchecks. Any other text leaves the previous state, as
    // does shift for texts not starting with 'N'.
    if (busy == QLatin1String("Yes"))
        editor.Check6 = true;
    else if (busy == QLatin1String("No ") || trimmedText(busy).isEmpty())
        editor.Check6 = false;
    const QString shift = shownText(rec.shift());
    if (shift == QLatin1String("Yes"))
        editor.Check7 = true;
    else if (shift.startsWith(QChar('N')) || trimmedText(shift).isEmpty())
        editor.Check7 = false;
    // A channel without a receive frequency never shows either check box set.
    if (editor.Combo15.isEmpty()) editor.Check6 = editor.Check7 = false;
    for (bool* c :
         {&controls.Frame4, &controls.Frame6, &controls.Frame7, &controls.Combo15, &controls.Combo10,
          &controls.Combo16, &controls.Combo11, &controls.Check6, &controls.Check7, &controls.LabelBusyLock,
          &controls.LabelShift, &controls.LabelRxTone, &controls.LabelTxTone, &controls.LabelRxFreq,
          &controls.LabelTxFreq, &controls.Command1, &controls.Command2})
        *c = true;
}

void MainState::setEditorText(EditorBox box, const QString& text) {
    Batch b(*this);
    editor.text(box) = text;
}

void MainState::pickEditorItem(EditorBox box, const QString& text) {
    Batch b(*this);
    // A picked item loses its trailing blanks; setEditorText keeps typed text as it is.
    editor.text(box) = withoutTrailingBlanks(text);
}

void MainState::setEditorCheck6(bool on) {
    Batch b(*this);
    editor.Check6 = on;
}

void MainState::setEditorCheck7(bool on) {
    Batch b(*this);
    editor.Check7 = on;
}

const Band& MainState::editedBand() const {
    const int p = bandPosition(config.radioBand);
    // The label's position, or the position in force when the label is none of the table's.
    return BandTable[std::size_t(p >= 0 ? p : currentBandPosition)];
}

QString MainState::checkedFrequency(const QString& text, const QString& warning, const Band& band) {
    const BandCheck check = checkInBand(text, band.lower, band.upper);
    for (int i = 0; i < check.warnings; ++i)
        prompts_.message(warning, EditorTexts::Title, Prompts::Icon::None, Prompts::Buttons::Ok);
    return check.text;
}

// Follows ConfigurationRules::storeEditedChannel with the editor's boxes: the same checks,
// roundings and clearings. The off tone here is ToneList's first entry and a cleared flag is "No
// ". It then writes the row and closes the editor.
void MainState::pressOk() {
    Batch b(*this);
    // Without a selected row, OK does nothing.
    if (selectedRow < 1) return;
    const Band& band = editedBand();
    QString& rx = editor.Combo15;
    QString& tx = editor.Combo16;
    if (!trimmedText(rx).isEmpty()) {
        rx = checkedFrequency(rx, EditorTexts::RxOutOfBand, band);
        if (textValue(tx) != 0) tx = checkedFrequency(tx, EditorTexts::TxOutOfBand, band);
    } else if (!trimmedText(tx).isEmpty()) {
        prompts_.message(EditorTexts::RxNull, EditorTexts::Title, Prompts::Icon::None, Prompts::Buttons::Ok);
    }
    rx = rasterCorrected(rx, RasterTie::FiveKHz);
    tx = rasterCorrected(tx, RasterTie::SixPointTwoFiveKHz);
    editor.Combo10 = toneCorrected(editor.Combo10);
    editor.Combo11 = toneCorrected(editor.Combo11);

    ChannelRecord& rec = config.record(recordOfRow(selectedRow));
    rec.store(Field::RxFreq, storedFrequencyText(rx));
    rec.store(Field::TxFreq, storedFrequencyText(tx));
    rec.store(Field::RxTone, storedToneText(editor.Combo10));
    rec.store(Field::TxTone, storedToneText(editor.Combo11));
    rec.store(Field::BusyLock, editor.Check6 ? QStringLiteral("Yes") : QStringLiteral("No "));
    rec.store(Field::Shift, editor.Check7 ? QStringLiteral("Yes") : QStringLiteral("No "));
    if (trimmedText(editor.Combo10).isEmpty() && textValue(trimmedText(rx)) != 0)
        rec.store(Field::RxTone, ToneList().constFirst());
    if (trimmedText(editor.Combo11).isEmpty() && textValue(trimmedText(tx)) != 0)
        rec.store(Field::TxTone, ToneList().constFirst());
    if (trimmedText(rx).isEmpty())
        for (Field f : {Field::TxFreq, Field::BusyLock, Field::Shift, Field::RxTone, Field::TxTone})
            rec.clearField(f);
    if (trimmedText(tx).isEmpty())
        for (Field f : {Field::TxFreq, Field::TxTone})
            rec.clearField(f);

    // The row is written from the record after the clearings, so cleared fields show as the record
    // holds them.
    writeRow(selectedRow, {valueInForm(rec.rxFreq(), NumberForm::FHash0_00000),
                           valueInForm(rec.txFreq(), NumberForm::FHash0_00000), okToneCell(rec.rxTone()),
                           okToneCell(rec.txTone()), paddedTo(rec.busyLock(), 4), paddedTo(rec.shift(), 4)});
    closeEditorBoxes();
}

void MainState::deleteChannel() {
    Batch b(*this);
    if (selectedRow < 1) return;
    // Drops the flag only in the normal view, while scan is on, and not for row 16, which has no
    // scan flag.
    if (view == ChannelView::Normal && config.channelScan && selectedRow != ChannelCount)
        setScanFlag(selectedRow, 0);
    config.record(recordOfRow(selectedRow)).clear();
    // The emptied row shows the same cells as after a band change.
    writeRow(selectedRow, {QStringLiteral("0.00000"), QStringLiteral("0.00000"), QStringLiteral("0.0"),
                           QStringLiteral("0.0"), Blank4, Blank4});
    closeEditorBoxes();
}

} // namespace mv627
