#pragma once
// A read from the radio into the window's state: the blocks go in through the configuration's
// rules, as a user's clicks would, and the window then shows what a read shows.

#include "link/RadioReadout.h"
#include "link/RadioTransfer.h"

namespace mv627 {

class MainWindowState;

// Applies a complete readout to the state's configuration, then the window shows the result: the
// list in the read's cell forms, the normal channels, the editor closed.
void applyReadout(const RadioReadout& readout, MainWindowState& state);

// "Read from radio(&R)". A read that fails leaves the configuration and the window as they were:
// the blocks are applied only once every one of them has arrived. A comparison takes the blocks
// themselves as well (received).
TransferOutcome ReadFromRadio(SerialLink& link, MainWindowState& state, Prompts& prompts, TransferView& view,
                              RadioReadout* received = nullptr);

} // namespace mv627
