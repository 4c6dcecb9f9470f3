// mv627-radio-sim: the simulated radio on a pseudo-terminal. Prints the device path as its first
// line, then answers whatever opens that device, until SIGINT or SIGTERM.

#include "RadioSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

using namespace mv627::sim;

namespace {

using Clock = std::chrono::steady_clock;
// 9600 baud, 10 bits a byte (start, 8 data, stop).
constexpr auto ByteTime = std::chrono::nanoseconds(10LL * 1'000'000'000 / 9600);

// Exit code 2 is used for a bad command line and for files or links that cannot be used before the
// session starts; exit code 1 is used for failures of the system calls or the device once running,
// and for a failed save at the end.
constexpr int ExitUsage = 2;
constexpr int ExitFailure = 1;

void complain(const QString& message) {
    std::fprintf(stderr, "mv627-radio-sim: %s\n", qPrintable(message));
}

// Filled by parseOptions and read by main and Runner. The tune entries hold RF power, battery and
// SQL in that order, and -1 marks a value that was not given, so main only passes on entries that
// are 0 or more.
struct Options {
    QString image;
    QString save;
    QString link;
    bool wireTime = false;
    int latencyMs = 0;
    bool longReplies = false;
    bool quiet = false;
    Faults faults;
    int tune[3] = {-1, -1, -1};
};

// Reads a decimal number and accepts it only within 0..max; for example "300" with max 255 fails.
// On failure out keeps its old value, so a default stays in place.
bool parseCount(const QString& text, int max, int& out) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0 || v > max) return false;
    out = v;
    return true;
}

// Hex digits in pairs; blanks, colons and commas between them are allowed.
bool parseHex(const QString& text, QByteArray& out) {
    // Keeps only the digits, so "a5 5a", "a5:5a" and "a5,5a" all become "a55a", which decodes to
    // the two bytes 0xA5 0x5A.
    QByteArray digits;
    for (QChar c : text) {
        if (c.isSpace() || c == QLatin1Char(':') || c == QLatin1Char(',')) continue;
        // Characters outside ASCII are replaced by 'x' before std::isxdigit sees them, because
        // that function only takes values in the unsigned char range. 'x' is not a hex digit, so
        // such characters are rejected.
        if (!std::isxdigit(c.unicode() < 0x80 ? c.unicode() : 'x')) return false;
        digits += char(c.unicode());
    }
    // An odd number of digits is refused rather than left to fromHex, so "a5 5" is an error
    // instead of a guessed byte.
    if (digits.size() % 2 != 0) return false;
    out = QByteArray::fromHex(digits);
    return true;
}

