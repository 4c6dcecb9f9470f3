// The test mode's course over whatever the radio answers.
#include "FuzzChecks.h"
#include "FuzzInput.h"

#include "link/Clock.h"
#include "link/CloneProtocol.h"
#include "link/SerialLink.h"
#include "link/TestCommands.h"
#include "link/TestModeSession.h"
#include "sim/RadioSim.h"

#include <QList>
#include <optional>

namespace mv627::fuzz {

namespace {

using Tune = TestCommands::Tune;

// The radio on the cable: the simulated radio answers what the tool sends, and before each read
// the input decides whether the tool gets that answer or up to 16 bytes of the input's own.
class ScriptedRadio : public PortDevice {
public:
    explicit ScriptedRadio(Cursor& in) : in_(in) {}

    bool open(const QString&) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void write(const QByteArray& bytes) override {
        sent += bytes;
        waiting_ += radio.feed(bytes);
    }
    QByteArray readAll() override {
        const quint8 how = in_.next();
        QByteArray got;
        got.swap(waiting_);
        lastWasRadios = !(how & 1);
        if (!lastWasRadios) got = in_.take((how >> 1) % 17);
        replies.append(got);
        return got;
    }
    qint64 bytesAvailable() const override { return waiting_.size(); }
    void discardInput() override { waiting_.clear(); }
    void discardOutput() override {}

