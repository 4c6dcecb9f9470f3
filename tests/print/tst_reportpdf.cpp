#include "PdfTools.h"
#include "model/Tables.h"
#include "print/ReportRenderer.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
using namespace mv627::test;

Q_DECLARE_METATYPE(mv627::RadioConfig)

class ReportPdfTest : public QObject {
    Q_OBJECT
private slots:
    // The rendered page read back: every text present, in printing order, on exactly one page.
    void pdfReadsBack_data() {
        QTest::addColumn<RadioConfig>("config");
        QTest::addColumn<QStringList>("fragments");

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

        RadioConfig off;
        off.record(3).store(Field::RxFreq, QStringLiteral("446.25"));
        off.record(3).store(Field::TxFreq, QStringLiteral("446.2"));
        off.record(3).store(Field::RxTone, QStringLiteral("D023N"));
        off.record(3).store(Field::TxTone, QStringLiteral("67.0"));
        off.record(3).store(Field::BusyLock, QStringLiteral("No "));
        off.record(3).store(Field::Shift, QStringLiteral("Yes"));
        QTest::newRow("scan off") << off << top + QStringList{"Channel scan Closed！"} + table;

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
        QVERIFY2(renderReportPdf(config, chl, pdf, &error), qPrintable(error));

        bool ok = false;
        const QString text = pdfText(pdf, &ok);
        QVERIFY2(ok, "pdftotext (poppler-utils) did not run");
        QVERIFY2(firstOutOfOrder(text, fragments).isEmpty(),
                 qPrintable(QStringLiteral("missing or out of order: %1\n%2")
                                .arg(firstOutOfOrder(text, fragments), text)));
        QCOMPARE(pdfPages(pdf), 1);
    }

    void unwritablePathIsReported() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("missing-folder/report.pdf"));
        QString error;
        QVERIFY(!renderReportPdf(RadioConfig{}, {}, pdf, &error));
        QVERIFY(error.contains(QStringLiteral("report.pdf")));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(ReportPdfTest)
#include "tst_reportpdf.moc"
