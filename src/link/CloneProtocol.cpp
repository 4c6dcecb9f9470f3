#include "CloneProtocol.h"

#include "Delay.h"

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
        prompts.warn(NoConnectionText, NoConnectionTitle);
        view.setWindowEnabled(true);
        return;
    case TransferOutcome::ConnectionError:
        prompts.warn(ConnectionErrorText, ConnectionErrorTitle);
        view.setStatusText(QString());
        view.setProgressVisible(false);
        view.setWindowEnabled(true);
        return;
    }
}

QByteArray CloneProtocol::sendHandshake(SerialLink& link, quint32 step) {
    static constexpr char ProgramWord[] = "PROGRAM";
    link.outputByte(Stx);
    Delay(10 * step);
    for (const char* c = ProgramWord; *c; ++c) {
        link.outputByte(quint8(*c));
        Delay(step);
    }
    link.input(); // the radio's answer to PROGRAM means nothing to us
    Delay(10);
    link.outputByte(Stx);
    Delay(100);
    link.input();
    Delay(10);
    link.outputByte(Ack);
    Delay(10);
    return link.input();
}

bool CloneProtocol::handshake() {
    // The radio is polled here; a notification would only race with the reads below.
    link_.setRThreshold(0);
    link_.setSThreshold(0);
    link_.StepDelay = TransferStepDelay;
    link_.ReceiveBuffer = sendHandshake(link_, link_.StepDelay);
    return answerIsAck();
}

std::optional<MemoryImage::Block> CloneProtocol::readBlock(quint16 address, quint32 pauseBefore) {
    if (pauseBefore > 0) Delay(pauseBefore);
    link_.CommandSendBuffer = {ReadCommand, quint8(address >> 8), quint8(address & 0xFF), BlockLength};
    if (!link_.pacedSend(2)) return std::nullopt;

    bool received = link_.waitReply(ReadReplySize);
    // The threshold of the previous wait (1) may have taken the start of the reply before
    // waitReply raised it. Collect the rest with a fresh Timer1, so a reply that stays short
    // fails when the timer fires, as it would had it arrived in one piece.
    while (received && link_.ReceiveBuffer.size() < ReadReplySize) {
        const QByteArray part = link_.ReceiveBuffer;
        link_.ReceiveFlag = 0;
        received = link_.waitReply(ReadReplySize - int(part.size()));
        link_.ReceiveBuffer = received ? part + link_.ReceiveBuffer : part;
    }
    // A reply that was complete just as the timer fired still counts.
    if (!received && link_.ReceiveBuffer.size() != ReadReplySize) return std::nullopt;

    MemoryImage::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = quint8(link_.ReceiveBuffer[qsizetype(ReplyHeaderSize + i)]);
    return block;
}

bool CloneProtocol::acknowledge(bool checkpoint) {
    link_.outputByte(Ack);
    link_.ReceiveFlag = 0;
    link_.TimeoutFlag = 0;
    link_.Timer1.start();
    link_.setRThreshold(1);
    const bool answered = link_.waitReceive();
    link_.Timer1.stop();
    link_.TimeoutFlag = 0;
    return answered && (!checkpoint || answerIsAck());
}

std::array<quint8, 12> CloneProtocol::writeFrame(quint16 address, const MemoryImage::Block& block) {
    std::array<quint8, 12> frame{WriteCommand, quint8(address >> 8), quint8(address & 0xFF), BlockLength};
    for (std::size_t i = 0; i < block.size(); ++i)
        frame[4 + i] = block[i];
    return frame;
}

bool CloneProtocol::writeBlock(quint16 address, const MemoryImage::Block& block, quint32 pauseBefore,
                               bool checkpoint) {
    if (pauseBefore > 0) Delay(pauseBefore);
    link_.FrameSendBuffer = writeFrame(address, block);
    // A checkpoint must judge this frame's answer, never one left over from before.
    if (!link_.ReceiveBuffer.isEmpty()) link_.ReceiveBuffer[0] = 0;
    link_.discardOutput();
    link_.discardInput();
    if (!link_.pacedSend(0)) return false;
    const bool answered = link_.waitReply(1);
    link_.Timer1.stop();
    return answered && (!checkpoint || answerIsAck());
}

void CloneProtocol::writeFirstFrameUnpaced(quint16 address, const MemoryImage::Block& block) {
    link_.setRThreshold(0);
    link_.setSThreshold(0);
    for (quint8 byte : writeFrame(address, block)) {
        link_.outputByte(byte);
        Delay(link_.StepDelay);
    }
    link_.ReceiveBuffer = link_.input();
    Delay(3);
}

bool CloneProtocol::answerIsAck() const {
    return !link_.ReceiveBuffer.isEmpty() && quint8(link_.ReceiveBuffer[0]) == Ack;
}

} // namespace mv627
