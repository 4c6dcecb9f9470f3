#include "RadioReadout.h"

#include "model/MainState.h"
#include "model/Tables.h"
#include "model/TextRules.h"

namespace mv627 {

using namespace MemoryImage;

void applyReadout(const RadioReadout& readout, MainState& state) {
    RadioConfig& config = state.config;

    // The channel slots; slot 0 goes into a scratch record nothing shows.
    ChannelRecord scratch;
    for (int k = 0; k < SlotCount; ++k) {
        ChannelRecord& record = k == 0 ? scratch : config.record(k);
        const DecodedBlockA a = decodeBlockA(readout.blockA[std::size_t(k)]);
        a.storeInto(record);
        const DecodedBlockB b = decodeBlockB(a.state, readout.blockB[std::size_t(k)]);
        b.storeInto(record);
        if (k <= LastWideNarrowSlot && b.wideNarrow) config.wideNarrow = *b.wideNarrow;
    }
    state.writeRowsRead();

    // Scan settings.
    const DecodedScanSettings scan = decodeScanSettings(readout.scanSettings);
    if (scan.details) {
        state.setChannelScanWithoutQuestion(1);
        for (int c = 1; c <= ScanFlagCount; ++c)
            state.setScanFlag(c, 0);
        state.setPriorityScan(scan.details->priorityScan);
        config.scanMethod = scan.details->scanMethod;
        state.setRevertChannelText(scan.details->revertChannel);
        if (trimmedText(scan.details->revertChannel) == Options::PriorityRevert) state.setPriorityScan(1);
        config.delayTime = scan.details->delayTime;
        config.lookBack = scan.details->lookBack;
    } else {
        state.setChannelScanWithoutQuestion(0);
        state.controls.Label3 = false;
        state.controls.Check8 = false;
    }
    state.setPriorityChannelText(scan.priorityChannel);

    // Scan list: flags are only ever set here, each as the user's click would.
    const auto flags = decodeScanList(readout.scanList);
    for (int c = 1; c <= ScanFlagCount; ++c)
        if (flags[std::size_t(c - 1)]) state.setScanFlag(c, 1);

    // Optional features.
    const DecodedFeatures features = decodeFeatures(readout.features);
    if (features.batterySaveBeep) {
        config.batterySave = features.batterySaveBeep->first;
        config.beep = features.batterySaveBeep->second;
    }
    config.squelchLevel = features.squelchLevel;
    if (features.monitorKey) config.monitorKey = *features.monitorKey;
    if (features.timeOutTimer) config.timeOutTimer = *features.timeOutTimer;

    // Band: no question, no clearing.
    if (const auto band = decodeBand(readout.band)) state.applyBandPosition(*band);

    state.resetChannelView(); // also shows "Select ScanCHL" again
    state.closeEditor();
    state.notifyChanged();
}

} // namespace mv627
