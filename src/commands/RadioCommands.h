#pragma once
// The radio commands of the window and mv627-cli: read (with its backup), write, verify and the
// comparison with the radio. Each reports a failed transfer through the prompts and shows its
// progress in the view; what the caller shows of a result is up to it.

#include "link/ConfigurationDiff.h"
#include "link/RadioTransfer.h"

#include <optional>
#include <vector>

namespace mv627 {

class MainWindowState;
class SerialLink;

namespace RadioCommands {

// Whether a read keeps its copy in the backups folder (mv627-cli's --no-backup skips it).
enum class Backup { Keep, Skip };

// "Read from radio(&R)": the radio's blocks applied to state as the window's Read applies them (a
// read that fails leaves state as it was), the outcome reported through prompts, and a copy of
// every successful read kept in the backups folder. A copy that cannot be written fails nothing:
// it is said once, as the view's note. *blocks gets what the radio sent, for a comparison.
TransferOutcome read(SerialLink& link, MainWindowState& state, Prompts& prompts, TransferView& view,
                     Backup backup = Backup::Keep, RadioReadout* blocks = nullptr);

// What a read-back of the radio found against a configuration.
struct RadioCheck {
    TransferOutcome outcome = TransferOutcome::Done;
    std::vector<quint16> differing;        // blocks not as a write puts them, in the write's order
    std::vector<Difference> differences;   // in words, radio on the left, each side decoded as a read
    int blocksOutsideTheConfiguration = 0; // of differing, those that differ only in bits never edited
    bool sameInWords() const { return outcome == TransferOutcome::Done && differences.empty(); }
};

// verify: reads back every block a write of config puts in the radio (the port already open) and
// compares. A transfer that fails is reported through prompts and is the check's outcome.
RadioCheck verify(SerialLink& link, const RadioConfig& config, Prompts& prompts, TransferView& view);

// "Write to radio(&W)": the write's checks, then the write. With *check given, a write that is
// done is followed, after the protocol's pause, by verify() into *check.
TransferOutcome write(SerialLink& link, const RadioConfig& config, Prompts& prompts, TransferView& view,
                      RadioCheck* check = nullptr);

// Which side of a comparison the radio is on: the window's list puts itself first, diff the radio.
enum class RadioSide { Left, Right };

// "Compare with radio" and diff --port: the radio read as read() reads it (into a configuration
// of its own, backup and all), and what differs in words from config. nullopt when the read
// failed (reported through prompts).
std::optional<std::vector<Difference>> compareWithRadio(SerialLink& link, const RadioConfig& config,
                                                        Prompts& prompts, TransferView& view,
                                                        RadioSide radioSide, Backup backup = Backup::Keep);

} // namespace RadioCommands
} // namespace mv627
