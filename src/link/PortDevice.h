#pragma once
// The byte pipe under SerialLink. The product uses a serial port; fast tests plug in the
// simulated radio directly.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace mv627 {

class PortDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Opens the device at a path (or a platform port name). false when it does not open.
    virtual bool open(const QString& device) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues bytes for sending; never blocks. Ignored while closed.
    virtual void write(const QByteArray& bytes) = 0;
    // Takes every byte waiting; never waits.
    virtual QByteArray readAll() = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual void discardInput() = 0;
    virtual void discardOutput() = 0;
    // Why the last open failed, for the user ("" when it did not fail).
    virtual QString errorText() const { return {}; }
    // True when the last open failed for lack of permission.
    virtual bool permissionDenied() const { return false; }
    // True when the last open failed because no device is there.
    virtual bool deviceMissing() const { return false; }
    // True when the port is open but its device has gone away (a USB cable pulled): the handle is
    // dead even if a device of the same name is back.
    virtual bool deviceGone() const { return false; }
    // What the last successful open asked of the driver and got, for the connection trace.
    virtual QString openNote() const { return {}; }

signals:
    void readyRead();     // new bytes are waiting
    void outputDrained(); // every byte written so far has left the port
};

} // namespace mv627
