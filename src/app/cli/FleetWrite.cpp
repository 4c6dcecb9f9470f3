#include "FleetWrite.h"

#include "link/ComPorts.h"
#include "link/LinkTrace.h"
#include "link/SerialLink.h"

#include "files/OutputFile.h"
#include "model/TextRules.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <unistd.h>
#include <vector>

namespace mv627::cli {

namespace {

// --- Ctrl+C, SIGTERM, SIGHUP: noted, never acted on in the middle of a radio -------------------

constexpr int DeferredSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t interrupted = 0; // the first signal's number
volatile std::sig_atomic_t radiosRunning = 0;
int lastWordsPipe[2] = {-1, -1};

extern "C" void noteInterrupt(int signal) {
    if (interrupted) { // the second: the watcher ends the run at once
        const char stop = 's';
        [[maybe_unused]] const ssize_t n = ::write(lastWordsPipe[1], &stop, 1);
        return;
    }
    if (radiosRunning) {
        static const char note[] = "\nmv627-cli: stopping once the radios being written are done\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, note, sizeof note - 1);
    }
    interrupted = signal;
}

void blockDeferredSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : DeferredSignals)
        sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// A port's thread leaves the signals to the main thread, whose wait for Enter they have to end.
void leaveInterruptToMainThread() {
    blockDeferredSignals();
}

} // namespace

