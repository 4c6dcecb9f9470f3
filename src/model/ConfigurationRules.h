#pragma once
// The rules that change a RadioConfig beyond a plain pick: the band change, the channel-scan
// switch, the scan list and the priority channel, priority scan, the revert channel, New, and the
// record changes of the channel editor's OK and Delete. They know nothing of the window: the
// window's state forwards the user's actions here and shows the outcome, and reading from the
// radio, opening a file and the command-line tool call the same entry points, so they all get
// what a user's clicks would give.
//
// Where a reader or loader must not be asked or must not lose data, the entry point takes the
// suspension as an argument.

#include "model/ChannelEditor.h"
#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QStringList>
#include <array>

namespace mv627 {

namespace RuleTexts {
inline const QString BandQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "mv627::Message", "Changing Radio Band will lose all the channel setting information!"));
inline const QString ScanQuestion = QStringLiteral(
    QT_TRANSLATE_NOOP("mv627::Message", "Close channel scan,the data of Scan setup will lose!"));
} // namespace RuleTexts

// How a band selection reaches the band rule.
enum class BandPick {
    AskAndClear,          // the user's pick: asks, then wipes the channels and the scan setup
    NoQuestionNoClearing, // start-up and Read: only the band and its position change
};

// Whether switching channel scan off asks first.
enum class ScanQuestion { Ask, Suppressed };

// Whether a scan flag may be set for a channel without receive frequency.
enum class EmptyChannels { Refused, Accepted };

// What the configuration rules keep beside the configuration.
struct RulesState {
    int currentBandPosition = 0;
    bool revertListHasPriority = false;
    bool operator==(const RulesState&) const = default;
};

class ConfigurationRules {
public:
    // Rules on config; questions and warnings go through prompts. The band in force is config's.
    ConfigurationRules(RadioConfig& config, Prompts& prompts);
    ConfigurationRules(const ConfigurationRules&) = delete;
    ConfigurationRules& operator=(const ConfigurationRules&) = delete;

    RadioConfig& config() { return config_; }
    const RadioConfig& config() const { return config_; }

    // The BandTable position of the band last accepted.
    int currentBandPosition() const { return currentBandPosition_; }
    // The priority channel's choices: "OFF" and the names of the flagged channels, sorted.
    QStringList priorityChannelList() const;
    // The revert channel's choices: the three revert texts, and "Priority" while it is listed.
    QStringList revertChannelList() const;
    // What the rules keep beside the configuration, for undo: taken together with the
    // configuration and put back together with it.
    RulesState state() const { return {currentBandPosition_, revertListHasPriority_}; }
    void restore(const RulesState& state);

    // --- band ---------------------------------------------------------------------------------
    // The band picker's selection became position p. True when the channels were wiped: whoever
    // shows them shows the cleared rows and the normal channels.
    bool pickBand(int p, BandPick how = BandPick::AskAndClear);
    // Open: the band whose label is exactly t becomes radioBand; the position follows the label
    // without its blanks. No question, no clearing.
    void loadBandLabel(const QString& t);

    // --- channel scan, scan list, priority scan, revert channel -------------------------------
    // Runs the switch only when the value changes; switching off asks unless suppressed.
    void setChannelScan(int on, ScanQuestion question = ScanQuestion::Ask);
    // One scan flag, channel 1..15, as the user's click sets it.
    void setScanFlag(int channel, int on, EmptyChannels empty = EmptyChannels::Refused);
    // Open: the 15 flags, accepted for empty channels too.
    void loadScanFlags(const std::array<int, ScanFlagCount>& flags);
    // Acts beyond the value only while channel scan is on (its check box is enabled).
    void setPriorityScan(int on);
    // The user's pick: "Priority" switches priority scan on.
    void pickRevertChannel(const QString& text);
    // Texts only; no rule runs (Read, Open, and the priority channel's picker).
    void setRevertChannelText(const QString& text);
    void setPriorityChannelText(const QString& text);
    // The end of a read: "Priority" is offered exactly while priority scan is on.
    void offerPriorityRevertAsPriorityScan();

    // --- New ----------------------------------------------------------------------------------
    // The start settings but for the band, priority scan and the fix flag; scan off without
    // question; the priority channel "CH01"; every record cleared, labels kept.
    void newConfiguration();

    // --- the channel editor's record changes --------------------------------------------------
    // OK: warns about frequencies outside the band, corrects the boxes' texts in place (range,
    // raster, tone) and stores them into record 1..32.
    void storeEditedChannel(int record, EditorContents& boxes);
    // Emptying a channel, the one rule for Delete, set, import and paste: a channel in the scan
    // list leaves it first (with its consequences), whether scanning is on or off; the record is
    // cleared but for its label.
    void deleteChannel(int record);
    // The band whose limits OK checks the frequencies against.
    const Band& editedBand() const;

private:
    bool confirm(const QString& question);
    QString checkedFrequency(const QString& text, const QString& warning, const Band& band);

    RadioConfig& config_;
    Prompts& prompts_;
    int currentBandPosition_;
    bool revertListHasPriority_;
};

} // namespace mv627
