/*
 * Applies the window's rules to a RadioConfig held by reference, with questions and warnings going
 * through Prompts. The rules call one another: pickBand clears the flags through setScanFlag and
 * switches scan off through setChannelScan, setChannelScan calls setPriorityScan and setScanFlag,
 * and setScanFlag drops a priority channel that loses its flag. Beside the configuration they keep
 * the band position in force and whether the revert list offers "Priority"; state() and restore()
 * carry these two for undo.
 */
#include "ConfigurationRules.h"

#include "TextRules.h"

namespace mv627 {

namespace {

// Normalises any nonzero input to 1, so a 2 compares equal to a stored 1 and changes nothing.
int onOff(int v) {
    return v ? 1 : 0;
}

// p must be a valid BandTable position: pickBand checks it first, and the other callers pass
// currentBandPosition_.
QString bandLabel(int p) {
    return QLatin1String(BandTable[std::size_t(p)].label);
}

} // namespace

// Takes the band in force from the configuration's label, or StartBandPosition when the label is
// none of the table's. The revert list offers "Priority" exactly while priority scan is on.
ConfigurationRules::ConfigurationRules(RadioConfig& config, Prompts& prompts)
    : config_(config), prompts_(prompts),
      currentBandPosition_(bandPosition(config.radioBand) >= 0 ? bandPosition(config.radioBand)
                                                               : StartBandPosition),
      revertListHasPriority_(config.priorityScan != 0) {}

// Lists "OFF" and the name of each flagged channel, then sorts the whole list, so "OFF" is sorted
// in with the names.
QStringList ConfigurationRules::priorityChannelList() const {
    QStringList list{Options::PriorityOff};
    for (int c = 1; c <= ScanFlagCount; ++c)
        if (config_.scanFlag(c)) list << channelName(c);
    list.sort();
    return list;
}

// "Priority" comes last, after the revert texts, and only while the flag is set.
QStringList ConfigurationRules::revertChannelList() const {
    QStringList list = Options::revertChannel();
    if (revertListHasPriority_) list << Options::PriorityRevert;
    return list;
}

// Puts back only the rules' own two fields; the configuration is put back beside this.
void ConfigurationRules::restore(const RulesState& state) {
    currentBandPosition_ = state.currentBandPosition;
    revertListHasPriority_ = state.revertListHasPriority;
}

// Any answer but OK counts as a refusal.
bool ConfigurationRules::confirm(const QString& question) {
    return prompts_.message(question, MessageTitle::Confirm, Prompts::Icon::Warning,
                            Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

// --- band ---------------------------------------------------------------------------------

bool ConfigurationRules::pickBand(int p, BandPick how) {
    // A position outside the table changes nothing, not even the label.
    if (p < 0 || p >= int(BandTable.size())) return false;
    // The label follows the pick at once, so the picker's text is right even on the early returns
    // below.
    config_.radioBand = bandLabel(p);
    // Re-picking the band in force asks nothing and clears nothing.
    if (p == currentBandPosition_) return false;
    // On Cancel the label goes back to the band in force and the position stays.
    if (how == BandPick::AskAndClear && !confirm(RuleTexts::BandQuestion)) {
        config_.radioBand = bandLabel(currentBandPosition_); // the picker goes back, asking nothing
        return false;
    }
    // The position is accepted before the NoQuestionNoClearing return, so start-up and Read move
    // the band without wiping anything.
    currentBandPosition_ = p;
    if (how == BandPick::NoQuestionNoClearing) return false;
    // Every record is wiped. The flags are then cleared one by one, which also covers the case
    // where channel scan is already off and setChannelScan returns at once. Scan is switched off
    // last, with no second question. Only this path returns true.
    for (ChannelRecord& record : config_.channels)
        record.clear();
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, 0);
    setChannelScan(0, ScanQuestion::Suppressed);
    return true;
}

// For example, a label with trailing blanks matches no exact label, so radioBand keeps its old
// text, yet the trimmed lookup still moves the position.
void ConfigurationRules::loadBandLabel(const QString& t) {
    // Only an exact label can be selected; the position follows the label without its blanks.
    if (const int p = bandPosition(t); p >= 0) config_.radioBand = bandLabel(p);
    if (const int p = bandPosition(trimmedText(t)); p >= 0) currentBandPosition_ = p;
}

// --- channel scan, scan list, priority, revert --------------------------------------------

void ConfigurationRules::setChannelScan(int on, ScanQuestion question) {
    const int v = onOff(on);
    // An unchanged value runs nothing and asks nothing.
    if (v == config_.channelScan) return;
    // channelScan is set before setPriorityScan(0). Otherwise that call would stop at its scan-off
    // check and keep "Priority" in the revert list and the priority channel.
    if (v) {
        config_.channelScan = 1;
        setPriorityScan(0);
        return;
    }
    // A refusal leaves the switch, the flags and the priority channel as they were.
    if (question == ScanQuestion::Ask && !confirm(RuleTexts::ScanQuestion)) return;
    config_.channelScan = 0;
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, 0);
    config_.priorityChannel = Options::PriorityOff;
}

void ConfigurationRules::setScanFlag(int channel, int on, EmptyChannels empty) {
    // A channel outside 1..15 is ignored.
    if (channel < 1 || channel > ScanFlagCount) return;
    const int v = onOff(on);
    if (config_.scanFlag(channel) == v) return;
    // Only setting is refused for an empty channel; clearing a flag is always allowed.
    if (v && config_.record(channel).isEmpty() && empty == EmptyChannels::Refused) return;
    config_.scanFlag(channel) = v;
    // The priority channel's choices follow the flags; a priority channel that left them is gone.
    if (!v && config_.priorityChannel == channelName(channel)) config_.priorityChannel = Options::PriorityOff;
}

void ConfigurationRules::loadScanFlags(const std::array<int, ScanFlagCount>& flags) {
    // Accepted lets a file's flags stand on channels that are empty.
    for (int c = 1; c <= ScanFlagCount; ++c)
        setScanFlag(c, flags[std::size_t(c - 1)], EmptyChannels::Accepted);
}

// The value is always stored. While scan is off, the priority channel and the revert list's
// "Priority" are left as they are.
void ConfigurationRules::setPriorityScan(int on) {
    const int v = onOff(on);
    if (config_.priorityScan == v) return;
    config_.priorityScan = v;
    if (!config_.channelScan) return;
    if (!v) config_.priorityChannel = Options::PriorityOff;
    revertListHasPriority_ = v != 0;
}

void ConfigurationRules::pickRevertChannel(const QString& text) {
    config_.revertChannel = text;
    // The comparison is on the trimmed text, so a padded "Priority" also switches priority scan
    // on, while the stored text keeps its blanks.
    if (trimmedText(text) == Options::PriorityRevert) setPriorityScan(1);
}

void ConfigurationRules::setRevertChannelText(const QString& text) {
    config_.revertChannel = text;
}

void ConfigurationRules::setPriorityChannelText(const QString& text) {
    config_.priorityChannel = text;
}

// Unlike setPriorityScan, this sets the entry whether channel scan is on or off.
void ConfigurationRules::offerPriorityRevertAsPriorityScan() {
    revertListHasPriority_ = config_.priorityScan != 0;
}

// --- New ----------------------------------------------------------------------------------

void ConfigurationRules::newConfiguration() {
    // A default-constructed RadioConfig supplies the start values. The band, priority scan and the
    // other fields not assigned here stay as they were.
    const RadioConfig start;
    config_.modelType = start.modelType;
    config_.squelchLevel = start.squelchLevel;
    config_.timeOutTimer = start.timeOutTimer;
    // Switching scan off through the rule clears the flags and sets the priority channel to OFF.
    // The priority channel is set to channel 1 only afterwards, so "CH01" is what remains.
    setChannelScan(0, ScanQuestion::Suppressed);
    config_.batterySave = start.batterySave;
    config_.beep = start.beep;
    config_.scanMethod = Options::scanMethod().constFirst(); // the start text is none of the list's
    config_.delayTime = start.delayTime;
    setRevertChannelText(start.revertChannel);
    config_.lookBack = start.lookBack;
    setPriorityChannelText(channelName(1));
    config_.monitorKey = start.monitorKey;
    config_.wideNarrow = start.wideNarrow;
    for (ChannelRecord& record : config_.channels)
        record.clear();
}

// --- the channel editor's record changes --------------------------------------------------

const Band& ConfigurationRules::editedBand() const {
    // Uses the label's position, or the position in force when the label is none of the table's.
    const int p = bandPosition(config_.radioBand);
    return BandTable[std::size_t(p >= 0 ? p : currentBandPosition_)];
}

// Shows the warning once for each warning the band check counts, then returns the checked text.
QString ConfigurationRules::checkedFrequency(const QString& text, const QString& warning, const Band& band) {
    const BandCheck check = checkInBand(text, band.lower, band.upper);
    for (int i = 0; i < check.warnings; ++i)
        prompts_.message(warning, MessageTitle::Message, Prompts::Icon::None, Prompts::Buttons::Ok);
    return check.text;
}

// The boxes are corrected in place, so the caller sees the texts that were stored. An rx text with
// a tx text is range-checked, but tx only when its value is nonzero. A tx text without rx only
// warns and is still stored. Receive and transmit are rounded to different rasters.
void ConfigurationRules::storeEditedChannel(int record, EditorContents& boxes) {
    const Band& band = editedBand();
    QString& rx = boxes.rxFreq;
    QString& tx = boxes.txFreq;
    if (!trimmedText(rx).isEmpty()) {
        rx = checkedFrequency(rx, EditorTexts::RxOutOfBand, band);
        if (textValue(tx) != 0) tx = checkedFrequency(tx, EditorTexts::TxOutOfBand, band);
    } else if (!trimmedText(tx).isEmpty()) {
        prompts_.message(EditorTexts::RxNull, MessageTitle::Message, Prompts::Icon::None,
                         Prompts::Buttons::Ok);
    }
    rx = rasterCorrected(rx, RasterTie::FiveKHz);
    tx = rasterCorrected(tx, RasterTie::SixPointTwoFiveKHz);
    boxes.rxTone = toneCorrected(boxes.rxTone);
    boxes.txTone = toneCorrected(boxes.txTone);

    ChannelRecord& rec = config_.record(record);
    rec.store(Field::RxFreq, storedFrequencyText(rx));
    rec.store(Field::TxFreq, storedFrequencyText(tx));
    rec.store(Field::RxTone, storedToneText(boxes.rxTone));
    rec.store(Field::TxTone, storedToneText(boxes.txTone));
    rec.store(Field::BusyLock, boxes.busyLock ? FlagYes : FlagNo);
    rec.store(Field::Shift, boxes.shift ? FlagYes : FlagNo);
    // A blank tone with a nonzero frequency is stored as ToneOff, not left empty.
    if (trimmedText(boxes.rxTone).isEmpty() && textValue(trimmedText(rx)) != 0)
        rec.store(Field::RxTone, ToneOff);
    if (trimmedText(boxes.txTone).isEmpty() && textValue(trimmedText(tx)) != 0)
        rec.store(Field::TxTone, ToneOff);
    // These clearings run after the stores, so they override them. An empty rx empties everything
    // but RxFreq itself; an empty tx empties TxFreq and TxTone.
    if (trimmedText(rx).isEmpty())
        for (Field f : {Field::TxFreq, Field::BusyLock, Field::Shift, Field::RxTone, Field::TxTone})
            rec.clearField(f);
    if (trimmedText(tx).isEmpty())
        for (Field f : {Field::TxFreq, Field::TxTone})
            rec.clearField(f);
}

void ConfigurationRules::deleteChannel(int record) {
    // Whether scanning is on or off: a read refuses the scan flag of an empty channel, so one left
    // set would be a difference no radio can hold.
    if (record <= ScanFlagCount) setScanFlag(record, 0);
    config_.record(record).clear();
}

} // namespace mv627
