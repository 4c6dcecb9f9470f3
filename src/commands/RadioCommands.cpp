/*
 * Builds the radio commands on ReadFromRadio, WriteToRadio and verifyRadio. It adds the backup
 * copy after a read, the read-back after a write, and the comparison in words. The comparison
 * reads into a MainWindowState of its own, so the caller's configuration is untouched.
 */
#include "RadioCommands.h"

#include "files/ReadBackup.h"
#include "link/SerialLink.h"
#include "model/MainWindowState.h"

namespace mv627::RadioCommands {

TransferOutcome read(SerialLink& link, MainWindowState& state, Prompts& prompts, TransferView& view,
                     Backup backup, RadioReadout* blocks) {
    const TransferOutcome outcome = ReadFromRadio(link, state, prompts, view, blocks);
    // A failed read, or one whose backup is skipped, returns at once.
    if (outcome != TransferOutcome::Done || backup == Backup::Skip) return outcome;
    // The read succeeded whatever becomes of its copy.
    QString error;
    // A failed copy is only noted; the outcome stays Done.
    if (!ReadBackup::write(state.config(), &error)) view.note(ReadBackup::failText(error));
    return outcome;
}

RadioCheck verify(SerialLink& link, const RadioConfig& config, Prompts& prompts, TransferView& view) {
    RadioCheck check;
    std::vector<MemoryImage::WriteEntry> radio;
    check.outcome = verifyRadio(link, view, config, check.differing, &radio);
    if (check.outcome != TransferOutcome::Done) {
        // A failed transfer is reported here and returned without comparing.
        reportOutcome(check.outcome, prompts, view, connectionDetails(link, check.outcome));
        return check;
    }
    // With no differing block, differences stays empty and sameInWords() holds.
    if (check.differing.empty()) return check;
    // Both sides are decoded from blocks: the radio's read-back and what a write of config would
    // send.
    check.differences = compareHeld(readoutOf(radio), blocksOfWrite(config));
    check.blocksOutsideTheConfiguration = blocksDifferingOutsideTheConfiguration(radio, config);
    return check;
}

TransferOutcome write(SerialLink& link, const RadioConfig& config, Prompts& prompts, TransferView& view,
                      RadioCheck* check) {
    const TransferOutcome outcome = WriteToRadio(link, config, prompts, view);
    if (outcome != TransferOutcome::Done || !check) return outcome;
    link.pause(CloneProtocol::StepDelayMs);
    *check = verify(link, config, prompts, view);
    return outcome;
}

std::optional<std::vector<Difference>> compareWithRadio(SerialLink& link, const RadioConfig& config,
                                                        Prompts& prompts, TransferView& view,
                                                        RadioSide radioSide, Backup backup) {
    // A fresh state starts from the tool's start configuration.
    MainWindowState radio(prompts); // the read's own configuration, from the tool's start one
    RadioReadout blocks;
    if (read(link, radio, prompts, view, backup, &blocks) != TransferOutcome::Done) return std::nullopt;
    // The first argument of compareHeld is the left side.
    return radioSide == RadioSide::Left ? compareHeld(blocks, blocksOfWrite(config))
                                        : compareHeld(blocksOfWrite(config), blocks);
}

} // namespace mv627::RadioCommands
