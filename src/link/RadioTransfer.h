#pragma once
// The two radio commands: reading the whole configuration from the radio, and writing a
// configuration into the radio. The window, the command-line tool
// and the tests all run exactly these.

#include "CloneProtocol.h"
#include "MemoryImage.h"
#include "RadioReadout.h"
#include "model/WriteChecks.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace mv627 {

struct RadioConfig;

// Talks to the radio for a read: handshake, the 33 channel slots and the eight settings blocks,
// with their pauses, checkpoints and progress. Applies nothing.
TransferOutcome readRadio(SerialLink& link, TransferView& view, RadioReadout& out);

// "Read from radio(&R)", whatever the blocks go into: the read, then apply with every block once
// all have arrived (a read that fails applies nothing), then the outcome reported.
TransferOutcome readAndApply(SerialLink& link, Prompts& prompts, TransferView& view,
                             const std::function<void(const RadioReadout&)>& apply);

// How each of the 73 frames goes out: the pause before it, whether its answer is a checkpoint,
// and the progress value after it (-1: none). Frame 0 goes unpaced.
struct FrameStep {
    quint32 pause;
    bool checkpoint;
    int progress;
};
const std::vector<FrameStep>& writeSchedule();

// Talks to the radio for a write: handshake and the 73 frames. The configuration is not changed.
TransferOutcome writeRadio(SerialLink& link, TransferView& view, const RadioConfig& config);

// Reads back, after a fresh handshake, every block the write of this configuration puts in the
// radio (the 73 of the write list, in its order) and compares it with what was written. The
// addresses of the blocks that differ go to *differing, in that order; Done also when some differ.
// Every block read back goes to *received when given, for a comparison in words.
TransferOutcome verifyRadio(SerialLink& link, TransferView& view, const RadioConfig& config,
                            std::vector<quint16>& differing,
                            std::vector<MemoryImage::WriteEntry>* received = nullptr);

// "Write to radio(&W)": the checks, then the write.
TransferOutcome WriteToRadio(SerialLink& link, const RadioConfig& config, Prompts& prompts,
                             TransferView& view);

} // namespace mv627
