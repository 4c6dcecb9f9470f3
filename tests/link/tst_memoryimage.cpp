/*
 * Tests the MemoryImage codec, which turns the radio's eight-byte memory blocks into channel,
 * scan, feature and band texts and turns those texts back into blocks. Test rows give blocks as
 * hex text. blockOf turns that text into a Block, and the two hex helpers print both sides as
 * spaced upper-case hex, so a failed comparison shows the bytes. Block B of a channel slot is
 * decoded with the SlotState that its block A gave, so decoding runs A first, then B. Several
 * encoders take the frame sent just before, because a text with no byte of its own keeps that
 * frame's byte. The last tests check the order, addresses and contents of writeList.
 */
#include "link/MemoryImage.h"
#include "model/Tables.h"
#include "model/TextRules.h"

#include <QtTest>

using namespace mv627;
using namespace mv627::MemoryImage;

namespace {

// Parses hex text into a Block. QByteArray::fromHex skips characters that are not hex digits, so
// rows may space their bytes freely. The Q_ASSERT checks that the row has exactly as many bytes as
// a Block, but only in debug builds.
Block blockOf(const QByteArray& hex) {
    const QByteArray bytes = QByteArray::fromHex(hex);
    Block b{};
    Q_ASSERT(bytes.size() == int(b.size()));
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = quint8(bytes[qsizetype(i)]);
    return b;
}

// Blocks compare as spaced hex so that a failure shows the bytes.
QByteArray hex(const Block& b) {
    // Shows a Block as upper-case hex with spaces between bytes, for example "FF 05 32 FA". The
    // expected side goes through the overload below, so both sides have the same form.
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}
// Puts expected hex text into the same form as a Block's. Spaced and unspaced text, such as "FFFF"
// and "FF FF", both come out as "FF FF".
QByteArray hex(const QByteArray& spaced) {
    return QByteArray::fromHex(spaced).toHex(' ').toUpper();
}

// NUL-filled texts of the three field widths used here: a frequency such as "446.00625" has 9
// characters, a tone such as "D023N" has 5, and a lock or shift text such as "Yes" has 3. They
// model a record still in its start state.
const QString Nul9(9, QChar(0));
const QString Nul5(5, QChar(0));
const QString Nul3(3, QChar(0));

// Fills only the six fields that encodeSlot reads. The label and any other fields keep their start
// state.
ChannelRecord recordOf(const QString& rx, const QString& rxTone, const QString& tx, const QString& txTone,
                       const QString& busyLock, const QString& shift) {
    ChannelRecord r;
    r.store(Field::RxFreq, rx);
    r.store(Field::RxTone, rxTone);
    r.store(Field::TxFreq, tx);
    r.store(Field::TxTone, txTone);
    r.store(Field::BusyLock, busyLock);
    r.store(Field::Shift, shift);
    return r;
}

// "1,2,3" -> flags of CH01..CH03
std::array<int, ScanFlagCount> flagsOf(const QString& channels) {
    // Channel numbers count from 1, so "1,3" sets flags[0] and flags[2]. An empty string leaves
    // every flag at 0.
    std::array<int, ScanFlagCount> flags{};
    for (const QString& c : channels.split(',', Qt::SkipEmptyParts))
        flags[std::size_t(c.toInt() - 1)] = 1;
    return flags;
}
// The inverse of flagsOf, so the two compare directly in test data. No set flags gives the empty
// string, as in the "none" row.
QString channelsOf(const std::array<bool, ScanFlagCount>& flags) {
    QStringList out;
    for (int i = 0; i < ScanFlagCount; ++i)
        if (flags[std::size_t(i)]) out << QString::number(i + 1);
    return out.join(',');
}

const char* const NoValue = "-"; // an optional that must stay empty

// Lets an optional share a QString data column. A row that expects NoValue passes only when the
// optional is empty, unless the value itself is that text.
QString orDash(const std::optional<QString>& v) {
    return v ? *v : QString::fromLatin1(NoValue);
}

} // namespace

class MemoryImageTest : public QObject {
    Q_OBJECT
private slots:
    // Block A of record k sits at 0x10*k and its block B eight bytes later. For example, record 16
    // has block B at 0x100+8 = 0x108, and record 17 has block A at 0x110.
    void addressMap() {
        QCOMPARE(blockAAddress(1), quint16(0x0010));
        QCOMPARE(blockBAddress(16), quint16(0x0108));
        QCOMPARE(blockAAddress(17), quint16(0x0110));
        QCOMPARE(blockBAddress(32), quint16(0x0208));
    }

    // --- decoding ------------------------------------------------------------------------

