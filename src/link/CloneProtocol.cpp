#include "CloneProtocol.h"

#include "Clock.h"

namespace mv627 {

void reportOutcome(TransferOutcome outcome, Prompts& prompts, TransferView& view) {
    switch (outcome) {
    case TransferOutcome::Done:
        view.setStatusText(QString());
        view.setProgressVisible(false);
        view.setWindowEnabled(true);
        return;
    case TransferOutcome::Refused:
        return;
    case TransferOutcome::NoConnection:
        prompts.warn(NoConnectionText, MessageTitle::Handshake);
        view.setWindowEnabled(true);
        return;
    case TransferOutcome::ConnectionError:
        prompts.warn(ConnectionErrorText, MessageTitle::System);
        view.setStatusText(QString());
        view.setProgressVisible(false);
        view.setWindowEnabled(true);
        return;
    }
}

namespace {

// After a reply byte that was still on the line when the acknowledgement went out, the answer
// proper follows within a few byte times. Waited for only when a checkpoint would fail
// otherwise, so the room left for a slow radio, a USB adapter and a busy PC costs nothing
// when all is well.
constexpr int LateAnswerMs = 500;

bool isAck(const QByteArray& answer) {
    return !answer.isEmpty() && quint8(answer[0]) == CloneProtocol::Ack;
}
} // namespace

QByteArray CloneProtocol::sendHandshake(SerialLink& link, quint32 step) {
    static constexpr char ProgramWord[] = "PROGRAM";
    link.sendByte(Stx);
    delay(10 * step);
    for (const char* c = ProgramWord; *c; ++c) {
        link.sendByte(quint8(*c));
        delay(step);
    }
    link.takeInput(); // the radio's answer to PROGRAM means nothing to us
    delay(10);
    link.sendByte(Stx);
    delay(100);
    link.takeInput();
    delay(10);
    link.sendByte(Ack);
    delay(10);
    return link.takeInput();
}

bool CloneProtocol::handshake() {
    // The radio is polled here; a notification would only race with the reads below.
    link_.stopNotifications();
    link_.noteTransferHandshake();
    return isAck(sendHandshake(link_, StepDelayMs));
}

std::optional<MemoryImage::Block> CloneProtocol::readBlock(quint16 address, quint32 pauseBefore) {
    if (pauseBefore > 0) delay(pauseBefore);
    const char command[] = {char(ReadCommand), char(address >> 8), char(address & 0xFF), char(BlockLength)};
    if (!link_.sendPaced(QByteArray(command, sizeof command))) return std::nullopt;
    const std::optional<QByteArray> reply = link_.waitReply(ReadReplySize);
    if (!reply) return std::nullopt;
    // Any bytes after the block are ignored.
    MemoryImage::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = quint8(reply->at(qsizetype(ReplyHeaderSize + i)));
    return block;
}

bool CloneProtocol::acknowledge(bool checkpoint) {
    // A reply byte that came after the rest (a 13th, a moment after the 12th) belongs to the
    // block, not to the answer to what goes out now.
    link_.takeRestOfReply();
    link_.sendByte(Ack);
    std::optional<QByteArray> answer = link_.waitReply(1);
    if (!answer || !checkpoint) return answer.has_value();
    // Such a byte may also have been on the line still when the acknowledgement went out, and
    // come first: the answer is the last byte to come.
    if (quint8(answer->back()) != Ack) {
        if (const auto further = link_.waitFurther(LateAnswerMs)) *answer += *further;
    }
    return quint8(answer->back()) == Ack;
}

std::array<quint8, 12> CloneProtocol::writeFrame(quint16 address, const MemoryImage::Block& block) {
    std::array<quint8, 12> frame{WriteCommand, quint8(address >> 8), quint8(address & 0xFF), BlockLength};
    for (std::size_t i = 0; i < block.size(); ++i)
        frame[4 + i] = block[i];
    return frame;
}

bool CloneProtocol::writeBlock(quint16 address, const MemoryImage::Block& block, quint32 pauseBefore,
                               bool checkpoint) {
    if (pauseBefore > 0) delay(pauseBefore);
    const std::array<quint8, 12> frame = writeFrame(address, block);
    // A checkpoint must judge this frame's answer, never one left over from before.
    link_.discardBuffers();
    if (!link_.sendPaced(QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()))))
        return false;
    const std::optional<QByteArray> answer = link_.waitReply(1);
    return answer && (!checkpoint || isAck(*answer));
}

void CloneProtocol::writeFirstFrameUnpaced(quint16 address, const MemoryImage::Block& block) {
    link_.stopNotifications();
    for (quint8 byte : writeFrame(address, block)) {
        link_.sendByte(byte);
        delay(StepDelayMs);
    }
    link_.takeInput();
    delay(3);
}

} // namespace mv627
