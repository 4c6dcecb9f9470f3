// Channels on the clipboard: what Copy writes, and Paste into consecutive channels from the picked
// one, from the tool itself, from a spreadsheet (with or without a header) and from text that is
// no channel list.
#include "ScriptedPrompts.h"
#include "commands/CsvCommands.h"
#include "commands/MainWindowState.h"
#include "files/ChannelCsv.h"
#include "link/MemoryImage.h"
#include "model/TextRules.h"

#include <QtTest>

using namespace mv627;
namespace Csv = mv627::ChannelCsv;

namespace {

// Three channels in band 400-420 MHz, CH02 left empty: CH01 with busy lock and shift, a tone
// and a split; CH03 a DCS pair. CH01 and CH03 scanned.
struct Setup {
    test::ScriptedPrompts prompts;
    MainWindowState state{prompts};

    Setup() {
        enter(1, "410.125", "67.0", "415.5", "88.5", true, true);
        enter(3, "412.5", "D023N", "412.5", "D023N");
        enter(17, "401.25", "OFF", "401.25", "OFF");
        state.setChannelScan(1);
        state.setScanFlag(1, 1);
        state.setScanFlag(3, 1);
    }
    void enter(int record, const char* rx, const char* rxTone, const char* tx, const char* txTone,
               bool busyLock = false, bool shift = false) {
        EditorContents boxes{rx, rxTone, tx, txTone, busyLock, shift};
        state.rules().storeEditedChannel(record, boxes);
    }
    const ChannelRecord& record(int r) const { return state.config().record(r); }
    Csv::ImportResult paste(const QString& text, int first, int last = ChannelCount) {
        return Csv::paste(text, first, last, state.rules());
    }
};

// What the radio is sent for a record.
MemoryImage::SlotBlocks blocks(const ChannelRecord& r) {
    return MemoryImage::encodeSlot(r, Options::Wide);
}

bool sameChannel(const ChannelRecord& a, const ChannelRecord& b) {
    const auto ba = blocks(a), bb = blocks(b);
    return ba.blockA == bb.blockA && ba.blockB == bb.blockB && a.busyLock() == b.busyLock() &&
           a.shift() == b.shift();
}

const QString SpreadsheetHeader =
    QStringLiteral("Frequency\tLocation\tDuplex\tOffset\tTone\trToneFreq\tSkip\n");

} // namespace

