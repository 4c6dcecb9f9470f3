/*
 * Converts between the radio's 8-byte memory blocks and the texts of RadioConfig and
 * ChannelRecord. Each decode function reads one block and returns texts in a small struct, leaving
 * the caller to choose what applies; decodeBlockB needs the SlotState that decodeBlockA gave for
 * the same slot, so BlockA must be decoded first. On a write, writeList encodes every frame in
 * sending order. encodeScanSettings and encodeFeatures start from the frame pushed just before
 * them, so the bytes they leave alone carry that frame's values and the push order decides the
 * result.
 */
#include "MemoryImage.h"

#include "model/Tables.h"
#include "model/TextRules.h"

#include <cmath>

namespace mv627::MemoryImage {

namespace {

// The radio numbers the monitor-key functions in another order than the picker lists them.
const std::array<QString, 4>& monitorKeyByCode() {
    using namespace Options;
    // The index is the radio's code: 0 MonitorOff, 1 MonitorMomentary, 2 MonitorLock, 3
    // SquelchOff. Both decodeFeatures and encodeFeatures use this one table, so a read and a write
    // agree.
    static const std::array<QString, 4> texts{MonitorOff, MonitorMomentary, MonitorLock, SquelchOff};
    return texts;
}

// Revert codes 0..3: the picker's three texts, then "Priority".
QString revertTextOfCode(int code) {
    const QStringList& list = Options::revertChannel();
    // Any code at or past the list's size maps to PriorityRevert, so encodeScanSettings' loop over
    // 0..RevertMask reaches that text too, as code 3.
    return code < list.size() ? list[code] : Options::PriorityRevert;
}

// A value that does not fit a byte is left to the caller's fallback.
std::optional<quint8> toByte(double v) {
    // Catches NaN and infinity, which std::llround cannot turn into a meaningful integer.
    if (!std::isfinite(v)) return std::nullopt;
    const long long n = std::llround(v);
    // Example: a priority channel text ending in "00" gives 0 - 1 = -1 and falls back; 2.5 s of
    // delay gives 25 and fits.
    if (n < 0 || n > 0xFF) return std::nullopt;
    return quint8(n);
}

// Also true for the empty text, so a field never filled in counts as blank.
bool onlyBlankOrNul(const QString& text) {
    for (QChar c : text)
        if (c != QChar(' ') && c != QChar(0)) return false;
    return true;
}

QString secondsText(double seconds) {
    // One decimal, e.g. 25 / 10.0 = 2.5 gives "2.5s".
    return QString::number(seconds, 'f', 1) + QLatin1Char('s');
}

} // namespace

// --- decoding ------------------------------------------------------------------------------

std::optional<int> decimalOf(quint8 b) {
    // Example: 0x45 gives hi 4 and lo 5, so 45; 0x4A gives lo 10 and fails the check below.
    const int hi = b >> 4, lo = b & 0x0F;
    // A hex digit A-F is no decimal digit: whatever sum it would give is not a value the
    // radio can mean, and may not even fit its field, so the caller treats it as unreadable.
    if (hi > 9 || lo > 9) return std::nullopt;
    return hi * 10 + lo;
}

std::optional<QString> decodeFrequency(const quint8* bytes) {
    const auto b0 = decimalOf(bytes[0]), b1 = decimalOf(bytes[1]), b2 = decimalOf(bytes[2]),
               b3 = decimalOf(bytes[3]);
    if (!b0 || !b1 || !b2 || !b3) return std::nullopt;
    // Bytes 00 25 46 44 give b3 = 44 → 440, b2 = 46 → 4 + 0.6, b1 = 25 → 0.025 and b0 = 0 → 0,
    // which adds up to 444.625 MHz. The two digits of b0 are the 10 Hz and 100 Hz places.
    const double mhz = 10.0 * *b3 + double(*b2 / 10) + 0.1 * (*b2 % 10) + 0.001 * *b1 + 0.00001 * *b0;
    return plainNumber(mhz);
}

QString decodeTone(quint8 low, quint8 high) {
    // Only the low byte is checked for the off marker; the high byte is then ignored.
    if (low == 0xFF) return ToneOff;
    const auto l = decimalOf(low);
    // A low byte with a digit A-F gives the blank tone, whatever the high byte says.
    if (!l) return {};
    // The high nibble picks the kind: 0x80 is normal DCS, 0xC0 is inverted DCS, anything else is
    // read as a CTCSS frequency.
    const int family = high & 0xF0;
    if (family == DcsNormalHigh || family == DcsInvertedHigh) {
        // The low nibble is a whole hundreds count, 10 to 15 included: those codes have four
        // digits ("D1023N"), one character more than a tone field, which keeps them whole.
        const int n = *l + 100 * (high & 0x0F);
        // At least three digits: a code below 10 would otherwise lose its place in the five
        // characters and no longer read back as a DCS code on the next write.
        return dcsToneText(n, family == DcsNormalHigh ? DcsNormal : DcsInverted);
    }
    const auto h = decimalOf(high);
    if (!h) return {};
    // Example: low 0x85 with high 0x08 gives 80 + 8 + 0.5 = 88.5. A high byte with a digit A-F
    // outside the DCS families gives the blank tone.
    return plainNumber(10.0 * *h + double(*l / 10) + 0.1 * (*l % 10));
}

DecodedBlockA decodeBlockA(const Block& block) {
    DecodedBlockA out;
    // Only the 0xFF markers say a slot or its transmit side is unused. A frequency with a digit
    // A-F is unreadable rather than absent: it stays blank, and the rest of the slot still counts.
    if (block[RxFreqOffset] == 0xFF) return out;
    // The state is still Empty here and only changes below. An unreadable frequency becomes the
    // empty text, but the slot still counts as in use.
    out.rxFreq = decodeFrequency(block.data() + RxFreqOffset).value_or(QString());
    if (block[TxFreqOffset] == 0xFF) {
        out.state = SlotState::ReceiveOnly;
        return out;
    }
    out.state = SlotState::Both;
    out.txFreq = decodeFrequency(block.data() + TxFreqOffset).value_or(QString());
    return out;
}

DecodedBlockB decodeBlockB(SlotState state, const Block& block) {
    DecodedBlockB out;
    // This is decided even for an Empty slot, from the flag byte alone, provided the receive
    // tone's low byte is not the off marker.
    if (block[RxToneOffset] != 0xFF)
        out.wideNarrow = block[FlagsOffset] >= NarrowThreshold ? Options::Narrow : Options::Wide;
    // An Empty slot keeps empty tone and flag texts. A ReceiveOnly slot gets no transmit tone
    // below.
    if (state == SlotState::Empty) return out;
    out.rxTone = decodeTone(block[RxToneOffset], block[RxToneOffset + 1]);
    if (state == SlotState::Both) out.txTone = decodeTone(block[TxToneOffset], block[TxToneOffset + 1]);
    // A set bit means the feature is off (FlagNo), a clear bit means FlagYes; encodeSlot sets the
    // same masks for FlagNo.
    out.busyLock = block[FlagsOffset] & FlagBusyLockOff ? FlagNo : FlagYes;
    out.shift = block[FlagsOffset] & FlagShiftOff ? FlagNo : FlagYes;
    return out;
}

void DecodedBlockA::storeInto(ChannelRecord& record) const {
    record.store(Field::RxFreq, rxFreq);
    record.store(Field::TxFreq, txFreq);
}

void DecodedBlockB::storeInto(ChannelRecord& record) const {
    record.store(Field::RxTone, rxTone);
    record.store(Field::TxTone, txTone);
    record.store(Field::BusyLock, busyLock);
    record.store(Field::Shift, shift);
}

DecodedScanSettings decodeScanSettings(const Block& block) {
    DecodedScanSettings out;
    const quint8 c0 = block[ScanByte];
    // The 0xFF that encodeScanSettings writes for scan off has this bit set. channelScan then
    // stays 0 and details stays empty.
    if (c0 & ScanOffBit) {
        out.priorityChannel = Options::PriorityOff;
        return out;
    }
    out.channelScan = 1;
    ScanDetails d;
    d.revertChannel = revertTextOfCode(c0 & RevertMask);
    // Reverting to the priority channel only makes sense with priority scan on.
    d.priorityScan = (c0 & PriorityScanOffBit) && d.revertChannel != Options::PriorityRevert ? 0 : 1;
    d.scanMethod = c0 & TimeOperatedBit ? Options::TimeOperatedScan : Options::CarrierOperatedScan;
    // The byte counts tenths of a second: 25 gives "2.5s".
    d.delayTime = secondsText(block[DelayTimeByte] / 10.0);
    // The byte counts fiftieths of a second: 25 gives "0.5s".
    d.lookBack = secondsText(block[LookBackByte] / 50.0);
    out.details = d;
    const int c6 = block[PriorityChannelByte];
    // The byte is zero-based: 0 names channel 1.
    out.priorityChannel = c6 == 0xFF ? Options::PriorityOff : channelName(c6 + 1);
    return out;
}

std::array<bool, ScanFlagCount> decodeScanList(const Block& block) {
    std::array<bool, ScanFlagCount> flags{};
    // Each byte holds two zero-based channel indexes, high nibble first. The value 0x0F marks an
    // unused entry, so 0x01 sets flags 0 and 1, and 0xFF sets nothing.
    for (quint8 byte : block)
        for (int nibble : {byte >> 4, byte & 0x0F})
            if (nibble < EmptyScanEntry) flags[std::size_t(nibble)] = true;
    return flags;
}

DecodedFeatures decodeFeatures(const Block& block) {
    DecodedFeatures out;
    const quint8 o0 = block[SaveBeepByte];
    // Only a byte whose other bits equal the base is read. Example: 0xFE gives batterySave 1 and
    // beep 0, while 0x7E leaves the pair unset.
    if ((o0 & ~(BatterySaveBit | BeepBit)) == SaveBeepBase)
        out.batterySaveBeep = std::pair{o0 & BatterySaveBit ? 1 : 0, o0 & BeepBit ? 1 : 0};
    // Any byte value is taken as the squelch level, with no range check.
    out.squelchLevel = QString::number(block[SquelchByte]);
    const int o2 = block[MonitorKeyByte];
    // Codes 4 and up leave monitorKey unset.
    if (o2 < int(monitorKeyByCode().size())) out.monitorKey = monitorKeyByCode()[std::size_t(o2)];
    const int o3 = block[TimeOutByte];
    const QStringList& timeOuts = Options::timeOutTimer();
    // The code is one-based into the picker's list; 0, or a code past the list's end, leaves the
    // timer unset.
    if (o3 >= 1 && o3 <= timeOuts.size()) out.timeOutTimer = timeOuts[o3 - 1];
    return out;
}

std::optional<int> decodeBand(const Block& block) {
    const int p = bandPositionOfCode(block[BandCodeByte]);
    return p < 0 ? std::nullopt : std::optional<int>(p);
}

// --- encoding ------------------------------------------------------------------------------

int digitOf(const QString& text, int position1) {
    // position1 counts from 1; a position outside the text reads as the digit 0.
    if (position1 < 1 || position1 > text.size()) return 0;
    const QChar c = text[position1 - 1];
    return c >= QChar('0') && c <= QChar('9') ? c.unicode() - '0' : 0;
}

std::array<quint8, 4> encodeFrequency(const QString& text) {
    // A zero value, which includes a blank text, gives the four 0xFF markers that decodeBlockA
    // reads as unused.
    if (textValue(text) == 0.0) return {0xFF, 0xFF, 0xFF, 0xFF};
    // By character position, so a short form such as "446.25   " reads its blanks as zeros.
    const auto pair = [&](int hi, int lo) { return quint8(digitOf(text, hi) * 16 + digitOf(text, lo)); };
    // The text is taken as "ddd.ddddd", and position 4 (the point) is skipped. Example:
    // "446.25000" gives pairs 44, 6+2, 50, 00, sent as 00 50 62 44; decodeFrequency reads this
    // back as 446.25.
    return {pair(8, 9), pair(6, 7), pair(3, 5), pair(1, 2)};
}

std::array<quint8, 2> encodeTone(const QString& text) {
    // Example: "D1023N" gives low 0x23 (characters 4 and 5) and high 0x80 + 1023 / 100 = 0x8A,
    // which decodeTone reads back as 1023.
    if (const std::optional<int> code = fourDigitDcsCode(text)) {
        const quint8 base = text[5] == DcsNormal ? DcsNormalHigh : DcsInvertedHigh;
        return {quint8(digitOf(text, 4) * 16 + digitOf(text, 5)), quint8(base + *code / 100)};
    }
    // An 'N' or 'I' as the fifth character marks a three-digit DCS code, e.g. "D023N" gives low
    // 0x23 and high 0x80 + 0.
    const QChar fifth = text.size() >= 5 ? text[4] : QChar();
    const int d1 = digitOf(text, 1), d2 = digitOf(text, 2), d3 = digitOf(text, 3), d4 = digitOf(text, 4),
              d5 = digitOf(text, 5);
    if (fifth == QChar('N')) return {quint8(d3 * 16 + d4), quint8(DcsNormalHigh + d2)};
    if (fifth == QChar('I')) return {quint8(d3 * 16 + d4), quint8(DcsInvertedHigh + d2)};
    if (trimmedText(text) == ToneOff || textValue(text) == 0.0) return {0xFF, 0xFF};
    // Example: "123.0" gives low 0x30 and high 0x12, which decodeTone reads as 120 + 3 + 0.0 =
    // 123.0.
    if (d1 <= 2) return {quint8(d3 * 16 + d5), quint8(d1 * 16 + d2)}; // abc.d
    // Example: "88.5 " gives low 0x85 and high 0x08.
    return {quint8(d2 * 16 + d4), quint8(d1)};                        // ab.c
}

quint8 stepFlag(const QString& freqText) {
    if (trimmedText(freqText).isEmpty()) return 0xFF;
    // The frequency in 10 Hz units. Example: 446.00625 gives 44600625, which is exactly 71361 ×
    // 625, so the flag is 0x01; 446.005 leaves a remainder of 500, so the flag is 0x00.
    const long long tenHz = std::llround(textValue(freqText) * 100000.0);
    return tenHz % StepRaster == 0 ? 0x01 : 0x00;
}

SlotBlocks encodeSlot(const ChannelRecord& record, const QString& wideNarrow) {
    // Value-initialised to zeros; the loop below then sets all eight BlockA bytes, and the
    // statements after it set all eight BlockB bytes.
    SlotBlocks out{};
    const auto rx = encodeFrequency(record.rxFreq());
    const auto tx = encodeFrequency(record.txFreq());
    for (int i = 0; i < 4; ++i) {
        out.blockA[std::size_t(RxFreqOffset + i)] = rx[std::size_t(i)];
        out.blockA[std::size_t(TxFreqOffset + i)] = tx[std::size_t(i)];
    }

    Block& b = out.blockB;
    const auto rxTone = encodeTone(record.rxTone());
    const auto txTone = encodeTone(record.txTone());
    b[RxToneOffset] = rxTone[0];
    b[RxToneOffset + 1] = rxTone[1];
    b[TxToneOffset] = txTone[0];
    b[TxToneOffset + 1] = txTone[1];

    // The flag byte is the unused marker when there is no receive frequency, or when both flag
    // texts and the transmit frequency are all blank.
    if (trimmedText(record.rxFreq()).isEmpty() ||
        (onlyBlankOrNul(record.busyLock()) && onlyBlankOrNul(record.shift()) &&
         textValue(record.txFreq()) == 0.0)) {
        b[FlagsOffset] = 0xFF;
    } else {
        const auto bit = [](const QString& text, const QString& off, const QString& on,
                            quint8 mask) -> std::optional<quint8> {
            if (text == off) return mask;
            if (text == on) return quint8(0);
            return std::nullopt;
        };
        // A returned mask of 0 still counts as present, because the test below asks whether each
        // optional holds a value, not whether it is non-zero.
        const auto narrow = bit(wideNarrow, Options::Narrow, Options::Wide, FlagNarrow);
        const auto shift = bit(record.shift(), FlagNo, FlagYes, FlagShiftOff);
        const auto busy = bit(record.busyLock(), FlagNo, FlagYes, FlagBusyLockOff);
        // Texts a file edited by hand may carry: the byte keeps what the frame before (this
        // slot's BlockA) held there, as the radio has always been sent in that case.
        b[FlagsOffset] =
            narrow && shift && busy ? quint8(FlagsBase | *narrow | *shift | *busy) : out.blockA[FlagsOffset];
    }
    b[RxStepOffset] = stepFlag(record.rxFreq());
    b[TxStepOffset] = stepFlag(record.txFreq());
    b[7] = 0xFF;
    return out;
}

Block encodeScanSettings(const RadioConfig& config, const Block& sentBefore) {
    Block b = sentBefore;
    if (config.channelScan == 0) {
        b[ScanByte] = 0xFF;
    } else {
        const QString revert = trimmedText(config.revertChannel);
        // A revert text matching none of the codes falls back to code 0. If several codes match,
        // the last one wins.
        quint8 code = RevertBase;
        for (int c = 0; c <= int(RevertMask); ++c)
            if (revert == revertTextOfCode(c)) code = quint8(RevertBase + c);
        // Example: revert "Priority" (code 3) with priority scan off gives 0x0C + 3, plus
        // PriorityScanOffBit, which is 0x4F.
        if (config.priorityScan == 0) code |= PriorityScanOffBit;
        if (trimmedText(config.scanMethod) == Options::TimeOperatedScan) code |= TimeOperatedBit;
        b[ScanByte] = code;
    }
    b[ScanFixedByte] = ScanFixedValue;
    const auto seconds = [](const QString& text) {
        const QString t = trimmedText(text);
        // Drops the trailing unit character: "2.5s" gives 2.5, so the delay byte becomes 25. A
        // text that fails to read or does not fit a byte keeps the byte from sentBefore.
        return textValue(t.left(t.size() - 1));
    };
    if (auto v = toByte(seconds(config.delayTime) * 10)) b[DelayTimeByte] = *v;
    if (auto v = toByte(seconds(config.lookBack) * 50)) b[LookBackByte] = *v;
    b[4] = 0xFF;
    int count = 0;
    for (int flag : config.scanList)
        count += flag != 0;
    // Counts only the flags set in the configuration, not the scan-list entries written to the
    // block.
    b[ScanCountByte] = quint8(count);
    const QString priority = trimmedText(config.priorityChannel);
    if (config.priorityScan == 0 || priority == Options::PriorityOff || priority.isEmpty())
        b[PriorityChannelByte] = 0xFF;
    else if (auto v = toByte(textValue(priority.right(2)) - 1))
        b[PriorityChannelByte] = *v;
    b[7] = 0xFF;
    return b;
}

Block encodeScanList(const RadioConfig& config) {
    if (config.channelScan == 0) return EmptyBlock;
    std::array<quint8, 16> entries;
    entries.fill(EmptyScanEntry);
    std::size_t n = 0;
    // The set flags are packed in channel order, two per byte with the high nibble first; the
    // unused entries stay 0x0F. Example: flags 0 and 2 give the bytes 0x02, 0xFF, and so on.
    for (int i = 0; i < ScanFlagCount; ++i)
        if (config.scanList[std::size_t(i)] != 0) entries[n++] = quint8(i);
    Block b{};
    for (std::size_t j = 0; j < b.size(); ++j)
        b[j] = quint8(entries[2 * j] << 4 | entries[2 * j + 1]);
    return b;
}

Block encodeFeatures(const RadioConfig& config, const Block& sentBefore) {
    Block b = sentBefore;
    b[SaveBeepByte] = quint8(SaveBeepBase | (config.batterySave != 0 ? BatterySaveBit : 0) |
                             (config.beep != 0 ? BeepBit : 0));
    // Only the first character counts; a non-digit gives 0.
    b[SquelchByte] = quint8(digitOf(config.squelchLevel, 1));
    for (std::size_t code = 0; code < monitorKeyByCode().size(); ++code)
        if (config.monitorKey == monitorKeyByCode()[code]) b[MonitorKeyByte] = quint8(code);
    const QString& tot = config.timeOutTimer;
    if (tot.size() >= 3) {
        // The text's leading digits are read as seconds and divided by 30. Example: "30s" reads
        // "30" and gives 1; "120s" reads "120" and gives 4. A text shorter than three characters
        // keeps the byte from sentBefore.
        if (auto v = toByte(textValue(tot.left(tot.size() == 3 ? 2 : 3)) / 30)) b[TimeOutByte] = *v;
    }
    for (std::size_t i = 4; i < b.size(); ++i)
        b[i] = 0xFF;
    return b;
}

Block encodeBand(const RadioConfig& config) {
    Block b = BandBlockTemplate;
    const int p = bandPosition(config.radioBand);
    // The other seven bytes always come from BandBlockTemplate; only byte 2 depends on the
    // configuration.
    b[BandCodeByte] = p < 0 ? UnknownBandCode : BandTable[std::size_t(p)].code;
    return b;
}

std::vector<WriteEntry> writeList(const RadioConfig& config) {
    std::vector<WriteEntry> list;
    list.reserve(WriteListSize);
    // Slot 0 is always sent as two empty blocks; records 1..32 follow, all with the one wideNarrow
    // of the configuration.
    list.push_back({blockAAddress(0), EmptyBlock});
    list.push_back({blockBAddress(0), EmptyBlock});
    for (int k = 1; k < SlotCount; ++k) {
        const SlotBlocks slot = encodeSlot(config.record(k), config.wideNarrow);
        list.push_back({blockAAddress(k), slot.blockA});
        list.push_back({blockBAddress(k), slot.blockB});
    }
    list.push_back({FixedBlock1Address, FixedBlock1});
    list.push_back({FixedBlock2Address, FixedBlock2});
    // At this point list.back() is FixedBlock2, so scan settings start from its bytes. Features
    // start from the scan-list frame pushed just before them. Reordering these pushes changes the
    // bytes that are sent, and the total of 2 + 64 + 7 frames must stay at WriteListSize.
    list.push_back({ScanSettingsAddress, encodeScanSettings(config, list.back().data)});
    list.push_back({ScanListAddress, encodeScanList(config)});
    list.push_back({FeaturesAddress, encodeFeatures(config, list.back().data)});
    list.push_back({FillerBlockAddress, EmptyBlock});
    list.push_back({BandAddress, encodeBand(config)});
    return list;
}

} // namespace mv627::MemoryImage
