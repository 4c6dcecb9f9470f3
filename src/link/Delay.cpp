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
} // namespace

quint32 tickCount() { return quint32(clock().elapsed()) + tickOffset.load(); }

void setTickOffset(quint32 offset) { tickOffset.store(offset); }

void pumpEvents() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void Delay(quint32 ms) {
    const quint32 start = tickCount();
    QCoreApplication::processEvents();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (quint32 elapsed = ticksElapsed(start, tickCount()); elapsed <= ms;
         elapsed = ticksElapsed(start, tickCount())) {
        wake.start(int(ms - elapsed + 1));
        pumpEvents();
    }
}

} // namespace mv627
