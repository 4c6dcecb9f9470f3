#include "Clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <climits>

namespace mv627 {

namespace {

std::atomic<Clock*> overridden{nullptr};

const QElapsedTimer& monotonic() {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started;
}

// A tick in microseconds keeps every pause within a fraction of a millisecond of its length,
// where a millisecond tick would add up to a whole millisecond to each short pause.
constexpr quint32 MaxChunkMs = 1'000'000; // well inside the 32-bit microsecond range

// A zero-time timer that keeps rearming itself would keep a drain busy for ever; after this many
// rounds time moves on all the same.
constexpr int MaxDrainRounds = 1000;

} // namespace

qint64 RealClock::nowUs() const {
    return monotonic().nsecsElapsed() / 1000;
}

void RealClock::processPending() {
    QCoreApplication::processEvents();
}

bool RealClock::waitUntil(const std::function<bool()>& done, qint64 deadlineUs) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        const qint64 left = deadlineUs - nowUs();
        if (left <= 0) return false;
        wake.start(int(std::min<qint64>((left + 999) / 1000, INT_MAX)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void RealClock::callAfter(int ms, QObject* context, std::function<void()> fn) {
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
}

void VirtualClock::processPending() {
    handlePending();
}

// How many rounds handled something; MaxDrainRounds when the thread never went quiet.
int VirtualClock::handlePending() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int rounds = 0;
    while (dispatcher && rounds < MaxDrainRounds && dispatcher->processEvents(QEventLoop::AllEvents))
        ++rounds;
    return rounds;
}

// Runs the earliest callback that has fallen due, if any.
bool VirtualClock::runDueCallback() {
    if (callbacks_.empty() || callbacks_.begin()->dueUs > nowUs_) return false;
    const Callback due = *callbacks_.begin();
    callbacks_.erase(callbacks_.begin());
    if (due.context) due.fn();
    return true;
}

bool VirtualClock::waitUntil(const std::function<bool()>& done, qint64 deadlineUs) {
    for (;;) {
        if (done()) return true;
        // Whatever ran may have brought what the caller waits for: look again before time moves.
        const int rounds = handlePending();
        if (rounds > 0 && rounds < MaxDrainRounds) continue;
        if (rounds > 0 && done()) return true;
        if (runDueCallback()) continue;
        if (nowUs_ >= deadlineUs) return false;
        const qint64 nextCallback = callbacks_.empty() ? deadlineUs : callbacks_.begin()->dueUs;
        nowUs_ = std::min(deadlineUs, nextCallback);
    }
}

void VirtualClock::callAfter(int ms, QObject* context, std::function<void()> fn) {
    callbacks_.insert({nowUs_ + qint64(ms) * 1000, nextOrder_++, context, std::move(fn)});
}

Clock& currentClock() {
    static RealClock real;
    Clock* clock = overridden.load();
    return clock ? *clock : real;
}

ClockOverride::ClockOverride(Clock& clock) : previous_(overridden.exchange(&clock)) {}

ClockOverride::~ClockOverride() {
    overridden.store(previous_);
}

quint32 tickCount() {
    return quint32(currentClock().nowUs());
}

void delay(quint32 ms) {
    while (ms > MaxChunkMs) {
        delay(MaxChunkMs);
        ms -= MaxChunkMs;
    }
    Clock& clock = currentClock();
    const quint32 start = tickCount();
    const quint32 wait = ms * 1000;
    clock.processPending();
    const auto never = [] { return false; };
    for (quint32 elapsed = ticksElapsed(start, tickCount()); elapsed <= wait;
         elapsed = ticksElapsed(start, tickCount()))
        clock.waitUntil(never, clock.nowUs() + (wait - elapsed) + 1);
}

} // namespace mv627
