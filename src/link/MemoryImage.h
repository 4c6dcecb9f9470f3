#pragma once
// The radio's configuration memory as the clone protocol sees it: the address map and the
// codecs between 8-byte blocks and the texts of RadioConfig. Nothing here holds a whole image;
// a read decodes each block as it arrives and a write builds each frame just before it goes.

#include "model/RadioConfig.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace mv627::MemoryImage {

using Block = std::array<quint8, 8>;

// --- address map ---------------------------------------------------------------------------
inline constexpr int BlockSize = 8;
inline constexpr int SlotSize = 16;
inline constexpr int SlotCount = 33;          // slot 0 (scratch) and records 1..32
inline constexpr int LastWideNarrowSlot = 15; // only slots 0..15 may decide wideNarrow

// ChannelSlot k: BlockA at 0x10*k, BlockB right after it.
constexpr quint16 slotAddress(int k) {
    return quint16(SlotSize * k);
}
constexpr quint16 blockAAddress(int k) {
    return slotAddress(k);
}
constexpr quint16 blockBAddress(int k) {
    return quint16(slotAddress(k) + BlockSize);
}

inline constexpr quint16 FixedBlock1Address = 0x0280;
inline constexpr quint16 FixedBlock2Address = 0x0288;
inline constexpr quint16 ScanSettingsAddress = 0x03B0;
inline constexpr quint16 ScanListAddress = 0x03B8;
inline constexpr quint16 FeaturesAddress = 0x03C0;
inline constexpr quint16 FillerBlockAddress = 0x03C8;
inline constexpr quint16 BandAddress = 0x03D0;
// Read and thrown away; never written.
inline constexpr std::array<quint16, 4> UnusedBlockAddresses{0x03E0, 0x03E8, 0x03F0, 0x03F8};