WriteSignals::WriteSignals(std::function<void()> lastWords) : lastWords_(std::move(lastWords)) {
    interrupted = 0;
    if (::pipe(lastWordsPipe) != 0) lastWordsPipe[0] = lastWordsPipe[1] = -1;
    // Started with the signals blocked, so that they reach the main thread only.
    sigset_t all, before;
    sigemptyset(&all);
    for (int signal : DeferredSignals)
        sigaddset(&all, signal);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    watcher_ = std::thread([this] {
        char c = 0;
        while (::read(lastWordsPipe[0], &c, 1) < 0 && errno == EINTR) {
        }
        if (c != 's') return;
        if (lastWords_) lastWords_();
        static const char note[] = "mv627-cli: stopped at once\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, note, sizeof note - 1);
        ::_exit(128 + interrupted);
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // Without SA_RESTART, so that a signal also ends the wait for Enter.
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(DeferredSignals); ++i)
        sigaction(DeferredSignals[i], &action, &previous_[i]);
}

WriteSignals::~WriteSignals() {
    for (std::size_t i = 0; i < std::size(DeferredSignals); ++i)
        sigaction(DeferredSignals[i], &previous_[i], nullptr);
    const char quit = 'q';
    [[maybe_unused]] const ssize_t n = ::write(lastWordsPipe[1], &quit, 1);
    watcher_.join();
    ::close(lastWordsPipe[0]);
    ::close(lastWordsPipe[1]);
}

int WriteSignals::received() {
    return interrupted;
}

void WriteSignals::setRunning(bool running) {
    radiosRunning = running ? 1 : 0;
}

namespace {

// true after a line ended with Enter; false at the end of input or on Ctrl+C. Unbuffered from
// the process's own standard input: a signal has to end the wait.
bool waitForEnter() {
    QIODevice* given = inputDevice();
    for (;;) {
        if (interrupted) return false;
        char c = 0;
        const ssize_t n = given ? (given->getChar(&c) ? 1 : 0) : ::read(STDIN_FILENO, &c, 1);
        if (interrupted) return false;
        if (n == 1 && c == '\n') return true;
        if (n == 1 || (n < 0 && errno == EINTR)) continue;
        return false;
    }
}

// --- one radio ---------------------------------------------------------------------------------

struct RadioResult {
    enum class Kind { Done, PortFailed, NoConnection, ConnectionError, Differs, Interrupted };
    int radio = 0;
    QString port; // as given, or the saved COM port's name
    Kind kind = Kind::Done;
    bool verified = false; // read back and found equal to the file
    QString detail;        // what explains a failure
    qint64 ms = 0;
    QDateTime finished;
    bool ok() const { return kind == Kind::Done; }
};

QString resultWord(RadioResult::Kind kind) {
    switch (kind) {
    case RadioResult::Kind::Done:
        return QStringLiteral("done");
    case RadioResult::Kind::PortFailed:
        return QStringLiteral("port failed");
    case RadioResult::Kind::NoConnection:
        return QStringLiteral("no connection");
    case RadioResult::Kind::ConnectionError:
        return QStringLiteral("connection error");
    case RadioResult::Kind::Differs:
        return QStringLiteral("differs");
    case RadioResult::Kind::Interrupted:
        return QStringLiteral("interrupted");
    }
    return {};
}

// "radio 3 on /dev/ttyUSB0: done, verified (41.2 s)"
QString resultLine(const RadioResult& r) {
    QString line = QStringLiteral("radio %1 on %2: %3").arg(r.radio).arg(r.port, resultWord(r.kind));
    if (r.verified) line += QStringLiteral(", verified");
    if (!r.detail.isEmpty()) line += QStringLiteral(": ") + r.detail;
    return line + QStringLiteral(" (%1 s)").arg(double(r.ms) / 1000.0, 0, 'f', 1);
}

// Keeps the last message as the radio's detail; shows it on standard error only where the one
// radio runs on the main thread.
class RadioPrompts : public StderrPrompts {
public:
    explicit RadioPrompts(bool shown) : shown_(shown) {}
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override {
        last_ = text;
        return shown_ ? StderrPrompts::message(text, title, icon, buttons) : Answer::Ok;
    }
    QString takeLast() { return std::exchange(last_, QString()); }

private:
    bool shown_;
    QString last_;
};

struct RadioJob {
    const RadioConfig& config;
    bool verify = false;
};

// One radio on one port, on a link of its own: open, write, compare when asked, close. The same
// step runs on the main thread for one port and on each port's own thread for several.
RadioResult programRadio(const RadioJob& job, int radio, const QString& port, LinkTrace* trace,
                         RadioPrompts& prompts, TransferView& view) {
    QElapsedTimer timer;
    timer.start();
    RadioResult r;
    r.radio = radio;
    r.port = port;
    SerialLink link(makePortDevice());
    link.setTrace(trace);
    if (trace) trace->note(QStringLiteral("radio"), QStringLiteral("radio %1").arg(radio));
    if (const QString problem = openPort(link, port); !problem.isEmpty()) {
        r.kind = RadioResult::Kind::PortFailed;
        r.detail = problem;
    } else {
        RadioCommands::RadioCheck check;
        const TransferOutcome outcome =
            RadioCommands::write(link, job.config, prompts, view, job.verify ? &check : nullptr);
        const TransferOutcome failed = outcome != TransferOutcome::Done ? outcome : check.outcome;
        r.kind = failed == TransferOutcome::Done           ? RadioResult::Kind::Done
                 : failed == TransferOutcome::NoConnection ? RadioResult::Kind::NoConnection
                                                           : RadioResult::Kind::ConnectionError;
        r.detail = prompts.takeLast();
        if (r.ok() && job.verify) {
            if (!check.differing.empty()) {
                r.kind = RadioResult::Kind::Differs;
                r.detail = differingText(check.differing);
            } else {
                r.verified = true;
            }
        }
        link.close();
    }
    if (port.isEmpty()) r.port = comPortName(link.comPort());
    r.ms = timer.elapsed();
    r.finished = QDateTime::currentDateTime();
    if (trace) trace->note(QStringLiteral("radio"), resultLine(r));
    return r;
}

// --- where each port's radios are written ------------------------------------------------------

// One port of the run. With one port its radios are written on the main thread, with the
// messages and the progress line a single write shows and the command's own trace. With several,
// each port has a thread with its own event loop, link and trace for the whole run, and waits
// there for each round.
class PortStation {
public:
    PortStation(const RadioJob& job, QString port, LinkTrace* commandTrace)
        : job_(job), port_(std::move(port)), trace_(commandTrace) {}

    // On a thread of its own, traced into tracePath ("" for none). false, with the reason in
    // *why, when the trace cannot be written.
    bool startThread(const QString& tracePath, QString* why) {
        if (!tracePath.isEmpty()) {
            ownTrace_ = new LinkTrace(tracePath, QStringLiteral("mv627-cli ") +
                                                     commandArguments().mid(1).join(QChar(' ')) +
                                                     QStringLiteral(" (port %1)").arg(port_));
            if (!ownTrace_->isOpen()) {
                *why = QStringLiteral("cannot write the trace %1: %2").arg(tracePath, ownTrace_->errorText());
                delete ownTrace_;
                ownTrace_ = nullptr;
                return false;
            }
        }
        thread_.reset(QThread::create([this] { serve(); }));
        if (ownTrace_) ownTrace_->moveToThread(thread_.get());
        thread_->start();
        return true;
    }

    ~PortStation() {
        if (!thread_) return;
        stop_ = true;
        go_.release();
        thread_->wait();
    }
    PortStation(const PortStation&) = delete;
    PortStation& operator=(const PortStation&) = delete;

    void begin(int radio) {
        radio_ = radio;
        if (thread_) go_.release();
    }

    RadioResult finish() {
        if (!thread_) {
            RadioPrompts prompts(true);
            ProgressLine view;
            return programRadio(job_, radio_, port_, trace_, prompts, view);
        }
        done_.acquire();
        return result_;
    }

private:
    void serve() {
        leaveInterruptToMainThread();
        RadioPrompts prompts(false);
        NoTransferView view; // several radios at once draw no progress line
        for (;;) {
            go_.acquire();
            if (stop_) break;
            result_ = programRadio(job_, radio_, port_, ownTrace_, prompts, view);
            done_.release();
        }
        delete ownTrace_; // on its own thread, writing out what is left
    }

    const RadioJob& job_;
    const QString port_;
    LinkTrace* trace_ = nullptr;    // the command's, used on the main thread
    LinkTrace* ownTrace_ = nullptr; // the port's, living on its thread
    std::unique_ptr<QThread> thread_;
    QSemaphore go_, done_;
    bool stop_ = false;  // handed over with go_
    int radio_ = 0;      // handed over with go_
    RadioResult result_; // handed back with done_
};

// --- the dealer's record ---------------------------------------------------------------------

class FleetLog {
public:
    static inline const QByteArray Header = "time,port,result,duration_s,verified";

    // false, with the reason in *why, when the file cannot be appended to, and when it holds
    // something else than such a log: a mistyped name must not grow a configuration or a plan.
    bool open(const QString& path, QString* why) {
        const QFileInfo info(path);
        if (const QString problem = OutputFile::notReplaceable(path); !problem.isEmpty()) {
            *why = QStringLiteral("cannot write the log %1: %2").arg(path, problem);
            return false;
        }
        file_.setFileName(path);
        if (info.exists() && info.size() > 0) {
            QFile existing(path);
            const bool read = existing.open(QIODevice::ReadOnly);
            const QByteArray first = read ? existing.readLine(Header.size() + 2) : QByteArray();
            if (read && first.trimmed() != Header) {
                *why =
                    QStringLiteral("the log %1 is not a log of fleet writes (its first line is not \"%2\"); "
                                   "nothing was written")
                        .arg(path, QString::fromLatin1(Header));
                return false;
            }
        }
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
            *why = QStringLiteral("cannot write the log %1: %2").arg(path, file_.errorString());
            return false;
        }
        if (file_.size() == 0) return append(Header + "\r\n");
        // A row added by hand without its line end: the next row starts a line of its own.
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.seek(existing.size() - 1) &&
            existing.read(1) != "\n")
            return append("\r\n");
        return true;
    }
    bool isOpen() const { return file_.isOpen(); }

    bool add(const RadioResult& r) {
        const QDateTime at = r.finished.toOffsetFromUtc(r.finished.offsetFromUtc());
        const QStringList fields = {at.toString(Qt::ISODate), r.port, resultWord(r.kind),
                                    QString::number(double(r.ms) / 1000.0, 'f', 1),
                                    r.verified ? QStringLiteral("yes") : QStringLiteral("no")};
        return append(csvLineText(fields).toUtf8());
    }
    QString errorText() const { return file_.errorString(); }

private:
    // Each row goes to the disk at once: a run that is stopped keeps the rows of its radios.
    bool append(const QByteArray& row) { return file_.write(row) == row.size() && file_.flush(); }

    QFile file_;
};

