#include "ChannelFixture.h"
#include "model/RadioConfig.h"
#include "model/Tables.h"
#include "print/ReportLayout.h"

#include <QtTest>
#include <algorithm>

using namespace mv627;

// Lets RadioConfig serve as a QTest data column type.
Q_DECLARE_METATYPE(mv627::RadioConfig)

namespace {

QStringList listTexts() {
    QStringList chl;
    for (int k = 1; k <= ChannelCount; ++k)
        chl << channelName(k);
    return chl;
}

RadioConfig scanOff() {
    return RadioConfig{};
}

// Turns scan on with fixed texts for method, priority channel and times, and sets the scan flag of
// each channel listed.
RadioConfig scanOn(std::initializer_list<int> flags = {}, int priority = 0) {
    RadioConfig c;
    c.channelScan = 1;
    c.scanMethod = QStringLiteral("Time Operated Scanning");
    c.priorityScan = priority;
    c.priorityChannel = QStringLiteral("CH05");
    c.delayTime = QStringLiteral("2.5s");
    c.lookBack = QStringLiteral("1.0s");
    c.revertChannel = QStringLiteral("Priority");
    for (int ch : flags)
        c.scanFlag(ch) = 1;
    return c;
}

// Channel 3 cleared, 4 as a read from the radio stores it, 5 as the editor stores it; 1 keeps NULs.
RadioConfig withChannels() {
    RadioConfig c;
    c.record(3).clear();
    test::put(c, 4, {.rx = "446.25", .tx = "446.2", .rxTone = "D023N", .txTone = "67.0", .shift = FlagYes});
    c.record(5).store(Field::RxFreq, QStringLiteral("."));
    return c;
}

// Exact double comparison works here because the layout places lines on whole-number coordinates;
// returns the first match or nullptr.
const ReportLine* findAt(const QList<ReportLine>& lines, double x, double y) {
    for (const ReportLine& l : lines)
        if (l.x == x && l.y == y) return &l;
    return nullptr;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // A line with this text sits at exactly this place.
    void lineAt_data() {
        QTest::addColumn<RadioConfig>("config");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");

        RadioConfig plain;
        plain.batterySave = 0;
        plain.beep = 1;
        plain.wideNarrow = QStringLiteral("Narrow");
        QTest::newRow("model heading") << plain << 50.0 << 10.0 << true << "Model Type Setup :";
        QTest::newRow("model line") << plain << 66.0 << 20.0 << false
                                    << "Model Type:MV-627    Radio Band:400-420MHz    Wide/Narrow:Narrow";
        QTest::newRow("feature heading") << plain << 50.0 << 40.0 << true << "Optional feature:";
        QTest::newRow("squelch, battery off")
            << plain << 66.0 << 50.0 << false << "Squelch Level:5    Battery Save:False";
        // These two lines use full-width colons where the lines above use ASCII ones.
        QTest::newRow("full-width colons")
            << plain << 66.0 << 60.0 << false << "Time-Out Timer：60s    Beep：True";
        QTest::newRow("monitor key") << plain << 66.0 << 70.0 << false << "Monitor Key：SQ off";
        QTest::newRow("scan heading") << plain << 50.0 << 90.0 << true << "Scan Setup:";

        // With scan off a single closed line follows the scan heading and the table heading comes
        // at 120; with scan on four lines fill 100 to 130 and the table moves down to 180.
        QTest::newRow("off: closed") << scanOff() << 66.0 << 100.0 << false << "Channel scan Closed！";
        QTest::newRow("off: table heading") << scanOff() << 50.0 << 120.0 << true << "Channel Setting";
        QTest::newRow("off: CHL heading") << scanOff() << 66.0 << 130.0 << false << "CHL";
        QTest::newRow("off: Busy Lock heading") << scanOff() << 291.0 << 130.0 << false << "Busy Lock";
        QTest::newRow("off: SHIFT heading") << scanOff() << 336.0 << 130.0 << false << "SHIFT";
        QTest::newRow("off: channel 1") << scanOff() << 66.0 << 150.0 << false << "CH01";
        // Channel rows are 20 apart from 150: CH16 sits at 150 + 15 × 20 = 450, or at 510 when
        // scan is on.
        QTest::newRow("off: channel 16") << scanOff() << 66.0 << 450.0 << false << "CH16";

        QTest::newRow("on: method") << scanOn() << 66.0 << 100.0 << false
                                    << "Scan Methods:Time Operated Scanning";
        QTest::newRow("on: priority off") << scanOn() << 66.0 << 110.0 << false << "Priority ScanFalse";
        QTest::newRow("on: priority on")
            << scanOn({5}, 1) << 66.0 << 110.0 << false << "Priority ScanTrue    Priority Scan CHL:CH05";
        QTest::newRow("on: times") << scanOn() << 66.0 << 120.0 << false
                                   << "Delay Time:2.5s    Look Back:1.0s";
        QTest::newRow("on: revert") << scanOn() << 66.0 << 130.0 << false << "Revert CHL:Priority";
        QTest::newRow("on: table heading") << scanOn() << 50.0 << 180.0 << true << "Channel Setting";
        QTest::newRow("on: TX CTCSS heading") << scanOn() << 246.0 << 190.0 << false << "TX CTCSS";
        QTest::newRow("on: channel 1") << scanOn() << 66.0 << 210.0 << false << "CH01";
        QTest::newRow("on: channel 16") << scanOn() << 66.0 << 510.0 << false << "CH16";
        QTest::newRow("on, flags: channel 16") << scanOn({2, 5, 9}) << 66.0 << 510.0 << false << "CH16";
        // Flagged channels fill one line at y 150, 20 points apart from x 66, so the 15th sits at
        // 66 + 14 × 20 = 346.
        QTest::newRow("flags: heading") << scanOn({2, 5, 9}) << 50.0 << 140.0 << true << "ScanCHL:";
        QTest::newRow("flags: first") << scanOn({2, 5, 9}) << 66.0 << 150.0 << false << "CH02";
        QTest::newRow("flags: second") << scanOn({2, 5, 9}) << 86.0 << 150.0 << false << "CH05";
        QTest::newRow("flags: third") << scanOn({2, 5, 9}) << 106.0 << 150.0 << false << "CH09";
        QTest::newRow("flags: last of 15") << scanOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
                                           << 346.0 << 150.0 << false << "CH15";

        // Row k of the scan-off table sits at 130 + 20k; the seven columns start at 66, 111, 156,
        // 201, 246, 291 and 336.
        const double row1 = 150, row3 = 190, row4 = 210, row5 = 230;
        // A record still holding NULs prints empty text, while a cleared one prints blanks of the
        // field's width.
        QTest::newRow("start NULs print nothing") << withChannels() << 111.0 << row1 << false << "";
        QTest::newRow("cleared rx prints blanks") << withChannels() << 111.0 << row3 << false << "         ";
        QTest::newRow("cleared tone prints blanks") << withChannels() << 201.0 << row3 << false << "     ";
        QTest::newRow("cleared flag prints blanks") << withChannels() << 336.0 << row3 << false << "   ";
        // Frequencies are completed to five decimals, while tones and flags print as stored,
        // padding included.
        QTest::newRow("short rx completed") << withChannels() << 111.0 << row4 << false << "446.25000";
        QTest::newRow("short tx completed") << withChannels() << 156.0 << row4 << false << "446.20000";
        QTest::newRow("dcs as stored") << withChannels() << 201.0 << row4 << false << "D023N";
        QTest::newRow("ctcss as stored") << withChannels() << 246.0 << row4 << false << "67.0 ";
        QTest::newRow("busy lock as stored") << withChannels() << 291.0 << row4 << false << "No ";
        QTest::newRow("shift as stored") << withChannels() << 336.0 << row4 << false << "Yes";
        // A lone point is not a number, so it prints with its stored padding rather than as a
        // value.
        QTest::newRow("lone point unchanged") << withChannels() << 111.0 << row5 << false << ".        ";
    }
    void lineAt() {
        QFETCH(RadioConfig, config);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        const QList<ReportLine> lines = reportLayout(config, listTexts());
        const ReportLine* line = findAt(lines, x, y);
        QVERIFY2(line, qPrintable(QStringLiteral("no line at %1, %2").arg(x).arg(y)));
        QCOMPARE(line->text, text);
        QCOMPARE(line->bold, bold);
    }

    // Exactly the table's lines: nothing more, nothing twice, in printing order (down the page,
    // left to right on a line), bold exactly for the headings at the left margin.
    void wholePage_data() {
        QTest::addColumn<RadioConfig>("config");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("absent");
        // Table: one bold heading, seven column headings and sixteen rows of seven cells, 120
        // lines; scan off adds 8 more lines above and scan on 11, plus the ScanCHL heading and one
        // line per flag.
        const int table = 1 + 7 + 16 * 7;
        QTest::newRow("scan off") << scanOff() << 8 + table
                                  << QStringList{"Scan Methods:", "Priority Scan", "ScanCHL:", "Revert CHL:"};
        RadioConfig offWithFlags = scanOff();
        offWithFlags.scanFlag(3) = 1;
        // Flags left set while scan is off must not bring the ScanCHL block back.
        QTest::newRow("scan off, flags kept") << offWithFlags << 8 + table << QStringList{"ScanCHL:"};
        QTest::newRow("scan on, no flags")
            << scanOn() << 11 + table << QStringList{"ScanCHL:", "Channel scan"};
        QTest::newRow("scan on, priority, flags")
            << scanOn({2, 5, 9}, 1) << 11 + 1 + 3 + table << QStringList{"Channel scan"};
    }
    void wholePage() {
        QFETCH(RadioConfig, config);
        QFETCH(int, count);
        QFETCH(QStringList, absent);
        const QList<ReportLine> lines = reportLayout(config, listTexts());
        QCOMPARE(lines.size(), count);
        for (const ReportLine& l : lines) {
            for (const QString& a : absent)
                QVERIFY2(!l.text.startsWith(a), qPrintable(l.text));
            // Bold exactly when the line sits at the heading margin.
            QCOMPARE(l.bold, l.x == 50);
        }
        // Printing order is down the page, then left to right within one y.
        QVERIFY(std::is_sorted(lines.begin(), lines.end(), [](const ReportLine& a, const ReportLine& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        }));
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines[i].y != lines[i - 1].y || lines[i].x != lines[i - 1].x);
    }

