#pragma once
// The tool's one serial connection to the radio, with the state every exchange shares: the
// chosen port, the last received chunk, the flags the serial and timer events set, the paced
// sender and the reply timer. One instance lives for the whole run.

#include "PortDevice.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>

namespace mv627 {

class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(std::unique_ptr<PortDevice> device, QObject* parent = nullptr);
    ~SerialLink() override;

    // --- shared link state -------------------------------------------------------------
    qint16 PortNumber = 0;      // the chosen COM port, 1..16; 0 until loaded or chosen
    QByteArray ReceiveBuffer;   // the chunk the last receive notification (or input()) took
    qint16 ReceiveFlag = 0;
    qint16 SendDoneFlag = 0;
    qint16 TimeoutFlag = 0;
    qint16 SendMode = 0;        // 0 = FrameSendBuffer, 2 = CommandSendBuffer
    std::array<quint8, 12> FrameSendBuffer{};
    qint16 FrameSendCount = 0;
    std::array<quint8, 4> CommandSendBuffer{};
    qint16 CommandSendCount = 0;
    QTimer Timer1;              // 3500 ms, one-shot: sets TimeoutFlag
    quint32 StepDelay = 0;      // pause between the steps of a transfer

    static constexpr int ReplyTimeoutMs = 3500;

    // --- the port component ------------------------------------------------------------
    int commPort() const { return commPort_; }
    // Refused (false) while the port is open.
    bool setCommPort(int n);
    bool portOpen() const;
    // Opens the device behind commPort() (or the device override); false when it does not open.
    bool setPortOpen(bool open);
    // A device path that replaces the COM map for every open (command-line --port PATH).
    void setDeviceOverride(const QString& path) { deviceOverride_ = path; }
    QString devicePath() const;
    // Queues bytes; ignored while closed.
    void output(const QByteArray& bytes);
    // The one-byte output cell: a single raw byte.
    void outputByte(quint8 byte);
    // All waiting bytes, removed from the port; never waits.
    QByteArray input();
    int rThreshold() const { return rThreshold_; }
    int sThreshold() const { return sThreshold_; }
    void setRThreshold(int n);
    void setSThreshold(int n);
    void discardInput();  // InBufferCount = 0
    void discardOutput(); // OutBufferCount = 0
    PortDevice& device() { return *device_; }

    // --- exchanges as every caller runs them -----------------------------------------
    // Fills nothing: the caller has filled the buffer of the mode. Sends byte 0 at once and the
    // rest one per send-ready notification; true when done, false when Timer1 fired first.
    bool pacedSend(qint16 mode);
    // Restarts Timer1 and waits until a chunk of at least `expected` bytes arrived (true) or
    // Timer1 fired (false).
    bool waitReply(int expected);
    // Waits with the current Timer1 until ReceiveFlag or TimeoutFlag.
    bool waitReceive();

    // --- PortSettingFile ---------------------------------------------------------------
    void setPortSettingPath(const QString& path) { settingPath_ = path; }
    QString portSettingPath() const { return settingPath_; }
    // Loads PortNumber (and CommPort when 1..16 and the port is closed); a missing file is created empty.
    void ReadData();
    // Saves PortNumber as 2 bytes, little-endian.
    void WriteData();
    // Beside the executable when that folder is writable, else in the user's configuration folder.
    static QString defaultPortSettingPath();
    // The same for a given program folder.
    static QString portSettingPathFor(const QString& programDir);

signals:
    void portOpened();

private:
    void onReadyRead();
    void onOutputDrained();
    void checkReceive();
    void OnComm(int commEvent);

    std::unique_ptr<PortDevice> device_;
    int commPort_ = 1;
    int rThreshold_ = 0;
    int sThreshold_ = 0;
    QString deviceOverride_;
    QString settingPath_;
};

} // namespace mv627