inline constexpr Block EmptyBlock{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr Block FixedBlock1{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
inline constexpr Block FixedBlock2{0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// BlockA: rxFreq in bytes 0-3, txFreq in bytes 4-7 (packed BCD of 10 Hz units, low pair first).
inline constexpr int RxFreqOffset = 0;
inline constexpr int TxFreqOffset = 4;
// BlockB: tones low byte first, then the flag byte and the two step flags.
inline constexpr int RxToneOffset = 0;
inline constexpr int TxToneOffset = 2;
inline constexpr int FlagsOffset = 4;
inline constexpr int RxStepOffset = 5;
inline constexpr int TxStepOffset = 6;
inline constexpr quint8 FlagsBase = 0xF8;
inline constexpr quint8 FlagNarrow = 0x04;
inline constexpr quint8 FlagShiftOff = 0x02;
inline constexpr quint8 FlagBusyLockOff = 0x01;
inline constexpr quint8 NarrowThreshold = 0xFC; // a flag byte from here up reads as "Narrow"
inline constexpr quint8 DcsNormalHigh = 0x80;
inline constexpr quint8 DcsInvertedHigh = 0xC0;
inline constexpr int StepRaster = 625; // 6.25 kHz in 10 Hz units

// Scan settings 0x03B0.
inline constexpr int ScanByte = 0;
inline constexpr int ScanFixedByte = 1;
inline constexpr int DelayTimeByte = 2;
inline constexpr int LookBackByte = 3;
inline constexpr int ScanCountByte = 5;
inline constexpr int PriorityChannelByte = 6;
inline constexpr quint8 ScanFixedValue = 0x05;
inline constexpr quint8 ScanOffBit = 0x80;
inline constexpr quint8 PriorityScanOffBit = 0x40;
inline constexpr quint8 TimeOperatedBit = 0x20;
inline constexpr quint8 RevertBase = 0x0C;
inline constexpr quint8 RevertMask = 0x03;
inline constexpr quint8 EmptyScanEntry = 0x0F;

// Optional features 0x03C0.
inline constexpr int SaveBeepByte = 0;
inline constexpr int SquelchByte = 1;
inline constexpr int MonitorKeyByte = 2;
inline constexpr int TimeOutByte = 3;
inline constexpr quint8 SaveBeepBase = 0xFC;
inline constexpr quint8 BatterySaveBit = 0x02;
inline constexpr quint8 BeepBit = 0x01;

// Band block 0x03D0.
inline constexpr int BandCodeByte = 2;
inline constexpr quint8 UnknownBandCode = 0xFF;
inline constexpr Block BandBlockTemplate{0x00, 0x00, UnknownBandCode, 0x37, 0x30, 0x31, 0x33, 0x50};

// --- decoding (a read) ---------------------------------------------------------------------

// What the 0xFF markers of a BlockA say is in use: nothing, the receive side, or both sides (a
// side in use may still have a blank frequency, when its bytes are unreadable).
enum class SlotState { Empty, ReceiveOnly, Both };

// Texts come unpadded; storing them into a record pads them. A blank field is the empty text.
struct DecodedBlockA {
    SlotState state = SlotState::Empty;
    QString rxFreq;
    QString txFreq;
    void storeInto(ChannelRecord& record) const;
};

struct DecodedBlockB {
    QString rxTone;
    QString txTone;
    QString busyLock;
    QString shift;
    // Set when the receive tone bytes are not "OFF"; whether the slot may decide is the caller's.
    std::optional<QString> wideNarrow;
    void storeInto(ChannelRecord& record) const;
};

struct ScanDetails {
    int priorityScan = 0;
    QString scanMethod;
    QString revertChannel;
    QString delayTime;
    QString lookBack;
};

struct DecodedScanSettings {
    int channelScan = 0;
    QString priorityChannel;            // always applied
    std::optional<ScanDetails> details; // only while channel scan is on
};

struct DecodedFeatures {
    std::optional<std::pair<int, int>> batterySaveBeep; // (batterySave, beep)
    QString squelchLevel;
    std::optional<QString> monitorKey;
    std::optional<QString> timeOutTimer;
};

// D(b): the decimal number the two hex digits of b spell (0x45 -> 45); nullopt for A-F.
std::optional<int> decimalOf(quint8 b);

// Frequency text of four packed-BCD bytes (low pair first); nullopt when a digit is A-F.
std::optional<QString> decodeFrequency(const quint8* bytes);
// Tone text of a low and a high byte; "" when the bytes spell no tone. A DCS high byte of 0x8A
// to 0x8F or 0xCA to 0xCF gives a four-digit code ("D1023N").
QString decodeTone(quint8 low, quint8 high);

DecodedBlockA decodeBlockA(const Block& block);
DecodedBlockB decodeBlockB(SlotState state, const Block& block);
DecodedScanSettings decodeScanSettings(const Block& block);
// Flag i (channel i+1) is true when the list names that channel; it never clears one.
std::array<bool, ScanFlagCount> decodeScanList(const Block& block);
DecodedFeatures decodeFeatures(const Block& block);
// Band position of the code in byte 2, or nullopt for a code not in the table.
std::optional<int> decodeBand(const Block& block);

// --- encoding (a write) --------------------------------------------------------------------

// The digit of one character: 0-9 for '0'-'9', 0 for anything else (blank, NUL, point).
int digitOf(const QString& text, int position1);

// Four bytes of a 9-character frequency text; 0xFF x 4 when its value is 0.
std::array<quint8, 4> encodeFrequency(const QString& text);
// Two bytes (low, high) of a 5-character tone text, or of a 6-character four-digit DCS code.
std::array<quint8, 2> encodeTone(const QString& text);
// 0xFF for an empty trimmed text, else 1 on the 6.25 kHz raster, else 0.
quint8 stepFlag(const QString& freqText);

struct SlotBlocks {
    Block blockA;
    Block blockB;
};
SlotBlocks encodeSlot(const ChannelRecord& record, const QString& wideNarrow);

// A byte the texts leave undefined (or that would not fit a byte) keeps the same byte of the
// frame sent just before: `sentBefore`.
Block encodeScanSettings(const RadioConfig& config, const Block& sentBefore);
Block encodeScanList(const RadioConfig& config);
Block encodeFeatures(const RadioConfig& config, const Block& sentBefore);
Block encodeBand(const RadioConfig& config);

struct WriteEntry {
    quint16 address;
    Block data;
    bool operator==(const WriteEntry&) const = default;
};
inline constexpr int WriteListSize = 73;
// Every frame of a write, in sending order.
std::vector<WriteEntry> writeList(const RadioConfig& config);

} // namespace mv627::MemoryImage
