#pragma once
// What differs between two configurations as a radio would hold them: both sides' blocks decoded
// as a read decodes them, then compared in a dealer's words (model/ConfigurationComparison). It
// compares what the radio would hold, not the texts: two configurations that give the radio the
// same blocks have no difference, whatever their texts ("446,00625" and "446.00625" alike). The
// window, diff and verify all ask this one comparison.

#include "MemoryImage.h"
#include "RadioReadout.h"
#include "model/ConfigurationComparison.h"
#include "model/RadioConfig.h"

#include <vector>

namespace mv627 {

// The blocks a write of the configuration gives the radio, in a read's shape.
RadioReadout blocksOfWrite(const RadioConfig& config);
// Blocks by address (a write's list, or what a verify read back) in a read's shape; a block not
// given stays all 0xFF.
RadioReadout readoutOf(const std::vector<MemoryImage::WriteEntry>& blocks);
// What these blocks hold, read into the tool's start configuration as a read reads them. Beyond
// what a read shows: a scan flag of an empty channel counts, and Wide/Narrow comes from any channel
// in use when no channel with a receive tone decides it, because the radio holds both; a band,
// monitor key or time-out code without a text is "unknown (0xFF)".
RadioConfig configurationHeld(const RadioReadout& blocks);

// The differences between what two sets of blocks hold, in the window's order.
std::vector<Difference> compareHeld(const RadioReadout& a, const RadioReadout& b);
// The differences between what the radio would hold after writing a and after writing b.
std::vector<Difference> compareConfigurations(const RadioConfig& a, const RadioConfig& b);

// Of the blocks in which `radio` differs from a write of `config` (the write's list by address),
// how many differ in nothing the configuration holds: only in bits and fixed bytes this tool does
// not edit, which a write would put back.
int blocksDifferingOutsideTheConfiguration(const std::vector<MemoryImage::WriteEntry>& radio,
                                           const RadioConfig& config);

} // namespace mv627
