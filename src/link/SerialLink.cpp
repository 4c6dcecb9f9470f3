#include "SerialLink.h"

#include "Clock.h"
#include "ComPorts.h"
#include "LinkTrace.h"

namespace mv627 {

namespace {
// Give the radio's interface time to settle after the port dialog, before anything talks to it.
constexpr quint32 PortSettleMs = 300;
} // namespace

SerialLink::SerialLink(std::unique_ptr<PortDevice> device, QObject* parent)
    : QObject(parent), device_(std::move(device)) {
    connect(device_.get(), &PortDevice::readyRead, this, &SerialLink::takeReplyIfDue);
    connect(device_.get(), &PortDevice::outputDrained, this, &SerialLink::sendNextPacedByte);
}

SerialLink::~SerialLink() = default;

bool SerialLink::setComPort(int n) {
    if (device_->isOpen()) return false;
    comPort_ = n;
    return true;
}

bool SerialLink::isOpen() const {
    return device_->isOpen();
}

QString SerialLink::devicePath() const {
    return deviceOverride_.isEmpty() ? comDevicePath(comPort_) : deviceOverride_;
}

bool SerialLink::open() {
    if (device_->isOpen()) return true;
    const QString path = devicePath();
    const bool opened = !path.isEmpty() && device_->open(path);
    if (trace_) {
        trace_->note(QStringLiteral("port"),
                     path.isEmpty() ? QStringLiteral("COM%1 has no device").arg(comPort_)
                     : opened       ? path + QStringLiteral(" opened")
                                    : QStringLiteral("%1 does not open: %2").arg(path, device_->errorText()));
        if (opened && !device_->openNote().isEmpty())
            trace_->note(QStringLiteral("port"), device_->openNote());
    }
    return opened;
}

bool SerialLink::reopenIfDeviceGone() {
    if (!device_->isOpen() || !device_->deviceGone()) return false;
    if (trace_)
        trace_->note(QStringLiteral("port"),
                     QStringLiteral("the device went away since the port was opened: opened afresh"));
    close();
    open();
    return true;
}

void SerialLink::close() {
    if (trace_ && device_->isOpen()) trace_->note(QStringLiteral("port"), QStringLiteral("closed"));
    device_->close();
}

QString SerialLink::openError() const {
    return device_->errorText();
}

bool SerialLink::openRefusedPermission() const {
    return device_->permissionDenied();
}

bool SerialLink::openFoundNoDevice() const {
    return devicePath().isEmpty() || device_->deviceMissing();
}

void SerialLink::takeSavedPortNumber(qint16 saved) {
    portNumber_ = saved;
    if (portNumber_ >= 1 && portNumber_ <= ComPortCount) setComPort(portNumber_);
}

bool SerialLink::applyPortChoice(std::optional<int> choice, int previousPort) {
    if (!choice) {
        if (comPort_ == previousPort) return false;
        close();
        setComPort(previousPort);
        open(); // a port that does not open stays closed
        return false;
    }
    close();
    if (*choice > 0) {
        setComPort(*choice);
        portNumber_ = qint16(*choice);
        open();
    }
    pause(PortSettleMs);
    return *choice > 0;
}

void SerialLink::setTrace(LinkTrace* trace) {
    trace_ = trace;
}

LinkTrace* SerialLink::trace() const {
    return trace_.data();
}

void SerialLink::pause(quint32 ms) {
    if (trace_) trace_->pause(ms);
    delay(ms);
}

void SerialLink::write(const QByteArray& bytes) {
    if (device_->isOpen()) {
        if (trace_) trace_->sent(bytes);
        device_->write(bytes);
    } else if (trace_) {
        trace_->note(QStringLiteral("unsent"),
                     LinkTrace::bytesText(bytes) + QStringLiteral("  (the port is closed)"));
    }
}

void SerialLink::received(const QByteArray& bytes) {
    if (trace_ && !bytes.isEmpty()) trace_->received(bytes);
}

void SerialLink::send(const QByteArray& bytes) {
    write(bytes);
    replyTaken_ = false;
}

void SerialLink::sendByte(quint8 byte) {
    send(QByteArray(1, char(byte)));
}

QByteArray SerialLink::takeInput() {
    lastReply_ = device_->readAll();
    received(lastReply_);
    return lastReply_;
}

QByteArray SerialLink::takeInputWaiting(int atLeast, int upToMs) {
    // Polled: a receive threshold left from an earlier wait would take the bytes away from us.
    receiveThreshold_ = 0;
    if (device_->bytesAvailable() < atLeast && upToMs > 0 && device_->isOpen()) {
        if (trace_)
            trace_->note(QStringLiteral("wait"), QStringLiteral("for %1 byte%2 more, up to %3 ms")
                                                     .arg(atLeast - device_->bytesAvailable())
                                                     .arg(atLeast - device_->bytesAvailable() == 1 ? "" : "s")
                                                     .arg(upToMs));
        Clock& clock = currentClock();
        clock.waitUntil([this, atLeast] { return device_->bytesAvailable() >= atLeast; },
                        clock.nowUs() + qint64(upToMs) * 1000);
    }
    return takeInput();
}

void SerialLink::discardBuffers() {
    device_->discardOutput();
    if (trace_) {
        const QByteArray left = device_->readAll();
        if (!left.isEmpty()) trace_->dropped(left, QStringLiteral("left over, discarded before the frame"));
    }
    device_->discardInput();
    lastReply_.clear();
}

void SerialLink::stopNotifications() {
    receiveThreshold_ = 0;
    pacing_ = false;
}

void SerialLink::takeReplyIfDue() {
    if (receiveThreshold_ > 0 && device_->bytesAvailable() >= receiveThreshold_) {
        lastReply_ = device_->readAll();
        received(lastReply_);
        replyTaken_ = true;
    }
}

// A command's reply can only begin once its last byte is out. What came before (an answer the
// radio gave late to the exchange before) would otherwise pass for the start of the reply.
void SerialLink::dropEarlierInput() {
    const QByteArray early = device_->bytesAvailable() > 0 ? device_->readAll() : QByteArray();
    if (trace_) {
        const QString why = QStringLiteral("came before the last byte went out: no answer to it");
        if (replyTaken_ && !lastReply_.isEmpty())
            trace_->note(QStringLiteral("ignore"),
                         LinkTrace::bytesText(lastReply_) + QStringLiteral("  (") + why + QChar(')'));
        if (!early.isEmpty()) trace_->dropped(early, why);
    }
    replyTaken_ = false;
    lastReply_.clear();
}

// Runs when everything written so far has left the port.
void SerialLink::sendNextPacedByte() {
    if (!pacing_ || pacedOut_ >= paced_.size()) return;
    const char next = paced_[pacedOut_++];
    const bool last = pacedOut_ == paced_.size();
    if (last) pacing_ = false; // nothing more to put out when the last byte has left
    delay(1);
    if (last) dropEarlierInput();
    write(QByteArray(1, next));
    if (last) pacedDone_ = true;
}

bool SerialLink::sendPaced(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    paced_ = bytes;
    pacedOut_ = 1;
    pacing_ = bytes.size() > 1;
    if (!pacing_) dropEarlierInput();
    write(bytes.left(1));
    pacedDone_ = bytes.size() == 1;
    replyTaken_ = false;
    Clock& clock = currentClock();
    const bool done =
        clock.waitUntil([this] { return pacedDone_; }, clock.nowUs() + qint64(ReplyTimeoutMs) * 1000);
    if (!done) {
        pacing_ = false;
        if (trace_)
            trace_->note(QStringLiteral("timeout"),
                         QStringLiteral("only %1 of %2 bytes went out within %3 ms")
                             .arg(pacedOut_)
                             .arg(bytes.size())
                             .arg(ReplyTimeoutMs));
    }
    return done;
}

// Waits with a fresh time-out until a reply of at least `size` bytes was taken.
bool SerialLink::waitForReply(int size, int timeoutMs) {
    receiveThreshold_ = size;
    // Bytes that are already waiting count at once, as if they had just arrived.
    QMetaObject::invokeMethod(this, &SerialLink::takeReplyIfDue, Qt::QueuedConnection);
    Clock& clock = currentClock();
    return clock.waitUntil([this] { return replyTaken_; }, clock.nowUs() + qint64(timeoutMs) * 1000);
}

std::optional<QByteArray> SerialLink::waitReply(int size) {
    if (trace_)
        trace_->note(QStringLiteral("wait"), QStringLiteral("for %1 byte%2, up to %3 ms")
                                                 .arg(size)
                                                 .arg(size == 1 ? "" : "s")
                                                 .arg(ReplyTimeoutMs));
    bool received = waitForReply(size);
    // The size of the previous wait (1) may have taken the start of the reply before this wait
    // raised it. Collect the rest with a fresh time-out, so a reply that stays short fails when
    // it passes, as it would had it arrived in one piece.
    QByteArray part;
    while (received && lastReply_.size() < size) {
        part = lastReply_;
        replyTaken_ = false;
        received = waitForReply(size - int(part.size()));
        lastReply_ = received ? part + lastReply_ : part;
    }
    if (received) return lastReply_;
    // A reply that was complete just as the time-out passed still counts.
    const bool whole = lastReply_.size() == size;
    if (trace_)
        trace_->note(QStringLiteral("timeout"),
                     whole ? QStringLiteral("after %1 ms, with the %2 bytes asked for: taken")
                                 .arg(ReplyTimeoutMs)
                                 .arg(size)
                           : QStringLiteral("after %1 ms: %2 of %3 bytes")
                                 .arg(ReplyTimeoutMs)
                                 .arg(part.size() + device_->bytesAvailable())
                                 .arg(size));
    if (!whole) return std::nullopt;
    return lastReply_;
}

bool SerialLink::takeRestOfReply() {
    const QByteArray rest = device_->readAll();
    received(rest);
    lastReply_ += rest;
    return !rest.isEmpty();
}

std::optional<QByteArray> SerialLink::waitFurther(int ms) {
    const QByteArray before = lastReply_;
    replyTaken_ = false;
    if (!waitForReply(1, ms)) {
        lastReply_ = before;
        return std::nullopt;
    }
    const QByteArray further = lastReply_;
    lastReply_ = before + further;
    return further;
}

} // namespace mv627
