#pragma once
// The radio's test-mode command set: the opening (the clone handshake and sixteen block reads),
// the frequency start, and the start, up, down and save commands of the three tuned tests. Every
// command is four bytes ("t", the test's letter, the action digit, "4"), each written alone with
// the radio's own pauses; every reply is polled after the command's pause, and one that a cable
// delivers late is waited for a while longer where a decision is taken on it.

#include "SerialLink.h"
#include "TestModeSession.h"

#include <QByteArray>
#include <array>
#include <optional>

namespace mv627 {

class TestCommands {
public:
    // The three tests the arrow keys step and Enter stores, in the order they are taken.
    enum class Tune { RfPower, Battery, Sql };
    static constexpr std::array<Tune, 3> Tunes{Tune::RfPower, Tune::Battery, Tune::Sql};
    // A command's pauses; the table of them lives with the commands.
    struct Timing;

    TestCommands(SerialLink& link, TestModeSession& session) : link_(link), session_(session) {}

    // Waits the session's step time (0 ms on the run's first opening), then the handshake and, if
    // the radio answered it with 0x06, the sixteen block reads, each acknowledged; nothing in
    // their replies is used. false when the handshake was not answered: no block read went out.
    bool open();

    // The frequency start, sent twice (the first time with a doubled "t"); only the second reply
    // counts. true when it names the frequency test.
    bool startFrequency();

    // A test's start command, once more when the reply is not a test reply. true when it finally
    // is: then the session's tune value comes from the reply (one that is cut short leaves it).
    bool start(Tune test);

    // One step up or down in the radio; true when the radio answered with a test reply.
    bool step(Tune test, bool up);

    // Stores the test's current value in the radio; the reply is read and not examined.
    void save(Tune test);

    // Everything the last read of the port delivered (maybe nothing).
    const QByteArray& lastReply() const { return reply_; }

private:
    // needed: how many bytes of the reply a decision is taken on (0: none, it is not examined).
    void sendCommand(char letter, char action, const Timing& timing, int needed);
    void read();
    void readReply(int needed);

    SerialLink& link_;
    TestModeSession& session_;
    QByteArray reply_;
};

// Whether a reply answers a test command: its first byte is "t".
bool isTestReply(const QByteArray& reply);
// The value a start reply of the test carries; nullopt when it is no test reply or is cut short.
std::optional<qint16> startReplyValue(TestCommands::Tune test, const QByteArray& reply);

} // namespace mv627
