// The command-line tool's commands that need no radio: print, set-test-password and its usage.

#include "Executables.h"
#include "ScriptedPrompts.h"
#include "files/TestCredentials.h"
#include "files/TransceiverFile.h"
#include "model/MainWindowState.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::executable;
using test::Run;

Run cli(const QStringList& args, const QByteArray& input = {}) {
    return test::runCli(args, input);
}

} // namespace

class CliTest : public QObject {
    Q_OBJECT
private slots:
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"erase"} << 2;
        QTest::newRow("read without file") << QStringList{"read"} << 2;
        QTest::newRow("port without value") << QStringList{"read", "x.tlv", "--port"} << 2;
        QTest::newRow("print without pdf") << QStringList{"print", "x.tlv"} << 2;
        QTest::newRow("a COM name the tool has not") << QStringList{"read", "--port=COM99", "x.tlv"} << 2;
        QTest::newRow("COM0") << QStringList{"write", "--port", "com0", "x.tlv"} << 2;
        QTest::newRow("unknown option") << QStringList{"read", "--backup", "x.tlv"} << 2;
        // An option the command has no use for: the dealer would believe it had been done.
        QTest::newRow("read --verify") << QStringList{"read", "--verify", "x.tlv"} << 2;
        QTest::newRow("write --no-backup") << QStringList{"write", "--no-backup", "x.tlv"} << 2;
        QTest::newRow("print --port")
            << QStringList{"print", "x.tlv", "--pdf", "x.pdf", "--port", "COM1"} << 2;
        QTest::newRow("export-csv --user") << QStringList{"export-csv", "--user", "u", "x.tlv", "x.csv"} << 2;
    }

    // Each command explains itself alone; the version goes to standard output.
    void commandHelpAndVersion_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("first");
        for (const char* command : {"read", "write", "verify", "diff", "print", "set-test-password"})
            QTest::newRow(command) << QStringList{command, "--help"}
                                   << QStringLiteral("Usage: mv627-cli %1 ").arg(QLatin1String(command));
        QTest::newRow("version") << QStringList{"--version"} << "mv627-cli 1.41\n";
    }
    void commandHelpAndVersion() {
        QFETCH(QStringList, args);
        QFETCH(QString, first);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(first), qPrintable(r.out));
        QVERIFY(!r.out.contains(QLatin1String("Commands:"))); // not the whole usage
        QProcess sim;
        sim.start(executable(QStringLiteral("mv627-radio-sim")), {QStringLiteral("--version")});
        QVERIFY(sim.waitForFinished(60000));
        QCOMPARE(sim.readAllStandardOutput(), QByteArray("mv627-radio-sim 1.41\n"));
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY((r.out + r.err).contains(QLatin1String("Usage: mv627-cli")));
    }

    void printsTheReportOfAFile() {
        QTemporaryDir dir;
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        state.newConfiguration();
        state.config().record(2).store(Field::RxFreq, QStringLiteral("446.25"));
        const QString tlv = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TransceiverFile::write(tlv, state.config()));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        const Run r = cli({QStringLiteral("print"), tlv, QStringLiteral("--pdf"), pdf});
        QCOMPARE(r.exitCode, 0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(page.contains(QStringLiteral("Channel scan Closed！")));
        QVERIFY(page.contains(QStringLiteral("446.25000")));

        // A file of another model is refused with the window's message.
        QFile other(dir.filePath(QStringLiteral("other.tlv")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("\"XR-100\"\r\n");
        other.close();
        const Run refused =
            cli({QStringLiteral("print"), other.fileName(), QStringLiteral("--pdf"), pdf + "2"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains(QStringLiteral("the Transceiver file open Fail!")));
        QVERIFY(!QFile::exists(pdf + "2"));
    }

    void setsTheTestPassword() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("mv627-test.ini"));
        const Run r =
            cli({QStringLiteral("set-test-password"), QStringLiteral("--settings"), ini}, "n3w pass\n");
        QCOMPARE(r.exitCode, 0);
        QVERIFY(checkTestLogin(ini, QStringLiteral("Talvo"), QStringLiteral("n3w pass")));
        QVERIFY(!checkTestLogin(ini, QStringLiteral("Talvo"), QStringLiteral("80617")));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("n3w pass"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
