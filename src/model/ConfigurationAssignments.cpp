#include "ConfigurationAssignments.h"

#include "ChannelEditor.h"
#include "ConfigurationComparison.h"
#include "ConfigurationFields.h"
#include "ConfigurationRules.h"
#include "TextRules.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace mv627 {

namespace {

// --- the order of the window ------------------------------------------------------------------

// The steps in the order they are applied: the band empties the channels, a channel must be
// stored before its scan flag, channel scan switched on switches priority scan off, the scan list
// makes the priority channel's choices, and priority scan makes the revert channel's.
enum class Step { Band, Channels, ChannelScan, ScanList, PriorityScan, PriorityChannel, Revert, Plain };

Step stepOf(const ConfigurationField* f) {
    if (!f) return Step::Channels; // a whole channel
    switch (f->rule) {
    case SettingRule::Band:
        return Step::Band;
    case SettingRule::ChannelEditor:
        return Step::Channels;
    case SettingRule::ChannelScan:
        return Step::ChannelScan;
    case SettingRule::ScanFlag:
        return Step::ScanList;
    case SettingRule::PriorityScan:
        return Step::PriorityScan;
    case SettingRule::PriorityChannel:
        return Step::PriorityChannel;
    case SettingRule::RevertChannel:
        return Step::Revert;
    case SettingRule::Plain:
        break;
    }
    return Step::Plain;
}

// One assignment with what its name stands for: a field, or a whole channel (field null).
struct Given {
    const ConfigurationField* field = nullptr;
    int record = 0; // the channel's record, for channel fields and whole channels
    QString name;   // as the configuration is shown with it
    Assignment as;  // as the dealer wrote it
    int order = 0;  // within its step: the field's place in the window
};

// --- values -----------------------------------------------------------------------------------

// The window's messages, kept as notes; its questions are answered OK.
class NotePrompts : public Prompts {
public:
    QStringList warnings;
    Answer message(const QString& text, const QString& title, Icon, Buttons) override {
        if (title != MessageTitle::Confirm) warnings << text;
        return Answer::Ok;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
    bool printDialog(QPrinter&) override { return false; }
};

// The picker text a value names: the text itself, or the one text equal to it but for letter case.
std::optional<QString> pickedText(const QString& value, const QStringList& texts) {
    if (texts.contains(value)) return value;
    QStringList matches;
    for (const QString& t : texts)
        if (t.compare(value, Qt::CaseInsensitive) == 0) matches << t;
    if (matches.size() == 1) return matches.first();
    return std::nullopt;
}

// What an editor box lets a person type, as its key filter does: the digits 0 to 9 (no other
// script's), "." and ",", up to its limit.
bool typable(const QString& value, int limit) {
    static const QString Keys = QStringLiteral("0123456789.,");
    return value.size() <= limit &&
           std::all_of(value.begin(), value.end(), [](QChar c) { return Keys.contains(c); });
}

// The texts the window itself puts into a plain picker besides its list: the start
// configuration's and New's. One is no list item: the start's "Carrier Operated Scanning", which
// every read of a radio whose channel scan is off keeps.
QStringList windowOwnTexts(QString RadioConfig::*text) {
    static const RadioConfig start;
    static const RadioConfig renewed = [] {
        RadioConfig c;
        NotePrompts none;
        ConfigurationRules(c, none).newConfiguration();
        return c;
    }();
    QStringList texts{start.*text, renewed.*text};
    texts.removeDuplicates();
    return texts;
}

// --- telling what changed ---------------------------------------------------------------------

// "CH01-CH03, CH05" for records of one channel set.
QString recordRanges(const QList<int>& records) {
    QStringList parts;
    for (qsizetype i = 0; i < records.size();) {
        qsizetype j = i;
        while (j + 1 < records.size() && records[j + 1] == records[j] + 1)
            ++j;
        QString part = recordName(records[i]);
        if (j > i) part += QLatin1Char('-') + channelName((records[j] - 1) % ChannelCount + 1);
        parts << part;
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// One step's changes. What the step's assignments did not name is a consequence and says its
// cause; the channels it emptied share one line per channel set.
QStringList changeLines(const RadioConfig& before, const RadioConfig& after, const QSet<QString>& named,
                        const QString& cause) {
    QStringList lines, consequences;
    QList<int> emptied[2]; // channels, test channels
    // Every text that changed, also one the radio would be sent alike: it is the file that is
    // being changed.
    for (const Difference& d : compareAsShown(before, after)) {
        const int record = d.b == EmptyChannelText ? recordOfName(d.what) : 0;
        if (named.contains(d.what) || cause.isEmpty())
            lines << differenceLine(d);
        else if (record > 0)
            emptied[record > ChannelCount ? 1 : 0] << record;
        else
            consequences << QStringLiteral("%1 (%2)").arg(differenceLine(d), cause);
    }
    for (const QList<int>& records : emptied)
        if (!records.isEmpty()) lines << QStringLiteral("%1: emptied %2").arg(recordRanges(records), cause);
    return lines + consequences;
}

// --- applying ---------------------------------------------------------------------------------

const QString CheckBoxWords = QStringLiteral("a check box is on or off (1 or 0, yes or no)");

class Applier {
public:
    explicit Applier(RadioConfig& config) : config_(config), rules_(config_, prompts_) {}

    AssignmentResult result;

    void refuse(const Assignment& a, const QString& why) {
        result.refusals << QStringLiteral("%1=%2: %3").arg(shownValue(a.name), shownValue(a.value), why);
    }

    // Runs one step and tells what it changed.
    template <typename Apply> void step(const QSet<QString>& named, const QString& cause, Apply&& apply) {
        const RadioConfig before = config_;
        apply();
        result.changes << changeLines(before, config_, named, cause);
    }

    // The cause a setting's consequences are told with, as it stands before the step.
    QString causeOf(const Given& g) const;
    void applySetting(const Given& g);
    void applyChannel(int record, const QList<Given>& fields);

private:
    std::optional<QString> pickerValue(const Given& g, const QStringList& choices);

    RadioConfig& config_;
    NotePrompts prompts_;
    ConfigurationRules rules_;
};

QString Applier::causeOf(const Given& g) const {
    switch (g.field->rule) {
    case SettingRule::Band:
        return QStringLiteral("by the band change");
    case SettingRule::ChannelScan:
        return config_.channelScan ? QStringLiteral("by switching channel scan off")
                                   : QStringLiteral("by switching channel scan on");
    case SettingRule::PriorityScan:
        return config_.priorityScan ? QStringLiteral("by switching priority scan off")
                                    : QStringLiteral("by switching priority scan on");
    case SettingRule::ScanFlag:
        return QStringLiteral("by taking %1 out of the scan list").arg(channelName(g.field->channel));
    case SettingRule::RevertChannel:
        return QStringLiteral("by the revert channel %1").arg(g.as.value);
    default:
        return {};
    }
}

std::optional<QString> Applier::pickerValue(const Given& g, const QStringList& choices) {
    const QString& held = config_.*(g.field->text);
    // What the picker holds already is no change, whatever it is.
    if (g.as.value == trimmedText(shownText(held))) return held;
    if (const auto t = pickedText(g.as.value, choices)) return *t;
    refuse(g.as, QStringLiteral("not one of %1").arg(choices.join(QStringLiteral(", "))));
    return std::nullopt;
}

void Applier::applySetting(const Given& g) {
    const ConfigurationField& f = *g.field;
    if (f.kind == FieldKind::CheckBox) {
        const std::optional<int> on = checkBoxValue(g.as.value);
        if (!on) {
            refuse(g.as, CheckBoxWords);
            return;
        }
        switch (f.rule) {
        case SettingRule::ChannelScan:
            rules_.setChannelScan(*on, ScanQuestion::Ask); // the question is answered OK
            break;
        case SettingRule::PriorityScan:
            rules_.setPriorityScan(*on);
            break;
        case SettingRule::ScanFlag:
            rules_.setScanFlag(f.channel, *on, EmptyChannels::Refused);
            if (config_.scanFlag(f.channel) != *on)
                refuse(g.as, QStringLiteral("%1 is empty, and the scan list takes only channels with a %2")
                                 .arg(channelName(f.channel), channelFieldCaption(Field::RxFreq)));
            break;
        default:
            config_.*(f.flag) = *on;
            break;
        }
        return;
    }

    switch (f.rule) {
    case SettingRule::Band:
        if (const auto t = pickerValue(g, f.choices))
            rules_.pickBand(bandPosition(*t), BandPick::AskAndClear);
        return;
    case SettingRule::PriorityChannel:
        // The flagged channels and "OFF", as the picker offers them now.
        if (const auto t = pickerValue(g, rules_.priorityChannelList())) rules_.setPriorityChannelText(*t);
        return;
    case SettingRule::RevertChannel:
        if (const auto t = pickerValue(g, rules_.revertChannelList()); t && *t != config_.revertChannel)
            rules_.pickRevertChannel(*t);
        return;
    default:
        break;
    }
    QStringList choices = f.choices;
    for (const QString& own : windowOwnTexts(f.text))
        if (!choices.contains(own)) choices << own;
    if (const auto t = pickerValue(g, choices)) config_.*(f.text) = *t;
}

// Whether a typed text and a shown value are the same number; OK reads a decimal comma as a point.
bool sameNumber(const QString& typed, const QString& shown) {
    return std::fabs(textValue(QString(typed).replace(QChar(','), QChar('.'))) - textValue(shown)) < 1e-9;
}

void Applier::applyChannel(int record, const QList<Given>& fields) {
    const QString channel = recordName(record);
    if (fields.first().field == nullptr) { // the channel as a whole
        const Given& whole = fields.first();
        if (whole.as.value.compare(EmptyChannelText, Qt::CaseInsensitive) != 0)
            refuse(whole.as,
                   QStringLiteral("a channel as a whole can only be made %1; its fields have names of "
                                  "their own, such as %2 %3")
                       .arg(EmptyChannelText, channel, channelFieldCaption(Field::RxFreq)));
        else if (fields.size() > 1)
            refuse(whole.as, QStringLiteral("%1 is given fields as well").arg(channel));
        else if (!config_.record(record).isEmpty())
            rules_.deleteChannel(record); // as Delete: out of the scan list, then cleared
        return;
    }
    // A field given the value it shows already is left as the row's pick loads it, and a channel
    // whose every field is so is not stored again: OK would rewrite texts the window shows alike
    // ("." for a frequency of 0 becomes blanks), and the radio could then be sent other bytes.
    QList<Given> changed;
    for (const Given& g : fields) {
        const QString shown = g.field->value(config_);
        const Field f = g.field->field;
        bool same = g.as.value == shown;
        if (f == Field::BusyLock || f == Field::Shift)
            same = checkBoxValue(g.as.value) == checkBoxValue(shown == FlagYes ? CheckBoxOn : CheckBoxOff);
        else if ((f == Field::RxFreq || f == Field::TxFreq) && readsAsNumber(g.as.value) &&
                 readsAsNumber(shown))
            same = sameNumber(g.as.value, shown);
        if (!same) changed << g;
    }
    if (changed.isEmpty()) return;

    // Pick the row, type or pick into the boxes, tick the check boxes, press OK.
    EditorContents boxes = pickedContents(config_.record(record), EditorContents{});
    bool valid = true;
    for (const Given& g : changed) {
        const Field f = g.field->field;
        const QString& v = g.as.value;
        if (f == Field::BusyLock || f == Field::Shift) {
            const auto on = checkBoxValue(v);
            if (on) (f == Field::BusyLock ? boxes.busyLock : boxes.shift) = *on != 0;
            if (!on) refuse(g.as, CheckBoxWords);
            valid = valid && on;
        } else if (f == Field::RxFreq || f == Field::TxFreq) {
            const bool ok = typable(v, FrequencyLimit);
            if (ok) boxes.text(f == Field::RxFreq ? EditorBox::RxFreq : EditorBox::TxFreq) = v;
            if (!ok)
                refuse(g.as,
                       QStringLiteral("a frequency in MHz is typed with up to %1 characters, digits and a "
                                      "decimal point")
                           .arg(FrequencyLimit));
            valid = valid && ok;
        } else {
            QString& box = boxes.text(f == Field::RxTone ? EditorBox::RxTone : EditorBox::TxTone);
            const auto listed = pickedText(v, ToneList());
            const bool ok = listed || typable(v, ToneLimit);
            if (ok) box = listed ? withoutTrailingBlanks(*listed) : v; // picked from the list, or typed
            if (!ok)
                refuse(g.as, QStringLiteral("not one of the tone list's texts (OFF, 67.0 to 250.3, D023N to "
                                            "D754I) nor a tone in Hz typed with up to %1 characters")
                                 .arg(ToneLimit));
            valid = valid && ok;
        }
    }
    if (!valid) return;

    const EditorContents typed = boxes;
    prompts_.warnings.clear();
    rules_.storeEditedChannel(record, boxes);
    for (const QString& w : prompts_.warnings)
        result.notes << QStringLiteral("%1: %2").arg(channel, w);

    if (config_.record(record).isEmpty()) {
        // OK keeps nothing else of a channel without a receive frequency: a value given for
        // another field would be lost without a word.
        for (const Given& g : changed) {
            const Field f = g.field->field;
            const bool kept = f == Field::BusyLock || f == Field::Shift ? checkBoxValue(g.as.value) == 0
                                                                        : trimmedText(g.as.value).isEmpty();
            if (f != Field::RxFreq && !kept)
                refuse(g.as, QStringLiteral("%1 has no %2, and the channel editor keeps nothing else of a "
                                            "channel without one")
                                 .arg(channel, channelFieldCaption(Field::RxFreq)));
        }
        return;
    }
    // The editor's corrections, so that a value stored otherwise than given is never a surprise.
    for (const Given& g : changed) {
        const Field f = g.field->field;
        const QString stored = g.field->value(config_);
        if (f == Field::RxFreq || f == Field::TxFreq) {
            const QString& asked = typed.text(f == Field::RxFreq ? EditorBox::RxFreq : EditorBox::TxFreq);
            if (!trimmedText(asked).isEmpty() && !sameNumber(asked, stored))
                result.notes << QStringLiteral("%1: %2 was stored as %3 (%4)")
                                    .arg(g.name, shownValue(asked), stored,
                                         textValue(asked) < 100 || textValue(asked) > 600
                                             ? QStringLiteral("outside the radio's range")
                                             : QStringLiteral("the nearest point of the channel raster"));
        } else if (f == Field::RxTone || f == Field::TxTone) {
            const QString& asked = typed.text(f == Field::RxTone ? EditorBox::RxTone : EditorBox::TxTone);
            if (!ToneList().contains(asked) && !trimmedText(asked).isEmpty() && !sameNumber(asked, stored))
                result.notes << QStringLiteral(
                                    "%1: %2 Hz was stored as %3 (the tones run from 67.0 to 250.3)")
                                    .arg(g.name, shownValue(asked), stored);
        }
    }
}

} // namespace

std::optional<Assignment> parseAssignment(const QString& text) {
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) return std::nullopt;
    Assignment a{text.left(eq).trimmed(), text.mid(eq + 1).trimmed()};
    if (a.name.isEmpty()) return std::nullopt;
    return a;
}

AssignmentResult applyAssignments(RadioConfig& config, const QList<Assignment>& assignments) {
    RadioConfig copy = config;
    Applier applier(copy);

    // An unknown or repeated name refuses the whole command; the others are still tried, so that
    // every refusal is told at once.
    QList<Given> given;
    QSet<QString> seen; // comparable names
    for (const Assignment& a : assignments) {
        Given g;
        g.as = a;
        if ((g.field = findConfigurationField(a.name))) {
            g.name = g.field->name;
            g.record = g.field->record;
            g.order = int(g.field - configurationFields().data());
        } else if ((g.record = recordOfName(a.name))) {
            g.name = recordName(g.record);
            g.order = -1; // before the channel's fields, to be refused with them
        } else {
            applier.refuse(a, QStringLiteral("no setting or channel field has this name"));
            continue;
        }
        const QString key = comparableName(g.name);
        if (seen.contains(key)) {
            applier.refuse(a, QStringLiteral("%1 is given more than once").arg(g.name));
            continue;
        }
        seen.insert(key);
        given << g;
    }

    std::stable_sort(given.begin(), given.end(), [](const Given& a, const Given& b) {
        const Step sa = stepOf(a.field), sb = stepOf(b.field);
        if (sa != sb) return sa < sb;
        if (a.record != b.record) return a.record < b.record;
        return a.order < b.order;
    });

    for (qsizetype i = 0; i < given.size();) {
        const Given& g = given[i];
        if (stepOf(g.field) != Step::Channels) {
            applier.step({g.name}, applier.causeOf(g), [&] { applier.applySetting(g); });
            ++i;
            continue;
        }
        // One OK per channel, with every field given for it.
        const int record = g.record;
        QList<Given> fields;
        QSet<QString> named{recordName(record)};
        for (; i < given.size() && stepOf(given[i].field) == Step::Channels && given[i].record == record;
             ++i) {
            fields << given[i];
            named << given[i].name;
        }
        const bool whole = fields.first().field == nullptr;
        applier.step(
            named,
            (whole ? QStringLiteral("by emptying %1") : QStringLiteral("by the channel editor's OK on %1"))
                .arg(recordName(record)),
            [&] { applier.applyChannel(record, fields); });
    }
    if (!applier.result.accepted()) {
        applier.result.changes.clear();
        return applier.result;
    }
    config = copy;
    return applier.result;
}

} // namespace mv627
