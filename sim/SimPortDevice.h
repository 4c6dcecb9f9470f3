#pragma once
// The simulated radio behind the port-device seam, in-process. Written bytes reach the radio
// from the event loop, never inside write(), so callers see the same order of events as with a
// real port: write, then (on a later turn of the loop) outputDrained and readyRead. Answers
// arrive whole at once, unless the bytes of a long reply are set to come late.

#include "RadioSim.h"
#include "link/PortDevice.h"

#include <QStringList>

#include <deque>

namespace mv627::sim {

class SimPortDevice : public PortDevice {
    Q_OBJECT
public:
    explicit SimPortDevice(QObject* parent = nullptr);

    RadioSim& radio() { return radio_; }
    const RadioSim& radio() const { return radio_; }

    // When set, only these paths open; any other fails as a missing device would.
    void setAvailableDevices(const QStringList& paths) { available_ = paths; }
    // These paths exist but fail to open for lack of permission.
    void setDeniedDevices(const QStringList& paths) { denied_ = paths; }
    QString openedPath() const { return path_; }

    // What a line at its real speed does to a block-read reply of more than 12 bytes: the bytes
    // past the 12th arrive ms later on the current clock, and whatever the radio answers
    // meanwhile comes ms after them in turn, as nothing overtakes on a wire. 0 (the default):
    // every answer arrives whole at once.
    void setLateBytesMs(int ms) { lateMs_ = ms; }

    bool open(const QString& device) override;
    void close() override;
    bool isOpen() const override { return open_; }
    // Ignored while closed and after the radio dropped the connection.
    void write(const QByteArray& bytes) override;
    QByteArray readAll() override;
    qint64 bytesAvailable() const override { return input_.size(); }
    void discardInput() override { input_.clear(); }
    void discardOutput() override { pending_.clear(); }
    QString errorText() const override { return error_; }
    bool permissionDenied() const override { return permissionDenied_; }

private:
    void deliver();
    void arriveLate(quint64 generation);

    RadioSim radio_;
    QStringList available_;
    QStringList denied_;
    QString path_;
    QString error_;
    bool permissionDenied_ = false;
    bool open_ = false;
    bool scheduled_ = false;
    std::deque<QByteArray> pending_; // one entry per write() not yet on the wire
    QByteArray input_;
    int lateMs_ = 0;
    std::deque<QByteArray> late_; // answered, still on their way, in order, ms apart
    quint64 generation_ = 0;      // a close forgets what was on its way
};

} // namespace mv627::sim
