#include "Delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>

namespace mv627 {

namespace {
std::atomic<quint32> tickOffset{0};
const QElapsedTimer& clock() {
    static const QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
// A tick in microseconds keeps every pause within a fraction of a millisecond of its length,
// where a millisecond tick would add up to a whole millisecond to each short pause.
constexpr quint32 MaxChunkMs = 1'000'000; // well inside the 32-bit microsecond range
} // namespace

quint32 tickCount() { return quint32(clock().nsecsElapsed() / 1000) + tickOffset.load(); }

void setTickOffset(quint32 offset) { tickOffset.store(offset); }

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void Delay(quint32 ms) {
    while (ms > MaxChunkMs) {
        Delay(MaxChunkMs);
        ms -= MaxChunkMs;
    }
    const quint32 start = tickCount();
    const quint32 wait = ms * 1000;
    QCoreApplication::processEvents();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (quint32 elapsed = ticksElapsed(start, tickCount()); elapsed <= wait;
         elapsed = ticksElapsed(start, tickCount())) {
        wake.start(int((wait - elapsed) / 1000 + 1));
        pumpEvents();
    }
}

} // namespace mv627
