// Opening a file: what it does to the window's state, through the same rules as the window.
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationRules.h"
#include "model/TextRules.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
namespace TF = mv627::TransceiverFile;

namespace {

// The file's lines without their line ends.
QList<QByteArray> linesOf(const QByteArray& file) {
    // Splitting data that ends with '\n' leaves an empty last element, dropped here so the count
    // matches the lines. An empty file gives one empty element, so the result is an empty list.
    QList<QByteArray> lines = file.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

// Joins the first count lines with CRLF line ends; count must not exceed lines.size(), or at()
// reads out of range.
QByteArray fileOf(const QList<QByteArray>& lines, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += lines.at(i) + "\r\n";
    return out;
}

// Only these six fields of record r are set; its label and any other fields keep what they held.
void storeRecord(RadioConfig& c, int r, const QString& rx, const QString& tx, const QString& rxTone,
                 const QString& txTone, const QString& busy, const QString& shift) {
    ChannelRecord& rec = c.record(r);
    rec.store(Field::RxFreq, rx);
    rec.store(Field::TxFreq, tx);
    rec.store(Field::RxTone, rxTone);
    rec.store(Field::TxTone, txTone);
    rec.store(Field::BusyLock, busy);
    rec.store(Field::Shift, shift);
}

// A configuration unlike the window's start state in every line of the file, and consistent
// with the rules (priority channel among the flagged channels), as a user could build it.
RadioConfig fileConfig() {
    RadioConfig c;
    c.radioBand = QStringLiteral("150-174MHz");
    c.wideNarrow = QStringLiteral("Narrow");
    c.squelchLevel = QStringLiteral("3");
    c.timeOutTimer = QStringLiteral("120s");
    c.monitorKey = QStringLiteral("Monitor Lock");
    // Channels 1, 4 and 15 are flagged, so CH04 as the priority channel below is among them.
    for (int ch : {1, 4, 15})
        c.scanFlag(ch) = 1;
    c.channelScan = 1;
    c.batterySave = 0;
    c.beep = 0;
    c.priorityScan = 1;
    c.fixFlag = 1;
    c.delayTime = QStringLiteral("2.5s");
    c.revertChannel = QStringLiteral("Priority");
    c.priorityChannel = QStringLiteral("CH04");
    c.scanMethod = QStringLiteral("Time Operated Scanning");
    c.lookBack = QStringLiteral("1.0s");
    for (int r = 1; r <= RecordCount; ++r) {
        // Example: r = 1 gives 50 + 1 and 125 padded to five digits, "151.00125"; r = 20 gives 50
        // + 0 and "02500", "150.02500". The truncated test expects the first of these for row 0.
        const QString f = QStringLiteral("1%1.%2").arg(50 + r % 20).arg(r * 125, 5, 10, QChar('0'));
        storeRecord(c, r, f, f, QStringLiteral("67.0"), QStringLiteral("D023I"), QStringLiteral("Yes"),
                    QStringLiteral("No "));
        c.record(r).store(Field::Label, QStringLiteral("L%1").arg(r));
    }
    return c;
}

// The window's state before the file: records of its own, shown in the test view.
void prepareWindow(MainWindowState& s) {
    // Frequencies and tones that differ from fileConfig's, so after a cut file each line shows
    // whether it came from the file or from the window.
    for (int r = 1; r <= RecordCount; ++r)
        storeRecord(s.config(), r, QStringLiteral("410.5"), QStringLiteral("411.5"), QStringLiteral("OFF"),
                    QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("No "));
    // Switches to the test view; a file that applies resets it to Normal, while a rejected one
    // leaves it at Test.
    s.showTestChannels();
}

// Records 1..16 come back with a point as the frequencies' fourth character.
RadioConfig withDecimalPoints(RadioConfig c) {
    for (int r = 1; r <= ChannelCount; ++r)
        for (Field f : {Field::RxFreq, Field::TxFreq}) {
            QString t = c.record(r).get(f);
            // Example: "146,500  " becomes "146.500  ". A record never filled keeps its NUL
            // characters except at this position, as record 4 shows below.
            t[3] = QChar('.');
            c.record(r).store(f, t);
        }
    return c;
}

} // namespace

class ReaderTest : public QObject {
    Q_OBJECT
private slots:
    // Built through the rules as a user would, saved, opened into a fresh window.
    void roundTrip() {
        test::ScriptedPrompts prompts;
        MainWindowState saved(prompts);
        RadioConfig& c = saved.config();
        storeRecord(c, 1, QStringLiteral("400.125"), QStringLiteral("405.125"), QStringLiteral("88.5"),
                    QStringLiteral("D754I"), QStringLiteral("Yes"), QStringLiteral("No "));
        storeRecord(c, 3, QStringLiteral("146,500"), QStringLiteral("146,500"), QStringLiteral("OFF"),
                    QStringLiteral("OFF"), QStringLiteral("No "), QStringLiteral("Yes"));
        // clear() leaves record 2 blank; compare with record 4, whose frequencies read back as
        // NULs around the point.
        c.record(2).clear(); // blanks; record 4 and the rest of 1..16 stay NUL
        c.record(2).store(Field::Label, QStringLiteral("AB"));
        storeRecord(c, 17, QStringLiteral("410,125"), QStringLiteral("4"), QStringLiteral("250.3"),
                    QStringLiteral("67,0"), QStringLiteral("No "), QStringLiteral("No "));
        saved.setChannelScan(1);
        saved.setScanFlag(1, 1);
        saved.setScanFlag(3, 1);
        saved.setPriorityScan(1);
        saved.pickPriorityChannel(QStringLiteral("CH03"));
        saved.pickRevertChannel(QStringLiteral("Priority"));
        c.squelchLevel = QStringLiteral("9");
        c.fixFlag = 1;
        // Index 2 is channel 3's flag: scanList holds channel ch at ch - 1.
        QCOMPARE(c.scanList[2], 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TF::write(path, c));

        MainWindowState opened(prompts);
        QVERIFY(TF::open(path, opened));
        // Only records 1..ChannelCount gain the point; record 17 and the others beyond keep their
        // comma and short texts, as checked below.
        const RadioConfig expected = withDecimalPoints(c);
        QCOMPARE(TF::bytes(opened.config()), TF::bytes(expected));
        QCOMPARE(opened.config(), expected);
        QCOMPARE(opened.config().record(3).rxFreq(), QStringLiteral("146.500  "));
        // Three NULs, the point, then five NULs: the width of a frequency field with nothing
        // stored in it.
        QCOMPARE(opened.config().record(4).rxFreq(), QString(3, QChar(0)) + '.' + QString(5, QChar(0)));
        QCOMPARE(opened.config().record(17).rxFreq(), QStringLiteral("410,125  ")); // test channels untouched
        QCOMPARE(opened.config().record(17).txFreq(), QStringLiteral("4        "));
        QCOMPARE(opened.rules().priorityChannelList(), saved.rules().priorityChannelList());
        QCOMPARE(opened.rules().revertChannelList(), saved.rules().revertChannelList());
        QCOMPARE(opened.controls(), saved.controls());
        QVERIFY(prompts.messages.isEmpty());

        // The list shows records 1..16 in the forms of Open.
        using Row = std::array<QString, 7>;
        QCOMPARE(opened.rows()[0],
                 (Row{"CH01", "400.12500", "405.12500", "88.5  ", "D754I ", "Yes ", "No  "}));
        QCOMPARE(opened.rows()[2],
                 (Row{"CH03", "146.50000", "146.50000", "OFF   ", "OFF   ", "No  ", "Yes "}));
        QCOMPARE(opened.rows()[3],
                 (Row{"CH04", "000.00000", "000.00000", "      ", "      ", "    ", "    "}));

        // Opening the same file again sets every field to what it holds: no rule runs.
        const ControlStates controls = opened.controls();
        QVERIFY(TF::open(path, opened));
        QCOMPARE(opened.config(), expected);
        QCOMPARE(opened.controls(), controls);
        QVERIFY(prompts.messages.isEmpty());
    }

