#pragma once
// The byte-level conversation with the radio: the handshake into programming mode, block reads,
// block writes and their acknowledgements. The tool is always the master; the radio only
// answers. There are no retries: an exchange either completes or the transfer ends.

#include "MemoryImage.h"
#include "SerialLink.h"
#include "TransferView.h"
#include "model/Prompts.h"

#include <QString>
#include <optional>

namespace mv627 {

// How a radio transfer ended; reportOutcome() turns it into what the user sees.
enum class TransferOutcome {
    Done,           // every exchange completed
    Refused,        // a check refused before the port was touched (it showed its own message)
    NoConnection,   // the handshake was not confirmed
    ConnectionError // a reply was missing or not acknowledged
};

inline const QString NoConnectionText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "No connect the transmiter!"));
inline const QString ConnectionErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Error! Check connection!"));

// The one place an outcome becomes a message and window effects.
//   Done: status label emptied, progress bar hidden, window enabled; no message.
//   Refused: nothing (the check has spoken and the window was never disabled).
//   NoConnection: the handshake message, window enabled; status and progress untouched.
//   ConnectionError: the connection message, then status emptied, progress hidden, window enabled.
// details, when given, goes under either connection message: which port, and why.
void reportOutcome(TransferOutcome outcome, Prompts& prompts, TransferView& view,
                   const QString& details = {});

// The port as the user knows it, "COM1 (/dev/ttyUSB0)", or the device alone when it is not the one
// of its COM number (a device path given on the command line).
QString portLabel(const SerialLink& link);
// Why the port would not open, for a person: the device's reason, and for a lack of permission the
// group to join when that group is not root's.
QString openProblem(const SerialLink& link);
// The informative text of a failed transfer: the port and why it failed ("" for Done and Refused).
QString connectionDetails(const SerialLink& link, TransferOutcome outcome);

class CloneProtocol {
public:
    static constexpr quint8 Stx = 0x02;
    static constexpr quint8 Ack = 0x06;
    static constexpr quint8 ReadCommand = 0x52;  // 'R'
    static constexpr quint8 WriteCommand = 0x57; // 'W'
    static constexpr quint8 BlockLength = 0x08;
    static constexpr int ReadReplySize = 12; // 4 header bytes, then the block
    static constexpr int ReplyHeaderSize = 4;
    // The pause between the steps of a transfer.
    static constexpr quint32 StepDelayMs = 10;

    explicit CloneProtocol(SerialLink& link) : link_(link) {}

    // Wake-up, PROGRAM, wake-up, 0x06 with the radio's fixed pauses, polled. true when the radio
    // answered the last byte with 0x06. An answer not there after the pause is waited for up to
    // SerialLink::LateAnswerMs more; one that is there is judged at once.
    bool handshake();

    // The handshake's bytes and pauses alone, polled: what the radio answered the final 0x06
    // (maybe nothing). The test mode runs it with its own step time and judges the answer itself.
    static QByteArray sendHandshake(SerialLink& link, quint32 step);

    // Waits pauseBefore ms (0: no pause), sends the paced read command and returns the block,
    // or nullopt when the reply did not come whole within the reply time-out.
    std::optional<MemoryImage::Block> readBlock(quint16 address, quint32 pauseBefore);

    // Sends 0x06 after a decoded block and waits for the radio's one-byte answer; at a
    // checkpoint that answer must be 0x06. A reply byte that comes after the block's 12 (a 13th,
    // on a line at its real speed a moment later) is never taken for that answer.
    bool acknowledge(bool checkpoint);

    // The paced write exchange: waits pauseBefore ms (0: no pause), sends the 12-byte frame and
    // waits for the one-byte answer; at a checkpoint that answer must be 0x06.
    bool writeBlock(quint16 address, const MemoryImage::Block& block, quint32 pauseBefore, bool checkpoint);

    // The very first frame of a write: twelve single-byte writes with the step delay after each,
    // then the answer is taken (waited for up to SerialLink::LateAnswerMs if it is late) and
    // ignored.
    void writeFirstFrameUnpaced(quint16 address, const MemoryImage::Block& block);

    // The 12 bytes of a write frame.
    static std::array<quint8, 12> writeFrame(quint16 address, const MemoryImage::Block& block);

private:
    SerialLink& link_;
    bool repliesRunLong_ = false; // the radio's block replies were seen to carry a 13th byte
};

} // namespace mv627
