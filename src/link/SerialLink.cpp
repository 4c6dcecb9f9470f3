#include "SerialLink.h"

#include "ComPorts.h"
#include "Delay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace mv627 {

namespace {
constexpr int CommEvSend = 1;
constexpr int CommEvReceive = 2;
} // namespace

SerialLink::SerialLink(std::unique_ptr<PortDevice> device, QObject* parent)
    : QObject(parent), device_(std::move(device)) {
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(ReplyTimeoutMs);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Timer1.stop();
        TimeoutFlag = 1;
    });
    connect(device_.get(), &PortDevice::readyRead, this, &SerialLink::onReadyRead);
    connect(device_.get(), &PortDevice::outputDrained, this, &SerialLink::onOutputDrained);
    settingPath_ = defaultPortSettingPath();
}

SerialLink::~SerialLink() = default;

bool SerialLink::setCommPort(int n) {
    if (device_->isOpen()) return false;
    commPort_ = n;
    return true;
}

bool SerialLink::portOpen() const { return device_->isOpen(); }

QString SerialLink::devicePath() const {
    return deviceOverride_.isEmpty() ? comDevicePath(commPort_) : deviceOverride_;
}

bool SerialLink::setPortOpen(bool open) {
    if (!open) {
        device_->close();
        return true;
    }
    if (device_->isOpen()) return true;
    const QString path = devicePath();
    if (path.isEmpty() || !device_->open(path)) return false;
    emit portOpened();
    return true;
}

void SerialLink::output(const QByteArray& bytes) {
    if (device_->isOpen()) device_->write(bytes);
}

void SerialLink::outputByte(quint8 byte) { output(QByteArray(1, char(byte))); }

QByteArray SerialLink::input() { return device_->readAll(); }

void SerialLink::setRThreshold(int n) {
    rThreshold_ = n;
    // Bytes that are already waiting count at once, as if they had just arrived.
    if (n > 0) QMetaObject::invokeMethod(this, &SerialLink::checkReceive, Qt::QueuedConnection);
}

void SerialLink::setSThreshold(int n) { sThreshold_ = n; }

void SerialLink::discardInput() { device_->discardInput(); }

void SerialLink::discardOutput() { device_->discardOutput(); }

void SerialLink::onReadyRead() { checkReceive(); }

void SerialLink::checkReceive() {
    if (rThreshold_ > 0 && device_->bytesAvailable() >= rThreshold_) OnComm(CommEvReceive);
}

void SerialLink::onOutputDrained() {
    if (sThreshold_ > 0) OnComm(CommEvSend);
}

void SerialLink::OnComm(int commEvent) {
    if (commEvent == CommEvReceive) {
        ReceiveBuffer = device_->readAll();
        ReceiveFlag = 1;
    } else if (commEvent == CommEvSend) {
        if (SendMode == 0) {
            if (FrameSendCount >= 11) return;
            ++FrameSendCount;
            const quint8 cell = FrameSendBuffer[std::size_t(FrameSendCount)];
            const bool last = FrameSendCount == 11;
            if (last) sThreshold_ = 0; // no notification for the last byte
            Delay(1);
            outputByte(cell);
            if (last) SendDoneFlag = 1;
        } else if (SendMode == 2) {
            if (CommandSendCount >= 3) return;
            ++CommandSendCount;
            const quint8 cell = CommandSendBuffer[std::size_t(CommandSendCount)];
            const bool last = CommandSendCount == 3;
            if (last) sThreshold_ = 0;
            Delay(1);
            outputByte(cell);
            if (last) SendDoneFlag = 1;
        }
    }
}

bool SerialLink::pacedSend(qint16 mode) {
    SendMode = mode;
    quint8 first = 0;
    if (mode == 0) {
        FrameSendCount = 0;
        first = FrameSendBuffer[0];
    } else {
        CommandSendCount = 0;
        first = CommandSendBuffer[0];
    }
    sThreshold_ = 1;
    outputByte(first);
    SendDoneFlag = 0;
    ReceiveFlag = 0;
    TimeoutFlag = 0;
    Timer1.start();
    while (!SendDoneFlag && !TimeoutFlag) pumpEvents();
    if (!SendDoneFlag) sThreshold_ = 0;
    return SendDoneFlag != 0;
}

bool SerialLink::waitReply(int expected) {
    Timer1.stop();
    TimeoutFlag = 0;
    Timer1.start();
    setRThreshold(expected);
    return waitReceive();
}

bool SerialLink::waitReceive() {
    while (!ReceiveFlag && !TimeoutFlag) pumpEvents();
    if (ReceiveFlag) {
        Timer1.stop();
        TimeoutFlag = 0;
        return true;
    }
    return false;
}

void SerialLink::ReadData() {
    QFile file(settingPath_);
    if (!file.open(QIODevice::ReadWrite)) return;
    const QByteArray bytes = file.read(2);
    file.close();
    if (bytes.isEmpty()) return;
    const quint8 lo = quint8(bytes[0]);
    const quint8 hi = bytes.size() > 1 ? quint8(bytes[1]) : 0;
    PortNumber = qint16(quint16(lo | (hi << 8)));
    if (PortNumber >= 1 && PortNumber <= 16) setCommPort(PortNumber);
}

void SerialLink::WriteData() {
    QFile file(settingPath_);
    if (!file.open(QIODevice::ReadWrite)) return;
    const quint16 v = quint16(PortNumber);
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    file.write(bytes, 2);
    file.close();
}

QString SerialLink::defaultPortSettingPath() {
    return portSettingPathFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                           : QDir::currentPath());
}

QString SerialLink::portSettingPathFor(const QString& programDir) {
    const QString beside = programDir + QStringLiteral("/Talvo.dat");
    const QFileInfo file(beside);
    const QFileInfo dir(programDir);
    if (file.exists() ? file.isWritable() : dir.isDir() && dir.isWritable()) return beside;
    // An installed copy cannot write beside itself: keep the choice in the user's folder instead.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config + QStringLiteral("/Talvo.dat");
}

} // namespace mv627