// Parses the command line; returns -1 to go on, else the exit code.
int parseOptions(const QCoreApplication& app, Options& o) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated MV-627 radio on a pseudo-terminal. Prints the device path as its first line,\n"
        "then answers the programming tool on it until SIGINT or SIGTERM.\n"
        "Exchanges are numbered from the handshake's answer (0) on."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption image(QStringLiteral("image"),
                                   QStringLiteral("Start from this 1024-byte memory image."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Write the memory to FILE when stopping."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Make PATH a symbolic link to the device; removed on exit."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption wire(
        QStringLiteral("wire-time"),
        QStringLiteral("Give every byte 9600-baud wire time (about 1.04 ms) both ways."));
    const QCommandLineOption latency(
        QStringLiteral("latency"),
        QStringLiteral("Hand the radio's bytes to the tool only at ticks every MS ms (1-1000), as a\n"
                       "USB-serial bridge with that latency timer does (16 is common)."),
        QStringLiteral("MS"));
    const QCommandLineOption longReplies(
        QStringLiteral("long-replies"),
        QStringLiteral("Answer block reads with 13 bytes: the 12 and a check byte (with --wire-time the\n"
                       "13th comes a byte time after the 12th)."));
    const QCommandLineOption silent(
        QStringLiteral("silent-from"),
        QStringLiteral("Answer nothing from exchange N on (0: not even the handshake)."),
        QStringLiteral("N"));
    const QCommandLineOption wrong(QStringLiteral("wrong-at"),
                                   QStringLiteral("Answer exchange N with 0x15 instead of its answer."),
                                   QStringLiteral("N"));
    const QCommandLineOption shortReply(QStringLiteral("short-at"),
                                        QStringLiteral("Cut the block-read reply at exchange N to 11 bytes."),
                                        QStringLiteral("N"));
    const QCommandLineOption noise(
        QStringLiteral("noise"),
        QStringLiteral("Send these bytes (hex, e.g. \"a5 5a\") before each handshake answer."),
        QStringLiteral("HEXBYTES"));
    const QCommandLineOption drop(QStringLiteral("drop-at"),
                                  QStringLiteral("Pull the cable at exchange N: close the device and exit."),
                                  QStringLiteral("N"));
    const QCommandLineOption rf(QStringLiteral("tune-rf"),
                                QStringLiteral("RF power value of the test mode (0-255)."),
                                QStringLiteral("N"));
    const QCommandLineOption battery(QStringLiteral("tune-battery"),
                                     QStringLiteral("Battery value of the test mode (0-255)."),
                                     QStringLiteral("N"));
    const QCommandLineOption sql(QStringLiteral("tune-sql"),
                                 QStringLiteral("SQL value of the test mode (0-255)."), QStringLiteral("N"));
    const QCommandLineOption testFault(
        QStringLiteral("test-fault"),
        QStringLiteral(
            "Reply wrongly (first byte 'x') to test-mode start commands (start), up and down (updown) or "
            "both (both)."),
        QStringLiteral("WHICH"));
    const QCommandLineOption corrupt(
        QStringLiteral("corrupt-at"),
        QStringLiteral("Store the block written at ADDRESS (e.g. 0x0280) with its first byte inverted."),
        QStringLiteral("ADDRESS"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Print only the device path, not every exchange."));
    parser.addOptions({image, save, link, wire, latency, longReplies, silent, wrong, shortReply, noise, drop,
                       rf, battery, sql, testFault, corrupt, quiet});

    // parse() is used so that an unknown option goes through complain and returns exit code 2, and
    // the helpers below print help and version to stdout themselves.
    if (!parser.parse(app.arguments())) {
        complain(parser.errorText());
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fputs(
            qPrintable(QStringLiteral("mv627-radio-sim %1\n").arg(QCoreApplication::applicationVersion())),
            stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return ExitUsage;
    }
    o.image = parser.value(image);
    o.save = parser.value(save);
    // Find out now, not after a whole session, that the memory could not be kept.
    if (!o.save.isEmpty() && !QFileInfo(QFileInfo(o.save).absolutePath()).isWritable()) {
        complain(QStringLiteral("cannot save to %1: its folder is missing or not writable").arg(o.save));
        return ExitUsage;
    }
    o.link = parser.value(link);
    o.wireTime = parser.isSet(wire);
    o.longReplies = parser.isSet(longReplies);
    o.quiet = parser.isSet(quiet);

    // Each option is bound to its upper limit and, by reference, to the field it fills, so one
    // loop checks all of them. The first bad value stops parsing with exit code 2.
    const struct {
        const QCommandLineOption& option;
        int max;
        int& target;
    } numbers[] = {
        {silent, INT_MAX, o.faults.silentFrom},
        {wrong, INT_MAX, o.faults.wrongAt},
        {shortReply, INT_MAX, o.faults.shortAt},
        {drop, INT_MAX, o.faults.dropAt},
        {rf, 255, o.tune[0]},
        {battery, 255, o.tune[1]},
        {sql, 255, o.tune[2]},
    };
    for (const auto& n : numbers) {
        if (!parser.isSet(n.option)) continue;
        if (!parseCount(parser.value(n.option), n.max, n.target)) {
            const QString range = n.max == INT_MAX ? QStringLiteral("a number of 0 or more")
                                                   : QStringLiteral("a number from 0 to %1").arg(n.max);
            complain(QStringLiteral("--%1 needs %2, not \"%3\"")
                         .arg(n.option.names().first(), range, parser.value(n.option)));
            return ExitUsage;
        }
    }
    // parseCount accepts 0, so 0 is refused separately: the latency timer only acts when its value
    // is greater than 0, and 0 is the default for no bridge.
    if (parser.isSet(latency) &&
        (!parseCount(parser.value(latency), 1000, o.latencyMs) || o.latencyMs == 0)) {
        complain(
            QStringLiteral("--latency needs a number from 1 to 1000, not \"%1\"").arg(parser.value(latency)));
        return ExitUsage;
    }
    if (parser.isSet(noise) && !parseHex(parser.value(noise), o.faults.noise)) {
        complain(QStringLiteral("--noise needs hexadecimal bytes, not \"%1\"").arg(parser.value(noise)));
        return ExitUsage;
    }
    if (parser.isSet(corrupt)) {
        bool ok = false;
        // With base 0, "0x0280" reads as 640 and is accepted if it is a block start. A value that
        // is not a multiple of BlockSize, or lies past LastBlockAddress, is refused.
        const int address = parser.value(corrupt).toInt(&ok, 0); // 0x... hexadecimal, else decimal
        if (!ok || address < 0 || address > RadioSim::LastBlockAddress ||
            address % RadioSim::BlockSize != 0) {
            complain(
                QStringLiteral("--corrupt-at needs the address of a block (0 to 0x3F8, a multiple of 8), "
                               "not \"%1\"")
                    .arg(parser.value(corrupt)));
            return ExitUsage;
        }
        o.faults.corruptAt = address;
    }
    if (parser.isSet(testFault)) {
        const QString which = parser.value(testFault);
        if (which == QLatin1String("start"))
            o.faults.testFault = TestFault::Start;
        else if (which == QLatin1String("updown"))
            o.faults.testFault = TestFault::UpDown;
        else if (which == QLatin1String("both"))
            o.faults.testFault = TestFault::Both;
        else {
            complain(QStringLiteral("--test-fault is start, updown or both, not \"%1\"").arg(which));
            return ExitUsage;
        }
    }
    // main goes on only for a negative result. Every exit code here, 0 for help and version
    // included, is 0 or more.
    return -1;
}

// Flushes after every line, so a process that reads this output through a pipe gets the device
// path and each trace line at once, not when a buffer fills.
void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// One byte on a simulated wire, together with the time at which it is due at the far end.
struct Timed {
    char byte;
    Clock::time_point at;
};

// Owns the pseudo-terminal, the signalfd and the inotify watch, and moves bytes between the tool
// and the radio in run(). The destructor calls closeDevice, so paths that return early still
// release the device. Calling closeDevice twice does no harm because it resets each descriptor to
// -1 and clears linked_.
class Runner {
public:
    Runner(RadioSim& radio, const Options& o) : radio_(radio), o_(o) {}
    ~Runner() { closeDevice(); }

    int run();

private:
    bool openDevice();
    void closeDevice();
    bool makeLink();
    bool saveImage();
    void hear(const char* data, ssize_t n, Clock::time_point now);
    void process(char byte, Clock::time_point now);
    Clock::time_point nextTick(Clock::time_point t) const;
    bool release(Clock::time_point now);
    int finish(int code);

    RadioSim& radio_;
    // Held by reference, so the Options must outlive the Runner; main keeps both in the same
    // scope.
    const Options& o_;
    int master_ = -1;
    int slave_ = -1; // kept open so the master never hangs up while the tool reopens the port
    int signals_ = -1;
    int closes_ = -1; // inotify: another program closed the device
    QString slavePath_;
    bool linked_ = false;
    std::deque<Timed> inbox_;  // heard, waiting out their wire time
    std::deque<Timed> outbox_; // answered, waiting for their turn on the wire
    // The times at which each direction of the wire is next free. Consecutive bytes queue one
    // ByteTime after the other instead of overlapping.
    Clock::time_point inWireFree_{};
    Clock::time_point outWireFree_{};
    Clock::time_point started_ = Clock::now(); // the bridge's ticks count from here
    bool outputBlocked_ = false;
};

// Sets up a raw 9600-baud line that ignores modem control lines. The master is made non-blocking,
// so the reads and writes in run and release never stall the loop. FD_CLOEXEC keeps both ends out
// of any child process.
bool Runner::openDevice() {
    termios tio{};
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tio.c_cflag |= CLOCAL | CREAD;
    if (::openpty(&master_, &slave_, nullptr, &tio, nullptr) != 0) {
        complain(QStringLiteral("cannot open a pseudo-terminal: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    const char* name = ::ttyname(slave_);
    // The path comes from ttyname on the slave, with ptsname on the master as a fallback; either
    // names the device that the tool opens.
    slavePath_ = name ? QString::fromLocal8Bit(name) : QString::fromLocal8Bit(::ptsname(master_));
    // A serial library may put the line in exclusive mode and, if it dies, never take it off. Our
    // own open descriptor keeps that mode alive, so the next start of the tool would find the
    // device busy; clear it whenever someone closes the device. Best effort.
    closes_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // If the watch cannot be set up, closes_ stays -1 and run polls only the master and the
    // signals.
    if (closes_ >= 0 && ::inotify_add_watch(closes_, slavePath_.toLocal8Bit().constData(),
                                            IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        ::close(closes_);
        closes_ = -1;
    }
    return true;
}

// Descriptors are closed before the link is removed, so the link never points at a device that is
// still being served under a stale name.
void Runner::closeDevice() {
    if (closes_ >= 0) ::close(closes_);
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = closes_ = -1;
    if (linked_) {
        // Only our own link: someone may have replaced it meanwhile.
        if (QFileInfo(o_.link).symLinkTarget() == QFileInfo(slavePath_).absoluteFilePath())
            QFile::remove(o_.link);
        linked_ = false;
    }
}

// A leftover symbolic link is replaced, but a real file or directory at that path is refused, so a
// run never deletes anything other than a link.
bool Runner::makeLink() {
    const QFileInfo info(o_.link);
    if (info.isSymLink()) {
        QFile::remove(o_.link); // left behind by an earlier run
    } else if (info.exists()) {
        complain(QStringLiteral("--link %1 exists and is not a symbolic link").arg(o_.link));
        return false;
    }
    // The link stores slavePath_ exactly as given, which is what closeDevice compares against when
    // deciding whether the link is still its own.
    if (::symlink(slavePath_.toLocal8Bit().constData(), o_.link.toLocal8Bit().constData()) != 0) {
        complain(QStringLiteral("cannot make the link %1: %2")
                     .arg(o_.link, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    linked_ = true;
    return true;
}

// QSaveFile writes to a temporary file and renames it on commit. A failed open, a short write or a
// failed commit therefore leaves any earlier file at that path as it was.
bool Runner::saveImage() {
    if (o_.save.isEmpty()) return true;
    QSaveFile file(o_.save);
    if (!file.open(QIODevice::WriteOnly) || file.write(radio_.memory()) != radio_.memory().size() ||
        !file.commit()) {
        complain(QStringLiteral("cannot save the memory to %1: %2").arg(o_.save, file.errorString()));
        return false;
    }
    if (!o_.quiet) say(QStringLiteral("memory saved to %1").arg(o_.save));
    return true;
}

// The device is closed before saving, so the tool loses the port even if saving takes time. A
// failed save turns a success into ExitFailure but leaves an earlier non-zero code unchanged.
int Runner::finish(int code) {
    closeDevice();
    if (!saveImage() && code == 0) code = ExitFailure;
    return code;
}

// The first tick of the bridge's latency timer at or after t.
Clock::time_point Runner::nextTick(Clock::time_point t) const {
    // Rounds up to a whole period counted from started_. With 16 ms and t at 20 ms, ticks = (20 +
    // 16 - 1 ns) / 16 = 2, which gives 32 ms. A t of exactly 32 ms also gives 32 ms, because the 1
    // ns keeps it from moving on to 48.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(o_.latencyMs));
    const auto ticks = (t - started_ + period - Clock::duration(1)) / period;
    return started_ + ticks * period;
}

void Runner::process(char byte, Clock::time_point now) {
    // The radio is fed one byte at a time, in the order the bytes arrive, so every answer it gives
    // is scheduled from the moment of the byte that completed it.
    const QByteArray answer = radio_.feed(QByteArray(1, byte));
    for (char b : answer) {
        Clock::time_point at = now;
        // With wire time, answer bytes chain one after another. Twelve bytes answered at now are
        // due at now + 1.04 ms, now + 2.08 ms and so on up to about now + 12.5 ms. Each byte
        // starts no earlier than now, and no earlier than the last byte still on the wire.
        if (o_.wireTime) at = outWireFree_ = std::max(now, outWireFree_) + ByteTime;
        // A bridge passes on what it has received only when its latency timer runs out.
        if (o_.latencyMs > 0) at = nextTick(at);
        // The times pushed here never decrease, so the bytes that are due always form the front of
        // outbox_, which release relies on.
        outbox_.push_back({b, at});
    }
}

void Runner::hear(const char* data, ssize_t n, Clock::time_point now) {
    // Feeding stops once the radio has dropped the connection, so bytes that follow a pulled cable
    // are never answered.
    for (ssize_t i = 0; i < n && !radio_.dropped(); ++i) {
        if (o_.wireTime) {
            // A byte is complete only one byte time after the wire was free for it.
            inWireFree_ = std::max(now, inWireFree_) + ByteTime;
            inbox_.push_back({data[i], inWireFree_});
        } else {
            process(data[i], now);
        }
    }
}

// Writes every answer byte whose time has come; false on a write error other than a full buffer.
bool Runner::release(Clock::time_point now) {
    // Cleared first and set again only when the master takes fewer bytes than are due, so run asks
    // for POLLOUT only while there is a backlog.
    outputBlocked_ = false;
    QByteArray due;
    std::size_t count = 0;
    while (count < outbox_.size() && outbox_[count].at <= now)
        due += outbox_[count++].byte;
    if (due.isEmpty()) return true;
    const ssize_t written = ::write(master_, due.constData(), std::size_t(due.size()));
    if (written < 0) {
        if (errno == EAGAIN || errno == EINTR) {
            outputBlocked_ = true;
            return true;
        }
        complain(QStringLiteral("writing to the device failed: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // Only the bytes the master accepted leave the queue. The rest stay at the front, in order,
    // for the next call.
    outbox_.erase(outbox_.begin(), outbox_.begin() + written);
    outputBlocked_ = written < due.size();
    return true;
}

int Runner::run() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    // The signalfd only receives these signals because main blocked them first; otherwise they
    // would still act on the process in the usual way.
    signals_ = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signals_ < 0) {
        complain(
            QStringLiteral("cannot watch signals: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return ExitFailure;
    }
    if (!openDevice()) return ExitFailure;
    if (!o_.link.isEmpty() && !makeLink()) {
        closeDevice();
        return ExitUsage;
    }
    // The path goes out before the trace is enabled, so it is always the first line of the output.
    say(slavePath_);
    if (!o_.quiet) radio_.setTrace(say);

    char buffer[4096];
    for (;;) {
        Clock::time_point now = Clock::now();
        // Bytes that are due reach the radio before release runs, so an answer due at once is
        // written in the same turn of the loop.
        while (!inbox_.empty() && inbox_.front().at <= now && !radio_.dropped()) {
            process(inbox_.front().byte, now);
            inbox_.pop_front();
        }
        if (!release(now)) return finish(ExitFailure);
        // Answers given before the cable was pulled still reach the tool; then the line goes dead.
        if (radio_.dropped() && outbox_.empty()) {
            if (!o_.quiet) say(QStringLiteral("connection dropped"));
            return finish(0);
        }

        // Sleep until the next byte is due on either wire, or until something happens.
        std::optional<Clock::time_point> wake;
        if (!inbox_.empty()) wake = inbox_.front().at;
        // While the master is blocked, a due output byte must not set the timeout. POLLOUT wakes
        // the loop instead, which keeps it from spinning on a time that has already passed. With
        // nothing queued, wake stays empty and ppoll waits with no timeout.
        if (!outbox_.empty() && !outputBlocked_ && (!wake || outbox_.front().at < *wake))
            wake = outbox_.front().at;
        timespec timeout{};
        if (wake) {
            // A time that has already passed gives a zero timeout, and ppoll then returns at once.
            const auto wait = std::max(Clock::duration::zero(), *wake - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            timeout.tv_sec = time_t(ns / 1'000'000'000);
            timeout.tv_nsec = long(ns % 1'000'000'000);
        }
        pollfd fds[3] = {{master_, short(POLLIN | (outputBlocked_ ? POLLOUT : 0)), 0},
                         {signals_, POLLIN, 0},
                         {closes_, POLLIN, 0}};
        // The third descriptor is left out when the inotify watch could not be set up, since
        // closes_ is then -1.
        const int ready = ::ppoll(fds, closes_ >= 0 ? 3 : 2, wake ? &timeout : nullptr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            complain(QStringLiteral("poll failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            return finish(ExitFailure);
        }
        // A stop signal ends the run through finish, so the memory is still saved. The name is
        // printed only when the read succeeds and the run is not quiet.
        if (fds[1].revents & POLLIN) {
            signalfd_siginfo info{};
            if (::read(signals_, &info, sizeof info) > 0 && !o_.quiet)
                say(QStringLiteral("stopping on %1")
                        .arg(QString::fromLocal8Bit(::strsignal(int(info.ssi_signo)))));
            return finish(0);
        }
        // All pending close events are read so the descriptor stops being readable. One TIOCNXCL
        // covers any number of closes.
        if (fds[2].revents & POLLIN) {
            alignas(inotify_event) char events[1024];
            while (::read(closes_, events, sizeof events) > 0) {
            }
            ::ioctl(slave_, TIOCNXCL);
        }
        // The time is read again after the wait, so wire time for the new bytes counts from when
        // they were read, not from before ppoll.
        now = Clock::now();
        // POLLHUP and POLLERR are handled too, so a hangup leads to a read that ends the run
        // instead of a loop that wakes and does nothing.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                hear(buffer, n, now);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                // Cannot happen while the slave stays open; never spin on it if it does.
                complain(QStringLiteral("the pseudo-terminal hung up"));
                return finish(ExitFailure);
            }
        }
    }
}

} // namespace

// Starts the simulator: blocks the stop signals, parses the options, loads the image, applies the
// faults and tune values, then hands control to Runner::run.
int main(int argc, char* argv[]) {
    // Block the stop signals before anything can start a thread, so only the signalfd sees them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    // With SIGPIPE ignored, writing to a stdout whose reader has gone makes the write fail instead
    // of killing the process before it can save the memory.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mv627-radio-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MV627_VERSION));

    Options options;
    // Any code of 0 or more, help and version included, ends the program before a device exists.
    if (const int code = parseOptions(app, options); code >= 0) return code;

    RadioSim radio;
    if (!options.image.isEmpty()) {
        QFile file(options.image);
        if (!file.open(QIODevice::ReadOnly)) {
            complain(QStringLiteral("cannot read the image %1: %2").arg(options.image, file.errorString()));
            return ExitUsage;
        }
        QString error;
        // A file that cannot be loaded as an image is reported with loadImage's own message and
        // exit code 2, before any device exists.
        if (!radio.loadImage(file.readAll(), &error)) {
            complain(QStringLiteral("%1: %2").arg(options.image, error));
            return ExitUsage;
        }
    }
    radio.setFaults(options.faults);
    radio.setLongReplies(options.longReplies);
    // This order matches the tune indices filled in parseOptions: 0 is RF, 1 is battery and 2 is
    // SQL.
    const Tune tunes[] = {Tune::Rf, Tune::Battery, Tune::Sql};
    for (int i = 0; i < 3; ++i)
        if (options.tune[i] >= 0) radio.setTuneValue(tunes[i], options.tune[i]);

    // The Runner holds references to radio and options, both of which live until main returns.
    Runner runner(radio, options);
    return runner.run();
}
