#pragma once
// The tool's one serial connection to the radio: the chosen COM port, bytes sent one by one or
// paced, and replies waited for on the current clock. One instance lives for
// the whole run; the clone protocol, the transfers, the test mode and the port dialog share it.

#include "PortDevice.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace mv627 {

class LinkTrace;

class SerialLink : public QObject {
    Q_OBJECT
public:
    // How long a paced send or a reply may take.
    static constexpr int ReplyTimeoutMs = 3500;
    // How much longer than its own pause a polled exchange waits for an answer that has not come
    // yet: a USB-serial bridge holds received bytes back until its latency timer runs out (16 ms
    // by default, up to 255 ms).
    static constexpr int LateAnswerMs = 300;

    explicit SerialLink(std::unique_ptr<PortDevice> device, QObject* parent = nullptr);
    ~SerialLink() override;

    // --- the port ------------------------------------------------------------------------
    // COM 1..16; 1 until a saved or chosen number replaces it.
    int comPort() const { return comPort_; }
    // Refused (false) while the port is open.
    bool setComPort(int n);
    bool isOpen() const;
    // Opens the device behind comPort() (or the override); false when it does not open.
    bool open();
    // Closing a closed port is harmless. A driver's flags that open() changed are put back.
    void close();
    // Before a command: a port that is open on a device that has gone away since (a USB cable
    // pulled, maybe plugged back) is closed and opened afresh, so that the command's first byte
    // goes to the device that is there now. true when it did so (whether or not it opened).
    bool reopenIfDeviceGone();
    // A device path that replaces the COM map for every open (command-line --port PATH).
    void setDeviceOverride(const QString& path) { deviceOverride_ = path; }
    QString devicePath() const;
    // Why the last open failed ("" when it did not), and whether it was for lack of permission.
    QString openError() const;
    bool openRefusedPermission() const;
    // Whether the last open failed because no device is there (or COM n leads nowhere).
    bool openFoundNoDevice() const;

    // --- the chosen port, kept between runs (files/PortSettingFile keeps it) -----------------
    // 1..16 once loaded or chosen, 0 before; a saved number out of range is kept as it is.
    qint16 portNumber() const { return portNumber_; }
    // Takes a saved choice, and makes it the COM port when it is 1..16 and the port is closed
    // (an open port keeps its number).
    void takeSavedPortNumber(qint16 saved);
    // What OK in the port dialog asks for. nullopt (cancel): back to previousPort, opened even
    // if it was closed. 0 (OK without a choice): the port stays closed. 1..16: that port becomes
    // the chosen one and is opened; one that does not open stays closed, chosen all the same.
    // After OK the port is given time to settle before anything talks to it. true when a port
    // was chosen: the caller keeps portNumber() as the saved choice.
    bool applyPortChoice(std::optional<int> choice, int previousPort);

    // --- polled exchanges ---------------------------------------------------------------
    // Queued at once; ignored while the port is closed. A reply taken before does not answer it.
    void send(const QByteArray& bytes);
    void sendByte(quint8 byte);
    // Every byte waiting, taken from the port; never waits. Kept as the last reply.
    QByteArray takeInput();
    // The same, but when fewer than atLeast bytes have come, waits for more (event-driven) up to
    // upToMs before taking them: the answer of a polled exchange that a cable delivers late.
    QByteArray takeInputWaiting(int atLeast, int upToMs = LateAnswerMs);
    // Drops what is waiting: sent just before a command's last byte, whatever came answers
    // something earlier and must not pass for the start of this command's reply.
    void dropEarlierInput();
    // Drops what waits in both directions and forgets the last reply, so the next answer is
    // judged on its own.
    void discardBuffers();
    // The link takes no reply by itself and paces nothing until the next wait or paced send:
    // the caller polls with takeInput().
    void stopNotifications();
    // How many waiting bytes make the link take a reply by itself (0: it does not). A wait leaves
    // its own size behind, so a reply that arrives between waits is taken all the same.
    int receiveThreshold() const { return receiveThreshold_; }

    // --- paced exchanges ----------------------------------------------------------------
    // The first byte at once, each further one only after the previous one has left the port and
    // at least 1 ms later, so the radio is never overrun. false when the reply time-out passed
    // before the last byte went out.
    // Whatever arrived before the last byte went out answers nothing (a late answer to the
    // exchange before): it is dropped then.
    bool sendPaced(const QByteArray& bytes);
    // Waits, with a fresh reply time-out, for a reply of `size` bytes and returns every byte that
    // came (maybe more); nullopt when it did not come whole in time. A reply that arrives in
    // pieces is collected, each piece with a fresh time-out. A last reply of exactly `size` bytes
    // still counts when the time-out passes.
    std::optional<QByteArray> waitReply(int size);
    // Waits up to ms for bytes beyond the reply already taken, and returns them (nullopt: none
    // came); the last reply grows by them.
    std::optional<QByteArray> waitFurther(int ms);
    // Takes what is waiting as the end of the reply already taken (a byte that came a moment
    // after the rest), so that it cannot pass for the answer to what is sent next. true when
    // there was any.
    bool takeRestOfReply();

    // --- the transfers' pace -------------------------------------------------------------
    // A transfer's handshake notes itself: from then on a port that a transfer opens waits the
    // transfer step time before it is used; before the first one it is used at once.
    void noteTransferHandshake() { transferHandshakeSeen_ = true; }
    bool transferHandshakeSeen() const { return transferHandshakeSeen_; }
    // A pause of the protocol: delay(ms), and a line in the trace.
    void pause(quint32 ms);

    // --- the connection trace ----------------------------------------------------------------
    // While a trace is set, every byte both ways, the port opening and closing, the waits and
    // their time-outs and the pauses of pause() go into it, and the callers note what each
    // exchange is for. None by default. The link does not own it.
    void setTrace(LinkTrace* trace);
    LinkTrace* trace() const;

private:
    void write(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    void takeReplyIfDue();
    void sendNextPacedByte();
    bool waitForReply(int size, int timeoutMs = ReplyTimeoutMs);

    std::unique_ptr<PortDevice> device_;
    QString deviceOverride_;
    int comPort_ = 1;
    qint16 portNumber_ = 0;

    int receiveThreshold_ = 0;
    QByteArray lastReply_;
    bool replyTaken_ = false; // a reply came since the last send

    QByteArray paced_;    // what the paced sender puts out
    int pacedOut_ = 0;    // how many of those bytes are out
    bool pacing_ = false; // the next drained notification puts out the next byte
    bool pacedDone_ = false;

    bool transferHandshakeSeen_ = false;
    QPointer<LinkTrace> trace_;
};

// MV627_TRACE=FILE in the environment traces `link` into FILE for the rest of the run: the
// window's switch. A file that cannot be written is named on standard error, and nothing traced.
void traceFromEnvironment(SerialLink& link);

} // namespace mv627
