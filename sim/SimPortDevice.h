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
    // What a USB-serial bridge with a latency timer of ms does: the radio's bytes reach the tool
    // only at ticks every ms on the current clock, all that came since the last tick at once.
    // 0 (the default): each answer arrives as soon as it is given.
    void setLatencyMs(int ms) { latencyMs_ = ms; }

    // The cable goes back in after the radio dropped the connection: the device is there again
    // and opens, but a handle that was open when it went stays dead until it is closed.
    void plugBack();
    bool deviceGone() const override { return open_ && deadHandle_; }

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
    bool deviceMissing() const override { return deviceMissing_; }

private:
    void deliver();
    void arriveLate(quint64 generation);
    void arrive(const QByteArray& bytes);
    void hold(const QByteArray& bytes);
    void tick(quint64 generation);

    RadioSim radio_;
    QStringList available_;
    QStringList denied_;
    QString path_;
    QString error_;
    bool permissionDenied_ = false;
    bool deviceMissing_ = false;
    bool open_ = false;
    bool scheduled_ = false;
    std::deque<QByteArray> pending_; // one entry per write() not yet on the wire
    QByteArray input_;
    int lateMs_ = 0;
    std::deque<QByteArray> late_; // answered, still on their way, in order, ms apart
    quint64 generation_ = 0;      // a close forgets what was on its way
    int latencyMs_ = 0;
    QByteArray held_;         // in the bridge, waiting for its next tick
    bool tickDue_ = false;    // a tick is on the clock
    bool deadHandle_ = false; // the device went away while this handle was open
};

} // namespace mv627::sim
