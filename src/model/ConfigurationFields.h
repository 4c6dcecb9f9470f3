#pragma once
// Every setting and channel field of a configuration, named as the main window names it (its
// labels without their colons, the channel list's columns after the channel's name) and valued
// as the window shows it. The comparison of two configurations speaks these words, and so do the
// command line's show and set: a dealer meets one vocabulary wherever the tool answers.
//
// Each field says how the window changes it (its rule), so whoever sets a field by name goes
// through the same entry points as the window: ConfigurationRules for the settings with rules,
// the channel editor's OK for a channel field.

#include "model/RadioConfig.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mv627 {

// The window's frames, in its order.
enum class FieldGroup {
    ModelTypeSetup,  // "Model Type Setup"
    OptionalFeature, // "Optional feature"
    ScanSetup,       // "Scan Setup"
    ScanList,        // "Select ScanCHL": one check box per channel 1..15
    Channels,        // "Channel Setting": records 1..16
    TestChannels,    // "Test Channel Setting": records 17..32
};
QString groupCaption(FieldGroup group);

// A label as a name: no colon (plain or full-width) and no blank at its end.
QString nameOfLabel(const QString& label);

enum class FieldKind {
    Picker,   // one of its choices
    CheckBox, // "on" or "off"
    Channel,  // a channel editor's box or check box, stored by OK
};

// How the window changes the field.
enum class SettingRule {
    Plain,           // a plain picker or check box: the field changes and nothing else (text or flag)
    Band,            // ConfigurationRules::pickBand: asks, then empties every channel
    ChannelScan,     // ConfigurationRules::setChannelScan: switching off asks and clears the scan setup
    PriorityScan,    // ConfigurationRules::setPriorityScan
    PriorityChannel, // a text of ConfigurationRules::priorityChannelList(), set as the text
    RevertChannel, // a text of ConfigurationRules::revertChannelList(), ConfigurationRules::pickRevertChannel
    ScanFlag,      // ConfigurationRules::setScanFlag(channel): refused for an empty channel
    ChannelEditor, // the editor's box or check box of `field`, then ConfigurationRules::storeEditedChannel
};

struct ConfigurationField {
    FieldGroup group;
    QString name; // "Squelch Level", "Scan CH03", "CH03 RX(MHz)", "Test CH03 SHIFT"
    FieldKind kind;
    SettingRule rule;
    // A picker's texts, in its order, as many as it can ever offer (the priority channel and the
    // revert channel offer fewer at a time: ask the rules); a check box's "on", "off"; none for a
    // channel field, whose box takes what the editor takes.
    QStringList choices;
    QString RadioConfig::*text = nullptr; // a picker's field
    int RadioConfig::*flag = nullptr;     // a check box's field (not for ScanFlag)
    int channel = 0;                      // ScanFlag: channel 1..15
    int record = 0;                       // Channel: record 1..32
    Field field = Field::Label;           // Channel: which of the record's fields
    // Disabled in the window while channel scan is off; the radio does not hold it then either.
    bool needsChannelScan = false;
    QString caption = {}; // a setting's: the window's caption, colon and all, as the translations know it

    // The value as the window shows it: a picker's text, "on" or "off", a list cell without its
    // padding ("446.00625", "67.0", "D023N", "OFF", "Yes"; "" for a blank cell).
    QString value(const RadioConfig& config) const;
};

// Every field, in the window's order: the three settings frames, the scan list, then each channel's
// six fields (CH01..CH16), then each test channel's (Test CH01..Test CH16).
const std::vector<ConfigurationField>& configurationFields();

// The field of this name, letter case and blanks not mattering ("squelch level", "ch03 rx(mhz)",
// "TestCH01 Busy lock"); nullptr for none.
const ConfigurationField* findConfigurationField(const QString& name);
// The name as the window in the language in use shows it ("Rauschsperre", "CH03 RX(MHz)"): the
// same as name without a translator (the command line, the tests).
QString shownFieldName(const ConfigurationField& field);
// The name of a field or of a channel (as a comparison says them), as the window shows it.
QString shownFieldName(const QString& name);
// A value of a field as the window shows it: a picker's entry or "on"/"off" translated, a
// channel's words with their captions translated; numbers and tones as they are.
QString shownFieldValue(const QString& value);

// A name as the lookup compares it.
QString comparableName(const QString& name);

// "CH03" for record 3, "Test CH03" for record 19.
QString recordName(int record);
// The same within a sentence: "CH03", "test CH03" (translated where a translator is installed;
// never read back).
QString recordNameInText(int record);
// The record a channel's name stands for, letter case and blanks not mattering; 0 for none.
int recordOfName(const QString& name);
// The list column of a channel field: "RX(MHz)", "TX(MHz)", "RX CTCSS", "TX CTCSS", "Busy lock",
// "SHIFT"; "" for the label, which no window shows.
QString channelFieldCaption(Field field);
// The six fields the list shows, in its column order.
inline constexpr std::array<Field, 6> ListedFields{Field::RxFreq, Field::TxFreq,   Field::RxTone,
                                                   Field::TxTone, Field::BusyLock, Field::Shift};

// Check boxes.
inline const QString CheckBoxOn = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "on"));
inline const QString CheckBoxOff = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "off"));
QString checkBoxText(int value);
// "on"/"off", "1"/"0", "yes"/"no" in any letter case, blanks around ignored; nullopt for others.
std::optional<int> checkBoxValue(const QString& text);

// An empty channel is shown once, by its name, with this value.
//: a channel that holds nothing
inline const QString EmptyChannelText = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Option", "empty"));
// A channel's fields in one text, as a comparison shows a channel whose other side is empty:
// "RX(MHz) 446.00625, TX(MHz) 446.00625, RX CTCSS 67.0, TX CTCSS OFF, Busy lock No, SHIFT Yes";
// a blank field left out; "empty" for an empty channel.
QString channelInWords(const RadioConfig& config, int record);

// One line of a configuration in words.
struct FieldValue {
    FieldGroup group;
    QString name;
    QString value;
    const ConfigurationField* field; // nullptr for an empty channel's one line
};
// The whole configuration in the window's order, an empty channel (or test channel) as one
// line named after it with the value "empty".
std::vector<FieldValue> configurationInWords(const RadioConfig& config);

} // namespace mv627
