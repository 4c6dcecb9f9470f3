#pragma once
// The one clock every wait of the tool goes through: the pauses, the reply time-out and the event
// pumping of the wait loops. The product runs on the real monotonic clock. Tests put a virtual
// clock in its place, which handles what is pending and then jumps straight to the next deadline,
// so a 3.5 s time-out or a test-mode course costs no real time.

#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <set>

namespace mv627 {

class Clock {
public:
    virtual ~Clock() = default;

    // Microseconds since an arbitrary start; never goes back.
    virtual qint64 nowUs() const = 0;
    // Handles the events that are pending, without waiting for more.
    virtual void processPending() = 0;
    // Handles events until done() holds or the clock reaches deadlineUs. done() is looked at
    // before anything is handled, so a caller that already has what it waits for takes nothing
    // more. Returns done().
    virtual bool waitUntil(const std::function<bool()>& done, qint64 deadlineUs) = 0;
    // Runs fn once, ms milliseconds from now, while events are handled; not if context is gone.
    virtual void callAfter(int ms, QObject* context, std::function<void()> fn) = 0;
};

// Blocks in the event loop, woken by a precise timer at the deadline: a wait leaves the CPU idle.
class RealClock final : public Clock {
public:
    qint64 nowUs() const override;
    void processPending() override;
    bool waitUntil(const std::function<bool()>& done, qint64 deadlineUs) override;
    void callAfter(int ms, QObject* context, std::function<void()> fn) override;
};

// Time that moves only when a wait has nothing left to handle: it then jumps to the nearer of the
// wait's deadline and the next callback, and runs what has fallen due. Events posted to the
// thread that waits (queued calls, window-system events, zero-time timers) are handled as they
// come; timers of real time never fire.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(qint64 startUs = 0) : nowUs_(startUs) {}

    qint64 nowUs() const override { return nowUs_; }
    void processPending() override;
    bool waitUntil(const std::function<bool()>& done, qint64 deadlineUs) override;
    void callAfter(int ms, QObject* context, std::function<void()> fn) override;

private:
    struct Callback {
        qint64 dueUs;
        quint64 order; // callbacks due at the same time run in the order they were asked for
        QPointer<QObject> context;
        std::function<void()> fn;
        bool operator<(const Callback& other) const {
            return dueUs != other.dueUs ? dueUs < other.dueUs : order < other.order;
        }
    };

    int handlePending();
    bool runDueCallback();

    qint64 nowUs_;
    quint64 nextOrder_ = 0;
    std::set<Callback> callbacks_;
};

// The clock every wait uses: the real one unless a ClockOverride is in force.
Clock& currentClock();

// Puts another clock in place of the current one for its lifetime (tests).
class ClockOverride {
public:
    explicit ClockOverride(Clock& clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    Clock* previous_;
};

// Microseconds on the current clock, as a 32-bit count that wraps about every 71 minutes.
quint32 tickCount();
// Time between two tick counts, correct across a wrap of the counter.
constexpr quint32 ticksElapsed(quint32 start, quint32 now) {
    return now - start;
}

// Waits strictly more than ms milliseconds of the current clock's time while events keep flowing.
// It handles pending events at least once, and a wrap of the tick count neither ends nor
// lengthens it.
void delay(quint32 ms);

} // namespace mv627
