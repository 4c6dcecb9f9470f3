#include "SerialPortDevice.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#endif

namespace mv627 {

SerialPortDevice::SerialPortDevice(QObject* parent) : PortDevice(parent) {
    drainPoll_.setSingleShot(true);
    drainPoll_.setTimerType(Qt::PreciseTimer);
    drainPoll_.setInterval(1);
    connect(&drainPoll_, &QTimer::timeout, this, &SerialPortDevice::checkDrained);
    connect(&port_, &QSerialPort::readyRead, this, &PortDevice::readyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, [this] { checkDrained(); });
    // A device that went away (a USB-serial cable pulled) leaves a dead handle behind: let go of
    // it, so the next command opens the port afresh instead of talking into nothing for good.
    // A handle that was hung up reads nothing but stays readable: Qt reports a read error each
    // time and would keep reporting it, busy, until the handle is closed.
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError || (e == QSerialPort::ReadError && deviceGone())) close();
    });
}

bool SerialPortDevice::open(const QString& device) {
    error_.clear();
    permissionDenied_ = false;
    deviceMissing_ = false;
    openNote_.clear();
    if (port_.isOpen()) close();
    // A path that names a file or a folder is no port; say so rather than what opening it did.
    const QFileInfo info(device);
    if (info.exists() && (info.isDir() || info.isFile())) {
        error_ =
            info.isDir()
                ? QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "it is a folder, not a serial port"))
                : QStringLiteral(
                      QT_TRANSLATE_NOOP("mv627::Message", "it is a regular file, not a serial port"));
        return false;
    }
    port_.setPortName(device);
    port_.setReadBufferSize(0);
    if (!port_.open(QIODevice::ReadWrite)) {
        permissionDenied_ = port_.error() == QSerialPort::PermissionError;
        deviceMissing_ = port_.error() == QSerialPort::DeviceNotFoundError;
        error_ = port_.errorString();
#ifdef Q_OS_UNIX
        // Qt reports a port locked or held exclusively by another program as a permission error
        // too; when the device itself is open to us, that is what it is.
        if (permissionDenied_ && ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0) {
            permissionDenied_ = false;
            error_ = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "in use by another program"));
        }
#endif
        // A device that takes no serial settings (/dev/null, a disk) fails the first of them.
        if (port_.error() == QSerialPort::UnsupportedOperationError)
            error_ = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "not a serial port"));
        return false;
    }
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // A bare name ("ttyUSB0") is a device in /dev, as the serial port takes it.
    path_ = device.startsWith(QChar('/')) ? device : QStringLiteral("/dev/") + device;
    askForLowLatency();
    return true;
}

// A USB-serial bridge hands received bytes on when its latency timer runs out (16 ms on an FTDI
// chip); in low-latency mode its driver sets the timer to 1 ms, and a transfer takes its floor
// time instead of up to twice as long. A driver that does not know the mode (a pseudo-terminal,
// many others) refuses, and the port works as it is.
void SerialPortDevice::askForLowLatency() {
    savedSerialFlags_ = -1;
#ifdef Q_OS_LINUX
    const int fd = int(port_.handle());
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) {
        openNote_ = QStringLiteral("low-latency mode: not offered by the driver (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (serial.flags & ASYNC_LOW_LATENCY) {
        openNote_ = QStringLiteral("low-latency mode: already on");
        return;
    }
    const int before = serial.flags;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0) {
        openNote_ = QStringLiteral("low-latency mode: refused by the driver (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    savedSerialFlags_ = before;
    openNote_ = QStringLiteral("low-latency mode: on");
#else
    openNote_ = QStringLiteral("low-latency mode: not available here");
#endif
}

// The driver keeps its flags after the port closes: leave them as they were found.
void SerialPortDevice::restoreDriverFlags() {
#ifdef Q_OS_LINUX
    if (savedSerialFlags_ < 0 || !port_.isOpen()) return;
    const int fd = int(port_.handle());
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        serial.flags = savedSerialFlags_;
        ::ioctl(fd, TIOCSSERIAL, &serial); // a device that has gone takes its flags with it
    }
#endif
    savedSerialFlags_ = -1;
}

void SerialPortDevice::close() {
    drainPoll_.stop();
    restoreDriverFlags();
    if (port_.isOpen()) port_.close();
    path_.clear();
}

// The handle says so when its device went away (hang-up or error); a device of the same name that
// came back meanwhile is another device, seen by its device number.
bool SerialPortDevice::deviceGone() const {
#ifdef Q_OS_UNIX
    if (!port_.isOpen()) return false;
    const int fd = int(port_.handle());
    pollfd handle{fd, 0, 0}; // hang-up and error are reported whatever is asked for
    if (::poll(&handle, 1, 0) > 0 && (handle.revents & (POLLHUP | POLLERR | POLLNVAL))) return true;
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) != 0) return true;
    if (::stat(QFile::encodeName(path_).constData(), &named) != 0) return true; // the device node is gone
    if (S_ISCHR(opened.st_mode) && named.st_rdev != opened.st_rdev) return true;
#endif
    return false;
}

bool SerialPortDevice::isOpen() const {
    return port_.isOpen();
}

void SerialPortDevice::write(const QByteArray& bytes) {
    if (port_.isOpen()) port_.write(bytes);
}

QByteArray SerialPortDevice::readAll() {
    return port_.isOpen() ? port_.readAll() : QByteArray();
}

qint64 SerialPortDevice::bytesAvailable() const {
    return port_.isOpen() ? port_.bytesAvailable() : 0;
}

void SerialPortDevice::discardInput() {
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Input);
        port_.readAll();
    }
}

void SerialPortDevice::discardOutput() {
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
}

int SerialPortDevice::driverQueue() const {
#ifdef Q_OS_UNIX
    int queued = 0;
    if (port_.isOpen() && ::ioctl(int(port_.handle()), TIOCOUTQ, &queued) == 0) return queued;
#endif
    return 0;
}

// A byte has left the port only when Qt's buffer and the driver's queue are both empty;
// until then, look again in a millisecond rather than spin.
void SerialPortDevice::checkDrained() {
    if (!port_.isOpen()) return;
    if (port_.bytesToWrite() > 0) return; // bytesWritten will come again
    if (driverQueue() > 0) {
        drainPoll_.start();
        return;
    }
    emit outputDrained();
}

} // namespace mv627