    // The command-line tool opens files without a window: the rules on a bare configuration give
    // what the window's state gets, accepting and refusing alike.
    void bareConfigurationGetsWhatTheWindowGets_data() {
        QTest::addColumn<QByteArray>("data");
        // Every line of a complete file built from fileConfig, reused to make whole and cut files.
        const QList<QByteArray> lines = linesOf(TF::bytes(fileConfig()));
        QTest::newRow("whole file") << fileOf(lines, TF::LineCount);
        // Ends right after the scan-flag lines, before the channel-scan line.
        QTest::newRow("cut after the scan flags") << fileOf(lines, 21);
        RadioConfig scanOff = fileConfig();
        scanOff.channelScan = 0;
        QTest::newRow("scan off, flags set") << TF::bytes(scanOff);
        // mid(10) drops the original first line, "MV-627" in quotes with CRLF: 1 + 6 + 1 + 2 = 10
        // bytes.
        QTest::newRow("other model") << QByteArray("\"MV-628\"\r\n") + fileOf(lines, TF::LineCount).mid(10);
    }
    void bareConfigurationGetsWhatTheWindowGets() {
        QFETCH(QByteArray, data);
        test::ScriptedPrompts prompts;
        MainWindowState window(prompts);
        RadioConfig bare;
        ConfigurationRules rules(bare, prompts);
        // The same bytes go through both paths: the results must agree, and so must the resulting
        // configurations, band positions and revert lists.
        QCOMPARE(TF::apply(data, rules), TF::apply(data, window));
        QCOMPARE(bare, window.config());
        QCOMPARE(rules.currentBandPosition(), window.rules().currentBandPosition());
        QCOMPARE(rules.revertChannelList(), window.rules().revertChannelList());
        QVERIFY(prompts.messages.isEmpty());
    }

