/*
 * Runs the read, write and verify exchanges over a CloneProtocol on the shared SerialLink, driving
 * the TransferView's progress and status. It also holds the two user commands that wrap those
 * exchanges: each one traces its start, prepares the port, runs the exchange, then traces and
 * reports the outcome. Every exchange starts with a handshake; if that fails the result is
 * NoConnection before the view is touched. A failed block or acknowledge returns ConnectionError
 * at once, leaving the progress display as it was. writeRadio pairs the frames of writeList with
 * writeSchedule by index.
 */
#include "RadioTransfer.h"

#include "LinkTrace.h"
#include "model/Tables.h"

namespace mv627 {

using namespace MemoryImage;

namespace {

// The read sets this value itself after the sixth settings block, whatever the slot loop reached.
constexpr int ReadProgressMax = 33;
// Matches the highest progress value in writeSchedule (34, after the optional features frame).
constexpr int WriteProgressMax = 34;
const QString ReadStatus = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "read..."));
const QString WriteStatus = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Writing..."));
const QString VerifyStatus = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "verify..."));

constexpr quint32 StepDelay = CloneProtocol::StepDelayMs;

// Opens the port if it is closed (or its device went away since); the caller has taken the saved
// port number first. A port opened here waits the step delay, except before the run's first
// transfer handshake.
void prepareLink(SerialLink& link) {
    // A true result counts as an open even when the reopen failed. A closed port is then tried
    // once more, and opened is set whatever open() returns, so the pause follows either way.
    bool opened = link.reopenIfDeviceGone();
    if (!link.isOpen()) {
        link.open();
        opened = true;
    }
    // Before any handshake has been seen the pause is 0 ms; after that it is StepDelay.
    if (opened) link.pause(link.transferHandshakeSeen() ? StepDelay : 0);
}

void traceStart(SerialLink& link, const QString& command) {
    if (LinkTrace* trace = link.trace()) trace->note(QStringLiteral("command"), command);
}

// The outcome as the user learns it, and the trace written out.
void traceOutcome(SerialLink& link, const QString& command, TransferOutcome outcome) {
    LinkTrace* trace = link.trace();
    // Without a trace nothing is built.
    if (!trace) return;
    QString text;
    switch (outcome) {
    case TransferOutcome::Done:
        text = QStringLiteral("done");
        break;
    case TransferOutcome::Refused:
        text = QStringLiteral("refused by a check, the port untouched");
        break;
    case TransferOutcome::NoConnection:
        text = QStringLiteral("no connection, \"%1\"").arg(NoConnectionText);
        break;
    case TransferOutcome::ConnectionError:
        text = QStringLiteral("connection error, \"%1\"").arg(ConnectionErrorText);
        break;
    }
    trace->outcome(command + QStringLiteral(": ") + text);
}

const QString ReadCommandName = QStringLiteral("read from radio");
const QString WriteCommandName = QStringLiteral("write to radio");

// One settings block to read: its address, the RadioReadout member it fills (a pointer to member),
// and the checkpoint flag passed to acknowledge.
struct SettingsRead {
    quint16 address;
    MemoryImage::Block RadioReadout::*target; // nullptr: read and not used
    bool checkpoint;
};

} // namespace