    // clang-format off
    void decodeBlockA_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        // SlotState is cast to int so that it fits a QTest data column. decodeBlockA casts it back
        // for the comparison.
        const int empty = int(SlotState::Empty), rxOnly = int(SlotState::ReceiveOnly),
                  both = int(SlotState::Both);
        // The four frequency bytes are BCD, least significant byte first. Reversed, 25 06 60 44
        // reads 44 60 06 25, and that gives 446.00625. The FFFFFFFF transmit half makes the slot
        // receive-only.
        QTest::newRow("receive only") << QByteArray("250660 44 FFFFFFFF") << rxOnly << "446.00625" << "";
        // Bytes 00 00 60 13 read 13600000, which is 136.00000 MHz. The decode drops the trailing
        // zeros and the point, giving "136".
        QTest::newRow("whole MHz") << QByteArray("00006013 00006013") << both << "136" << "136";
        QTest::newRow("short decimals") << QByteArray("00506244 00250140") << both << "446.25" << "400.125";
        QTest::newRow("widest") << QByteArray("99999999 00000000") << both << "999.99999" << "0";
        QTest::newRow("empty") << QByteArray("FFFFFFFF FFFFFFFF") << empty << "" << "";
        // An FF receive half empties the whole slot, and the transmit bytes after it are then
        // ignored.
        QTest::newRow("empty despite tx") << QByteArray("FFFFFFFF 00250140") << empty << "" << "";
        // A digit A-F makes that one frequency unreadable: blank, never a wrong or too wide
        // number. Only the 0xFF markers empty the slot or its transmit side.
        QTest::newRow("hex digit in rx") << QByteArray("250A6044 00250140") << both << "" << "400.125";
        // A hex digit anywhere makes the frequency blank, even in the top byte (F1). It does not
        // change the slot state, which stays Both because the transmit side is still readable.
        QTest::newRow("hex digit rx top") << QByteArray("000060F1 00250140") << both << "" << "400.125";
        QTest::newRow("hex digit in rx, rx only") << QByteArray("250A6044 FFFFFFFF") << rxOnly << "" << "";
        QTest::newRow("hex digit in tx") << QByteArray("00250140 002501A0") << both << "400.125" << "";
        // FF inside the digits is not the empty marker. Only all four bytes at FF empty the slot,
        // so this frequency is just unreadable.
        QTest::newRow("ff inside rx") << QByteArray("00FF0140 00250140") << both << "" << "400.125";
    }
    // clang-format on
    void decodeBlockA() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        const DecodedBlockA a = MemoryImage::decodeBlockA(blockOf(bytes));
        QCOMPARE(int(a.state), state);
        QCOMPARE(a.rxFreq, rx);
        QCOMPARE(a.txFreq, tx);
        // The longest row, 999.99999, still fits the receive field, so a decoded frequency never
        // needs cutting.
        QVERIFY(a.rxFreq.size() <= fieldWidth(Field::RxFreq));
    }

    // clang-format off
    void decodeTone_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("text");
        // The tone's low byte comes first. A low byte of 0xFF means OFF, whatever the high byte
        // holds.
        QTest::newRow("off") << 0xFF << 0xFF << "OFF";
        QTest::newRow("off whatever high") << 0xFF << 0x12 << "OFF";
        // High then low, 06 70 reads 067.0. The read drops the leading zero and the ".0", giving
        // "67".
        QTest::newRow("67.0 drops .0") << 0x70 << 0x06 << "67";
        QTest::newRow("88.5") << 0x85 << 0x08 << "88.5";
        QTest::newRow("100") << 0x00 << 0x10 << "100";
        QTest::newRow("250.3") << 0x03 << 0x25 << "250.3";
        // In these rows a high byte of 0x80 gives a DCS code with suffix N and 0xC0 gives suffix
        // I. Its low nibble is the hundreds digit: 0x82 with 0x05 gives 205.
        QTest::newRow("D205N") << 0x05 << 0x82 << "D205N";
        QTest::newRow("D023N") << 0x23 << 0x80 << "D023N";
        QTest::newRow("D754I") << 0x54 << 0xC7 << "D754I";
        // A DCS code always has at least three digits, so code 5 is written D005N.
        QTest::newRow("code below 10 keeps 3 digits") << 0x05 << 0x80 << "D005N";
        QTest::newRow("widest ctcss") << 0x99 << 0x99 << "999.9";
        // Hundreds 10 to 15 in the DCS byte: codes of four digits.
        QTest::newRow("D1023N") << 0x23 << 0x8A << "D1023N";
        QTest::newRow("D1500N") << 0x00 << 0x8F << "D1500N";
        QTest::newRow("D1599I") << 0x99 << 0xCF << "D1599I";
        QTest::newRow("D1107I") << 0x07 << 0xCB << "D1107I";
        // Unreadable bytes give a blank tone, which a later write sends as "OFF".
        QTest::newRow("hex low") << 0x0A << 0x10 << "";
        QTest::newRow("hex high") << 0x05 << 0xA1 << "";
        QTest::newRow("hex dcs low") << 0x2B << 0xC0 << "";
        QTest::newRow("hex dcs low, four digits") << 0x2B << 0xCA << "";
    }
    // clang-format on
    void decodeTone() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, text);
        QCOMPARE(MemoryImage::decodeTone(quint8(low), quint8(high)), text);
    }

    // clang-format off
    void decodeBlockB_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QString>("busyLock");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("wideNarrow");
        const int empty = int(SlotState::Empty), rxOnly = int(SlotState::ReceiveOnly),
                  both = int(SlotState::Both);
        // The layout is: receive tone in bytes 0-1, transmit tone in bytes 2-3, the flag byte in
        // byte 4, then two bytes that the encode rows fill from step flags. A receive-only slot
        // drops its transmit tone, even though D023N sits in the bytes.
        QTest::newRow("tx tone dropped with tx freq") << rxOnly << QByteArray("7006 2380 FE 01 FF FF") << "67"
            << "" << "Yes" << "No " << "Narrow";
        QTest::newRow("both") << both << QByteArray("0582 54C7 F8 01 01 FF") << "D205N" << "D754I" << "Yes"
            << "Yes" << "Wide";
        QTest::newRow("lock and shift off") << both << QByteArray("0010 8508 FB 01 01 FF") << "100" << "88.5"
            << "No " << "No " << "Wide";
        // With the receive tone at FF FF the width stays undecided (NoValue), whatever the flag
        // byte says.
        QTest::newRow("rx off never decides width") << both << QByteArray("FFFF 2380 FC 01 01 FF") << "OFF"
            << "D023N" << "Yes" << "Yes" << NoValue;
        QTest::newRow("empty slot all ff") << empty << QByteArray("FFFFFFFFFFFFFFFF") << "" << "" << "" << ""
            << NoValue;
        // The slot is blank, but its tone bytes still vote on the width: the caller decides.
        QTest::newRow("empty slot with tone") << empty << QByteArray("7006 FFFF FC FF FF FF") << "" << ""
            << "" << "" << "Narrow";
        // These two rows differ only in the flag byte: FC and above reads Narrow, FB reads Wide.
        QTest::newRow("narrow from fc up") << both << QByteArray("7006 7006 FC 01 01 FF") << "67" << "67"
            << "Yes" << "Yes" << "Narrow";
        QTest::newRow("wide below fc") << both << QByteArray("7006 7006 FB 01 01 FF") << "67" << "67" << "No "
            << "No " << "Wide";
    }
    // clang-format on
    void decodeBlockB() {
        QFETCH(int, state);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, rxTone);
        QFETCH(QString, txTone);
        QFETCH(QString, busyLock);
        QFETCH(QString, shift);
        QFETCH(QString, wideNarrow);
        const DecodedBlockB b = MemoryImage::decodeBlockB(SlotState(state), blockOf(bytes));
        QCOMPARE(b.rxTone, rxTone);
        QCOMPARE(b.txTone, txTone);
        QCOMPARE(b.busyLock, busyLock);
        QCOMPARE(b.shift, shift);
        QCOMPARE(orDash(b.wideNarrow), wideNarrow);
    }

    void storeIntoPadsAndBlanks() {
        // A receive-only slot stored into a record. Stored texts are padded with spaces to the
        // field width: "67" becomes "67   ", and the missing transmit frequency becomes nine
        // spaces. The label, which the blocks do not hold, is padded too, to "L1  ".
        ChannelRecord r; // start state: NULs everywhere
        r.store(Field::Label, QStringLiteral("L1"));
        const auto a = MemoryImage::decodeBlockA(blockOf("25066044FFFFFFFF"));
        a.storeInto(r);
        MemoryImage::decodeBlockB(a.state, blockOf("70062380FE01FFFF")).storeInto(r);
        QCOMPARE(r.rxFreq(), QStringLiteral("446.00625"));
        QCOMPARE(r.txFreq(), QString(9, QChar(' ')));
        QCOMPARE(r.rxTone(), QStringLiteral("67   "));
        QCOMPARE(r.txTone(), QString(5, QChar(' ')));
        QCOMPARE(r.busyLock(), QStringLiteral("Yes"));
        QCOMPARE(r.shift(), QStringLiteral("No "));
        QCOMPARE(r.label(), QStringLiteral("L1  "));

        // Storing an empty slot over the filled record must leave it equal to a record that had
        // the same label stored and then clear() applied.
        const auto e = MemoryImage::decodeBlockA(EmptyBlock);
        e.storeInto(r);
        MemoryImage::decodeBlockB(e.state, EmptyBlock).storeInto(r);
        ChannelRecord blank;
        blank.store(Field::Label, QStringLiteral("L1"));
        blank.clear();
        QCOMPARE(r, blank);
    }

    // clang-format off
    void decodeScanSettings_data() {
        // The two scan-time bytes fit these rows as follows: byte 2 is the delay in tenths of a
        // second (0x32 = 50 gives 5.0s), and byte 3 is the look-back in fiftieths (0xFA = 250
        // gives 5.0s).
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("channelScan");
        QTest::addColumn<int>("priorityScan");
        QTest::addColumn<QString>("scanMethod");
        QTest::addColumn<QString>("revert");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("lookBack");
        QTest::addColumn<QString>("priorityChannel");
        const QString time = "Time Operated Scanning", carrier = "Carrier Operated Scaning";
        // Look-back 0x1C = 28 gives 0.56 s, which shows as "0.6s" in the CH10 row. Likewise 0x1A =
        // 26 gives "0.5s".
        QTest::newRow("6D") << QByteArray("6D 05 32 FA FF 03 FF FF") << 1 << 0 << time << "Last used"
            << "5.0s" << "5.0s" << "OFF";
        QTest::newRow("0F priority") << QByteArray("0F 05 05 19 FF 03 00 FF") << 1 << 1 << carrier
            << "Priority" << "0.5s" << "0.5s" << "CH01";
        // This byte 0 differs from "0F priority" only in 0x40, which the 6D and 4C rows show as
        // priority scan off. A Priority revert still makes the decode report priority scan on.
        QTest::newRow("revert priority forces priority scan") << QByteArray("4F 05 FA FA FF 03 08 FF") << 1
            << 1 << carrier << "Priority" << "25.0s" << "5.0s" << "CH09";
        QTest::newRow("first add, CH10") << QByteArray("0E 05 64 1C FF 03 09 FF") << 1 << 1 << carrier
            << "First add channel" << "10.0s" << "0.6s" << "CH10";
        QTest::newRow("last call, CH15") << QByteArray("4C 05 0F 1A FF 03 0E FF") << 1 << 0 << carrier
            << "Last call" << "1.5s" << "0.5s" << "CH15";
        // With channel scan off, the priority channel reads "OFF" even though byte 6 holds 04. The
        // details are then absent, which the row marks with -1 and blank texts.
        QTest::newRow("ff off") << QByteArray("FF 05 32 FA FF 03 04 FF") << 0 << -1 << "" << "" << "" << ""
            << "OFF";
        QTest::newRow("bit 7 alone is off") << QByteArray("80 05 32 FA FF 03 04 FF") << 0 << -1 << "" << ""
            << "" << "" << "OFF";
    }
    // clang-format on
    void decodeScanSettings() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, channelScan);
        QFETCH(int, priorityScan);
        QFETCH(QString, scanMethod);
        QFETCH(QString, revert);
        QFETCH(QString, delay);
        QFETCH(QString, lookBack);
        QFETCH(QString, priorityChannel);
        const DecodedScanSettings s = MemoryImage::decodeScanSettings(blockOf(bytes));
        QCOMPARE(s.channelScan, channelScan);
        QCOMPARE(s.priorityChannel, priorityChannel);
        // The details are present exactly when channel scan is on, so the checks below run only
        // for rows that have them.
        QCOMPARE(s.details.has_value(), channelScan == 1);
        if (!s.details) return;
        QCOMPARE(s.details->priorityScan, priorityScan);
        QCOMPARE(s.details->scanMethod, scanMethod);
        QCOMPARE(s.details->revertChannel, revert);
        QCOMPARE(s.details->delayTime, delay);
        QCOMPARE(s.details->lookBack, lookBack);
    }

    // clang-format off
    void decodeScanList_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("channels");
        // The rows fit this reading: each nibble, high nibble first, holds a channel number minus
        // one, and F marks no entry. So 0 and 2 give CH01 and CH03.
        QTest::newRow("CH01 CH03") << QByteArray("02 FF FF FF FF FF FF FF") << "1,3";
        QTest::newRow("all fifteen") << QByteArray("01 23 45 67 89 AB CD EF")
            << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
        QTest::newRow("none") << QByteArray("FF FF FF FF FF FF FF FF") << "";
        // The nibbles F, 4, then F up to the last byte's E give CH05 and CH15. An F between
        // entries does not end the list.
        QTest::newRow("entries after a gap still count") << QByteArray("F4 FF FF FF FF FF FF FE") << "5,15";
    }
    // clang-format on
    void decodeScanList() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, channels);
        QCOMPARE(channelsOf(MemoryImage::decodeScanList(blockOf(bytes))), channels);
    }

    // clang-format off
    void decodeFeatures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("saveBeep"); // "batterySave,beep" or "-"
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<QString>("monitorKey");
        QTest::addColumn<QString>("timeOut");
        // Byte 0 gives the battery-save and beep pair (FF both on, FC both off, FD beep only, FE
        // save only). Byte 1 is the squelch digit. Byte 3 times 30 gives the time-out: 02 gives
        // 60s, 0A gives 300s.
        QTest::newRow("after New") << QByteArray("FF 05 03 02 FF FF FF FF") << "1,1" << "5" << "SQ off"
            << "60s";
        QTest::newRow("both off") << QByteArray("FC 00 00 01 FF FF FF FF") << "0,0" << "0" << "off" << "30s";
        QTest::newRow("beep only") << QByteArray("FD 09 01 0A FF FF FF FF") << "0,1" << "9"
            << "Monitor momentary" << "300s";
        QTest::newRow("save only") << QByteArray("FE 03 02 05 FF FF FF FF") << "1,0" << "3" << "Monitor Lock"
            << "150s";
        // Byte 0 values outside FC-FF, monitor-key bytes 04 and FF, and time-out bytes 00 and 0B
        // all decode to no value. The squelch digit is still read.
        QTest::newRow("outside the tables") << QByteArray("FB 05 04 00 FF FF FF FF") << NoValue << "5"
            << NoValue << NoValue;
        QTest::newRow("above the tables") << QByteArray("7F 05 FF 0B FF FF FF FF") << NoValue << "5"
            << NoValue << NoValue;
    }
    // clang-format on
    void decodeFeatures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, saveBeep);
        QFETCH(QString, squelch);
        QFETCH(QString, monitorKey);
        QFETCH(QString, timeOut);
        const DecodedFeatures f = MemoryImage::decodeFeatures(blockOf(bytes));
        QCOMPARE(f.batterySaveBeep
                     ? QStringLiteral("%1,%2").arg(f.batterySaveBeep->first).arg(f.batterySaveBeep->second)
                     : QString::fromLatin1(NoValue),
                 saveBeep);
        QCOMPARE(f.squelchLevel, squelch);
        QCOMPARE(orDash(f.monitorKey), monitorKey);
        QCOMPARE(orDash(f.timeOutTimer), timeOut);
    }

    void bandBothWays() {
        // Byte 2 carries the band: F9 reads as position 7, while FA and 00 read as no band. The
        // loop then checks that every BandTable entry encodes to a byte that decodes to its own
        // position.
        QCOMPARE(decodeBand(blockOf("0000F93730313350")), std::optional<int>(7));
        QCOMPARE(decodeBand(blockOf("0000FA3730313350")), std::nullopt);
        QCOMPARE(decodeBand(blockOf("0000003730313350")), std::nullopt);
        for (int p = 0; p < int(BandTable.size()); ++p) {
            RadioConfig c;
            c.radioBand = QLatin1String(BandTable[std::size_t(p)].label);
            QCOMPARE(decodeBand(encodeBand(c)), std::optional<int>(p));
        }
        RadioConfig c;
        // A default RadioConfig encodes F8 in byte 2, and "400-420 MHz" encodes FF. The other
        // bytes are the same in both rows.
        QCOMPARE(hex(encodeBand(c)), hex("00 00 F8 37 30 31 33 50"));
        c.radioBand = QStringLiteral("400-420 MHz");
        QCOMPARE(hex(encodeBand(c)), hex("00 00 FF 37 30 31 33 50"));
    }

    // --- encoding ------------------------------------------------------------------------

    // clang-format off
    void encodeFrequency_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("step");
        // The encoding is the decode reversed: "400.12500" gives the digits 40 01 25 00, written
        // lowest byte first as 00 25 01 40. The step flag is 0x01 here.
        QTest::newRow("list form") << "400.12500" << QByteArray("00 25 01 40") << 0x01;
        QTest::newRow("raster") << "446.00625" << QByteArray("25 06 60 44") << 0x01;
        // 446.005 MHz is 446005 kHz, which is not a multiple of 6.25 kHz, so the step flag is
        // 0x00. 446.00625 is such a multiple and gets 0x01.
        QTest::newRow("off raster") << "446.00500" << QByteArray("00 05 60 44") << 0x00;
        QTest::newRow("off raster 400") << "400.00500" << QByteArray("00 05 00 40") << 0x00;
        QTest::newRow("on raster 400") << "400.00625" << QByteArray("25 06 00 40") << 0x01;
        QTest::newRow("short form") << "446.25   " << QByteArray("00 50 62 44") << 0x01;
        QTest::newRow("same as long form") << "446.25000" << QByteArray("00 50 62 44") << 0x01;
        QTest::newRow("whole MHz") << "136      " << QByteArray("00 00 60 13") << 0x01;
        // A blank text gives step flag 0xFF. A lone point and a NUL start state also give FF
        // bytes, but step flag 0x01.
        QTest::newRow("blank") << "         " << QByteArray("FF FF FF FF") << 0xFF;
        QTest::newRow("lone point") << ".        " << QByteArray("FF FF FF FF") << 0x01;
        QTest::newRow("nul start state") << Nul9 << QByteArray("FF FF FF FF") << 0x01;
    }
    // clang-format on
    void encodeFrequency() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, step);
        const auto four = MemoryImage::encodeFrequency(text);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(four.data()), 4).toHex(' ').toUpper(), hex(bytes));
        QCOMPARE(int(stepFlag(text)), step);
        // Only texts with a non-zero value are decoded back, since the FF bytes of blank texts
        // read as no frequency. The decode gives the short form, so "446.25000" returns as
        // "446.25".
        if (textValue(text) != 0.0) { // and back: the read gives the value in its short form
            const auto back = decodeFrequency(four.data());
            QVERIFY(back);
            QCOMPARE(*back, plainNumber(textValue(text)));
        }
    }

    // clang-format off
    void encodeTone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The tone is BCD, low byte first: 067.0 is written 70 06. "67.0" and its short form "67"
        // give the same bytes.
        QTest::newRow("67.0") << "67.0 " << QByteArray("70 06");
        QTest::newRow("67 short form") << "67   " << QByteArray("70 06");
        QTest::newRow("88.5") << "88.5 " << QByteArray("85 08");
        QTest::newRow("100.0") << "100.0" << QByteArray("00 10");
        QTest::newRow("100 short form") << "100  " << QByteArray("00 10");
        QTest::newRow("250.3") << "250.3" << QByteArray("03 25");
        QTest::newRow("D023N") << "D023N" << QByteArray("23 80");
        QTest::newRow("D023I") << "D023I" << QByteArray("23 C0");
        QTest::newRow("D754I") << "D754I" << QByteArray("54 C7");
        QTest::newRow("D1023N") << "D1023N" << QByteArray("23 8A");
        QTest::newRow("D1599I") << "D1599I" << QByteArray("99 CF");
        // No radio byte holds these: no tone, as for any other text that is none.
        QTest::newRow("D1600N, too high") << "D1600N" << QByteArray("FF FF");
        QTest::newRow("D0999N, too low") << "D0999N" << QByteArray("FF FF");
        QTest::newRow("OFF") << "OFF  " << QByteArray("FF FF");
        QTest::newRow("blank") << "     " << QByteArray("FF FF");
        QTest::newRow("nul") << Nul5 << QByteArray("FF FF");
    }
    // clang-format on
    void encodeTone() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const auto two = MemoryImage::encodeTone(text);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(two.data()), 2).toHex(' ').toUpper(), hex(bytes));
    }

    // Every text of the tone pickers survives a write and a read.
    void everyListToneRoundTrips() {
        // Each picker text, padded to five characters, is encoded and then decoded. DCS texts and
        // OFF must come back unchanged, and CTCSS texts in short form such as "67". Then the short
        // form must encode to the same two bytes.
        for (const QString& tone : ToneList()) {
            const auto two = MemoryImage::encodeTone(tone.leftJustified(5, QChar(' ')));
            const QString back = MemoryImage::decodeTone(two[0], two[1]);
            const QString expected = tone.startsWith(QChar('D')) || tone == QLatin1String("OFF")
                                         ? tone
                                         : plainNumber(textValue(tone));
            QCOMPARE(back, expected);
            // The read's short form writes the same bytes again.
            QCOMPARE(MemoryImage::encodeTone(back.leftJustified(5, QChar(' '))), two);
        }
    }

    // clang-format off
    void encodeSlot_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QString>("busyLock");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("wideNarrow");
        QTest::addColumn<QByteArray>("blockA");
        QTest::addColumn<QByteArray>("blockB");
        // Block A holds the receive frequency in bytes 0-3 and the transmit frequency in bytes
        // 4-7. A blank slot makes both blocks all FF, whatever the width.
        const QByteArray allFF("FFFFFFFFFFFFFFFF");
        QTest::newRow("blank, wide") << "" << "" << "" << "" << "" << "" << "Wide" << allFF << allFF;
        QTest::newRow("blank, narrow") << "" << "" << "" << "" << "" << "" << "Narrow" << allFF << allFF;
        // Bytes 5 and 6 of block B follow stepFlag of the receive and transmit texts: 0x01 for
        // 400.125, 0x00 for an off-raster 446.005 or 400.005, and 0xFF where the text is blank.
        QTest::newRow("both 400.125, lock and shift off") << "400.12500" << "OFF" << "400.12500" << "OFF"
            << "No " << "No " << "Wide" << QByteArray("00 25 01 40 00 25 01 40")
            << QByteArray("FF FF FF FF FB 01 01 FF");
        // The flag byte is FC for lock Yes, shift Yes and Narrow. The same lock and shift with
        // Wide give F8, as in the decode rows.
        QTest::newRow("lock and shift on, narrow") << "446.00625" << "D023N" << "446.00500" << "D754I"
            << "Yes" << "Yes" << "Narrow" << QByteArray("25 06 60 44 00 05 60 44")
            << QByteArray("23 80 54 C7 FC 01 00 FF");
        QTest::newRow("short forms of a read") << "446.25" << "67" << "446.25" << "100" << "Yes" << "No "
            << "Wide" << QByteArray("00 50 62 44 00 50 62 44") << QByteArray("70 06 00 10 FA 01 01 FF");
        QTest::newRow("receive only") << "400.12500" << "88.5" << "" << "" << "No " << "Yes" << "Wide"
            << QByteArray("00 25 01 40 FF FF FF FF") << QByteArray("85 08 FF FF F9 01 FF FF");
        // A lone point gives FF frequency bytes but step flag 0x01. Its block B therefore differs
        // from the blank rows in byte 5 only.
        QTest::newRow("emptied by the editor") << "." << "" << "" << "" << "" << "" << "Wide" << allFF
            << QByteArray("FF FF FF FF FF 01 FF FF");
        QTest::newRow("start state") << Nul9 << Nul5 << Nul9 << Nul5 << Nul3 << Nul3 << "Wide" << allFF
            << QByteArray("FF FF FF FF FF 01 01 FF");
        QTest::newRow("blank lock and shift, no tx") << "400.12500" << "OFF" << "" << "" << "" << ""
            << "Narrow" << QByteArray("00 25 01 40 FF FF FF FF") << QByteArray("FF FF FF FF FF 01 FF FF");
        // Undefined texts: the flag byte repeats byte 4 of the slot's own BlockA.
        QTest::newRow("odd busy lock keeps BlockA byte 4") << "400.12500" << "OFF" << "446.00625" << "OFF"
            << "Y" << "Yes" << "Wide" << QByteArray("00 25 01 40 25 06 60 44")
            << QByteArray("FF FF FF FF 25 01 01 FF");
        QTest::newRow("odd shift, no tx") << "400.12500" << "OFF" << "" << "" << "Yes" << "no" << "Wide"
            << QByteArray("00 25 01 40 FF FF FF FF") << QByteArray("FF FF FF FF FF 01 FF FF");
        QTest::newRow("blank lock and shift with tx") << "400.12500" << "OFF" << "400.00500" << "OFF" << ""
            << "" << "Wide" << QByteArray("00 25 01 40 00 05 00 40") << QByteArray("FF FF FF FF 00 01 00 FF");
        QTest::newRow("odd width") << "400.12500" << "OFF" << "446.00625" << "OFF" << "Yes" << "Yes" << ""
            << QByteArray("00 25 01 40 25 06 60 44") << QByteArray("FF FF FF FF 25 01 01 FF");
    }
    // clang-format on
    void encodeSlot() {
        QFETCH(QString, rx);
        QFETCH(QString, rxTone);
        QFETCH(QString, tx);
        QFETCH(QString, txTone);
        QFETCH(QString, busyLock);
        QFETCH(QString, shift);
        QFETCH(QString, wideNarrow);
        QFETCH(QByteArray, blockA);
        QFETCH(QByteArray, blockB);
        // The width is passed separately from the record, because block B's flag byte combines it
        // with the record's lock and shift.
        const SlotBlocks s =
            MemoryImage::encodeSlot(recordOf(rx, rxTone, tx, txTone, busyLock, shift), wideNarrow);
        QCOMPARE(hex(s.blockA), hex(blockA));
        QCOMPARE(hex(s.blockB), hex(blockB));
    }

    // A read of what a write sends gives texts that write the same bytes again.
    // clang-format off
    void slotReadOfWrite_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("rxTone");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("txTone");
        QTest::addColumn<QString>("busyLock");
        QTest::addColumn<QString>("shift");
        QTest::newRow("both") << "446.00625" << "67.0" << "400.12500" << "D023I" << "No " << "Yes";
        QTest::newRow("receive only") << "136.00000" << "D754N" << "" << "" << "Yes" << "No ";
        QTest::newRow("four-digit DCS") << "446.00625" << "D1023N" << "400.12500" << "D1599I" << "No "
            << "No ";
        QTest::newRow("blank") << "" << "" << "" << "" << "" << "";
    }
    // clang-format on
    void slotReadOfWrite() {
        QFETCH(QString, rx);
        QFETCH(QString, rxTone);
        QFETCH(QString, tx);
        QFETCH(QString, txTone);
        QFETCH(QString, busyLock);
        QFETCH(QString, shift);
        const ChannelRecord written = recordOf(rx, rxTone, tx, txTone, busyLock, shift);
        const SlotBlocks s = MemoryImage::encodeSlot(written, QStringLiteral("Narrow"));
        ChannelRecord read;
        // Block A is decoded first because decodeBlockB needs its slot state. For example, a
        // receive-only state drops the transmit tone.
        const DecodedBlockA a = MemoryImage::decodeBlockA(s.blockA);
        a.storeInto(read);
        const DecodedBlockB b = MemoryImage::decodeBlockB(a.state, s.blockB);
        b.storeInto(read);
        // Values are compared rather than texts, because the read returns short forms such as "67"
        // for "67.0".
        for (Field f : {Field::RxFreq, Field::TxFreq, Field::RxTone, Field::TxTone})
            QCOMPARE(textValue(read.get(f)), textValue(written.get(f)));
        QCOMPARE(read.rxTone().startsWith('D'), written.rxTone().startsWith('D'));
        QCOMPARE(read.busyLock(), written.busyLock());
        QCOMPARE(read.shift(), written.shift());
        // The width is checked only when the decode gives one. The decode rows show none when the
        // receive tone bytes are FF FF, as in the blank row.
        if (b.wideNarrow) QCOMPARE(*b.wideNarrow, QStringLiteral("Narrow"));
        const SlotBlocks again = MemoryImage::encodeSlot(read, QStringLiteral("Narrow"));
        QCOMPARE(hex(again.blockA), hex(s.blockA));
        QCOMPARE(hex(again.blockB), hex(s.blockB));
    }

    // clang-format off
    void encodeScanSettings_data() {
        QTest::addColumn<int>("channelScan");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<int>("priorityScan");
        QTest::addColumn<QString>("priorityChannel");
        QTest::addColumn<QString>("revert");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("lookBack");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("list");
        const QString time = "Time Operated Scanning", carrier = "Carrier Operated Scaning";
        const QByteArray allFF("FFFFFFFFFFFFFFFF");
        // With scan off, byte 0 is FF and the list block is all FF. The other settings are still
        // encoded: delay 5.0s gives 0x32, look-back 5.0s gives 0xFA.
        QTest::newRow("scan off") << 0 << "" << 0 << "OFF" << "Last call" << carrier << "5.0s" << "5.0s"
            << QByteArray("FF 05 32 FA FF 00 FF FF") << allFF;
        // Byte 5 counts the set flags even with scan off (2 here). Byte 6 is the priority channel
        // minus one, so CH09 gives 08.
        QTest::newRow("scan off keeps counting flags") << 0 << "2,9" << 1 << "CH09" << "Last call" << carrier
            << "0.5s" << "0.5s" << QByteArray("FF 05 05 19 FF 02 08 FF") << allFF;
        QTest::newRow("CH01-03 priority CH05 time") << 1 << "1,2,3" << 1 << "CH05" << "Last used" << time
            << "5.0s" << "5.0s" << QByteArray("2D 05 32 FA FF 03 04 FF")
            << QByteArray("01 2F FF FF FF FF FF FF");
        QTest::newRow("priority off time") << 1 << "4" << 0 << "CH04" << "Last call" << time << "25.0s"
            << "0.5s" << QByteArray("6C 05 FA 19 FF 01 FF FF") << QByteArray("3F FF FF FF FF FF FF FF");
        QTest::newRow("priority off other method") << 1 << "15" << 0 << "OFF" << "Last call"
            << "Carrier Operated Scanning" << "10.0s" << "2.5s" << QByteArray("4C 05 64 7D FF 01 FF FF")
            << QByteArray("EF FF FF FF FF FF FF FF");
        QTest::newRow("all fifteen, first add") << 1 << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15" << 1 << "CH15"
            << "First add channel" << carrier << "1.0s" << "1.0s" << QByteArray("0E 05 0A 32 FF 0F 0E FF")
            << QByteArray("01 23 45 67 89 AB CD EF");
        // The revert text is trimmed before it is matched, so " Priority " gives the same byte 0
        // as "Priority".
        QTest::newRow("revert priority, trimmed") << 1 << "2" << 1 << "CH02" << " Priority " << carrier
            << "5.0s" << "5.0s" << QByteArray("0F 05 32 FA FF 01 01 FF")
            << QByteArray("1F FF FF FF FF FF FF FF");
        // An unknown revert text encodes as Last call, 0x0C. A blank priority channel gives FF in
        // byte 6.
        QTest::newRow("unknown revert as last call") << 1 << "1" << 1 << "CH01" << "Next" << carrier << "5.0s"
            << "5.0s" << QByteArray("0C 05 32 FA FF 01 00 FF") << QByteArray("0F FF FF FF FF FF FF FF");
        QTest::newRow("blank priority channel") << 1 << "1" << 1 << "" << "Last call" << carrier << "5.0s"
            << "5.0s" << QByteArray("0C 05 32 FA FF 01 FF FF") << QByteArray("0F FF FF FF FF FF FF FF");
        // Values that do not fit a byte keep the byte of the frame before (09 0A .. 10).
        QTest::newRow("too long a delay, odd channel") << 1 << "1" << 1 << "CHxx" << "Last call" << carrier
            << "30.0s" << "5.5s" << QByteArray("0C 05 0B 0C FF 01 0F FF")
            << QByteArray("0F FF FF FF FF FF FF FF");
    }
    // clang-format on
    void encodeScanSettings() {
        QFETCH(int, channelScan);
        QFETCH(QString, channels);
        QFETCH(int, priorityScan);
        QFETCH(QString, priorityChannel);
        QFETCH(QString, revert);
        QFETCH(QString, method);
        QFETCH(QString, delay);
        QFETCH(QString, lookBack);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, list);
        RadioConfig c;
        c.channelScan = channelScan;
        c.scanList = flagsOf(channels);
        c.priorityScan = priorityScan;
        c.priorityChannel = priorityChannel;
        c.revertChannel = revert;
        c.scanMethod = method;
        c.delayTime = delay;
        c.lookBack = lookBack;
        // FixedBlock2 is passed as the frame sent just before the scan settings, so undefined
        // values take its bytes.
        const Block s = MemoryImage::encodeScanSettings(c, FixedBlock2);
        QCOMPARE(hex(s), hex(settings));
        const Block l = MemoryImage::encodeScanList(c);
        QCOMPARE(hex(l), hex(list));
        // The list is decoded back only with scan on, because with scan off it is all FF whatever
        // the flags hold.
        if (channelScan == 1) QCOMPARE(channelsOf(MemoryImage::decodeScanList(l)), channels);
    }

    // Every setting the panels can produce reads back as it was written.
    void scanSettingsReadOfWrite() {
        // Every combination of revert, method, priority and time index must read back. The
        // Priority revert is added to the revert options explicitly.
        const QStringList reverts = Options::revertChannel() + QStringList{Options::PriorityRevert};
        for (const QString& revert : reverts)
            for (const QString& method : Options::scanMethod())
                for (int priority : {0, 1})
                    for (int i = 0; i < Options::lookBack().size(); ++i) {
                        // A Priority revert with priority off would read back as priority on (see
                        // the decode row that forces it), so that pair is skipped.
                        if (revert == Options::PriorityRevert && priority == 0) continue; // panels forbid it
                        RadioConfig c;
                        c.channelScan = 1;
                        c.scanList = flagsOf(QStringLiteral("3,12"));
                        c.priorityScan = priority;
                        c.priorityChannel = priority ? QStringLiteral("CH12") : QStringLiteral("OFF");
                        c.revertChannel = revert;
                        c.scanMethod = method;
                        // The delay list is walked backwards while the look-back list is walked
                        // forwards, so each pass pairs a different delay with each look-back.
                        c.delayTime = Options::delayTime()[Options::delayTime().size() - 1 - i];
                        c.lookBack = Options::lookBack()[i];
                        const DecodedScanSettings d =
                            MemoryImage::decodeScanSettings(MemoryImage::encodeScanSettings(c, FixedBlock2));
                        QCOMPARE(d.channelScan, 1);
                        QVERIFY(d.details);
                        QCOMPARE(d.details->priorityScan, priority);
                        QCOMPARE(d.details->scanMethod, method);
                        QCOMPARE(d.details->revertChannel, revert);
                        QCOMPARE(d.details->delayTime, c.delayTime);
                        QCOMPARE(d.details->lookBack, c.lookBack);
                        QCOMPARE(d.priorityChannel, c.priorityChannel);
                    }
    }

    // clang-format off
    void encodeFeatures_data() {
        QTest::addColumn<int>("batterySave");
        QTest::addColumn<int>("beep");
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<QString>("monitorKey");
        QTest::addColumn<QString>("timeOut");
        QTest::addColumn<QByteArray>("bytes");
        // The previous frame here is 11 22 33 44 55 66 77 88. In every row bytes 4-7 come out FF,
        // so only bytes 2 and 3 can fall back on it.
        QTest::newRow("after New") << 1 << 1 << "5" << "SQ off" << "60s"
            << QByteArray("FF 05 03 02 FF FF FF FF");
        QTest::newRow("all off") << 0 << 0 << "0" << "off" << "30s" << QByteArray("FC 00 00 01 FF FF FF FF");
        QTest::newRow("beep") << 0 << 1 << "9" << "Monitor momentary" << "300s"
            << QByteArray("FD 09 01 0A FF FF FF FF");
        QTest::newRow("save") << 1 << 0 << "3" << "Monitor Lock" << "150s"
            << QByteArray("FE 03 02 05 FF FF FF FF");
        // Undefined texts keep the bytes of the frame before (here 11 22 33 44 ...).
        QTest::newRow("odd monitor key, short time-out") << 1 << 1 << "5" << "Monitor" << "9s"
            << QByteArray("FF 05 33 44 FF FF FF FF");
        QTest::newRow("blank time-out") << 1 << 1 << "5" << "off" << ""
            << QByteArray("FF 05 00 44 FF FF FF FF");
        // Only the first three characters are read, so "120 s" gives 120, and 120 / 30 = 4.
        QTest::newRow("long time-out reads three characters") << 1 << 1 << "5" << "off" << "120 s"
            << QByteArray("FF 05 00 04 FF FF FF FF");
    }
    // clang-format on
    void encodeFeatures() {
        QFETCH(int, batterySave);
        QFETCH(int, beep);
        QFETCH(QString, squelch);
        QFETCH(QString, monitorKey);
        QFETCH(QString, timeOut);
        QFETCH(QByteArray, bytes);
        RadioConfig c;
        c.batterySave = batterySave;
        c.beep = beep;
        c.squelchLevel = squelch;
        c.monitorKey = monitorKey;
        c.timeOutTimer = timeOut;
        // After the bytes check, the encoded block is decoded again, and the save, beep and
        // squelch settings must come back.
        const Block f = MemoryImage::encodeFeatures(c, blockOf("1122334455667788"));
        QCOMPARE(hex(f), hex(bytes));
        const DecodedFeatures d = MemoryImage::decodeFeatures(f); // what a read makes of it
        QCOMPARE(d.batterySaveBeep, std::optional(std::pair{batterySave, beep}));
        QCOMPARE(d.squelchLevel, squelch);
    }

    void everyFeatureTextReadsBack() {
        for (const QString& key : Options::monitorKey())
            for (const QString& tot : Options::timeOutTimer()) {
                RadioConfig c;
                c.monitorKey = key;
                c.timeOutTimer = tot;
                // With EmptyBlock as the frame before, every listed monitor key and time-out must
                // come back as itself. So each listed text has a byte of its own in both
                // directions.
                const DecodedFeatures d =
                    MemoryImage::decodeFeatures(MemoryImage::encodeFeatures(c, EmptyBlock));
                QCOMPARE(d.monitorKey, std::optional(key));
                QCOMPARE(d.timeOutTimer, std::optional(tot));
            }
    }

    // --- the write list ------------------------------------------------------------------

    void writeListOrderAndFixedBlocks() {
        RadioConfig c;
        c.record(1).store(Field::RxFreq, QStringLiteral("400.12500"));
        c.record(17).store(Field::RxFreq, QStringLiteral("446.00625"));
        c.record(32).store(Field::RxFreq, QStringLiteral("136.00000"));
        // The list has 73 entries: two blocks at 0x0000 and 0x0008, block A and block B for each
        // of the 32 records, then seven further blocks from 0x0280 to 0x03D0.
        const auto list = writeList(c);
        QCOMPARE(int(list.size()), WriteListSize);

        QList<quint16> expected{0x0000, 0x0008};
        // Record k's block A is at index 2k and its block B at 2k+1, so record 1 is at index 2 and
        // record 32 at index 64.
        for (int k = 1; k <= 32; ++k)
            expected << quint16(0x10 * k) << quint16(0x10 * k + 8);
        expected << 0x0280 << 0x0288 << 0x03B0 << 0x03B8 << 0x03C0 << 0x03C8 << 0x03D0;
        QList<quint16> addresses;
        for (const WriteEntry& e : list)
            addresses << e.address;
        QCOMPARE(addresses, expected);

        QCOMPARE(hex(list[0].data), hex(EmptyBlock));
        QCOMPARE(hex(list[1].data), hex(EmptyBlock));
        // Index 5 is record 2's block B. A record in its start state gives FF FF FF FF FF 01 01
        // FF, as in the encodeSlot start-state row.
        QCOMPARE(hex(list[2].data), hex("00 25 01 40 FF FF FF FF"));  // record 1
        QCOMPARE(hex(list[34].data), hex("25 06 60 44 FF FF FF FF")); // record 17 at 0x0110
        QCOMPARE(hex(list[64].data), hex("00 00 60 13 FF FF FF FF")); // record 32 at 0x0200
        QCOMPARE(hex(list[5].data), hex("FF FF FF FF FF 01 01 FF"));  // record 2, start state
        // Indexes 66 and 67 (0x0280, 0x0288) hold fixed bytes. Index 68 matches the scan-off
        // settings, and index 70 the features of the "after New" row.
        QCOMPARE(hex(list[66].data), hex("01 02 03 04 05 06 07 08"));
        QCOMPARE(hex(list[67].data), hex("09 0A 0B 0C 0D 0E 0F 10"));
        QCOMPARE(hex(list[68].data), hex("FF 05 32 FA FF 00 FF FF"));
        QCOMPARE(hex(list[69].data), hex(EmptyBlock));
        QCOMPARE(hex(list[70].data), hex("FF 05 03 02 FF FF FF FF"));
        QCOMPARE(hex(list[71].data), hex(EmptyBlock));
        QCOMPARE(hex(list[72].data), hex("00 00 F8 37 30 31 33 50"));
    }

    // Undefined bytes come from the frame sent just before, whatever that frame is.
    void writeListFallsBackOnThePreviousFrame() {
        RadioConfig c;
        c.channelScan = 1;
        c.scanList = flagsOf(QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"));
        c.monitorKey = QStringLiteral("Monitor  Lock");
        c.timeOutTimer = QStringLiteral("1m");
        c.delayTime = QStringLiteral("99.0s");
        c.record(5).store(Field::RxFreq, QStringLiteral("400.12500"));
        c.record(5).store(Field::TxFreq, QStringLiteral("401.98765"));
        c.record(5).store(Field::BusyLock, QStringLiteral("On"));
        c.record(5).store(Field::Shift, QStringLiteral("Yes"));
        const auto list = writeList(c);
        // With scan on for all fifteen channels, the list block at 0x03B8 gets the nibbles 0 to E,
        // followed by F.
        QCOMPARE(hex(list[69].data), hex("01 23 45 67 89 AB CD EF"));
        // The features block comes right after the scan list. The unknown "Monitor  Lock" and "1m"
        // therefore keep that list's bytes 2 and 3, which are 45 and 67.
        QCOMPARE(hex(list[70].data), hex("FF 05 45 67 FF FF FF FF"));
        // 99.0s would be 990 tenths, which does not fit a byte. The delay byte therefore comes
        // from the 0x0288 block, whose byte 2 is 0B.
        QCOMPARE(list[68].data[2], quint8(0x0B)); // from 0x0288
        QCOMPARE(hex(list[10].data), hex("00 25 01 40 65 87 19 40"));
        // "On" is not a lock text, so record 5's flag byte repeats byte 4 of its block A. That
        // byte is 0x65, the first byte of 401.98765 written as 65 87 19 40.
        QCOMPARE(list[11].data[4], quint8(0x65));
    }
};

QTEST_GUILESS_MAIN(MemoryImageTest)
#include "tst_memoryimage.moc"