    void rejected_data() {
        QTest::addColumn<QByteArray>("data"); // empty name: no file at all
        // Everything after the first line end, so each row supplies its own first lines.
        const QByteArray rest = TF::bytes(fileConfig()).mid(TF::bytes(fileConfig()).indexOf('\n') + 1);
        QTest::newRow("other model") << "\"MV-628\"\r\n" + rest;
        QTest::newRow("model not first") << "\"150-174MHz\"\r\n\"MV-627\"\r\n" + rest;
        // Only blanks are trimmed, so the tab keeps the model from matching and the file is
        // refused.
        QTest::newRow("model with a tab") << "\"\tMV-627\"\r\n" + rest; // only blanks are trimmed
        QTest::newRow("empty file") << QByteArray("");
        // The explicit length of 7 keeps the embedded zero bytes, which a plain C-string
        // constructor would stop at.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\0\0\x01",
                                              7);
        // A null array, unlike the empty one above, makes the test write no file at all, so open()
        // meets a missing path.
        QTest::newRow("missing file") << QByteArray();
    }
    void rejected() {
        QFETCH(QByteArray, data);
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        prepareWindow(state);
        // Even a refused open leaves the model text trimmed, as the expected configuration below
        // shows.
        state.config().modelType = QStringLiteral(" MV-627 "); // as an earlier file may leave it
        const RadioConfig before = state.config();
        const auto controls = state.controls();
        const auto rows = state.rows();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        if (!data.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        // Every row must be refused; the state is then compared with what it was before.
        QVERIFY(!TF::open(path, state));

        RadioConfig expected = before;
        expected.modelType = QStringLiteral("MV-627");
        QCOMPARE(state.config(), expected);
        QCOMPARE(state.controls(), controls);
        QCOMPARE(state.rows(), rows);
        // A rejected file does not reset the view, unlike a file that applies.
        QCOMPARE(state.view(), ChannelView::Test);
    }

    void modelWithBlanks_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("model");
        // Blanks inside the quotes belong to the text; an unquoted model is trimmed.
        QTest::newRow("blanks inside quotes") << QByteArray("\"  MV-627 \"") << "  MV-627 ";
        QTest::newRow("unquoted") << QByteArray("  MV-627  ") << "MV-627";
    }
    void modelWithBlanks() {
        QFETCH(QByteArray, line);
        QFETCH(QString, model);
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        QList<QByteArray> lines = linesOf(TF::bytes(fileConfig()));
        lines[0] = line;
        QVERIFY(TF::apply(fileOf(lines, TF::LineCount), state));
        QCOMPARE(state.config().modelType, model);
        // The last setting still arrives, so changing only the first line kept the rest of the
        // file readable.
        QCOMPARE(state.config().lookBack, QStringLiteral("1.0s"));
    }

    // Scan flags are loaded before channel scan: a file with channel scan off clears them
    // only when it switches the window's channel scan off.
    void scanFlags_data() {
        QTest::addColumn<int>("windowScan");
        QTest::addColumn<int>("fileScan");
        QTest::addColumn<QList<int>>("flagged");
        QTest::newRow("file off, window on: cleared") << 1 << 0 << QList<int>{};
        QTest::newRow("file off, window off: kept") << 0 << 0 << QList<int>{2, 9};
        QTest::newRow("file on, window off") << 0 << 1 << QList<int>{2, 9};
        QTest::newRow("file on, window on") << 1 << 1 << QList<int>{2, 9};
    }
    void scanFlags() {
        QFETCH(int, windowScan);
        QFETCH(int, fileScan);
        QFETCH(QList<int>, flagged);
        // A default RadioConfig, so channels 2 and 9 are empty in both the file and the window.
        RadioConfig file; // channels 2 and 9 empty in the file and in the window
        file.scanFlag(2) = file.scanFlag(9) = 1;
        file.channelScan = fileScan;
        file.priorityChannel = QStringLiteral("CH09");

        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        // The window's channel scan is set before the file is applied; only the row where the file
        // switches it from on to off clears the flags.
        state.setChannelScan(windowScan);
        QVERIFY(TF::apply(TF::bytes(file), state));

        std::array<int, ScanFlagCount> expected{};
        for (int ch : flagged)
            expected[std::size_t(ch - 1)] = 1;
        QCOMPARE(state.config().scanList, expected);
        QCOMPARE(state.config().channelScan, fileScan);
        // The priority channel keeps the file's CH09 even when the flags that would hold it are
        // cleared.
        QCOMPARE(state.config().priorityChannel, QStringLiteral("CH09")); // the file's text, read last
        QCOMPARE(state.controls().scanSettingsEnabled, fileScan == 1);
        QVERIFY2(prompts.messages.isEmpty(), "switching channel scan off asks nothing");
    }

