/*
 * Implements the simulated radio: it builds the sample memory image, then walks the PC's bytes one
 * at a time through a state machine in step(). The handshake (0x02, PROGRAM, 0x02, 0x06) leads
 * into command mode, where read, write and test frames are collected and answered. Each answer
 * first passes through beginExchange(), which numbers it, applies the fault settings and traces
 * it. All of this shares the state, frame, exchange count and drop flag, so it only works when
 * every byte arrives through feed().
 */
#include "RadioSim.h"

#include <algorithm>

namespace mv627::sim {

namespace {

constexpr char ProgramWord[] = "PROGRAM";
// Only the seven letters are compared; the string's terminating zero is never reached, because
// matching stops at seven.
constexpr int ProgramLength = 7;
constexpr char NoTx = 0; // marks a receive-only channel in the sample table

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Frequency in 10 Hz units as 8 packed BCD digits, least significant pair first.
QByteArray bcdFrequency(quint32 tenHz) {
    // Example: 40012500 gives the pairs 00, 25, 01, 40, so the bytes are 0x00 0x25 0x01 0x40.
    // Digits above the eighth are lost.
    QByteArray bytes;
    for (int i = 0; i < 4; ++i) {
        const quint32 pair = tenHz % 100;
        tenHz /= 100;
        bytes.append(char((pair / 10) << 4 | pair % 10));
    }
    return bytes;
}

// CTCSS tone given in tenths of a hertz (67.0 Hz = 670).
QByteArray ctcss(int tenths) {
    // Example: 670 gives d1=0, d2=6, d3=7, d4=0, so the bytes are 0x70 0x06, with the low pair
    // first.
    const int d1 = tenths / 1000, d2 = tenths / 100 % 10, d3 = tenths / 10 % 10, d4 = tenths % 10;
    return bytes({d3 << 4 | d4, d1 << 4 | d2});
}

// DCS code written as its three octal-looking digits (023 = 23).
QByteArray dcs(int code, bool inverted) {
    // Example: dcs(754, true) gives 0x54 then 0xC7, and dcs(23, false) gives 0x23 then 0x80; the
    // second byte's top bits carry the polarity.
    const int p = code / 100, q = code / 10 % 10, r = code % 10;
    return bytes({q << 4 | r, (inverted ? 0xC0 : 0x80) + p});
}

const QByteArray ToneOff(2, char(0xFF));

struct SampleChannel {
    int slot;
    quint32 rx; // 10 Hz units
    quint32 tx; // 10 Hz units, NoTx for receive-only
    QByteArray rxTone;
    QByteArray txTone;
    quint8 flags; // 0xF8 + 0x04 narrow + 0x02 shift "No " + 0x01 busy lock "No "
};

// In 10 Hz units, 625 is 6.25 kHz. 40012500 is 625 × 64020 and so gets 1, while 41250500 leaves
// 500 and gets 0.
char stepFlag(quint32 tenHz) {
    return char(tenHz % 625 == 0 ? 1 : 0);
}

void putSlot(QByteArray& image, const SampleChannel& ch) {
    // Each slot is 16 bytes at 0x10 × slot: receive and transmit frequency (4 each), the two tones
    // (2 each), then flags, two step flags and 0xFF. Slot 17, for example, lands at 0x110.
    const int a = 0x10 * ch.slot;
    QByteArray slot = bcdFrequency(ch.rx);
    slot += ch.tx == NoTx ? QByteArray(4, char(0xFF)) : bcdFrequency(ch.tx);
    slot += ch.rxTone;
    slot += ch.tx == NoTx ? ToneOff : ch.txTone;
    slot += char(ch.flags);
    slot += stepFlag(ch.rx);
    slot += ch.tx == NoTx ? char(0xFF) : stepFlag(ch.tx);
    slot += char(0xFF);
    // Same-length replace, so the image keeps its 1024 bytes.
    image.replace(a, slot.size(), slot);
}

void putBlock(QByteArray& image, int address, const QByteArray& bytes) {
    image.replace(address, bytes.size(), bytes);
}

} // namespace

RadioSim::RadioSim() : memory_(sampleImage()) {}

QByteArray RadioSim::sampleImage() {
    // Starting from all 0xFF makes every byte not written below read as erased.
    QByteArray image(MemorySize, char(0xFF));
    const SampleChannel channels[] = {
        {1, 40012500, 40012500, ctcss(670), ctcss(670), 0xFB},
        {2, 40125000, 41125000, ctcss(885), ctcss(885), 0xF8},
        {3, 40350000, NoTx, ctcss(1000), ToneOff, 0xFB},
        {4, 40500625, 40500625, dcs(23, false), dcs(754, true), 0xFA},
        {5, 41250500, 41250500, ToneOff, ToneOff, 0xFE},
        // test channels
        {17, 40000000, 40000000, ToneOff, ToneOff, 0xFB},
        {18, 41000000, 41000000, ctcss(670), ctcss(670), 0xFB},
    };
    for (const SampleChannel& ch : channels)
        putSlot(image, ch);

    putBlock(image, 0x0280, bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}));
    putBlock(image, 0x0288, bytes({0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10}));
    // Scan on, priority scan on, time operated, revert "Last used"; delay 3.0s, look-back 1.0s;
    // three channels in the list, priority channel CH02.
    putBlock(image, 0x03B0, bytes({0x2D, 0x05, 30, 50, 0xFF, 3, 1, 0xFF}));
    putBlock(image, 0x03B8, bytes({0x01, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Battery save on, beep off, squelch 5, monitor momentary, time-out 180s.
    putBlock(image, 0x03C0, bytes({0xFE, 5, 1, 6, 0xFF, 0xFF, 0xFF, 0xFF}));
    putBlock(image, 0x03D0, bytes({0x00, 0x00, 0xF8, 0x37, 0x30, 0x31, 0x33, 0x50}));
    // The radio's own bytes that the tool reads and never interprets.
    putBlock(image, 0x03E0, bytes({0x4D, 0x56, 0x36, 0x32, 0x37, 0x00, 0x01, 0x41}));
    putBlock(image, 0x03E8, bytes({0x24, 0x06, 0x17, 0x00, 0x12, 0x34, 0x56, 0x78}));
    putBlock(image, 0x03F0, bytes({0x80, 0x78, 0x40, 0xFF, 0x00, 0x00, 0x00, 0x00}));
    putBlock(image, 0x03F8, bytes({0x5A, 0xA5, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}));
    return image;
}

bool RadioSim::loadImage(const QByteArray& image, QString* error) {
    if (image.size() != MemorySize) {
        if (error)
            *error = QStringLiteral("A memory image must be %1 bytes; this one has %2.")
                         .arg(MemorySize)
                         .arg(image.size());
        return false;
    }
    memory_ = image;
    return true;
}

void RadioSim::setTuneValue(Tune test, int value) {
    // Values outside the byte range are held at its ends, so -3 is stored as 0 and 300 as 255.
    current_[index(test)] = std::clamp(value, 0, 255);
}

void RadioSim::clearLog() {
    received_.clear();
    written_.clear();
}

QByteArray RadioSim::feed(const QByteArray& fromPc) {
    QByteArray out;
    for (char byte : fromPc) {
        // A drop happens inside step() through beginExchange(). The bytes after it in the same
        // call are neither logged nor answered, but answers made earlier in the call are still
        // returned.
        if (dropped_) break; // the cable is out: nothing more is heard
        received_.append(byte);
        step(byte, out);
    }
    return out;
}

void RadioSim::plugBack() {
    dropped_ = false;
    // The drop setting is cleared so that from() cannot drop again at a later exchange. The
    // exchange count and the other faults stay as they were.
    faults_.dropAt = Faults::Off;
    state_ = State::Idle;
}

void RadioSim::startHandshake() {
    state_ = State::Program;
    matched_ = 0;
}

void RadioSim::step(char byte, QByteArray& out) {
    switch (state_) {
    case State::Idle:
        if (byte == Stx) startHandshake();
        return;
    case State::Program:
        if (byte == ProgramWord[matched_]) {
            if (++matched_ == ProgramLength) state_ = State::SecondWake;
        } else if (byte == Stx) {
            startHandshake();
        } else {
            state_ = State::Idle;
        }
        return;
    case State::SecondWake:
        state_ = byte == Stx ? State::FinalAck : State::Idle;
        return;
    case State::FinalAck:
        if (byte == Ack)
            answerHandshake(out);
        else if (byte == Stx)
            startHandshake();
        else
            state_ = State::Idle;
        return;
    case State::Command:
        switch (byte) {
        case Stx:
            startHandshake();
            return;
        case Ack:
            // An acknowledgement counts as an exchange. Short has nothing to cut here, so it is
            // answered like Normal.
            switch (beginExchange(QStringLiteral("acknowledgement"))) {
            case Outcome::Normal:
            case Outcome::Short:
                out += Ack;
                break;
            case Outcome::Wrong:
                out += Nak;
                break;
            case Outcome::Silent:
            case Outcome::Drop:
                break;
            }
            return;
        case 'R':
            state_ = State::ReadFrame;
            frame_ = QByteArray(1, byte);
            return;
        case 'W':
            state_ = State::WriteFrame;
            frame_ = QByteArray(1, byte);
            return;
        case 't':
            state_ = State::TestFrame;
            frame_ = QByteArray(1, byte);
            return;
        default:
            return; // line noise between commands
        }
    // Inside a frame, 0x02 and 0x06 are plain data; only the frame length ends collection.
    case State::ReadFrame:
        frame_ += byte;
        if (frame_.size() == 4) answerRead(out);
        return;
    case State::WriteFrame:
        frame_ += byte;
        if (frame_.size() == 4 + BlockSize) answerWrite(out);
        return;
    case State::TestFrame: {
        // The tool may send 't' twice before the letter: any 't' before the final byte restarts.
        if (byte == 't') {
            frame_ = QByteArray(1, byte);
            return;
        }
        const int at = int(frame_.size());
        // The checked position is the frame length so far: 1 needs the letter, 2 a digit 1-4 and 3
        // the trailing '4'. A 'f' followed by any digit 1-4 fits and is only turned away later.
        const bool fits = (at == 1 && (byte == 'f' || byte == 'a' || byte == 'b' || byte == 'c')) ||
                          (at == 2 && byte >= '1' && byte <= '4') || (at == 3 && byte == '4');
        if (!fits) {
            // Not a test command after all: the byte may start the next command.
            state_ = State::Command;
            // This recurses at most once, since the Command state never calls step() again.
            step(byte, out);
            return;
        }
        frame_ += byte;
        if (frame_.size() == 4) answerTest(out);
        return;
    }
    }
}

RadioSim::Outcome RadioSim::beginExchange(const QString& what) {
    // Post-increment: this exchange takes the current count and the next one gets n + 1. Refused
    // and faulted exchanges also use up a number.
    const int n = exchanges_++;
    const auto at = [n](int setting) { return setting != Faults::Off && n == setting; };
    const auto from = [n](int setting) { return setting != Faults::Off && n >= setting; };
    Outcome outcome = Outcome::Normal;
    QString fault;
    // The checks run in order, so drop wins over silence, silence over wrong and wrong over short.
    // With silentFrom 3 and dropAt 5, exchanges 3 and 4 go unanswered and 5 pulls the cable.
    if (from(faults_.dropAt)) {
        outcome = Outcome::Drop;
        fault = QStringLiteral(" [dropped]");
        dropped_ = true;
    } else if (from(faults_.silentFrom)) {
        outcome = Outcome::Silent;
        fault = QStringLiteral(" [silent]");
    } else if (at(faults_.wrongAt)) {
        outcome = Outcome::Wrong;
        fault = QStringLiteral(" [wrong answer]");
    } else if (at(faults_.shortAt)) {
        outcome = Outcome::Short; // only a block read has a reply to cut
        if (what.startsWith(QLatin1String("read"))) fault = QStringLiteral(" [short reply]");
    }
    trace(QStringLiteral("#%1 %2%3").arg(n).arg(what, fault));
    return outcome;
}

void RadioSim::answerHandshake(QByteArray& out) {
    // Set to Idle first so that only a Normal or Short answer leaves the radio in programming
    // mode; a Nak sends it back to waiting for a wake-up.
    state_ = State::Idle;
    switch (beginExchange(QStringLiteral("handshake"))) {
    case Outcome::Normal:
    case Outcome::Short:
        out += faults_.noise;
        out += Ack;
        state_ = State::Command;
        break;
    case Outcome::Wrong:
        out += faults_.noise;
        out += Nak;
        break;
    case Outcome::Silent:
    case Outcome::Drop:
        break;
    }
}

// The address of the read or write frame just collected, whether the radio accepts it, and the
// exchange it starts.
RadioSim::Outcome RadioSim::beginBlockExchange(const char* verb, int& address, bool& valid) {
    state_ = State::Command;
    // The address is big-endian from the frame's second and third bytes. It need not be a multiple
    // of 8: 0x0203 is accepted and reads 0x0203-0x020A.
    address = quint8(frame_[1]) << 8 | quint8(frame_[2]);
    valid = address <= LastBlockAddress && frame_[3] == BlockSize;
    return beginExchange(QStringLiteral("%1 0x%2%3")
                             .arg(QLatin1String(verb))
                             .arg(address, 4, 16, QChar('0'))
                             .arg(valid ? QString() : QStringLiteral(" (refused)")));
}

void RadioSim::answerRead(QByteArray& out) {
    int address = 0;
    bool valid = false;
    const Outcome outcome = beginBlockExchange("read", address, valid);
    if (outcome == Outcome::Silent || outcome == Outcome::Drop) return;
    if (outcome == Outcome::Wrong || !valid) {
        out += Nak;
        return;
    }
    const QByteArray block = memory_.mid(address, BlockSize);
    QByteArray reply = frame_ + block;
    // The sum wraps in a char, so it is modulo 256. The block 01..08 sums to 36, giving 0x24.
    if (longReplies_) {
        char sum = 0;
        for (char b : block)
            sum = char(sum + b);
        reply += sum;
    }
    // One byte shy of the 12 the tool waits for.
    if (outcome == Outcome::Short) reply.truncate(ReadReplySize - 1);
    out += reply;
}

void RadioSim::answerWrite(QByteArray& out) {
    int address = 0;
    bool valid = false;
    const Outcome outcome = beginBlockExchange("write", address, valid);
    if (outcome == Outcome::Silent || outcome == Outcome::Drop) return;
    if (outcome == Outcome::Wrong || !valid) {
        out += Nak;
        return;
    }
    QByteArray block = frame_.mid(4);
    // Off is -1 and an address is never negative, so this only matches when corruptAt is set.
    if (address == faults_.corruptAt) {
        block[0] = char(~block[0]);
        trace(QStringLiteral("fault: block 0x%1 stored wrongly").arg(address, 4, 16, QLatin1Char('0')));
    }
    memory_.replace(address, BlockSize, block);
    written_.append(address);
    out += Ack;
}

void RadioSim::answerTest(QByteArray& out) {
    state_ = State::Command;
    const char letter = frame_[1];
    const char action = frame_[2];
    const bool frequency = letter == 'f';
    // Letters a-c take any action 1-4, while 'f' only takes the start action. An unknown command
    // still uses up an exchange before its Nak.
    const bool known = !frequency || action == '1';
    const bool start = action == '1';
    const bool upDown = action == '2' || action == '3';
    const TestFault tf = faults_.testFault;
    const bool faulty = (start && (tf == TestFault::Start || tf == TestFault::Both)) ||
                        (upDown && (tf == TestFault::UpDown || tf == TestFault::Both));

    // 'f' falls through to the Sql entry, but the frequency start never changes the value, because
    // action '1' takes none of the branches below.
    const Tune test = letter == 'a' ? Tune::Rf : letter == 'b' ? Tune::Battery : Tune::Sql;
    int& value = current_[index(test)];

    QString what = QStringLiteral("test %1%2").arg(QChar(letter)).arg(QChar(action));
    if (!known)
        what += QStringLiteral(" (unknown)");
    else if (faulty)
        what += QStringLiteral(" [wrong reply]");

    switch (beginExchange(what)) {
    case Outcome::Normal:
    case Outcome::Short:
        break;
    case Outcome::Wrong:
        out += Nak;
        return;
    case Outcome::Silent:
    case Outcome::Drop:
        return;
    }
    if (!known) {
        out += Nak;
        return;
    }

    QByteArray reply;
    if (frequency) {
        reply = QByteArray("tf");
    } else if (start) {
        // The start reply is 't', then the low nibble plus the test's offset, then the high nibble
        // plus it. Rf 0x80 gives 0x20 0x28, Battery 120 gives 0x38 0x37 and Sql 64 gives 0x50
        // 0x54.
        static constexpr std::array<int, 3> offsets{0x20, 0x30, 0x50};
        const int k = offsets[index(test)];
        reply = bytes({'t', (value & 0x0F) + k, (value >> 4) + k});
    } else {
        reply = QByteArray(1, 't');
    }
    // A faulty reply is returned before the value changes, so a faulted step or save has no effect
    // on the radio.
    if (faulty) {
        out += QByteArray(reply.size(), 'x');
        return;
    }
    if (action == '2')
        value = std::min(255, value + 1);
    else if (action == '3')
        value = std::max(0, value - 1);
    else if (action == '4')
        saved_[index(test)] = value;
    out += reply;
}

void RadioSim::trace(const QString& line) const {
    // With no callback set, tracing does nothing.
    if (trace_) trace_(line);
}

} // namespace mv627::sim