TransferOutcome readRadio(SerialLink& link, TransferView& view, RadioReadout& out) {
    CloneProtocol clone(link);
    if (!clone.handshake()) return TransferOutcome::NoConnection;
    view.setProgressRange(0, ReadProgressMax);
    view.setStatusText(ReadStatus);
    link.pause(StepDelay);
    view.setProgressVisible(true);
    view.setProgressValue(0);

    int progress = 0;
    for (int k = 0; k < SlotCount; ++k) {
        const bool firstBlockOfSlots = k <= LastWideNarrowSlot;
        const bool lastSlot = k == SlotCount - 1;
        // The second argument is the pause before the block, as in verifyRadio: 10 for slots up to
        // LastWideNarrowSlot and 2 otherwise. Block B uses 2 for the last slot and 3 for the
        // others.
        const auto a = clone.readBlock(blockAAddress(k), firstBlockOfSlots ? 10 : 2);
        if (!a) return TransferOutcome::ConnectionError;
        out.blockA[std::size_t(k)] = *a;
        // Block A is acknowledged without a checkpoint and block B with one.
        if (!clone.acknowledge(false)) return TransferOutcome::ConnectionError;
        const auto b = clone.readBlock(blockBAddress(k), lastSlot ? 2 : 3);
        if (!b) return TransferOutcome::ConnectionError;
        out.blockB[std::size_t(k)] = *b;
        if (!clone.acknowledge(true)) return TransferOutcome::ConnectionError;
        // Early slots pause after their progress step, middle slots do not pause, and the last
        // slot pauses before its step.
        if (firstBlockOfSlots) {
            view.setProgressValue(++progress);
            link.pause(StepDelay);
        } else if (!lastSlot) {
            view.setProgressValue(++progress);
        } else {
            link.pause(StepDelay);
            view.setProgressValue(++progress);
        }
    }

    // Eight blocks in a fixed order. The four unused ones are read and discarded, but still
    // acknowledged with their listed checkpoint flag.
    const SettingsRead settings[] = {
        {ScanSettingsAddress, &RadioReadout::scanSettings, true},
        {ScanListAddress, &RadioReadout::scanList, false},
        {FeaturesAddress, &RadioReadout::features, true},
        {BandAddress, &RadioReadout::band, false},
        {UnusedBlockAddresses[0], nullptr, false},
        {UnusedBlockAddresses[1], nullptr, true},
        {UnusedBlockAddresses[2], nullptr, false},
        {UnusedBlockAddresses[3], nullptr, true},
    };
    for (const SettingsRead& s : settings) {
        const auto block = clone.readBlock(s.address, 2);
        if (!block) return TransferOutcome::ConnectionError;
        if (s.target) out.*s.target = *block;
        // Only the sixth entry qualifies, so the pause before the acknowledge and the hiding of
        // progress happen once. The seventh and eighth blocks are still read after progress is
        // hidden.
        const bool lastProgressStep = s.address == UnusedBlockAddresses[1];
        if (lastProgressStep) link.pause(StepDelay);
        if (!clone.acknowledge(s.checkpoint)) return TransferOutcome::ConnectionError;
        if (lastProgressStep) {
            view.setProgressValue(ReadProgressMax); // a further step stays at the maximum
            view.setStatusText(QString());
            view.setProgressVisible(false);
        }
    }
    return TransferOutcome::Done;
}

TransferOutcome readAndApply(SerialLink& link, Prompts& prompts, TransferView& view,
                             const std::function<void(const RadioReadout&)>& apply) {
    view.setWindowEnabled(false);
    traceStart(link, ReadCommandName);
    prepareLink(link);
    RadioReadout readout;
    const TransferOutcome outcome = readRadio(link, view, readout);
    // The readout is local, so a failed read changes nothing.
    if (outcome == TransferOutcome::Done) apply(readout);
    traceOutcome(link, ReadCommandName, outcome);
    // Reported for every outcome, NoConnection included.
    reportOutcome(outcome, prompts, view, connectionDetails(link, outcome));
    return outcome;
}

