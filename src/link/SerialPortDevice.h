#pragma once
#include "PortDevice.h"

#include <QSerialPort>
#include <QTimer>

namespace mv627 {

// The real port: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
class SerialPortDevice : public PortDevice {
    Q_OBJECT
public:
    explicit SerialPortDevice(QObject* parent = nullptr);
    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override;
    void discardInput() override;
    void discardOutput() override;
    QString errorText() const override { return error_; }
    bool permissionDenied() const override { return permissionDenied_; }
    bool deviceMissing() const override { return deviceMissing_; }
    bool deviceGone() const override;
    QString openNote() const override { return openNote_; }

private:
    void checkDrained();
    int driverQueue() const; // bytes still in the driver's output queue
    void askForLowLatency();
    void restoreDriverFlags();

    QSerialPort port_;
    QTimer drainPoll_;
    QString error_;
    bool permissionDenied_ = false;
    bool deviceMissing_ = false;
    QString path_; // what was opened, to see whether the device behind it is still the same
    QString openNote_;
    int savedSerialFlags_ = -1; // the driver's flags before low-latency mode was asked for
};

} // namespace mv627
