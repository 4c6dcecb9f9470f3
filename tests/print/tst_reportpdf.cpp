/*
 * Checks the PDF report renderer by reading its output back with the poppler tools wrapped by the
 * PdfTools helpers. Each test renders a RadioConfig, either with renderReportPdf or with
 * renderReport into a QPdfWriter it sets up itself. It then compares the extracted text, word
 * boxes, page count or a rasterised page. A test translation is installed before any other slot
 * runs, so the expected words come from that translation. The crowded configuration supplies the
 * longest values the report prints, and linesOf groups extracted words into printed lines for the
 * spacing checks.
 */
#include "PdfTools.h"
#include "TestTranslation.h"
#include "model/Tables.h"
#include "print/ReportRenderer.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
using namespace mv627::test;

// Lets RadioConfig be used as a QTest data column type and read back with QFETCH.
Q_DECLARE_METATYPE(mv627::RadioConfig)

namespace {

// Names for channels 1 through ChannelCount in order, passed to the renderer as its channel list.
QStringList channelNames() {
    QStringList names;
    for (int k = 1; k <= ChannelCount; ++k)
        names << channelName(k);
    return names;
}

// The longest texts the report prints: scan on with every flag set, every channel full.
RadioConfig crowded() {
    RadioConfig c;
    c.channelScan = 1;
    c.priorityScan = 1;
    // A two-digit channel name, so the priority line is as wide as it can be.
    c.priorityChannel = QStringLiteral("CH15");
    c.monitorKey = Options::MonitorMomentary;
    // Setting every flag makes the scan list print every channel name on one line.
    for (int n = 1; n <= ScanFlagCount; ++n)
        c.scanFlag(n) = 1;
    // Every channel gets the widest frequency and DCS tone strings and both flags set, so each
    // table row is at its longest.
    for (int k = 1; k <= ChannelCount; ++k) {
        c.record(k).store(Field::RxFreq, QStringLiteral("488.88888"));
        c.record(k).store(Field::TxFreq, QStringLiteral("488.88888"));
        c.record(k).store(Field::RxTone, QStringLiteral("D754N"));
        c.record(k).store(Field::TxTone, QStringLiteral("D754I"));
        c.record(k).store(Field::BusyLock, FlagYes);
        c.record(k).store(Field::Shift, FlagYes);
    }
    return c;
}

// The words of the page line by line, top down, each line left to right.
QList<QList<PdfWord>> linesOf(const QList<PdfWord>& words) {
    // Words are keyed by their top edge times four, rounded, so tops landing on the same quarter
    // unit share a line: 100.05 and 100.10 both give 400, while 100.20 gives 401 and starts a new
    // line. QMap iterates keys in ascending order, which yields the lines top down.
    QMap<int, QList<PdfWord>> byTop;
    for (const PdfWord& w : words)
        byTop[qRound(w.box.top() * 4)].append(w);
    QList<QList<PdfWord>> lines;
    // Iterates by non-const reference so each line is sorted in place before it is copied out. No
    // line is ever empty, because a key exists only once a word was added to it.
    for (QList<PdfWord>& line : byTop) {
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        lines.append(line);
    }
    return lines;
}

// Texts of the words in the order given, used both to compare whole pages word by word and to
// rebuild a line as one string.
QStringList textsOf(const QList<PdfWord>& line) {
    QStringList texts;
    for (const PdfWord& w : line)
        texts << w.text;
    return texts;
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT
private slots:
    // If this fails, QtTest skips every other slot, since all expected texts assume the test
    // translation.
    void initTestCase() { QVERIFY(test::installTestTranslation()); }

    // The rendered page read back: every text present, in printing order, on exactly one page.
    void pdfReadsBack_data() {
        QTest::addColumn<RadioConfig>("config");
        QTest::addColumn<QStringList>("fragments");

        // Setup lines expected for a default RadioConfig. Some fragments use a full-width colon,
        // and they must match character for character.
        const QStringList top{"Model Type Setup :",  "Model Type:MV-627",   "Radio Band:400-420MHz",
                              "Wide/Narrow:Wide",    "Optional feature:",   "Squelch Level:5",
                              "Battery Save:True",   "Time-Out Timer：60s", "Beep：True",
                              "Monitor Key：SQ off", "Scan Setup:"};
        const QStringList table{"Channel Setting",
                                "CHL",
                                "RX(MHz)",
                                "TX(MHz)",
                                "RX CTCSS",
                                "TX CTCSS",
                                "Busy Lock",
                                "SHIFT",
                                "CH01",
                                "CH02",
                                "CH03",
                                "446.25000",
                                "446.20000",
                                "D023N",
                                "67.0",
                                "No",
                                "Yes",
                                "CH04",
                                "CH15",
                                "CH16"};

        // Only record 3 is filled. The stored "446.25" and "446.2" are expected back with five
        // decimals, as "446.25000" and "446.20000".
        RadioConfig off;
        off.record(3).store(Field::RxFreq, QStringLiteral("446.25"));
        off.record(3).store(Field::TxFreq, QStringLiteral("446.2"));
        off.record(3).store(Field::RxTone, QStringLiteral("D023N"));
        off.record(3).store(Field::TxTone, QStringLiteral("67.0"));
        off.record(3).store(Field::BusyLock, QStringLiteral("No "));
        off.record(3).store(Field::Shift, QStringLiteral("Yes"));
        // With scan off, the closed notice sits between the setup lines and the table.
        QTest::newRow("scan off") << off << top + QStringList{"Channel scan Closed！"} + table;

        // Copying the scan-off config keeps the table expectations identical. Flags 2, 5 and 9
        // must show up as CH02, CH05 and CH09 after "ScanCHL:", while the delay, look-back and
        // revert lines are the defaults.
        RadioConfig on = off;
        on.channelScan = 1;
        on.scanMethod = QStringLiteral("Carrier Operated Scaning");
        on.priorityScan = 1;
        on.priorityChannel = QStringLiteral("CH05");
        on.scanFlag(2) = on.scanFlag(5) = on.scanFlag(9) = 1;
        QTest::newRow("scan on") << on
                                 << top +
                                        QStringList{"Scan Methods:Carrier Operated Scaning",
                                                    "Priority ScanTrue",
                                                    "Priority Scan CHL:CH05",
                                                    "Delay Time:5.0s",
                                                    "Look Back:5.0s",
                                                    "Revert CHL:Last call",
                                                    "ScanCHL:",
                                                    "CH02",
                                                    "CH05",
                                                    "CH09"} +
                                        table;
    }
    void pdfReadsBack() {
        QFETCH(RadioConfig, config);
        QFETCH(QStringList, fragments);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QStringList chl;
        for (int k = 1; k <= ChannelCount; ++k)
            chl << channelName(k);
        QString error;
        // On failure the renderer fills error, which becomes the failure message.
        QVERIFY2(renderReportPdf(config, chl, pdf, &error), qPrintable(error));

        bool ok = false;
        // ok is checked before the text is compared, so a missing tool is reported as such rather
        // than as missing fragments.
        const QString text = pdfText(pdf, &ok);
        QVERIFY2(ok, "pdftotext (poppler-utils) did not run");
        // firstOutOfOrder returns an empty string when every fragment appears in order. Otherwise
        // it returns the first one that doesn't, and it is called again to build the message
        // together with the whole extracted text.
        QVERIFY2(firstOutOfOrder(text, fragments).isEmpty(),
                 qPrintable(QStringLiteral("missing or out of order: %1\n%2")
                                .arg(firstOutOfOrder(text, fragments), text)));
        QCOMPARE(pdfPages(pdf), 1);
    }

    // The report has a font of its own: the page comes out the same whatever the desktop's.
    void sameWhateverTheDesktopFont_data() {
        // Two plain desktop sizes derived from the application font, plus a bold italic serif
        // font, each compared against a 9 pt reference.
        QTest::addColumn<QFont>("desktop");
        for (double points : {11.0, 14.0}) {
            QFont font = QApplication::font();
            font.setPointSizeF(points);
            QTest::addRow("%g pt", points) << font;
        }
        QTest::newRow("bold italic serif, 11 pt")
            << QFont(QStringLiteral("DejaVu Serif"), 11, QFont::Bold, true);
    }
    void sameWhateverTheDesktopFont() {
        QFETCH(QFont, desktop);
        QTemporaryDir dir;
        const QString atNine = dir.filePath(QStringLiteral("9pt.pdf")),
                      other = dir.filePath(QStringLiteral("other.pdf"));
        // The application font is restored before anything is verified, because a failing QVERIFY
        // returns at once and would otherwise leave the font changed for later rows.
        const QFont before = QApplication::font();
        QFont nine = before;
        nine.setPointSizeF(9);
        QApplication::setFont(nine);
        const bool renderedAtNine = renderReportPdf(crowded(), channelNames(), atNine);
        QApplication::setFont(desktop);
        const bool rendered = renderReportPdf(crowded(), channelNames(), other);
        QApplication::setFont(before);
        QVERIFY(renderedAtNine && rendered);
        bool ok = false, okToo = false;
        // The rasterised pages must be byte-identical, and the extracted words must also match in
        // order.
        QVERIFY2(pdfImage(other, &ok) == pdfImage(atNine, &okToo), "the pages differ");
        QVERIFY2(ok && okToo, "pdftoppm (poppler-utils) did not run");
        QCOMPARE(textsOf(pdfWords(other, &ok)), textsOf(pdfWords(atNine, &okToo)));
    }

    // The longest texts stay clear of their neighbours: the scan list's names 20 units apart, the
    // channel table's cells 45 units apart, the lines 10 units apart, on the paper a print is
    // likely to go to.
    void longestTextsKeepClear_data() {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<double>("marginMm"); // none: the PDF's own page
        // A margin of -1 lets renderReportPdf choose its own page. Other rows paint into a writer
        // given the row's paper and margins.
        QTest::newRow("A4, the PDF's page") << QPageSize::A4 << -1.0;
        QTest::newRow("A4, 20 mm margins") << QPageSize::A4 << 20.0;
        QTest::newRow("Letter, 20 mm margins") << QPageSize::Letter << 20.0;
    }
    void longestTextsKeepClear() {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(double, marginMm);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        if (marginMm < 0) {
            QVERIFY(renderReportPdf(crowded(), channelNames(), pdf));
        } else {
            QPdfWriter writer(pdf);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                             QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                             QPageLayout::Millimeter));
            // The same crowded config is laid out with reportLayout and painted into the caller's
            // writer.
            QVERIFY(renderReport(writer, reportLayout(crowded(), channelNames())));
        }
        bool ok = false;
        const QList<QList<PdfWord>> lines = linesOf(pdfWords(pdf, &ok));
        QVERIFY2(ok, "pdftotext (poppler-utils) did not run");

