#pragma once
// The simulated radio: its 1 KiB memory and the answers it gives on the programming cable, in
// programming mode and in test mode. No I/O: bytes in, bytes out, so it runs the same behind the
// in-process port device and on a pseudo-terminal.
//
// Exchange counting (what the fault settings refer to): the answer to the handshake's final
// 0x06 is exchange 0. After it every answer the radio gives is the next exchange, 1, 2, 3, ...:
// a block-read reply, the answer to an acknowledgement, the answer to a write frame, the reply to
// a test command. An exchange counts whether or not a fault keeps its answer back. A later
// handshake takes the next number too; only resetExchanges() starts again from 0. So a full read
// is the handshake (0), then per block its reply and the answer to its acknowledgement (1 and 2
// for the first block, 3 and 4 for the second, ...).

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace mv627::sim {

// Which test-mode replies come back wrong (first byte 'x', the reply's length kept).
enum class TestFault { None, Start, UpDown, Both };

// Everything off by default. A number is an exchange (see above); Off never matches.
struct Faults {
    static constexpr int Off = -1;
    int silentFrom =
        Off; // from exchange N on the radio neither answers nor acts; 0: the handshake goes unanswered
    int wrongAt = Off;   // exchange N is answered with the single byte 0x15 and has no effect
    int shortAt = Off;   // the block-read reply at exchange N stops after 11 bytes
    int dropAt = Off;    // the cable is pulled at exchange N: no answer, nothing is heard after it
    QByteArray noise;    // sent just before every handshake answer
    int corruptAt = Off; // a write to the block at this address stores its first byte inverted
    TestFault testFault = TestFault::None;
};

// The three alignments that the test mode steps and stores.
enum class Tune { Rf, Battery, Sql };

class RadioSim {
public:
    static constexpr int MemorySize = 0x400;
    static constexpr int BlockSize = 8;
    static constexpr int LastBlockAddress = MemorySize - BlockSize; // 0x3F8
    static constexpr int ReadReplySize = 4 + BlockSize;             // the read command again, then the block
    static constexpr char Stx = 0x02;
    static constexpr char Ack = 0x06;
    static constexpr char Nak = 0x15;

    // Starts with sampleImage() in memory.
    RadioSim();

    // A configured radio: five channels in 400-420MHz (CH01 400.12500 with CTCSS 67.0 both ways,
    // CH02 with a 10 MHz transmit shift and 88.5, CH03 receive-only, CH04 D023N receive and D754I
    // transmit, CH05 off the 6.25 kHz raster with narrow flags), two test channels, scan on over
    // CH01, CH02 and CH04 with priority scan on CH02 and revert "Last used", features, band
    // "400-420MHz", the fixed blocks, and some bytes in 0x03E0-0x03FF. Slot 0 and unused bytes
    // are 0xFF. CH05 carries the only narrow flags and no receive tone, so it never decides the
    // width on a read and a write-back stores it as wide.
    static QByteArray sampleImage();

    // Replaces the whole memory; anything but 1024 bytes is refused and changes nothing.
    bool loadImage(const QByteArray& image, QString* error = nullptr);
    const QByteArray& memory() const { return memory_; }

    // Takes bytes from the PC, one at a time, and returns what the radio answers (maybe nothing).
    QByteArray feed(const QByteArray& fromPc);

    void setFaults(const Faults& faults) { faults_ = faults; }
    const Faults& faults() const { return faults_; }

    // Block-read replies of 13 bytes: the 12 and a check byte, the low byte of the sum of the
    // block's 8 bytes. Off by default.
    void setLongReplies(bool on) { longReplies_ = on; }
    bool longReplies() const { return longReplies_; }

    // The value a test reports and steps (0-255), and the value its save command stored last
    // (the radio's own alignment until then).
    int tuneValue(Tune test) const { return current_[index(test)]; }
    void setTuneValue(Tune test, int value);
    int savedValue(Tune test) const { return saved_[index(test)]; }
    void setTuneRf(int value) { setTuneValue(Tune::Rf, value); }
    void setTuneBattery(int value) { setTuneValue(Tune::Battery, value); }
    void setTuneSql(int value) { setTuneValue(Tune::Sql, value); }
    int tuneRf() const { return tuneValue(Tune::Rf); }
    int tuneBattery() const { return tuneValue(Tune::Battery); }
    int tuneSql() const { return tuneValue(Tune::Sql); }

    // --- what happened, for tests ------------------------------------------------------
    const QByteArray& received() const { return received_; }        // every byte heard, in order
    const QList<int>& writtenAddresses() const { return written_; } // blocks stored, in order
    int exchanges() const { return exchanges_; } // exchanges so far = the next one's number
    void resetExchanges() { exchanges_ = 0; }
    void clearLog(); // received() and writtenAddresses()
    bool inProgrammingMode() const { return state_ >= State::Command; }
    bool dropped() const { return dropped_; }
    // The cable back in after a drop: the radio hears again, out of programming mode, and the
    // drop does not come again.
    void plugBack();

    // Called with a short line for every exchange (and fault); the pty runner prints them.
    void setTrace(std::function<void(const QString&)> trace) { trace_ = std::move(trace); }

private:
    enum class State {
        Idle,       // waiting for a wake-up 0x02
        Program,    // matching the letters of PROGRAM
        SecondWake, // waiting for the second 0x02
        FinalAck,   // waiting for the 0x06 that ends the handshake
        Command,    // programming mode, between commands
        ReadFrame,  // collecting 'R' hi lo len
        WriteFrame, // collecting 'W' hi lo len and 8 data bytes
        TestFrame,  // collecting 't' letter digit '4'
    };
    enum class Outcome { Normal, Silent, Wrong, Short, Drop };

    static constexpr std::size_t index(Tune test) { return std::size_t(test); }
    void step(char byte, QByteArray& out);
    void startHandshake();
    Outcome beginExchange(const QString& what);
    Outcome beginBlockExchange(const char* verb, int& address, bool& valid);
    void answerHandshake(QByteArray& out);
    void answerRead(QByteArray& out);
    void answerWrite(QByteArray& out);
    void answerTest(QByteArray& out);
    void trace(const QString& line) const;

    QByteArray memory_;
    Faults faults_;
    bool longReplies_ = false;
    std::array<int, 3> current_{0x80, 120, 64};
    std::array<int, 3> saved_{0x80, 120, 64};

    State state_ = State::Idle;
    int matched_ = 0; // letters of PROGRAM matched so far
    QByteArray frame_;
    int exchanges_ = 0;
    bool dropped_ = false;

    QByteArray received_;
    QList<int> written_;
    std::function<void(const QString&)> trace_;
};

} // namespace mv627::sim
