/*
 * ReadFromRadio gives readAndApply a callback that applies the readout through the state's rules,
 * shows the read's result and, when asked, copies the readout for the caller.
 */
#include "ReadIntoState.h"

#include "MainWindowState.h"

namespace mv627 {

void applyReadout(const RadioReadout& readout, MainWindowState& state) {
    applyReadout(readout, state.rules());
    state.showReadResult();
}

TransferOutcome ReadFromRadio(SerialLink& link, MainWindowState& state, Prompts& prompts, TransferView& view,
                              RadioReadout* received) {
    return readAndApply(link, prompts, view, [&](const RadioReadout& readout) {
        applyReadout(readout, state);
        if (received) *received = readout;
    });
}

} // namespace mv627
