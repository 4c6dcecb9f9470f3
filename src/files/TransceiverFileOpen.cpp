// Applying a file through the configuration rules; kept apart from the format so that the writer
// and the field reader stand on RadioConfig alone.
#include "TransceiverFile.h"

#include "model/ConfigurationRules.h"
#include "model/TextRules.h"

#include <QFile>
#include <QFileInfo>

namespace mv627::TransceiverFile {

namespace {

// A channel's frequency read from a file gets a point as its fourth character, so one saved
// with a comma as decimal separator comes back with a point. Test channels keep what the file
// says, and frequencies the file does not reach are not touched.
QString withDecimalPoint(QString text) {
    text[3] = QChar('.');
    return text;
}

// Everything after the model, in the file's order. Returns as soon as the data ends; what was
// applied stays.
void applySettingsAndRecords(FieldReader& in, ConfigurationRules& rules) {
    RadioConfig& c = rules.config();
    auto text = [&in](QString& field) {
        const auto t = in.next();
        if (t) field = *t;
        return t.has_value();
    };
    // An on/off field: the setter runs only for a readable 0 or 1; anything else leaves it.
    auto onOff = [&in](auto&& set) {
        const auto t = in.next();
        if (!t) return false;
        if (const auto v = onOffValue(*t)) set(*v);
        return true;
    };

    const auto band = in.next();
    if (!band) return;
    rules.loadBandLabel(*band);

    for (QString* f : {&c.wideNarrow, &c.squelchLevel, &c.timeOutTimer, &c.monitorKey})
        if (!text(*f)) return;

    std::array<int, ScanFlagCount> flags = c.scanList;
    bool ended = false;
    for (int& flag : flags)
        if (!onOff([&flag](int v) { flag = v; })) {
            ended = true;
            break;
        }
    rules.loadScanFlags(flags);
    if (ended) return;

    if (!onOff([&](int v) { rules.setChannelScan(v, ScanQuestion::Suppressed); })) return;
    if (!onOff([&](int v) { c.batterySave = v; })) return;
    if (!onOff([&](int v) { c.beep = v; })) return;
    if (!onOff([&](int v) { rules.setPriorityScan(v); })) return;
    if (!onOff([&](int v) { c.fixFlag = v; })) return;

    if (!text(c.delayTime)) return;
    QString t;
    if (!text(t)) return;
    rules.setRevertChannelText(t);
    if (!text(t)) return;
    rules.setPriorityChannelText(t);
    if (!text(c.scanMethod)) return;
    if (!text(c.lookBack)) return;

    for (int r = 1; r <= RecordCount; ++r) {
        ChannelRecord& record = c.record(r);
        for (Field f : RecordOrder) {
            if (!text(t)) return;
            record.store(f, t);
            if (r <= ChannelCount && (f == Field::RxFreq || f == Field::TxFreq))
                record.store(f, withDecimalPoint(record.get(f)));
        }
    }
}

bool reject(RadioConfig& config) {
    // It may have held a model with blanks from an earlier file.
    config.modelType = Options::ModelName;
    return false;
}

} // namespace

bool apply(const QByteArray& data, ConfigurationRules& rules) {
    FieldReader in(data);
    const auto model = in.next();
    if (!model || trimmedText(*model) != Options::ModelName) return reject(rules.config());
    rules.config().modelType = *model;
    applySettingsAndRecords(in, rules);
    return true;
}

std::optional<QByteArray> load(const QString& path) {
    // A named pipe or a device could keep the open or the read waiting for good.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(MaxReadBytes);
}

bool open(const QString& path, ConfigurationRules& rules) {
    const std::optional<QByteArray> data = load(path);
    return data ? apply(*data, rules) : reject(rules.config());
}

} // namespace mv627::TransceiverFile
