#pragma once
// What a read received, and how it goes into the configuration: kept apart from the talking so that the same
// blocks can be applied in tests and fuzzing without a radio.

#include "MemoryImage.h"

#include <array>

namespace mv627 {

class ConfigurationRules;

// Every block a read receives, kept until the whole read has succeeded.
struct RadioReadout {
    std::array<MemoryImage::Block, MemoryImage::SlotCount> blockA{};
    std::array<MemoryImage::Block, MemoryImage::SlotCount> blockB{};
    MemoryImage::Block scanSettings{};
    MemoryImage::Block scanList{};
    MemoryImage::Block features{};
    MemoryImage::Block band{};
};

// Applies a complete readout to the configuration in the order a read applies it, through the
// same rules as a user's clicks: the records, the scan settings, the scan list, the features,
// the band.
void applyReadout(const RadioReadout& readout, ConfigurationRules& rules);

} // namespace mv627