class ChannelClipboardTest : public QObject {
    Q_OBJECT
private slots:
    // Copy writes the export's layout; an empty channel stays a row, so a block keeps its shape.
    void copiedText() {
        Setup s;
        const QString csv = Csv::copiedText(s.state.config(), {1, 2, 3}, QChar(','));
        const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], Csv::columns().join(QChar(',')));
        QVERIFY(lines[1].startsWith(QStringLiteral("1,,410.125000,+,5.375000,Cross,88.5,67.0,")));
        QCOMPARE(lines[2], QStringLiteral("2") + QString(Csv::columns().size() - 1, QChar(',')));
        const QString tabs = Csv::copiedText(s.state.config(), {1}, QChar('\t'));
        QCOMPARE(tabs.section(QStringLiteral("\r\n"), 1, 1).split(QChar('\t')).size(), Csv::columns().size());
        QVERIFY(Csv::copiedText(s.state.config(), {1}, QChar(','), true)
                    .contains(QStringLiteral(",Yes,Yes\r\n")));
    }

    // Copying CH01 and pasting onto CH03 gives CH03 what CH01 has, down to the blocks sent to
    // the radio; through a spreadsheet, busy lock and shift come from the channel replaced.
    void copyOneChannelToAnother_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("withFlags");
        QTest::newRow("the tool's own") << QChar(',') << true;
        QTest::newRow("CSV") << QChar(',') << false;
        QTest::newRow("spreadsheet") << QChar('\t') << false;
    }
    void copyOneChannelToAnother() {
        QFETCH(QChar, separator);
        QFETCH(bool, withFlags);
        Setup s;
        const QString text = Csv::copiedText(s.state.config(), {1}, separator, withFlags);
        const Csv::ImportResult r = s.paste(text, 5);
        QVERIFY(r.clean());
        QVERIFY(r.notes.isEmpty());
        QCOMPARE(r.imported, 1);
        for (Field f : {Field::RxFreq, Field::TxFreq, Field::RxTone, Field::TxTone})
            QCOMPARE(textValue(s.record(5).get(f)), textValue(s.record(1).get(f)));
        if (withFlags) QVERIFY(sameChannel(s.record(5), s.record(1)));
        QCOMPARE(s.record(5).busyLock() == FlagYes, withFlags);
        QCOMPARE(s.record(5).shift() == FlagYes, withFlags);
        QCOMPARE(s.state.config().scanFlag(5), 1); // CH01 is scanned
    }

    // A block keeps its shape and its order; an empty channel of the block empties its target.
    void blockKeepsItsShape() {
        Setup s;
        s.enter(6, "405", "OFF", "405", "OFF");
        s.state.setScanFlag(6, 1);
        const RadioConfig before = s.state.config();
        QList<int> stored;
        const Csv::ImportResult r = Csv::paste(Csv::copiedText(before, {3, 2, 1}, QChar(','), true), 5,
                                               ChannelCount, s.state.rules(), &stored);
        QVERIFY(r.clean());
        QCOMPARE(stored, (QList<int>{5, 6, 7}));
        QVERIFY(sameChannel(s.record(5), before.record(3)));
        QVERIFY(s.record(6).isEmpty());
        QCOMPARE(s.state.config().scanFlag(6), 0);
        QVERIFY(sameChannel(s.record(7), before.record(1)));
        QVERIFY(sameChannel(s.record(1), before.record(1))); // the source is untouched
    }

    // Rows refused and rows past the last channel are listed; the rest are stored.
    void refusedAndPastTheEnd_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QList<int>>("filled"); // records holding a pasted channel afterwards
        QTest::newRow("at CH14")
            << 14 << 16
            << QStringList{"Line 3 (for CH15): 450 MHz is outside the radio band 400-420MHz",
                           "CH17-CH18 do not exist: 2 rows not pasted"}
            << QList<int>{14, 16};
        QTest::newRow("test channels at test CH15")
            << 31 << 32
            << QStringList{"Line 3 (for test CH16): 450 MHz is outside the radio band 400-420MHz",
                           "test CH17-CH19 do not exist: 3 rows not pasted"}
            << QList<int>{31};
    }
    void refusedAndPastTheEnd() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, skipped);
        QFETCH(QList<int>, filled);
        Setup s;
        const QString text = QStringLiteral("Location,Frequency\n1,401\n2,450\n3,403\n4,404\n5,405\n");
        const Csv::ImportResult r = s.paste(text, first, last);
        QVERIFY(r.taken());
        QCOMPARE(r.skipped, skipped);
        for (int rec = first; rec <= last; ++rec)
            QCOMPARE(!s.record(rec).isEmpty(), filled.contains(rec));
        QCOMPARE(r.imported, filled.size());
    }

    // What a spreadsheet or another tool puts on the clipboard.
    void fromOtherPrograms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rx"); // receive frequencies stored from CH05 on
        QTest::newRow("TAB, header in another order")
            << SpreadsheetHeader + QStringLiteral("401.5\t9\t\t\tTone\t100.0\tS\n402.000000\t1\t+\t1\t\t\t\n")
            << QStringList{"401.5", "402."};
        QTest::newRow("semicolons and decimal commas")
            << QStringLiteral("Location;Frequency;Duplex;Offset\n1;401,250000;-;0,500000\n")
            << QStringList{"401.25"};
        QTest::newRow("rows without header, commas")
            << QStringLiteral("7,,403.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n")
            << QStringList{"403."};
        QTest::newRow("rows without header, TAB")
            << QStringLiteral("7\t\t403.000000\n8\t\t404.000000\n\n") << QStringList{"403.", "404."};
    }
    void fromOtherPrograms() {
        QFETCH(QString, text);
        QFETCH(QStringList, rx);
        Setup s;
        const Csv::ImportResult r = s.paste(text, 5);
        QVERIFY2(r.clean(), qPrintable(r.summary().join(QChar('\n'))));
        QCOMPARE(r.imported, rx.size());
        for (int i = 0; i < rx.size(); ++i)
            QCOMPARE(trimmedText(s.record(5 + i).rxFreq()), rx[i]);
        QVERIFY(s.record(5 + int(rx.size())).isEmpty());
    }

    void tabRowsFromASpreadsheetKeepTheirTones() {
        Setup s;
        s.paste(SpreadsheetHeader + QStringLiteral("401.5\t9\t\t\tTone\t100.0\tS\n"), 5);
        QCOMPARE(trimmedText(s.record(5).txTone()), QStringLiteral("100.0"));
        QCOMPARE(trimmedText(s.record(5).rxTone()), QStringLiteral("OFF"));
        QCOMPARE(s.state.config().scanFlag(5), 0); // Skip S
    }

    // A table with only some columns changes only what they say; the others stay as the target
    // channel has them (CH01: 410.125 +5.375, tones 67.0/88.5, busy lock, shift, scanned), and the
    // message names the columns taken. A full table, or rows without a header, set them all.
    void partialTableKeepsTheRest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("fields"); // rx, tx, rx tone, tx tone as stored
        QTest::addColumn<bool>("flags");         // busy lock and shift on
        QTest::addColumn<int>("scanFlag");
        QTest::addColumn<QString>("message");
        QTest::newRow("Location, Name, Frequency")
            << "Location\tName\tFrequency\n1\tRepeater\t411\n"
            << 1 << QStringList{"411.", "416.375", "67.0", "88.5"} << true << 1
            << "1 channel pasted.\nColumns taken: Location, Frequency";
        QTest::newRow("Tone; Offset without Duplex is not taken")
            << "Location,Frequency,Offset,Tone,rToneFreq,cToneFreq\n1,411,0.6,Tone,100.0,\n"
            << 1 << QStringList{"411.", "416.375", "OFF", "100.0"} << true << 1
            << "1 channel pasted.\nColumns taken: Location, Frequency, Tone, rToneFreq, cToneFreq";
        QTest::newRow("Duplex off and Skip, onto CH03")
            << "Offset,Location,Frequency,Duplex,Skip\n0.6,3,411,off,S\n"
            << 3 << QStringList{"411.", "", "D023N", ""} << false << 0
            << "1 channel pasted.\nColumns taken: Location, Frequency, Duplex, Offset, Skip";
        QTest::newRow("an empty channel: simplex, no tone, not scanned")
            << "Location,Name,Frequency\n5,,403\n"
            << 5 << QStringList{"403.", "403.", "OFF", "OFF"} << false << 0
            << "1 channel pasted.\nColumns taken: Location, Frequency";
        QTest::newRow("full table") << Csv::columns().join(QChar(',')) +
                                           "\n1,,411.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
                                           "5.00,S,,,,,,\n"
                                    << 3 << QStringList{"411.", "411.", "OFF", "OFF"} << false << 0 << "";
        QTest::newRow("rows without a header")
            << "1\t\t411\n"
            << 1 << QStringList{"411.", "411.", "OFF", "OFF"} << true << 1 << "";
    }
    void partialTableKeepsTheRest() {
        QFETCH(QString, text);
        QFETCH(int, record);
        QFETCH(QStringList, fields);
        QFETCH(bool, flags);
        QFETCH(int, scanFlag);
        QFETCH(QString, message);
        Setup s;
        const Csv::ImportResult r = s.paste(text, record);
        QCOMPARE(r.imported, 1);
        const ChannelRecord& rec = s.record(record);
        QCOMPARE((QStringList{trimmedText(rec.rxFreq()), trimmedText(rec.txFreq()), trimmedText(rec.rxTone()),
                              trimmedText(rec.txTone())}),
                 fields);
        QCOMPARE(rec.busyLock() == FlagYes, flags);
        QCOMPARE(rec.shift() == FlagYes, flags);
        QCOMPARE(s.state.config().scanFlag(record), scanFlag);
        QCOMPARE(r.summary(Csv::ImportResult::Pasted).join(QChar('\n')), message);
    }

    // Text that is no channel list changes nothing and says why.
    void noChannelList_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("Meeting at ten, room 4");
        QTest::newRow("a number") << QStringLiteral("446.00625");
        QTest::newRow("a header only") << QStringLiteral("Location,Frequency\n");
        QTest::newRow("an open quote") << QStringLiteral("Location,Frequency\n1,\"401\n");
    }
    void noChannelList() {
        QFETCH(QString, text);
        Setup s;
        const RadioConfig before = s.state.config();
        const Csv::ImportResult r = s.paste(text, 1);
        QVERIFY(!r.taken());
        QVERIFY(!r.failure.isEmpty());
        QCOMPARE(s.state.config(), before);
    }

    // Wide/Narrow is the whole radio's: a pasted row's mode does not change it, and says so.
    void modeIsLeftAlone() {
        Setup s;
        const Csv::ImportResult r = s.paste(QStringLiteral("Location,Frequency,Mode\n1,401,NFM\n"), 5);
        QCOMPARE(s.state.config().wideNarrow, RadioConfig().wideNarrow);
        QCOMPARE(r.notes.size(), 1);
        QVERIFY(r.notes[0].startsWith(QStringLiteral("Mode NFM:")));
    }

    // The window's Paste: one undo step, the rows in OK's forms, one message for what was left out.
    void pasteCommand() {
        Setup s;
        s.state.pickRow(15);
        const RadioConfig before = s.state.config();
        Csv::pasteCommand(s.prompts, s.state, Csv::copiedText(before, {1, 2, 3}, QChar(','), true));
        QCOMPARE(s.state.undoName(), QStringLiteral("Paste CH15-CH16"));
        QCOMPARE(s.state.rows()[14][1], QStringLiteral("410.12500"));
        QCOMPARE(s.prompts.messages.size(), 1);
        QCOMPARE(s.prompts.messages[0].title, QStringLiteral("Paste channels"));
        QCOMPARE(
            s.prompts.messages[0].text,
            QStringLiteral("1 channel pasted.\nRows left out:\n  CH17 does not exist: 1 row not pasted"));
        QVERIFY(s.state.rows()[15][1] == QStringLiteral("0.00000")); // CH02's empty row empties CH16
        s.state.undo();
        QCOMPARE(s.state.config(), before);
        const QString lastStep = s.state.undoName();

        Csv::pasteCommand(s.prompts, s.state, QStringLiteral("hello"));
        QCOMPARE(s.prompts.messages.size(), 2);
        QVERIFY(s.prompts.messages[1].text.startsWith(QStringLiteral("The clipboard holds no channels")));
        QCOMPARE(s.state.config(), before);
        QCOMPARE(s.state.undoName(), lastStep);
    }
};

QTEST_GUILESS_MAIN(ChannelClipboardTest)
#include "tst_channelclipboard.moc"