    // A file that ends early keeps what it applied and leaves the rest; the band it brings
    // changes nothing else. Every cut: the lines before it are the file's, the rest the window's.
    void truncated_data() {
        QTest::addColumn<int>("lines");
        // Each n is the number of whole lines kept from the file, from the model alone up to the
        // complete file.
        for (int n : {1, 2, 6, 10, 21, 22, 23, 25, 26, 28, 29, 31, 32, 34, 38, 150, 254, 255})
            QTest::newRow(qPrintable(QStringLiteral("%1 lines").arg(n))) << n;
    }
    void truncated() {
        QFETCH(int, lines);
        test::ScriptedPrompts prompts;
        MainWindowState window(prompts);
        prepareWindow(window);
        // The window's own file lines, to tell, line by line, which side each line of the result
        // came from.
        const QList<QByteArray> before = linesOf(TF::bytes(window.config()));
        const QList<QByteArray> file = linesOf(TF::bytes(fileConfig()));

        QVERIFY(TF::apply(fileOf(file, lines), window));

        const QList<QByteArray> after = linesOf(TF::bytes(window.config()));
        // The window's state always writes out 255 lines, however much of the file was applied.
        QCOMPARE(after.size(), 255);
        for (int i = 0; i < TF::LineCount; ++i)
            QVERIFY2(after[i] == (i < lines ? file[i] : before[i]),
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QVERIFY2(prompts.messages.isEmpty(), "no question, no message");
        QCOMPARE(window.view(), ChannelView::Normal); // the view is reset all the same
        QCOMPARE(window.rows()[0][1],
                 lines >= 34 ? QStringLiteral("151.00125") : QStringLiteral("410.50000"));
        QCOMPARE(window.rules().currentBandPosition(), lines >= 2 ? 1 : StartBandPosition);
    }

    void partialLastLine() {
        test::ScriptedPrompts prompts;
        MainWindowState window(prompts);
        const QList<QByteArray> file = linesOf(TF::bytes(fileConfig()));
        QVERIFY(TF::apply(fileOf(file, 32) + "\"152.0", window)); // record 1's transmit frequency, cut
        QCOMPARE(window.config().record(1).label(), QStringLiteral("L1  "));
        QCOMPARE(window.config().record(1).txFreq(), QStringLiteral("152.0    "));
        // Compared with a default record because its line (34) never came.
        QCOMPARE(window.config().record(1).rxFreq(), RadioConfig().record(1).rxFreq()); // not reached
    }

    // Where a file ended early: the line after its last complete field, whatever its line ends.
    void endedEarlyAt_data() {
        QTest::addColumn<QByteArray>("data");
        // endedEarlyAt gives no value for a complete file; value_or(0) maps that to 0.
        QTest::addColumn<int>("line"); // 0: the file holds every field
        const QList<QByteArray> file = linesOf(TF::bytes(fileConfig()));
        const QByteArray whole = fileOf(file, TF::LineCount);
        QTest::newRow("whole") << whole << 0;
        QTest::newRow("whole, last line end missing") << whole.chopped(2) << 0;
        QTest::newRow("whole, more after it") << whole + "\"extra\"\r\n" << 0;
        QTest::newRow("whole, line ends LF") << QByteArray(whole).replace("\r\n", "\n") << 0;
        QTest::newRow("model alone") << QByteArray("\"MV-627\"\r\n") << 2;
        QTest::newRow("model alone, no line end") << QByteArray("\"MV-627\"") << 2;
        QTest::newRow("model cut") << QByteArray("\"MV-6") << 1;
        QTest::newRow("cut after 40 lines") << fileOf(file, 40) << 41;
        QTest::newRow("cut after 40 lines, line ends CR")
            << QByteArray(fileOf(file, 40)).replace("\r\n", "\r") << 41;
        QTest::newRow("cut inside a quoted text") << fileOf(file, 32) + "\"152.0" << 33;
        QTest::newRow("cut inside an on/off line") << fileOf(file, 10) + "1" << 11;
        QTest::newRow("last field cut") << whole.chopped(4) << 255;
    }
    void endedEarlyAt() {
        QFETCH(QByteArray, data);
        QFETCH(int, line);
        const std::optional<int> ended = TF::endedEarlyAt(data);
        QCOMPARE(ended.value_or(0), line);
    }

    void band_data() {
        QTest::addColumn<QByteArray>("band");
        QTest::addColumn<QString>("radioBand");
        QTest::addColumn<int>("position");
        QTest::newRow("other band") << QByteArray("\"490-512MHz\"") << "490-512MHz" << 9;
        // Blanks inside the quotes: the position moves to 0, but radioBand keeps the window's
        // start text.
        QTest::newRow("label with blanks: position only")
            << QByteArray("\" 136-150MHz \"") << "400-420MHz" << 0;
        QTest::newRow("unknown label: nothing") << QByteArray("\"136-174MHz\"") << "400-420MHz" << 3;
    }
    void band() {
        QFETCH(QByteArray, band);
        QFETCH(QString, radioBand);
        QFETCH(int, position);
        test::ScriptedPrompts prompts;
        MainWindowState window(prompts);
        window.setChannelScan(1);
        QList<QByteArray> file = linesOf(TF::bytes(fileConfig()));
        file[1] = band;
        QVERIFY(TF::apply(fileOf(file, TF::LineCount), window));
        QCOMPARE(window.config().radioBand, radioBand);
        QCOMPARE(window.rules().currentBandPosition(), position);
        // The band line changes neither record 20 nor the window's channel scan.
        QCOMPARE(window.config().record(20), fileConfig().record(20));
        QCOMPARE(window.config().channelScan, 1);
        QVERIFY(prompts.messages.isEmpty());
    }

    // On/off lines that are not 0 or 1 leave their settings; the reader goes on.
    void unreadableOnOff() {
        test::ScriptedPrompts prompts;
        MainWindowState window(prompts);
        const RadioConfig before = window.config();
        QList<QByteArray> file = linesOf(TF::bytes(fileConfig()));
        file[7] = "2";      // scan flag 2
        file[21] = "on";    // channel scan
        file[22] = "-1";    // battery save
        file[23] = "";      // beep
        file[24] = "1.0";   // priority scan
        // The quotes do not stop the value from being read as 1.
        file[25] = "\"1\""; // fix flag: quoted, still a number
        QVERIFY(TF::apply(fileOf(file, TF::LineCount), window));
        // Channel 1's flag, on the line before the bad one, still comes from the file.
        QCOMPARE(window.config().scanList[0], 1);
        QCOMPARE(window.config().scanList[1], 0);
        QCOMPARE(window.config().channelScan, before.channelScan);
        QCOMPARE(window.config().batterySave, before.batterySave);
        QCOMPARE(window.config().beep, before.beep);
        QCOMPARE(window.config().priorityScan, before.priorityScan);
        QCOMPARE(window.config().fixFlag, 1);
        // Lines after the unreadable ones are still applied: delay time and record 32 match the
        // file.
        QCOMPARE(window.config().delayTime, QStringLiteral("2.5s"));
        QCOMPARE(window.config().record(32), fileConfig().record(32));
    }

    // Whatever follows a valid first line: no crash, no hang, no question, fields at their width.
    void garbageAfterModel() {
        // A fixed seed, so each run tries the same 300 inputs.
        QRandomGenerator rng(3141);
        // The explicit length of 8 keeps the trailing zero byte in the alphabet.
        const QByteArray alphabet("\"\r\n, 01\0", 8);
        for (int round = 0; round < 300; ++round) {
            QByteArray data("\"MV-627\"\r\n");
            const int n = int(rng.bounded(3000));
            for (int i = 0; i < n; ++i)
                data += rng.bounded(3) ? alphabet[rng.bounded(alphabet.size())] : char(rng.bounded(256));
            test::ScriptedPrompts prompts;
            MainWindowState window(prompts);
            window.setChannelScan(1);
            QVERIFY(TF::apply(data, window));
            QVERIFY(prompts.messages.isEmpty());
            for (const ChannelRecord& rec : window.config().channels)
                for (Field f : TF::RecordOrder)
                    QCOMPARE(rec.get(f).size(), fieldWidth(f));
        }
    }
};

QTEST_GUILESS_MAIN(ReaderTest)
#include "tst_reader.moc"