QString nextRadioPrompt(const std::vector<RadioResult>& last) {
    QStringList retry;
    for (const RadioResult& r : last)
        if (!r.ok()) retry << QString::number(r.radio);
    const bool several = last.size() > 1;
    QString text =
        several ? QStringLiteral("Connect the next radios") : QStringLiteral("Connect the next radio");
    if (!retry.isEmpty())
        text = retry.size() == int(last.size())
                   ? QStringLiteral("Reconnect radio %1 to try again").arg(retry.join(QStringLiteral(", ")))
                   : text + QStringLiteral(" (radio %1 again)").arg(retry.join(QStringLiteral(", ")));
    return text + QStringLiteral(" and press Enter; end of input or Ctrl+C finishes: ");
}

} // namespace

bool isFleetWrite(const Args& a) {
    return a.repeat || a.ports.size() > 1 || !a.log.isEmpty();
}

QString tracePathForPort(const QString& tracePath, const QString& port) {
    QString name = port;
    if (name.startsWith(QLatin1String("/dev/"))) name = name.mid(5);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._]+")), QStringLiteral("-"));
    const QFileInfo file(tracePath);
    const QString suffix = file.suffix();
    const QString base = suffix.isEmpty() ? tracePath : tracePath.left(tracePath.size() - suffix.size() - 1);
    return base + QChar('-') + name + (suffix.isEmpty() ? QString() : QChar('.') + suffix);
}