        // Names and cells printed too close together would read as one word.
        QStringList scanNames;
        for (int n = 1; n <= ScanFlagCount; ++n)
            scanNames << channelName(n);
        // First the scan list line, then one row per channel, each cell as a separate word.
        QStringList expected{scanNames.join(QLatin1Char(' '))};
        // A flag's word in the language the report is printed in (English but in the pseudo-locale).
        const QString yes = QCoreApplication::translate("mv627::Option", "Yes");
        for (int k = 1; k <= ChannelCount; ++k)
            expected << channelName(k) + QStringLiteral(" 488.88888 488.88888 D754N D754I %1 %1").arg(yes);
        QStringList seen;
        // Only lines whose first word is CH followed by two digits are kept, which are the scan
        // list line and the table rows. Matching the joined text exactly proves that no two names
        // or cells were extracted as one word.
        for (const QList<PdfWord>& line : lines)
            if (QRegularExpression(QStringLiteral("^CH\\d\\d$")).match(line.first().text).hasMatch())
                seen << textsOf(line).join(QLatin1Char(' '));
        QCOMPARE(seen, expected);

        // Nothing overlaps its neighbour on a line, nor the line below.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            for (qsizetype j = 1; j < lines[i].size(); ++j)
                QVERIFY2(lines[i][j - 1].box.right() < lines[i][j].box.left(),
                         qPrintable(lines[i][j - 1].text + " touches " + lines[i][j].text));
            if (i + 1 < lines.size())
                for (const PdfWord& w : lines[i])
                    for (const PdfWord& below : lines[i + 1])
                        QVERIFY2(w.box.bottom() <= below.box.top(),
                                 qPrintable(w.text + " overlaps " + below.text));
        }
    }

    void unwritablePathIsReported() {
        QTemporaryDir dir;
        // The folder does not exist inside the temporary directory, so the file cannot be created.
        // The render must fail, name the file in its error, and leave no file behind.
        const QString pdf = dir.filePath(QStringLiteral("missing-folder/report.pdf"));
        QString error;
        QVERIFY(!renderReportPdf(RadioConfig{}, {}, pdf, &error));
        QVERIFY(error.contains(QStringLiteral("report.pdf")));
        QVERIFY(!QFile::exists(pdf));
    }
};

// QTEST_MAIN creates a QApplication, which the font test needs for QApplication::font and setFont.
QTEST_MAIN(ReportPdfTest)
#include "tst_reportpdf.moc"
