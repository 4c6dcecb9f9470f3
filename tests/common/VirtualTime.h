#pragma once
// Virtual time for the tests of a file: while a VirtualTime lives, every wait of the tool runs on
// a virtual clock, so pauses and time-outs cost no real time and their lengths can be checked
// exactly.

#include "link/Clock.h"

#include <functional>

namespace mv627::test {

struct VirtualTime {
    VirtualClock clock;
    ClockOverride use{clock};

    qint64 nowUs() const { return clock.nowUs(); }
    qint64 elapsedMsSince(qint64 startUs) const { return (clock.nowUs() - startUs) / 1000; }
};

// Handles events on the current clock until done() holds or limitMs of its time have passed.
// false when done() never held.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 10000) {
    Clock& clock = currentClock();
    return clock.waitUntil(done, clock.nowUs() + qint64(limitMs) * 1000);
}

} // namespace mv627::test
