#include "ConfigurationDiff.h"

#include "model/ConfigurationRules.h"

#include <QHash>

namespace mv627 {

using namespace MemoryImage;

namespace {

// Where each block of a write lands in a read's shape; nullptr for the blocks a read does not keep.
Block* placeOf(RadioReadout& r, quint16 address) {
    for (int k = 0; k < SlotCount; ++k) {
        if (address == blockAAddress(k)) return &r.blockA[std::size_t(k)];
        if (address == blockBAddress(k)) return &r.blockB[std::size_t(k)];
    }
    switch (address) {
    case ScanSettingsAddress:
        return &r.scanSettings;
    case ScanListAddress:
        return &r.scanList;
    case FeaturesAddress:
        return &r.features;
    case BandAddress:
        return &r.band;
    default:
        return nullptr;
    }
}

// Wide/Narrow by the read's rule, or else by the last channel in use.
void takeWideNarrowFromAnyChannel(const RadioReadout& blocks, RadioConfig& config) {
    for (int k = 1; k <= LastWideNarrowSlot; ++k)
        if (blocks.blockB[std::size_t(k)][RxToneOffset] != 0xFF) return; // the read decided it
    for (int k = SlotCount - 1; k >= 1; --k) {
        if (blocks.blockA[std::size_t(k)][RxFreqOffset] == 0xFF) continue;
        config.wideNarrow =
            blocks.blockB[std::size_t(k)][FlagsOffset] >= NarrowThreshold ? Options::Narrow : Options::Wide;
        return;
    }
}

} // namespace

RadioReadout readoutOf(const std::vector<WriteEntry>& blocks) {
    RadioReadout r;
    for (auto* group : {&r.blockA, &r.blockB})
        for (Block& b : *group)
            b = EmptyBlock;
    for (Block* b : {&r.scanSettings, &r.scanList, &r.features, &r.band})
        *b = EmptyBlock;
    for (const WriteEntry& e : blocks)
        if (Block* place = placeOf(r, e.address)) *place = e.data;
    return r;
}

RadioReadout blocksOfWrite(const RadioConfig& config) {
    return readoutOf(writeList(config));
}

RadioConfig configurationHeld(const RadioReadout& blocks) {
    RadioConfig config;
    SilentPrompts prompts; // whatever a read would say has no place in a comparison
    ConfigurationRules rules(config, prompts);
    // Decoded as a read decodes it: a scan flag of an empty channel, which a read refuses and no
    // dealer can set, is left to the note about bits this tool does not edit.
    applyReadout(blocks, rules);
    takeWideNarrowFromAnyChannel(blocks, config);
    // A code the tool has no text for leaves a read's value as it was; here it is what the radio
    // holds, and differs from every text.
    const auto unknown = [](quint8 code) {
        return QStringLiteral("unknown (0x%1)")
            .arg(QString::number(code, 16).toUpper().rightJustified(2, QChar('0')));
    };
    if (!decodeBand(blocks.band)) config.radioBand = unknown(blocks.band[BandCodeByte]);
    const DecodedFeatures features = decodeFeatures(blocks.features);
    if (!features.monitorKey) config.monitorKey = unknown(blocks.features[MonitorKeyByte]);
    if (!features.timeOutTimer) config.timeOutTimer = unknown(blocks.features[TimeOutByte]);
    return config;
}

std::vector<Difference> compareHeld(const RadioReadout& a, const RadioReadout& b) {
    return compareAsHeld(configurationHeld(a), configurationHeld(b));
}

std::vector<Difference> compareConfigurations(const RadioConfig& a, const RadioConfig& b) {
    return compareHeld(blocksOfWrite(a), blocksOfWrite(b));
}

int blocksDifferingOutsideTheConfiguration(const std::vector<WriteEntry>& radio, const RadioConfig& config) {
    QHash<quint16, Block> written;
    for (const WriteEntry& e : writeList(config))
        written.insert(e.address, e.data);
    const RadioConfig held = configurationHeld(readoutOf(radio));
    int count = 0;
    for (std::size_t i = 0; i < radio.size(); ++i) {
        const auto it = written.constFind(radio[i].address);
        if (it == written.constEnd() || *it == radio[i].data) continue;
        // The write's block in place of the radio's: when the radio then holds the same in words,
        // the block differed only where this tool does not edit.
        std::vector<WriteEntry> mended = radio;
        mended[i].data = *it;
        if (compareAsHeld(held, configurationHeld(readoutOf(mended))).empty()) ++count;
    }
    return count;
}

} // namespace mv627
