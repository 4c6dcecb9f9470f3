// Applying a file to the window's state; kept apart from the format so that the writer and
// the field reader stand on RadioConfig alone.
#include "TransceiverFile.h"

#include "model/MainState.h"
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
void applySettingsAndRecords(FieldReader& in, MainState& state) {
    RadioConfig& c = state.config;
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
    state.loadBandLabel(*band);

    for (QString* f : {&c.wideNarrow, &c.squelchLevel, &c.timeOutTimer, &c.monitorKey})
        if (!text(*f)) return;

    std::array<int, ScanFlagCount> flags = c.scanList;
    bool ended = false;
    for (int& flag : flags)
        if (!onOff([&flag](int v) { flag = v; })) {
            ended = true;
            break;
        }
    state.loadScanFlags(flags);
    if (ended) return;

    if (!onOff([&](int v) { state.setChannelScanWithoutQuestion(v); })) return;
    if (!onOff([&](int v) { c.batterySave = v; })) return;
    if (!onOff([&](int v) { c.beep = v; })) return;
    if (!onOff([&](int v) { state.setPriorityScan(v); })) return;
    if (!onOff([&](int v) { c.fixFlag = v; })) return;

    if (!text(c.delayTime)) return;
    QString t;
    if (!text(t)) return;
    state.setRevertChannelText(t);
    if (!text(t)) return;
    state.setPriorityChannelText(t);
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

} // namespace

namespace {

bool reject(MainState& state) {
    const QString model = QStringLiteral("MV-627");
    if (state.config.modelType == model) return false;
    state.config.modelType = model; // it may have held a model with blanks from an earlier file
    state.notifyChanged();
    return false;
}

} // namespace

bool apply(const QByteArray& data, MainState& state) {
    FieldReader in(data);
    const auto model = in.next();
    if (!model || trimmedText(*model) != QStringLiteral("MV-627")) return reject(state);
    state.config.modelType = *model;
    applySettingsAndRecords(in, state);
    state.writeRowsOpen();
    state.resetChannelView();
    return true;
}

bool open(const QString& path, MainState& state) {
    // A named pipe or a device could keep the open or the read waiting for good.
    if (!QFileInfo(path).isFile()) return reject(state);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return reject(state);
    return apply(file.read(MaxReadBytes), state);
}

void openCommand(Prompts& prompts, MainState& state) {
    const auto path = prompts.openFileName(OpenTitle, DialogFilter);
    if (!path) return;
    if (!open(*path, state))
        prompts.message(OpenFailText, MessageTitle, Prompts::Icon::Warning, Prompts::Buttons::Ok);
}

} // namespace mv627::TransceiverFile