const std::vector<FrameStep>& writeSchedule() {
    // Built once, on first use. Its 73 entries are 2 for slot 0, 30 for slots 1..15, 32 for slots
    // 16..31, 2 for slot 32 and 7 for the settings blocks. Slot k of 1..15 occupies indexes 2k and
    // 2k+1; for k=1 those are 2 and 3, with progress 1 set after index 3.
    static const std::vector<FrameStep> schedule = [] {
        std::vector<FrameStep> s;
        // Entries are {pause, checkpoint, progress}. writeRadio never reads entry 0, since frame 0
        // goes out through writeFirstFrameUnpaced.
        s.push_back({0, false, -1}); // slot 0, BlockA: sent unpaced
        s.push_back({0, false, -1}); // slot 0, BlockB
        for (int k = 1; k <= 15; ++k) {
            s.push_back({12, false, -1});
            s.push_back({20, true, k});
        }
        // From slot 16 on, both frames of a slot are checkpoints and the A frame has no pause.
        for (int k = 16; k <= 31; ++k) {
            s.push_back({0, true, -1});
            s.push_back({12, true, k});
        }
        s.push_back({5, true, -1});
        s.push_back({10, true, 32});
        s.push_back({8, false, -1}); // 0x0280
        s.push_back({15, true, -1}); // 0x0288
        s.push_back({8, true, -1});  // scan settings
        s.push_back({8, false, 33}); // scan list
        s.push_back({8, true, 34});  // optional features
        s.push_back({8, false, -1}); // 0x03C8
        s.push_back({8, true, -1});  // band
        return s;
    }();
    return schedule;
}

TransferOutcome writeRadio(SerialLink& link, TransferView& view, const RadioConfig& config) {
    CloneProtocol clone(link);
    if (!clone.handshake()) return TransferOutcome::NoConnection;
    view.setProgressRange(0, WriteProgressMax);
    view.setStatusText(WriteStatus);
    link.pause(StepDelay);
    view.setProgressVisible(true);
    view.setProgressValue(0);

    const std::vector<WriteEntry> frames = writeList(config);
    const std::vector<FrameStep>& schedule = writeSchedule();
    clone.writeFirstFrameUnpaced(frames[0].address, frames[0].data);
    // schedule[i] is indexed by frame number, so writeList must give at most as many frames as the
    // schedule holds.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const FrameStep& step = schedule[i];
        if (!clone.writeBlock(frames[i].address, frames[i].data, step.pause, step.checkpoint))
            return TransferOutcome::ConnectionError;
        if (step.progress >= 0) view.setProgressValue(step.progress);
    }
    return TransferOutcome::Done;
}

TransferOutcome verifyRadio(SerialLink& link, TransferView& view, const RadioConfig& config,
                            std::vector<quint16>& differing, std::vector<WriteEntry>* received) {
    CloneProtocol clone(link);
    if (!clone.handshake()) return TransferOutcome::NoConnection;
    const std::vector<WriteEntry> frames = writeList(config);
    // One progress step per frame read back.
    view.setProgressRange(0, int(frames.size()));
    view.setStatusText(VerifyStatus);
    link.pause(StepDelay);
    view.setProgressVisible(true);
    int progress = 0;
    for (const WriteEntry& frame : frames) {
        // The read's shortest pause before a block, and an answer awaited for every block.
        const auto block = clone.readBlock(frame.address, 2);
        if (!block) return TransferOutcome::ConnectionError;
        // Compared before the acknowledge, so an address can already be recorded when a later
        // acknowledge fails.
        if (*block != frame.data) differing.push_back(frame.address);
        if (received) received->push_back({frame.address, *block});
        if (!clone.acknowledge(false)) return TransferOutcome::ConnectionError;
        view.setProgressValue(++progress);
    }
    view.setStatusText(QString());
    view.setProgressVisible(false);
    return TransferOutcome::Done;
}

TransferOutcome WriteToRadio(SerialLink& link, const RadioConfig& config, Prompts& prompts,
                             TransferView& view) {
    traceStart(link, WriteCommandName);
    // A refused write is traced and warned before the window is disabled or the port is touched.
    if (const auto refusal = checkBeforeWrite(config)) {
        if (LinkTrace* trace = link.trace()) trace->note(QStringLiteral("check"), refusal->text);
        traceOutcome(link, WriteCommandName, TransferOutcome::Refused);
        prompts.warn(refusal->text, refusal->title);
        return TransferOutcome::Refused;
    }
    view.setWindowEnabled(false);
    prepareLink(link);
    const TransferOutcome outcome = writeRadio(link, view, config);
    traceOutcome(link, WriteCommandName, outcome);
    reportOutcome(outcome, prompts, view, connectionDetails(link, outcome));
    return outcome;
}

} // namespace mv627
