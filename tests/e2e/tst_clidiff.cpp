// mv627-cli diff and verify in a dealer's words: two files compared, and the simulated radio
// compared with a file, by verify and by diff --port (in-process, on the virtual clock).

#include "ChannelFixture.h"
#include "CliInProcess.h"
#include "Executables.h"
#include "app/AppIdentity.h"
#include "files/TransceiverFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::Run;

// What the dealer programmed, and the file of a changed copy.
RadioConfig programmed() {
    // Only CH1 and CH3 hold channels; every other setting keeps the RadioConfig defaults.
    RadioConfig c;
    test::put(c, 1, {.rx = "400.125"});
    test::put(c, 3, {.rx = "446.00625"});
    return c;
}
// The copy differs from programmed() in exactly two values, the squelch level and CH03's receive
// frequency, which are the two lines of ChangedLines.
RadioConfig changed() {
    RadioConfig c = programmed();
    c.squelchLevel = QStringLiteral("3");
    c.record(3).store(Field::RxFreq, QStringLiteral("446.01875"));
    return c;
}
// Settings come before channels, each as "name: left -> right". The left side here is the
// programmed file, whose squelch level is 5, so the line reads 5 -> 3.
const QString ChangedLines = QStringLiteral("Squelch Level: 5 -> 3\nCH03 RX(MHz): 446.00625 -> 446.01875\n");

} // namespace

class CliDiffTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Counts the backups kept under the test's own XDG_DATA_HOME, so a test can see whether a read
    // added exactly one.
    int backups() const {
        return int(QDir(path(QStringLiteral("data/Talvo/mv627/backups"))).entryList(QDir::Files).size());
    }
    // The child process gets XDG_DATA_HOME pointing into the temporary folder, so the real program
    // keeps its backups there and not in the user's data.
    Run cli(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        return test::runCli(args, {}, env);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The backups folder as mv627-cli finds it, here in the test's own folder.
        nameApplication();
        // In-process runs read this process's environment, so it is set here as well as in cli().
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
        QVERIFY(TransceiverFile::write(path("a.tlv"), programmed()));
        QVERIFY(TransceiverFile::write(path("b.tlv"), changed()));
        // These texts differ from a.tlv (a comma as decimal mark, trailing zeros) but must encode
        // to the same blocks. The "other texts, the same blocks" row expects no difference from
        // them.
        RadioConfig sameBlocks = programmed();
        sameBlocks.record(3).store(Field::RxFreq, QStringLiteral("446,00625"));
        sameBlocks.record(1).store(Field::RxFreq, QStringLiteral("400.12500"));
        QVERIFY(TransceiverFile::write(path("same.tlv"), sameBlocks));
        QFile cut(path("cut.tlv"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // A file with only the model and band lines, to be reported as ending early.
        cut.write("\"MV-627\"\r\n\"400-420MHz\"\r\n");
    }

    void twoFiles_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the same file") << QStringList{"a.tlv", "a.tlv"} << QString() << 0;
        QTest::newRow("other texts, the same blocks") << QStringList{"a.tlv", "same.tlv"} << QString() << 0;
        QTest::newRow("differences") << QStringList{"a.tlv", "b.tlv"} << ChangedLines << 1;
        QTest::newRow("turned round")
            << QStringList{"b.tlv", "a.tlv"}
            << QStringLiteral("Squelch Level: 3 -> 5\nCH03 RX(MHz): 446.01875 -> 446.00625\n") << 1;
        // The header names the two files: twoFiles fills %1 and %2 with the full paths. Lines end
        // in CRLF.
        QTest::newRow("csv") << QStringList{"--csv", "a.tlv", "b.tlv"}
                             << QStringLiteral("what,%1,%2\r\nSquelch Level,5,3\r\n"
                                               "CH03 RX(MHz),446.00625,446.01875\r\n")
                             << 1;
    }
    void twoFiles() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(int, exitCode);
        QStringList full{QStringLiteral("diff")};
        for (const QString& a : args)
            full << (a.endsWith(QLatin1String(".tlv")) ? path(a) : a);
        const Run r = cli(full);
        // Expected texts without %1 or %2 come through arg unchanged, including the empty ones.
        QCOMPARE(r.out, out.arg(path("a.tlv"), path("b.tlv")));
        QCOMPARE(r.err, QString());
        // Status 1 means the files differ and 0 means they hold the same blocks, whatever their
        // texts.
        QCOMPARE(r.exitCode, exitCode);
    }

    // Nothing compared is never an answer: no line on standard output and not the status of
    // "they differ".
    void notCompared_data() {
        // Every row expects status 2 and an empty standard output, even for a file that could not
        // be read.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("why");
        QTest::newRow("one file") << QStringList{"a.tlv"} << "diff needs two files";
        QTest::newRow("three files") << QStringList{"a.tlv", "b.tlv", "a.tlv"} << "diff needs two files";
        QTest::newRow("the radio and two files")
            << QStringList{"--port", "COM1", "a.tlv", "b.tlv"} << "diff --port PORT needs one FILE.tlv";
        QTest::newRow("--no-backup without a radio")
            << QStringList{"--no-backup", "a.tlv", "b.tlv"} << "--no-backup is for diff --port only";
        QTest::newRow("--verify") << QStringList{"--verify", "a.tlv", "b.tlv"} << "--verify is not an option";
        QTest::newRow("a missing file") << QStringList{"a.tlv", "missing.tlv"} << "open Fail";
        QTest::newRow("a file that ends early") << QStringList{"cut.tlv", "a.tlv"} << "cut.tlv";
        // A missing file is reported before the port: "nosuchport" would fail differently if it
        // were tried first.
        QTest::newRow("a missing file before the radio")
            << QStringList{"--port", "nosuchport", "missing.tlv"} << "open Fail";
    }
    void notCompared() {
        QFETCH(QStringList, args);
        QFETCH(QString, why);
        QStringList full{QStringLiteral("diff")};
        for (const QString& a : args)
            full << (a.endsWith(QLatin1String(".tlv")) ? path(a) : a);
        const Run r = cli(full);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(why), qPrintable(r.err));
    }

    // A radio read a moment ago holds its file: its blocks differ from a write's only where the
    // tool does not edit, which verify only mentions.
    void aRadioHoldsTheFileReadFromIt() {
        // The read and the verify run on the same InProcessCli, so both talk to the same simulated
        // radio.
        test::InProcessCli radio;
        const QString read = path(QStringLiteral("read.tlv"));
        QCOMPARE(radio.run({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM1"), read})
                     .exitCode,
                 0);
        Run r = radio.run({QStringLiteral("verify"), QStringLiteral("--port"), QStringLiteral("COM1"), read});
        QCOMPARE(r.out, QString());
        // Any positive count of blocks is accepted, with "block" or "blocks"; the note alone still
        // gives status 0.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^mv627-cli: a write would rewrite [1-9][0-9]* blocks? in bits this tool "
                                    "does not edit\n$"))
                     .match(r.err)
                     .hasMatch(),
                 qPrintable(r.err));
        QCOMPARE(r.exitCode, 0);
    }

    // What the radio holds against a changed file, radio on the left, by verify and by diff --port
    // (a read, with its backup).
    void theRadioAgainstAFile() {
        test::InProcessCli radio;
        const QString port = QStringLiteral("COM1");
        // The radio is first written with a.tlv, so each comparison below is against known
        // contents.
        QCOMPARE(radio.run({QStringLiteral("write"), QStringLiteral("--port"), port, path("a.tlv")}).exitCode,
                 0);

        Run r = radio.run({QStringLiteral("verify"), QStringLiteral("--port"), port, path("a.tlv")});
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);

        // The lines equal those of diff a.tlv b.tlv, because the radio now holds a.tlv and stands
        // on the left.
        r = radio.run({QStringLiteral("verify"), QStringLiteral("--port"), port, path("b.tlv")});
        QCOMPARE(r.out, ChangedLines);
        QCOMPARE(r.exitCode, 1);

        // With --csv the left column is headed "radio" instead of a file name; startsWith allows
        // the CH03 row after it.
        r = radio.run({QStringLiteral("verify"), QStringLiteral("--csv"), QStringLiteral("--port"), port,
                       path("b.tlv")});
        QVERIFY2(
            r.out.startsWith(QStringLiteral("what,radio,%1\r\nSquelch Level,5,3\r\n").arg(path("b.tlv"))),
            qPrintable(r.out));

        // A diff against the radio reads it, and that read must keep exactly one backup.
        const int before = backups();
        r = radio.run({QStringLiteral("diff"), QStringLiteral("--port"), port, path("b.tlv")});
        QCOMPARE(r.out, ChangedLines);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(backups(), before + 1);

        // same.tlv encodes to what the radio holds, so nothing is printed; --no-backup must leave
        // the backup count where it was.
        r = radio.run({QStringLiteral("diff"), QStringLiteral("--no-backup"), QStringLiteral("--port"), port,
                       path("same.tlv")});
        QCOMPARE(r.out, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(backups(), before + 1);
    }

    // A write whose read-back finds a block stored wrongly names the block, and under it what the
    // radio now holds otherwise, radio on the left.
    void writeVerifySaysTheBlockInWords() {
        test::InProcessCli radio;
        sim::Faults faults;
        faults.corruptAt = 0x10; // CH01's frequencies
        radio.radio().setFaults(faults);
        const Run r = radio.run({QStringLiteral("write"), QStringLiteral("--verify"),
                                 QStringLiteral("--port"), QStringLiteral("COM1"), path("a.tlv")});
        // Exactly one of the 73 blocks differs. The words show the radio's CH01 as empty and the
        // file's values on the right.
        QCOMPARE(r.err,
                 QStringLiteral("mv627-cli: the radio differs from the file in 1 of 73 blocks: 0x0010\n"
                                "  CH01: empty -> RX(MHz) 400.12500, TX(MHz) 400.12500, RX CTCSS OFF, "
                                "TX CTCSS OFF, Busy lock No, SHIFT No\n"));
        // A write whose read-back differs gives status 1 even though the write itself went
        // through.
        QCOMPARE(r.exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(CliDiffTest)
#include "tst_clidiff.moc"
