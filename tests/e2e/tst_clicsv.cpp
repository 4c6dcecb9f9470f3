// mv627-cli export-csv and import-csv, run as the real executable.

#include "Executables.h"
#include "ScriptedPrompts.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "model/ConfigurationRules.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::Run;

// Every call starts a fresh process of the real program through test::runCli, so no state carries
// over between runs except the files in the temporary folder.
Run cli(const QStringList& args) {
    return test::runCli(args);
}

// A file that cannot be opened yields an empty array, so a comparison against expected non-empty
// bytes fails instead of aborting the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the window's Open makes of a transceiver file.
RadioConfig opened(const QString& path) {
    // ConfigurationRules needs something to answer its prompts; ScriptedPrompts gives it those
    // answers. qFatal stops the whole run, because each caller compares against the returned
    // configuration and an unopened file would make every later check meaningless.
    test::ScriptedPrompts prompts;
    RadioConfig config;
    ConfigurationRules rules(config, prompts);
    if (!TransceiverFile::open(path, rules)) qFatal("cannot open %s", qPrintable(path));
    return config;
}

} // namespace

class CliCsvTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The base transceiver file, written once in initTestCase. Every later slot reads it as export
    // input or import base and never rewrites it.
    QString tlv_;

    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

private slots:
    // The base starts from newConfiguration, turns channel scan on and stores two channels. CH4's
    // scan flag is set only after CH4 holds a channel, so the base has a channel in its scan list.
    void initTestCase() {
        test::ScriptedPrompts prompts;
        RadioConfig config;
        ConfigurationRules rules(config, prompts);
        rules.newConfiguration();
        rules.setChannelScan(1);
        EditorContents ch1{"410.5", "OFF", "415.5", "67.0", true, false};
        EditorContents ch4{"404.00625", "D023I", "404.00625", "D023N", false, true};
        rules.storeEditedChannel(1, ch1);
        rules.storeEditedChannel(4, ch4);
        rules.setScanFlag(4, 1);
        tlv_ = path("radio.tlv");
        // Every later slot depends on this file; failing here fails the test case before any slot
        // runs.
        QVERIFY(TransceiverFile::write(tlv_, config));
    }

    // Each row gives import-csv or export-csv the wrong number of operands: import-csv needs
    // exactly the CSV, the base and the output.
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("export-csv without OUT.csv") << QStringList{"export-csv", "x.tlv"};
        QTest::newRow("import-csv without OUT.tlv") << QStringList{"import-csv", "in.csv", "base.tlv"};
        QTest::newRow("import-csv with too much") << QStringList{"import-csv", "a", "b", "c", "d"};
    }
    void usage() {
        QFETCH(QStringList, args);
        const Run r = cli(args);
        // A usage error gives status 2, which is kept apart from the status 1 that the slots below
        // expect for refusals and failed files.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QLatin1String("Usage: mv627-cli")));
        // The second usage line must name the command that was given, args[0], not only the
        // program.
        QVERIFY(r.err.contains(QLatin1String("Usage: mv627-cli %1 ").arg(args[0])));
    }

    // Out and back in: the same file as opening and saving the base gives.
    void roundTrip() {
        // The export is compared with the CSV of the base as opened, not with the configuration
        // built in initTestCase, because opening is what the program does to its input too.
        const Run out = cli({QStringLiteral("export-csv"), tlv_, path("plan.csv")});
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.err, QString());
        const RadioConfig base = opened(tlv_);
        QCOMPARE(readAll(path("plan.csv")), ChannelCsv::bytes(base));

        // Importing the exported plan onto the same base must give back exactly the bytes of the
        // opened base: the CSV loses nothing the file holds.
        const Run in = cli({QStringLiteral("import-csv"), path("plan.csv"), tlv_, path("back.tlv")});
        QCOMPARE(in.exitCode, 0);
        QCOMPARE(in.err, QString());
        QCOMPARE(readAll(path("back.tlv")), TransceiverFile::bytes(base));
    }

    // Rows left out are listed on standard error and give exit status 1; the rest is saved.
    void importWithRefusals() {
        // The checked-in plan comes from the source tree named by MV627_SOURCE_DIR.
        const QString plan =
            qEnvironmentVariable("MV627_SOURCE_DIR") + QStringLiteral("/tests/files/data/plan.csv");
        const Run r = cli({QStringLiteral("import-csv"), plan, tlv_, path("plan.tlv")});
        QCOMPARE(r.exitCode, 1);
        test::ScriptedPrompts prompts;
        // The expected output comes from the same import run in-process on the opened base.
        // Standard error must be its summary lines, joined with a newline and ending in one.
        RadioConfig expected = opened(tlv_);
        ConfigurationRules rules(expected, prompts);
        const ChannelCsv::ImportResult result = ChannelCsv::import(plan, rules);
        QCOMPARE(r.err, result.summary().join(QChar('\n')) + QChar('\n'));
        // One refusal is pinned as literal text, so the check does not only compare the program
        // with itself.
        QVERIFY(r.err.contains(
            QStringLiteral("  Location 6 (line 24): CTCSS 69.4 Hz is not a tone of this radio\n")));
        QCOMPARE(readAll(path("plan.tlv")), TransceiverFile::bytes(expected));
    }

    // A result the write would refuse is still saved, for the dealer to mend in the window, but
    // the write's message is printed and the exit status is 1.
    void importTheWriteRefuses() {
        QFile plan(path("skip-all.csv"));
        QVERIFY(plan.open(QIODevice::WriteOnly));
        // The CSV touches only location 4, the base's one scan channel, and sets its Skip column.
        // By the expected message, scanning is then on with no scan channel left.
        plan.write("Location,Frequency,Skip\r\n4,404.5,S\r\n");
        plan.close();
        const Run r = cli({QStringLiteral("import-csv"), plan.fileName(), tlv_, path("skip-all.tlv")});
        QCOMPARE(r.exitCode, 1);
        // endsWith leaves room for other lines printed before the refusal.
        QVERIFY2(
            r.err.endsWith(QStringLiteral("A write to the radio refuses the result:\n  The scan function has "
                                          "been started up already. Please choose the scan channel!\n")),
            qPrintable(r.err));
        test::ScriptedPrompts prompts;
        RadioConfig expected = opened(tlv_);
        ConfigurationRules rules(expected, prompts);
        // The in-process import must report a write refusal too, and the saved file must still
        // equal its result.
        QVERIFY(!ChannelCsv::import(plan.fileName(), rules).writeRefusal.isEmpty());
        QCOMPARE(readAll(path("skip-all.tlv")), TransceiverFile::bytes(expected));
    }

    // In arguments and messages, @ stands for the temporary folder and a slash; failures()
    // replaces it. The last column names the file the failed run must not have created.
    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("notWritten");
        // A transceiver file given as the CSV: its first line has no Location and Frequency
        // columns.
        QTest::newRow("CSV that is no channel list")
            << QStringList{"import-csv", "@radio.tlv", "@radio.tlv", "@out1.tlv"}
            << "This file is no channel list: its first line does not name the columns Location and "
               "Frequency."
            << "out1.tlv";
        QTest::newRow("missing CSV") << QStringList{"import-csv", "@missing.csv", "@radio.tlv", "@out2.tlv"}
                                     << "The file could not be read: @missing.csv\nNo such file or directory"
                                     << "out2.tlv";
        QTest::newRow("base of another model")
            << QStringList{"import-csv", "@plan.csv", "@other.tlv", "@out3.tlv"}
            << "the Transceiver file open Fail!"
            << "out3.tlv";
        QTest::newRow("export from another model")
            << QStringList{"export-csv", "@other.tlv", "@out.csv"} << "the Transceiver file open Fail!"
            << "out.csv";
        // The message must start with the path and a newline; the lines after it come from the
        // system and are not checked.
        QTest::newRow("export into a missing folder")
            << QStringList{"export-csv", "@radio.tlv", "@no/out.csv"}
            << "The file could not be saved: @no/out.csv\n"
            << "no/out.csv";
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(QString, notWritten);
        // other.tlv and plan.csv are rewritten for every row, so no row depends on the order of
        // slots or rows.
        QFile other(path("other.tlv"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("\"XR-100\"\r\n");
        other.close();
        QVERIFY(ChannelCsv::write(path("plan.csv"), opened(tlv_)));
        const QString at = dir_.path() + QLatin1Char('/');
        for (QString& a : args)
            a.replace(QLatin1Char('@'), at);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 1);
        // message is the fetched copy, so replacing @ in it changes no other row.
        QVERIFY2(r.err.startsWith(message.replace(QLatin1Char('@'), at)), qPrintable(r.err));
        // A failed run must leave no output file behind, not even an empty one.
        QVERIFY(!QFile::exists(dir_.filePath(notWritten)));
    }
};

QTEST_GUILESS_MAIN(CliCsvTest)
#include "tst_clicsv.moc"