    sim::RadioSim radio;
    QByteArray sent;            // everything the tool wrote
    QList<QByteArray> replies;  // what each read gave the tool
    bool lastWasRadios = false; // the last read gave the radio's own answer

private:
    Cursor& in_;
    QByteArray waiting_;
    bool open_ = false;
};

char letterOf(Tune test) {
    return "abc"[int(test)];
}

sim::Tune simTune(Tune test) {
    return test == Tune::RfPower   ? sim::Tune::Rf
           : test == Tune::Battery ? sim::Tune::Battery
                                   : sim::Tune::Sql;
}

QByteArray bytes(std::initializer_list<char> list) {
    return QByteArray(list.begin(), qsizetype(list.size()));
}

QByteArray command(char letter, char action) {
    return bytes({'t', letter, action, '4'});
}

// The longest any one command may take: the slowest is a start with its retry, about 2 s.
constexpr qint64 LongestCommandUs = 5'000'000;

} // namespace

QString checkTestReplies(const QByteArray& data) {
    Cursor in(data);
    VirtualClock clock;
    ClockOverride onVirtualTime(clock);
    auto* port = new ScriptedRadio(in);
    SerialLink link{std::unique_ptr<PortDevice>(port)};
    link.setDeviceOverride(QStringLiteral("radio"));
    link.open();
    TestModeSession session;
    TestCommands commands(link, session);
    for (Tune test : TestCommands::Tunes)
        port->radio.setTuneValue(simTune(test), in.next());

    // What one call sent and read, and how long it took.
    qsizetype sentBefore = 0;
    qsizetype readsBefore = 0;
    qint64 startUs = 0;
    const auto begin = [&] {
        sentBefore = port->sent.size();
        readsBefore = port->replies.size();
        startUs = clock.nowUs();
    };
    QString what;
    const auto problem = [&](const QString& p) { return QStringLiteral("%1: %2").arg(what, p); };
    // The bytes and the number of reads one call should have made.
    const auto exchanged = [&](const QByteArray& bytes, qsizetype reads) -> QString {
        const QByteArray sent = port->sent.mid(sentBefore);
        if (sent != bytes)
            return problem(QStringLiteral("sent %1 instead of %2").arg(shown(sent), shown(bytes)));
        if (port->replies.size() - readsBefore != reads)
            return problem(QStringLiteral("read %1 times instead of %2")
                               .arg(port->replies.size() - readsBefore)
                               .arg(reads));
        if (clock.nowUs() - startUs > LongestCommandUs)
            return problem(QStringLiteral("took %1 ms").arg((clock.nowUs() - startUs) / 1000));
        return {};
    };
    // The reply a decision is taken on, from the read at `at`: a test reply shorter than the
    // decision needs is followed by one more read for the rest (a cable may deliver it late).
    const auto judged = [&](qsizetype at, int needed, qsizetype& reads) {
        QByteArray reply = port->replies.value(at);
        reads = 1;
        if (isTestReply(reply) && reply.size() < needed) {
            reply += port->replies.value(at + 1);
            reads = 2;
        }
        return reply;
    };
    const auto verdict = [&](bool got, bool want, const QByteArray& reply) -> QString {
        if (got == want) return {};
        return problem(QStringLiteral("the reply %1 was judged %2").arg(shown(reply), got ? "good" : "bad"));
    };

    // The opening: the handshake, then the sixteen block reads only when it was answered.
    what = QStringLiteral("opening");
    begin();
    const bool opened = commands.open();
    const QByteArray handshake = QByteArray(1, char(CloneProtocol::Stx)) + "PROGRAM" +
                                 char(CloneProtocol::Stx) + char(CloneProtocol::Ack);
    const QByteArray answer = port->replies.value(readsBefore + 2);
    if (QString p = verdict(opened, !answer.isEmpty() && quint8(answer[0]) == CloneProtocol::Ack, answer);
        !p.isEmpty())
        return p;
    QByteArray expected = handshake;
    if (opened) {
        for (quint16 address : {0x0200, 0x0208, 0x0210, 0x0218, 0x0220, 0x0228, 0x0230, 0x0238, 0x0240,
                                0x0248, 0x0250, 0x0258, 0x03E0, 0x03E8, 0x03F0, 0x03F8})
            expected += bytes({char(CloneProtocol::ReadCommand), char(address >> 8), char(address & 0xFF),
                               char(CloneProtocol::BlockLength), char(CloneProtocol::Ack)});
    }
    if (QString p = exchanged(expected, opened ? 3 + 32 : 3); !p.isEmpty()) return p;
    if (!opened) return {}; // the dialog closes

    what = QStringLiteral("frequency start");
    begin();
    const bool frequency = commands.startFrequency();
    qsizetype freqReads = 0;
    const QByteArray freqReply = judged(readsBefore + 1, 2, freqReads);
    if (QString p = verdict(frequency, freqReply.size() >= 2 && freqReply[1] == 'f', freqReply); !p.isEmpty())
        return p;
    if (QString p = exchanged(QByteArray("ttf14") + command('f', '1'), 1 + freqReads); !p.isEmpty()) return p;
    if (!frequency) return {}; // the dialog closes

    // The technician's keys, as the dialog takes them: the arrows step the ticked test, Enter
    // stores it and starts the next one.
    std::optional<Tune> ticked; // none while the frequency step is shown
    while (!in.atEnd()) {
        const quint8 key = in.next() % 3;
        if (key < 2) {
            const bool up = key == 0;
            session.stepTuneValue(up);
            if (!ticked) continue; // nothing goes to the radio
            what = QStringLiteral("step %1 %2").arg(QChar(letterOf(*ticked))).arg(up ? "up" : "down");
            begin();
            const bool stepped = commands.step(*ticked, up);
            const QByteArray reply = port->replies.constLast();
            if (QString p = verdict(stepped, isTestReply(reply), reply); !p.isEmpty()) return p;
            if (QString p = exchanged(command(letterOf(*ticked), up ? '2' : '3'), 1); !p.isEmpty()) return p;
            if (!stepped) return {}; // the keys stay dead until the dialog opens again
            continue;
        }
        if (ticked) {
            what = QStringLiteral("save %1").arg(QChar(letterOf(*ticked)));
            begin();
            commands.save(*ticked);
            if (QString p = exchanged(command(letterOf(*ticked), '4'), 1); !p.isEmpty()) return p;
            if (*ticked == Tune::Sql) continue; // Enter saves again
        }
        // A failed start leaves its test ticked: the next Enter saves it and goes on.
        const Tune test = ticked ? Tune(int(*ticked) + 1) : Tune::RfPower;
        ticked = test;
        what = QStringLiteral("start %1").arg(QChar(letterOf(test)));
        const qint16 before = session.tuneValue();
        begin();
        const bool started = commands.start(test);
        qsizetype firstReads = 0, retryReads = 0;
        const QByteArray first = judged(readsBefore, 3, firstReads);
        const bool retried = !isTestReply(first);
        const QByteArray reply = retried ? judged(readsBefore + firstReads, 3, retryReads) : first;
        if (QString p = verdict(started, isTestReply(reply), reply); !p.isEmpty()) return p;
        const QByteArray once = command(letterOf(test), '1');
        if (QString p = exchanged(retried ? once + once : once, firstReads + retryReads); !p.isEmpty())
            return p;

        // The value comes from a whole start reply, and the radio's own reply names its value.
        const std::optional<qint16> carried = startReplyValue(test, reply);
        if (carried.has_value() != (reply.size() >= 3 && isTestReply(reply)))
            return problem(
                QStringLiteral("the reply %1 gave %2").arg(shown(reply), carried ? "a value" : "none"));
        const qint16 want = started && carried ? *carried : before;
        if (session.tuneValue() != want)
            return problem(
                QStringLiteral("the value became %1 instead of %2").arg(session.tuneValue()).arg(want));
        const bool radiosOwn = port->lastWasRadios && (retried ? retryReads : firstReads) == 1;
        if (started && radiosOwn && session.tuneValue() != port->radio.tuneValue(simTune(test)))
            return problem(QStringLiteral("the radio holds %1, its reply %2 gave %3")
                               .arg(port->radio.tuneValue(simTune(test)))
                               .arg(shown(reply))
                               .arg(session.tuneValue()));
    }
    return {};
}

} // namespace mv627::fuzz
