#include "CloneProtocol.h"

#include "Clock.h"
#include "ComPorts.h"

#include <QFileInfo>

namespace mv627 {

void reportOutcome(TransferOutcome outcome, Prompts& prompts, TransferView& view, const QString& details) {
    switch (outcome) {
    case TransferOutcome::Done:
        view.setStatusText(QString());
        view.setProgressVisible(false);
        view.setWindowEnabled(true);
        return;
    case TransferOutcome::Refused:
        return;
    case TransferOutcome::NoConnection:
        prompts.warnWithDetails(NoConnectionText, details, MessageTitle::Handshake);
        view.setWindowEnabled(true);
        return;
    case TransferOutcome::ConnectionError:
        prompts.warnWithDetails(ConnectionErrorText, details, MessageTitle::System);
        view.setStatusText(QString());
        view.setProgressVisible(false);
        view.setWindowEnabled(true);
        return;
    }
}

QString portLabel(const SerialLink& link) {
    const QString device = link.devicePath();
    if (device != comDevicePath(link.comPort())) return device;
    if (device == comPortName(link.comPort())) return device; // Windows: the device is the COM name
    return QStringLiteral("%1 (%2)").arg(comPortName(link.comPort()), device);
}

QString openProblem(const SerialLink& link) {
    const QString device = link.devicePath();
    if (device.isEmpty()) return QStringLiteral("no device for this port");
    if (link.openRefusedPermission()) {
        const QString group = QFileInfo(device).group();
        // Joining root's group is no advice to give.
        if (group.isEmpty() || group == QLatin1String("root")) return QStringLiteral("permission denied");
        return QStringLiteral("permission denied: add your user to the group %1").arg(group);
    }
    const QString why = link.openError();
    return why.isEmpty() ? QStringLiteral("the port could not be opened") : why;
}

QString connectionDetails(const SerialLink& link, TransferOutcome outcome) {
    if (outcome != TransferOutcome::NoConnection && outcome != TransferOutcome::ConnectionError) return {};
    QString why;
    if (!link.isOpen())
        why = openProblem(link);
    else if (outcome == TransferOutcome::NoConnection)
        why = QStringLiteral(
            "the radio did not answer: is it switched on, and the cable plugged in on both ends?");
    else
        why = QStringLiteral("the radio stopped answering during the transfer");
    return QStringLiteral("%1: %2").arg(portLabel(link), why);
}

namespace {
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
    link_.sendByte(Ack);
    const std::optional<QByteArray> answer = link_.waitReply(1);
    return answer && (!checkpoint || isAck(*answer));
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