    void testChannelsNeverPrinted() {
        RadioConfig c = scanOn({1});
        // Records from ChannelCount + 1 to RecordCount get values that no printed channel holds,
        // so finding either text would show a test channel on the page.
        for (int r = ChannelCount + 1; r <= RecordCount; ++r) {
            c.record(r).store(Field::RxFreq, QStringLiteral("499.99999"));
            c.record(r).store(Field::RxTone, QStringLiteral("D754I"));
        }
        for (const ReportLine& l : reportLayout(c, listTexts())) {
            QVERIFY(!l.text.contains(QStringLiteral("499.99999")));
            QVERIFY(!l.text.contains(QStringLiteral("D754I")));
        }
    }

    void chlCellsComeFromTheList() {
        QStringList chl = listTexts();
        chl[6] = QStringLiteral("row7");
        // Index 6 is row 7, placed at y 130 + 20 × 7 = 270.
        QCOMPARE(findAt(reportLayout(scanOff(), chl), 66, 130 + 20 * 7)->text, QStringLiteral("row7"));
        // Without the list's texts the rows still carry the channels' names.
        QCOMPARE(findAt(reportLayout(scanOff(), {}), 66, 130 + 20 * 16)->text, QStringLiteral("CH16"));
    }
};

// Runs with a core application only, since reportLayout only computes lines.
QTEST_GUILESS_MAIN(ReportLayoutTest)
#include "tst_reportlayout.moc"
