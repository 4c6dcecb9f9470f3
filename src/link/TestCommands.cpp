#include "TestCommands.h"

#include "CloneProtocol.h"

namespace mv627 {

// The pause before each of a command's four bytes (0: at once), and after the last one.
struct TestCommands::Timing {
    std::array<quint32, 4> before;
    quint32 after;
};

namespace {

constexpr char TestByte = 't';
constexpr char FrequencyLetter = 'f';
constexpr char Start = '1', Up = '2', Down = '3', Save = '4';
constexpr char LastByte = '4';
// What a decision needs of a reply: "t" and the two halves of the value; the second byte "f".
constexpr int StartReplySize = 3;
constexpr int FrequencyReplySize = 2;

// Read on opening: the radio takes test commands only after them.
constexpr quint16 OpeningBlocks[] = {0x0200, 0x0208, 0x0210, 0x0218, 0x0220, 0x0228, 0x0230, 0x0238,
                                     0x0240, 0x0248, 0x0250, 0x0258, 0x03E0, 0x03E8, 0x03F0, 0x03F8};
constexpr quint32 HandshakeStep = 10;

// The radio wants each command of each test paced its own way.
struct TuneCommands {
    char letter;
    int offset; // the radio adds it to each 4-bit half of the value in a start reply
    TestCommands::Timing firstTry, retry;
    quint32 extraPause; // before the start reply is judged
    TestCommands::Timing up, down, save;
};

// Indexed by TestCommands::Tune.
const TuneCommands Commands[3] = {
    {.letter = 'a',
     .offset = 0x20,
     .firstTry = {{200, 200, 200, 200}, 200},
     .retry = {{200, 200, 200, 200}, 200},
     .extraPause = 0,
     .up = {{20, 10, 10, 10}, 100},
     .down = {{20, 10, 10, 30}, 80},
     .save = {{50, 10, 10, 30}, 100}},
    {.letter = 'b',
     .offset = 0x30,
     .firstTry = {{100, 100, 100, 100}, 200},
     .retry = {{200, 200, 200, 200}, 200},
     .extraPause = 200,
     .up = {{50, 10, 10, 10}, 100},
     .down = {{50, 10, 10, 10}, 100},
     .save = {{50, 50, 50, 50}, 50}},
    {.letter = 'c',
     .offset = 0x50,
     .firstTry = {{0, 20, 20, 20}, 1000},
     .retry = {{0, 20, 20, 20}, 100},
     .extraPause = 0,
     .up = {{50, 10, 10, 10}, 100},
     .down = {{50, 10, 10, 10}, 100},
     .save = {{10, 50, 50, 50}, 50}},
};

const TestCommands::Timing FrequencyStart = {{100, 100, 100, 100}, 100};
constexpr quint32 FrequencyPause = 100;

const TuneCommands& commandsOf(TestCommands::Tune test) {
    return Commands[int(test)];
}

} // namespace

void TestCommands::read() {
    reply_ = link_.takeInput();
}

// The reply a decision is taken on: when it has not come after the command's pause (a cable that
// delivers late), its first byte is waited for, and the further bytes the decision needs too,
// unless the first already says it is no test reply.
void TestCommands::readReply(int needed) {
    reply_ = link_.takeInputWaiting(1);
    if (isTestReply(reply_) && reply_.size() < needed)
        reply_ += link_.takeInputWaiting(int(needed - reply_.size()));
}

bool isTestReply(const QByteArray& reply) {
    return !reply.isEmpty() && reply.at(0) == TestByte;
}

std::optional<qint16> startReplyValue(TestCommands::Tune test, const QByteArray& reply) {
    if (!isTestReply(reply) || reply.size() < 3) return std::nullopt;
    // Two 4-bit halves, low first, each raised by the test's offset.
    const int offset = commandsOf(test).offset;
    const int low = quint8(reply.at(1)) - offset;
    const int high = quint8(reply.at(2)) - offset;
    return qint16(high * 16 + low);
}

void TestCommands::sendCommand(char letter, char action, const Timing& timing, int needed) {
    const char bytes[4] = {TestByte, letter, action, LastByte};
    for (std::size_t i = 0; i < 4; ++i) {
        if (timing.before[i] > 0) link_.pause(timing.before[i]);
        // What is still coming in answers an earlier command, never this one.
        if (i == 3) link_.dropEarlierInput();
        link_.sendByte(quint8(bytes[i]));
    }
    link_.pause(timing.after);
    if (needed > 0)
        readReply(needed);
    else
        read();
}

bool TestCommands::open() {
    link_.reopenIfDeviceGone(); // a cable pulled and plugged back since the port was opened
    link_.pause(session_.stepTimeMs());
    session_.noteOpened();

    reply_ = CloneProtocol::sendHandshake(link_, HandshakeStep);
    if (reply_.isEmpty() || quint8(reply_.at(0)) != CloneProtocol::Ack) return false;

    // The block read command and its acknowledgement, byte by byte instead of paced.
    for (quint16 address : OpeningBlocks) {
        for (quint8 byte : {CloneProtocol::ReadCommand, quint8(address >> 8), quint8(address & 0xFF)}) {
            link_.sendByte(byte);
            link_.pause(10);
        }
        link_.sendByte(CloneProtocol::BlockLength);
        link_.pause(40);
        read();
        link_.pause(10);
        link_.sendByte(CloneProtocol::Ack);
        link_.pause(10);
        read();
    }
    return true;
}

bool TestCommands::startFrequency() {
    for (char byte : {TestByte, TestByte, FrequencyLetter, Start, LastByte}) {
        link_.pause(FrequencyPause);
        link_.sendByte(quint8(byte));
    }
    link_.pause(FrequencyPause);
    read();
    sendCommand(FrequencyLetter, Start, FrequencyStart, FrequencyReplySize);
    link_.pause(FrequencyPause);
    return reply_.size() >= 2 && reply_.at(1) == FrequencyLetter;
}

bool TestCommands::start(Tune test) {
    const TuneCommands& c = commandsOf(test);
    sendCommand(c.letter, Start, c.firstTry, StartReplySize);
    if (!isTestReply(reply_)) sendCommand(c.letter, Start, c.retry, StartReplySize);
    if (c.extraPause > 0) link_.pause(c.extraPause);
    if (!isTestReply(reply_)) return false;
    if (const auto value = startReplyValue(test, reply_)) session_.setTuneValue(*value);
    return true;
}

bool TestCommands::step(Tune test, bool up) {
    const TuneCommands& c = commandsOf(test);
    sendCommand(c.letter, up ? Up : Down, up ? c.up : c.down, 1);
    return isTestReply(reply_);
}

void TestCommands::save(Tune test) {
    const TuneCommands& c = commandsOf(test);
    sendCommand(c.letter, Save, c.save, 0);
}

} // namespace mv627