int fleetWrite(const Args& a, const RadioConfig& config) {
    const QStringList ports = a.ports.isEmpty() ? QStringList{QString()} : a.ports;
    // A port given twice was refused with the command line (commandLineProblem).
    FleetLog log;
    QString why;
    if (!a.log.isEmpty() && !log.open(a.log, &why)) {
        err() << "mv627-cli: " << why << '\n';
        return ExitFailed;
    }

    const RadioJob job{config, a.verify};
    LinkTrace* commandTrace = commandLinkTrace();
    std::vector<std::unique_ptr<PortStation>> stations;
    for (const QString& port : ports) {
        stations.push_back(std::make_unique<PortStation>(job, port, commandTrace));
        if (ports.size() == 1) continue;
        const QString tracePath = a.trace.isEmpty() ? QString() : tracePathForPort(a.trace, port);
        if (!stations.back()->startThread(tracePath, &why)) {
            err() << "mv627-cli: " << why << '\n';
            return ExitFailed;
        }
        if (commandTrace)
            commandTrace->note(QStringLiteral("trace"), QStringLiteral("port %1 in %2").arg(port, tracePath));
    }

    std::vector<RadioResult> last(stations.size());
    int nextRadio = 1;
    std::vector<int> radioOf;
    for (std::size_t i = 0; i < stations.size(); ++i)
        radioOf.push_back(nextRadio++);
    bool logFailed = false;
    // What a second signal leaves: the radios still being written, logged as interrupted.
    std::mutex recordLock;
    std::vector<bool> unfinished(stations.size(), false);
    QElapsedTimer round;
    WriteSignals stopSignals([&] {
        const std::lock_guard<std::mutex> lock(recordLock);
        for (std::size_t i = 0; i < stations.size(); ++i) {
            if (!unfinished[i]) continue;
            RadioResult r;
            r.radio = radioOf[i];
            r.port = last[i].port.isEmpty() ? ports[i] : last[i].port;
            r.kind = RadioResult::Kind::Interrupted;
            r.ms = round.elapsed();
            r.finished = QDateTime::currentDateTime();
            const QByteArray line = resultLine(r).toUtf8() + '\n';
            [[maybe_unused]] const ssize_t n =
                ::write(STDOUT_FILENO, line.constData(), std::size_t(line.size()));
            if (log.isOpen()) log.add(r);
        }
    });
    for (;;) {
        WriteSignals::setRunning(true);
        round.start();
        for (std::size_t i = 0; i < stations.size(); ++i) {
            unfinished[i] = true;
            stations[i]->begin(radioOf[i]);
        }
        for (std::size_t i = 0; i < stations.size(); ++i) {
            RadioResult result = stations[i]->finish();
            const std::lock_guard<std::mutex> lock(recordLock);
            unfinished[i] = false;
            last[i] = std::move(result);
            out() << resultLine(last[i]) << '\n';
            out().flush();
            if (commandTrace && stations.size() > 1)
                commandTrace->note(QStringLiteral("radio"), resultLine(last[i]));
            if (log.isOpen() && !log.add(last[i]) && !logFailed) {
                logFailed = true; // said once; the radios matter more than their record
                err() << "mv627-cli: the log " << a.log << " could not be written: " << log.errorText()
                      << '\n';
                err().flush();
            }
        }
        WriteSignals::setRunning(false);
        if (!a.repeat || WriteSignals::received()) break;
        err() << nextRadioPrompt(last);
        err().flush();
        if (!waitForEnter()) {
            err() << '\n';
            err().flush();
            break;
        }
        // A radio that failed keeps its number: the next round tries it again.
        for (std::size_t i = 0; i < stations.size(); ++i)
            if (last[i].ok()) radioOf[i] = nextRadio++;
    }
    // Stopped by a signal: the radios are finished, but the run is not what was asked.
    if (WriteSignals::received()) return 128 + WriteSignals::received();
    const bool allDone = std::all_of(last.begin(), last.end(), [](const RadioResult& r) { return r.ok(); });
    return allDone ? ExitOk : ExitFailed;
}

} // namespace mv627::cli
