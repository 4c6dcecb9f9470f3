/*
 * Builds one static list of every setting, scan flag and channel field the window shows, and
 * answers questions about it: finding a field by a name compared without spaces or letter case,
 * giving a field's value as shown, and writing channels and whole configurations in words.
 * buildFields runs once inside configurationFields(), and findConfigurationField keeps pointers
 * into that vector in its own static hash, so the vector must not change after it is built.
 * English names made from the window's labels are the lookup keys; the translated names and values
 * are produced separately from them.
 */
#include "ConfigurationFields.h"

#include "Captions.h"
#include "TextRules.h"
#include "Translatable.h"

#include <QHash>

namespace mv627 {

QString nameOfLabel(const QString& label) {
    QString name = label;
    // Strips trailing ASCII colons, fullwidth colons (U+FF1A) and spaces in any mix, so "Squelch
    // Level: " becomes "Squelch Level"; a label made only of such characters becomes empty.
    while (!name.isEmpty() &&
           (name.back() == QChar(':') || name.back() == QChar(0xFF1A) || name.back() == QChar(' ')))
        name.chop(1);
    return name;
}

namespace {

QStringList priorityChannelChoices() {
    QStringList list{Options::PriorityOff};
    for (int c = 1; c <= ScanFlagCount; ++c)
        list << channelName(c);
    list.sort(); // as the picker sorts them: the channels first, "OFF" last
    return list;
}

std::vector<ConfigurationField> buildFields() {
    std::vector<ConfigurationField> out;
    // Every check box offers the same two choices, on and off.
    const QStringList onOff{CheckBoxOn, CheckBoxOff};
    // Both helpers fill the members the aggregate initializer leaves out: the unstripped label as
    // caption, the member pointer the value is read through, and whether the field needs channel
    // scan.
    const auto picker = [&](FieldGroup g, const QString& label, QString RadioConfig::*text,
                            const QStringList& choices, SettingRule rule = SettingRule::Plain,
                            bool needsScan = false) {
        ConfigurationField f{g, nameOfLabel(label), FieldKind::Picker, rule, choices};
        f.caption = label;
        f.text = text;
        f.needsChannelScan = needsScan;
        out.push_back(f);
    };
    const auto checkBox = [&](FieldGroup g, const QString& label, int RadioConfig::*flag,
                              SettingRule rule = SettingRule::Plain, bool needsScan = false) {
        ConfigurationField f{g, nameOfLabel(label), FieldKind::CheckBox, rule, onOff};
        f.caption = label;
        f.flag = flag;
        f.needsChannelScan = needsScan;
        out.push_back(f);
    };

    using G = FieldGroup;
    using R = SettingRule;
    // The push order here is the window's order, which compareInWords and configurationInWords
    // report in and which applyAssignments uses, as an index into this vector, to order fields
    // within a step.
    picker(G::ModelTypeSetup, Caption::ModelType, &RadioConfig::modelType, Options::modelType());
    picker(G::ModelTypeSetup, Caption::RadioBand, &RadioConfig::radioBand, bandLabels(), R::Band);
    picker(G::ModelTypeSetup, Caption::WideNarrow, &RadioConfig::wideNarrow, Options::wideNarrow());

    picker(G::OptionalFeature, Caption::SquelchLevel, &RadioConfig::squelchLevel, Options::squelchLevel());
    checkBox(G::OptionalFeature, Caption::BatterySave, &RadioConfig::batterySave);
    picker(G::OptionalFeature, Caption::TimeOutTimer, &RadioConfig::timeOutTimer, Options::timeOutTimer());
    checkBox(G::OptionalFeature, Caption::Beep, &RadioConfig::beep);
    picker(G::OptionalFeature, Caption::MonitorKey, &RadioConfig::monitorKey, Options::monitorKey());

    checkBox(G::ScanSetup, Caption::ChannelScan, &RadioConfig::channelScan, R::ChannelScan);
    picker(G::ScanSetup, Caption::ScanMethods, &RadioConfig::scanMethod, Options::scanMethod(), R::Plain,
           true);
    checkBox(G::ScanSetup, Caption::PriorityScan, &RadioConfig::priorityScan, R::PriorityScan, true);
    picker(G::ScanSetup, Caption::PriorityScanChannel, &RadioConfig::priorityChannel,
           priorityChannelChoices(), R::PriorityChannel, true);
    picker(G::ScanSetup, Caption::DelayTime, &RadioConfig::delayTime, Options::delayTime(), R::Plain, true);
    picker(G::ScanSetup, Caption::LookBack, &RadioConfig::lookBack, Options::lookBack(), R::Plain, true);
    picker(G::ScanSetup, Caption::RevertChannel, &RadioConfig::revertChannel,
           Options::revertChannel() + QStringList{Options::PriorityRevert}, R::RevertChannel, true);

    // Scan flags get no flag member pointer; value() reads them through scanFlag(channel), and
    // their names are built here rather than taken from a label.
    for (int c = 1; c <= ScanFlagCount; ++c) {
        ConfigurationField f{G::ScanList, QStringLiteral("Scan ") + channelName(c), FieldKind::CheckBox,
                             R::ScanFlag, onOff};
        f.channel = c;
        f.needsChannelScan = true;
        out.push_back(f);
    }

    // Each record gets one field per ListedFields entry in a row, so a record's fields are
    // contiguous; the empty-channel handling in compareInWords and configurationInWords relies on
    // that. Records above ChannelCount go to the test channel group.
    for (int r = 1; r <= RecordCount; ++r)
        for (Field field : ListedFields) {
            ConfigurationField f{r <= ChannelCount ? G::Channels : G::TestChannels,
                                 recordName(r) + QChar(' ') + channelFieldCaption(field),
                                 FieldKind::Channel,
                                 R::ChannelEditor,
                                 {}};
            f.record = r;
            f.field = field;
            out.push_back(f);
        }
    return out;
}

} // namespace

QString groupCaption(FieldGroup group) {
    switch (group) {
    case FieldGroup::ModelTypeSetup:
        return nameOfLabel(Caption::ModelTypeSetup);
    case FieldGroup::OptionalFeature:
        return Caption::OptionalFeature;
    case FieldGroup::ScanSetup:
        return Caption::ScanSetup;
    case FieldGroup::ScanList:
        return Caption::SelectScanChannels;
    case FieldGroup::Channels:
        return Caption::ChannelSetting;
    case FieldGroup::TestChannels:
        return Caption::TestChannelSetting;
    }
    return {};
}

QString ConfigurationField::value(const RadioConfig& config) const {
    switch (kind) {
    case FieldKind::Picker:
        return shownText(config.*text);
    case FieldKind::CheckBox:
        // Scan flags are read through scanFlag(channel) because they have no flag member; every
        // check box shows its 0 or nonzero value as CheckBoxOff or CheckBoxOn.
        return checkBoxText(rule == SettingRule::ScanFlag ? config.scanFlag(channel) : config.*flag);
    case FieldKind::Channel:
        break;
    }
    const QString& stored = config.record(record).get(field);
    switch (field) {
    case Field::RxFreq:
    case Field::TxFreq:
        // Frequencies are shown in the F000_00000 form and tones in FHash0_0, then trimmed, so the
        // shown text can differ from the stored one; BusyLock, Shift and Label fall through and
        // show the stored text trimmed.
        return trimmedText(textInForm(stored, NumberForm::F000_00000));
    case Field::RxTone:
    case Field::TxTone:
        return trimmedText(textInForm(stored, NumberForm::FHash0_0));
    case Field::BusyLock:
    case Field::Shift:
    case Field::Label:
        break;
    }
    return trimmedText(shownText(stored));
}

const std::vector<ConfigurationField>& configurationFields() {
    // Built on first call only; the returned reference and pointers to its elements stay valid for
    // the rest of the run, which findConfigurationField's hash depends on.
    static const std::vector<ConfigurationField> fields = buildFields();
    return fields;
}

QString comparableName(const QString& name) {
    QString out;
    out.reserve(name.size());
    // "Squelch Level", "squelch level" and "SquelchLevel" all become "squelchlevel"; every
    // whitespace character is dropped, not only spaces.
    for (QChar c : name)
        if (!c.isSpace()) out += c.toLower();
    return out;
}

const ConfigurationField* findConfigurationField(const QString& name) {
    // Keyed by comparable name; if two fields shared one, the later insert would replace the
    // earlier.
    static const QHash<QString, const ConfigurationField*> byName = [] {
        QHash<QString, const ConfigurationField*> h;
        for (const ConfigurationField& f : configurationFields())
            h.insert(comparableName(f.name), &f);
        return h;
    }();
    // A name matching no field gives null.
    return byName.value(comparableName(name), nullptr);
}

QString recordName(int record) {
    // Records 1 to ChannelCount are channels; higher records are test channels numbered from 1
    // again, so record ChannelCount + 2 gives "Test " followed by channelName(2).
    return record <= ChannelCount ? channelName(record)
                                  : QStringLiteral("Test ") + channelName(record - ChannelCount);
}

// Unlike recordName, the test channel prefix goes through translation and is lower case, for use
// inside a sentence.
QString recordNameInText(int record) {
    return record <= ChannelCount
               ? channelName(record)
               : QCoreApplication::translate("mv627::Caption", "test %1", "a test channel within a sentence")
                     .arg(channelName(record - ChannelCount));
}

namespace {

QString shownRecordName(int record) {
    return record <= ChannelCount ? channelName(record)
                                  : QCoreApplication::translate("mv627::Caption", "Test %1", "a test channel")
                                        .arg(channelName(record - ChannelCount));
}

} // namespace

QString shownFieldName(const ConfigurationField& field) {
    switch (field.kind) {
    case FieldKind::Picker:
    case FieldKind::CheckBox:
        // Scan flags have no caption, so their shown name is built from the channel number.
        if (field.rule == SettingRule::ScanFlag)
            return QCoreApplication::translate("mv627::Caption", "Scan %1",
                                               "a channel's check box in the scan list")
                .arg(channelName(field.channel));
        return nameOfLabel(translated(TextContext::Caption, field.caption));
    case FieldKind::Channel:
        break;
    }
    // Channel fields join the translated record name and the translated column caption through a
    // translatable pattern, so a language can reorder the two.
    return QCoreApplication::translate("mv627::Caption", "%1 %2",
                                       "a channel and one of its fields: CH03 RX(MHz)")
        .arg(shownRecordName(field.record),
             translated(TextContext::Caption, channelFieldCaption(field.field)));
}

QString shownFieldName(const QString& name) {
    if (const ConfigurationField* f = findConfigurationField(name)) return shownFieldName(*f);
    if (const int record = recordOfName(name)) return shownRecordName(record);
    return name;
}

QString shownFieldValue(const QString& value) {
    // A channel in words: "RX(MHz) 446.00625, ..., Busy lock No, SHIFT Yes".
    const QStringList parts = value.split(QStringLiteral(", "));
    bool inWords = true;
    QStringList shown;
    for (const QString& part : parts) {
        bool known = false;
        for (Field field : ListedFields) {
            const QString caption = channelFieldCaption(field) + QChar(' ');
            if (part.startsWith(caption)) {
                shown << translated(TextContext::Caption, channelFieldCaption(field)) + QChar(' ') +
                             translated(TextContext::Option, part.mid(caption.size()));
                known = true;
                break;
            }
        }
        inWords = inWords && known;
        // One unknown part settles it, so the loop stops there.
        if (!inWords) break;
    }
    if (inWords) return shown.join(QStringLiteral(", "));
    return translated(TextContext::Option, value);
}

int recordOfName(const QString& name) {
    // A linear search over all records comparing comparable names; 0 means no record, which
    // callers use as false.
    const QString wanted = comparableName(name);
    for (int r = 1; r <= RecordCount; ++r)
        if (comparableName(recordName(r)) == wanted) return r;
    return 0;
}

QString channelFieldCaption(Field field) {
    switch (field) {
    case Field::RxFreq:
        return Caption::ListColumns[1];
    case Field::TxFreq:
        return Caption::ListColumns[2];
    case Field::RxTone:
        return Caption::ListColumns[3];
    case Field::TxTone:
        return Caption::ListColumns[4];
    case Field::BusyLock:
        return Caption::ListColumns[5];
    case Field::Shift:
        return Caption::ListColumns[6];
    // Label has no list column and gets an empty caption.
    case Field::Label:
        break;
    }
    return {};
}

QString checkBoxText(int value) {
    return value ? CheckBoxOn : CheckBoxOff;
}

std::optional<int> checkBoxValue(const QString& text) {
    // Accepts CheckBoxOn or CheckBoxOff, 1 or 0, and yes or no, after trimming and lowering the
    // case; anything else gives nullopt.
    const QString t = text.trimmed().toLower();
    if (t == CheckBoxOn || t == QLatin1String("1") || t == QLatin1String("yes")) return 1;
    if (t == CheckBoxOff || t == QLatin1String("0") || t == QLatin1String("no")) return 0;
    return std::nullopt;
}

QString channelInWords(const RadioConfig& config, int record) {
    if (config.record(record).isEmpty()) return EmptyChannelText;
    QStringList parts;
    for (Field field : ListedFields) {
        // The lookup name has no space between record name and caption, yet it still matches the
        // built name, because comparableName drops whitespace on both sides.
        const ConfigurationField* f = findConfigurationField(recordName(record) + channelFieldCaption(field));
        // Fields whose shown value is blank are left out of the words.
        if (const QString v = f->value(config); !v.isEmpty())
            parts << channelFieldCaption(field) + QChar(' ') + v;
    }
    return parts.join(QStringLiteral(", "));
}

std::vector<FieldValue> configurationInWords(const RadioConfig& config) {
    std::vector<FieldValue> out;
    // As in compareInWords, the first field of an empty record stands for the whole record, with a
    // null field pointer, and its remaining fields are skipped.
    int emptyRecordShown = 0;
    for (const ConfigurationField& f : configurationFields()) {
        if (f.kind == FieldKind::Channel && config.record(f.record).isEmpty()) {
            if (emptyRecordShown != f.record)
                out.push_back({f.group, recordName(f.record), EmptyChannelText, nullptr});
            emptyRecordShown = f.record;
            continue;
        }
        out.push_back({f.group, f.name, f.value(config), &f});
    }
    return out;
}

} // namespace mv627
