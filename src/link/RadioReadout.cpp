/*
 * Decodes a complete readout into the configuration. Each slot's two blocks are decoded into a
 * channel record, and block B's decoding needs block A's state. The scan settings, scan list,
 * features and band then follow, some through ConfigurationRules setters and some written straight
 * into RadioConfig. The scan settings clear the scan flags before the scan list sets them, so the
 * order of the steps matters.
 */
#include "RadioReadout.h"

#include "model/ConfigurationRules.h"
#include "model/Tables.h"
#include "model/TextRules.h"

namespace mv627 {

using namespace MemoryImage;

void applyReadout(const RadioReadout& readout, ConfigurationRules& rules) {
    RadioConfig& config = rules.config();

    // The channel slots; slot 0 goes into a scratch record nothing shows.
    ChannelRecord scratch;
    for (int k = 0; k < SlotCount; ++k) {
        // Slot 0 is decoded like any other, but its record is thrown away; only its wide/narrow
        // value can still reach the config.
        ChannelRecord& record = k == 0 ? scratch : config.record(k);
        const DecodedBlockA a = decodeBlockA(readout.blockA[std::size_t(k)]);
        a.storeInto(record);
        const DecodedBlockB b = decodeBlockB(a.state, readout.blockB[std::size_t(k)]);
        b.storeInto(record);
        // Among slots 0..LastWideNarrowSlot, the last one that carries a value decides
        // config.wideNarrow.
        if (k <= LastWideNarrowSlot && b.wideNarrow) config.wideNarrow = *b.wideNarrow;
    }

    // Scan settings.
    const DecodedScanSettings scan = decodeScanSettings(readout.scanSettings);
    if (scan.details) {
        // With scan details present, every flag is cleared here, so the scan list below starts
        // from all zeros.
        rules.setChannelScan(1, ScanQuestion::Suppressed);
        for (int c = 1; c <= ScanFlagCount; ++c)
            rules.setScanFlag(c, 0);
        rules.setPriorityScan(scan.details->priorityScan);
        config.scanMethod = scan.details->scanMethod;
        rules.setRevertChannelText(scan.details->revertChannel);
        // A trimmed revert-channel text equal to PriorityRevert turns priority scan on, overriding
        // the value set two steps earlier.
        if (trimmedText(scan.details->revertChannel) == Options::PriorityRevert) rules.setPriorityScan(1);
        config.delayTime = scan.details->delayTime;
        config.lookBack = scan.details->lookBack;
    } else {
        // Without details the flags are not cleared, so flags already set stay set and the scan
        // list can only add to them.
        rules.setChannelScan(0, ScanQuestion::Suppressed);
    }
    rules.setPriorityChannelText(scan.priorityChannel);

    // Scan list: flags are only ever set here, each as the user's click would.
    const auto flags = decodeScanList(readout.scanList);
    for (int c = 1; c <= ScanFlagCount; ++c)
        if (flags[std::size_t(c - 1)]) rules.setScanFlag(c, 1);

    // Optional features.
    const DecodedFeatures features = decodeFeatures(readout.features);
    // Battery save and beep change only as a pair; squelch is always overwritten.
    if (features.batterySaveBeep) {
        config.batterySave = features.batterySaveBeep->first;
        config.beep = features.batterySaveBeep->second;
    }
    config.squelchLevel = features.squelchLevel;
    if (features.monitorKey) config.monitorKey = *features.monitorKey;
    if (features.timeOutTimer) config.timeOutTimer = *features.timeOutTimer;

    // Band: no question, no clearing.
    if (const auto band = decodeBand(readout.band)) rules.pickBand(*band, BandPick::NoQuestionNoClearing);

    // Called last, after every block has been applied.
    rules.offerPriorityRevertAsPriorityScan();
}

} // namespace mv627
