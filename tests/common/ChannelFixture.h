#pragma once
// Channels for tests, stored the way a file or the radio leaves them: every field set, the
// transmit side copying the receive side unless a row says otherwise.
//
//   test::put(config, 15, {.rx = "410.125", .rxTone = "67.0", .busyLock = FlagYes});
//   RadioConfig c = test::configWith({{1, {.rx = "400.125"}}, {16, {.rx = "419.9875", .tx = "415"}}});
//   RadioConfig c = test::inUse({1, 15, 16}); // distinct frequencies in the start band

#include "model/RadioConfig.h"

#include <initializer_list>
#include <utility>

namespace mv627::test {

struct Channel {
    QString rx = {};
    QString tx = {}; // null: rx
    QString rxTone = ToneOff;
    QString txTone = {}; // null: rxTone
    QString busyLock = FlagNo;
    QString shift = FlagNo;
    QString label = {}; // null: the record's label is left as it is (NULs in a fresh record)
};

inline ChannelRecord channelRecord(const Channel& ch, ChannelRecord r = ChannelRecord()) {
    if (!ch.label.isNull()) r.store(Field::Label, ch.label);
    r.store(Field::RxFreq, ch.rx);
    r.store(Field::TxFreq, ch.tx.isNull() ? ch.rx : ch.tx);
    r.store(Field::RxTone, ch.rxTone);
    r.store(Field::TxTone, ch.txTone.isNull() ? ch.rxTone : ch.txTone);
    r.store(Field::BusyLock, ch.busyLock);
    r.store(Field::Shift, ch.shift);
    return r;
}

// Record r (1..32) of c holds ch.
inline void put(RadioConfig& c, int r, const Channel& ch) {
    c.record(r) = channelRecord(ch, c.record(r));
}

// The start configuration with these records filled.
inline RadioConfig configWith(std::initializer_list<std::pair<int, Channel>> channels, RadioConfig c = {}) {
    for (const auto& [r, ch] : channels)
        put(c, r, ch);
    return c;
}

// A frequency of the start band (400-420MHz) on the raster, different for every record.
inline QString frequencyOf(int r) {
    return QString::number(410.0 + r * 0.0125, 'f', 5);
}

// The start configuration with exactly these records in use, each at frequencyOf(r).
inline RadioConfig inUse(std::initializer_list<int> records, RadioConfig c = {}) {
    for (int r : records)
        put(c, r, {.rx = frequencyOf(r)});
    return c;
}

} // namespace mv627::test
