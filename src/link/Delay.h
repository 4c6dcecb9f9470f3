#pragma once
#include <QtGlobal>

namespace mv627 {

// Microseconds on a monotonic clock, as a 32-bit count that wraps about every 71 minutes.
quint32 tickCount();
// Time between two tick counts, correct across a wrap of the counter.
constexpr quint32 ticksElapsed(quint32 start, quint32 now) { return now - start; }
// Moves the tick count (tests use it to put a wrap inside a wait).
void setTickOffset(quint32 offset);

// Waits strictly more than ms milliseconds while events keep flowing. It pumps events at
// least once and blocks in the event loop between events, so a wait leaves the CPU idle.
void Delay(quint32 ms);

// Pumps events, blocking until at least one arrives.
void pumpEvents();

} // namespace mv627
