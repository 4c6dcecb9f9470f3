#include "CloneProtocol.h"

#include "Clock.h"
#include "ComPorts.h"
#include "LinkTrace.h"
#include "PortDescription.h"
#include "model/Translatable.h"

#include <QCoreApplication>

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
    if (device.isEmpty()) return QCoreApplication::translate("mv627::Message", "no device for this port");
    if (link.openRefusedPermission())
        return permissionProblem(device, QCoreApplication::translate("mv627::Message", "permission denied"));
    const QString why = link.openError();
    return why.isEmpty() ? QCoreApplication::translate("mv627::Message", "the port could not be opened")
                         : translated(TextContext::Message, why);
}

QString connectionDetails(const SerialLink& link, TransferOutcome outcome) {
    if (outcome != TransferOutcome::NoConnection && outcome != TransferOutcome::ConnectionError) return {};
    QString why;
    if (!link.isOpen()) {
        why = openProblem(link);
        // Most often the cable is on another port: say where to pick it.
        if (link.openFoundNoDevice())
            why += QCoreApplication::translate("mv627::Message",
                                               "; choose another port in Port > Port Setup...");
    } else if (outcome == TransferOutcome::NoConnection)
        why = QCoreApplication::translate(
            "mv627::Message",
            "the radio did not answer: is it switched on, and the cable plugged in on both ends?");
    else
        why =
            QCoreApplication::translate("mv627::Message", "the radio stopped answering during the transfer");
    return QStringLiteral("%1: %2").arg(portLabel(link), why);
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

void note(SerialLink& link, const QString& label, const QString& text) {
    if (LinkTrace* trace = link.trace()) trace->note(label, text);
}

QString hexText(int value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).rightJustified(digits, QChar('0')).toUpper();
}

QString addressText(quint16 address) {
    return hexText(address, 4);
}

} // namespace

QByteArray CloneProtocol::sendHandshake(SerialLink& link, quint32 step) {
    static constexpr char ProgramWord[] = "PROGRAM";
    note(link, QStringLiteral("step"), QStringLiteral("handshake"));
    link.sendByte(Stx);
    link.pause(10 * step);
    for (const char* c = ProgramWord; *c; ++c) {
        link.sendByte(quint8(*c));
        link.pause(step);
    }
    link.takeInput(); // the radio's answer to PROGRAM means nothing to us
    link.pause(10);
    link.sendByte(Stx);
    link.pause(100);
    link.takeInput();
    link.pause(10);
    // A late answer to the wake-up must not pass for the answer to what goes out now.
    link.dropEarlierInput();
    link.sendByte(Ack);
    link.pause(10);
    // A USB-serial cable may hand the answer over only when its latency timer runs out: wait for
    // its first byte a while longer before calling the radio silent. Its content is judged at
    // once, so a wrong answer fails no later than before.
    return link.takeInputWaiting(1);
}

bool CloneProtocol::handshake() {
    // The radio is polled here; a notification would only race with the reads below.
    link_.stopNotifications();
    link_.noteTransferHandshake();
    const bool confirmed = isAck(sendHandshake(link_, StepDelayMs));
    note(link_, QStringLiteral("answer"),
         confirmed ? QStringLiteral("0x06: the radio is in programming mode")
                   : QStringLiteral("the radio did not confirm the handshake"));
    return confirmed;
}

std::optional<MemoryImage::Block> CloneProtocol::readBlock(quint16 address, quint32 pauseBefore) {
    note(link_, QStringLiteral("step"), QStringLiteral("read block ") + addressText(address));
    if (pauseBefore > 0) link_.pause(pauseBefore);
    const char command[] = {char(ReadCommand), char(address >> 8), char(address & 0xFF), char(BlockLength)};
    if (!link_.sendPaced(QByteArray(command, sizeof command))) return std::nullopt;
    const std::optional<QByteArray> reply = link_.waitReply(ReadReplySize);
    if (!reply) return std::nullopt;
    if (reply->size() > ReadReplySize) repliesRunLong_ = true;
    // Any bytes after the block are ignored.
    MemoryImage::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = quint8(reply->at(qsizetype(ReplyHeaderSize + i)));
    return block;
}

bool CloneProtocol::acknowledge(bool checkpoint) {
    // A reply byte that came after the rest (a 13th, a moment after the 12th) belongs to the
    // block, not to the answer to what goes out now.
    if (link_.takeRestOfReply()) repliesRunLong_ = true;
    note(link_, QStringLiteral("step"),
         checkpoint ? QStringLiteral("acknowledge, a checkpoint") : QStringLiteral("acknowledge"));
    link_.sendByte(Ack);
    std::optional<QByteArray> answer = link_.waitReply(1);
    if (!answer) return false;
    // Such a byte may also have been on the line still when the acknowledgement went out, and
    // come first: the answer is the last byte to come. Outside a checkpoint it is waited for only
    // from a radio seen to send such bytes, lest it come after the next command and pass for
    // the start of its reply.
    if (quint8(answer->back()) != Ack && (checkpoint || repliesRunLong_)) {
        note(link_, QStringLiteral("wait"),
             QStringLiteral("for an answer after this byte, up to %1 ms").arg(LateAnswerMs));
        if (const auto further = link_.waitFurther(LateAnswerMs)) {
            *answer += *further;
            repliesRunLong_ = true;
        }
    }
    if (!checkpoint) return true;
    const bool accepted = quint8(answer->back()) == Ack;
    if (!accepted)
        note(link_, QStringLiteral("answer"),
             hexText(quint8(answer->back()), 2) + QStringLiteral(" at a checkpoint: not accepted"));
    return accepted;
}

std::array<quint8, 12> CloneProtocol::writeFrame(quint16 address, const MemoryImage::Block& block) {
    std::array<quint8, 12> frame{WriteCommand, quint8(address >> 8), quint8(address & 0xFF), BlockLength};
    for (std::size_t i = 0; i < block.size(); ++i)
        frame[4 + i] = block[i];
    return frame;
}

bool CloneProtocol::writeBlock(quint16 address, const MemoryImage::Block& block, quint32 pauseBefore,
                               bool checkpoint) {
    note(link_, QStringLiteral("step"),
         QStringLiteral("write block %1%2")
             .arg(addressText(address), checkpoint ? QStringLiteral(", a checkpoint") : QString()));
    if (pauseBefore > 0) link_.pause(pauseBefore);
    const std::array<quint8, 12> frame = writeFrame(address, block);
    // A checkpoint must judge this frame's answer, never one left over from before.
    link_.discardBuffers();
    if (!link_.sendPaced(QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size()))))
        return false;
    const std::optional<QByteArray> answer = link_.waitReply(1);
    const bool accepted = answer && (!checkpoint || isAck(*answer));
    if (answer && !accepted)
        note(link_, QStringLiteral("answer"),
             hexText(quint8(answer->at(0)), 2) + QStringLiteral(" at a checkpoint: not accepted"));
    return accepted;
}

void CloneProtocol::writeFirstFrameUnpaced(quint16 address, const MemoryImage::Block& block) {
    note(link_, QStringLiteral("step"), QStringLiteral("write block %1, unpaced").arg(addressText(address)));
    link_.stopNotifications();
    const std::array<quint8, 12> frame = writeFrame(address, block);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (i + 1 == frame.size()) link_.dropEarlierInput();
        link_.sendByte(frame[i]);
        link_.pause(StepDelayMs);
    }
    // The answer is not examined, but one that a cable delivers late would otherwise be taken
    // for the answer to the next frame: give it time to come first.
    link_.takeInputWaiting(1);
    link_.pause(3);
}

} // namespace mv627
