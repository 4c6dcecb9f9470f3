// The file format on its own: the exact bytes the writer produces, the safe replacement of
// the target, and the free-format field reader.
#include "files/TransceiverFile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace mv627;
namespace TF = mv627::TransceiverFile;

namespace {

// NUL bytes are what the writer emits inside the quotes of a field that was never set.
QByteArray nul(int n) {
    return QByteArray(n, '\0');
}

// A file that cannot be opened returns a marker, so it never equals any expected bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    // QtTest macros in a void helper only return from the helper. The failure is still recorded,
    // but the calling test goes on running.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// A configuration whose neighbouring settings differ, so a swapped line shows.
RadioConfig sampleConfig() {
    RadioConfig c;
    c.radioBand = QStringLiteral("136-150MHz");
    c.wideNarrow = QStringLiteral("Narrow");
    c.squelchLevel = QStringLiteral("3");
    c.timeOutTimer = QStringLiteral("120s");
    c.monitorKey = QStringLiteral("Monitor Lock");
    c.scanFlag(1) = 1;
    c.scanFlag(4) = 1;
    c.scanFlag(15) = 1;
    c.channelScan = 1;
    c.batterySave = 0;
    c.beep = 1;
    c.priorityScan = 0;
    c.fixFlag = 1;
    c.delayTime = QStringLiteral("2.5s");
    c.revertChannel = QStringLiteral("Priority");
    c.priorityChannel = QStringLiteral("CH04");
    c.scanMethod = QStringLiteral("Time Operated Scanning");
    c.lookBack = QStringLiteral("1.0s");
    // Record 1 gets every field except the label. Record 2 is cleared to blanks, and record 17 has
    // a comma in its frequency text to test quoting.
    ChannelRecord& ch1 = c.record(1); // label never set: stays NUL
    ch1.store(Field::RxFreq, QStringLiteral("145.125"));
    ch1.store(Field::TxFreq, QStringLiteral("145.725"));
    ch1.store(Field::RxTone, QStringLiteral("88.5"));
    ch1.store(Field::TxTone, QStringLiteral("D023N"));
    ch1.store(Field::BusyLock, QStringLiteral("No "));
    ch1.store(Field::Shift, QStringLiteral("Yes"));
    c.record(2).clear(); // blanks, label NUL
    ChannelRecord& test1 = c.record(17);
    test1.store(Field::Label, QStringLiteral("T1"));
    test1.store(Field::RxFreq, QStringLiteral("146,500"));
    return c;
}

} // namespace

class FormatTest : public QObject {
    Q_OBJECT
private slots:
    void bytesAreExact() {
        QByteArray expected;
        auto line = [&expected](const QByteArray& l) { expected += l + "\r\n"; };
        for (const char* l :
             {"\"MV-627\"", "\"136-150MHz\"", "\"Narrow\"", "\"3\"", "\"120s\"", "\"Monitor Lock\""})
            line(l);
        // Only flags 1, 4 and 15 are set in the sample, which is why those positions hold 1.
        for (const char* flag : {"1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"})
            line(flag);
        for (const char* l : {"1", "0", "1", "0", "1", "\"2.5s\"", "\"Priority\"", "\"CH04\"",
                              "\"Time Operated Scanning\"", "\"1.0s\""})
            line(l);
        auto untouched = [&] {
            // Field widths are 4 (label), 9 and 9 (frequencies), 5 and 5 (tones), and 3 and 3. A
            // never-set field is that many NULs between quotes.
            for (int width : {4, 9, 9, 5, 5, 3, 3})
                line('"' + nul(width) + '"');
        };
        // record 1: transmit before receive
        for (QByteArray l :
             {'"' + nul(4) + '"', QByteArray("\"145.725  \""), QByteArray("\"145.125  \""),
              QByteArray("\"88.5 \""), QByteArray("\"D023N\""), QByteArray("\"No \""), QByteArray("\"Yes\"")})
            line(l);
        // record 2: cleared
        for (QByteArray l :
             {'"' + nul(4) + '"', QByteArray("\"         \""), QByteArray("\"         \""),
              QByteArray("\"     \""), QByteArray("\"     \""), QByteArray("\"   \""), QByteArray("\"   \"")})
            line(l);
        for (int r = 3; r <= 16; ++r)
            untouched();
        // record 17, the first test channel: only label and receive frequency set
        for (QByteArray l : {QByteArray("\"T1  \""), '"' + nul(9) + '"', QByteArray("\"146,500  \""),
                             '"' + nul(5) + '"', '"' + nul(5) + '"', '"' + nul(3) + '"', '"' + nul(3) + '"'})
            line(l);
        for (int r = 18; r <= 32; ++r)
            untouched();

        const QByteArray actual = TF::bytes(sampleConfig());
        // Exactly 255 CRLFs, no doubled LF, and a CRLF at the very end: every line is terminated
        // and none is empty.
        QCOMPARE(actual.count("\r\n"), 255);
        QVERIFY(!actual.contains("\n\n") && actual.endsWith("\r\n"));
        QCOMPARE(actual, expected);
    }

    // Lines are split at LF, so each element keeps its trailing CR.
    void startConfigurationWritesStartTexts() {
        const QList<QByteArray> lines = TF::bytes(RadioConfig()).split('\n');
        // Line index 29 is the ninth setting after 6 heading lines and 15 flags (6 + 15 + 8),
        // which is the scan method's place.
        QCOMPARE(lines.value(29), QByteArray("\"Carrier Operated Scanning\"\r"));
        QCOMPARE(lines.value(31), '"' + nul(4) + "\"\r"); // label of record 1
        // Index 254 is the last of the 255 lines: the final 3-wide field of record 32.
        QCOMPARE(lines.value(254), '"' + nul(3) + "\"\r");
    }

    void writeReplacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        writeFile(path, QByteArray(10000, 'x')); // longer than the new file: nothing of it may stay
        // The error string is preset so the check can show that a successful write leaves it
        // alone.
        QString error = QStringLiteral("untouched");
        QVERIFY(TF::write(path, sampleConfig(), &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(readAll(path), TF::bytes(sampleConfig()));
        // The second write passes no error pointer and must still succeed.
        QVERIFY(TF::write(path, sampleConfig()));
        QCOMPARE(readAll(path), TF::bytes(sampleConfig()));
        // Only the target remains in the folder: no temporary or backup file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("radio.tlv")});
    }

    void failedWriteKeepsTarget_data() {
        QTest::addColumn<QString>("target"); // relative to a scratch folder
        QTest::newRow("parent is a file") << QStringLiteral("plain/radio.tlv");
        QTest::newRow("target is a folder") << QStringLiteral("folder");
    }
    void failedWriteKeepsTarget() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        // "plain" is a regular file, so "plain/radio.tlv" has a file as its parent folder.
        writeFile(dir.filePath(QStringLiteral("plain")), "old");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QString error;
        // Both targets must fail, and the reason must be reported.
        QVERIFY(!TF::write(dir.filePath(target), sampleConfig(), &error));
        QVERIFY2(!error.isEmpty(), "the reason is reported");
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("old"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
        // The listing, sorted by name, must hold only the two entries made above, so the failed
        // write created nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
    }

#ifdef Q_OS_UNIX
    // A disk that fills up in the middle of the file (a file size limit stands in for it):
    // the old file must survive whole, with no half-written file or leftover beside it.
    void writeFailingMidwayKeepsOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        // The old content is 500 bytes, under the 1000-byte limit set below, while the full sample
        // file is far larger. The write is therefore cut off partway.
        const QByteArray old = TF::bytes(RadioConfig()).left(500);
        writeFile(path, old);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 1000;
        // With SIGXFSZ ignored, going past the size limit makes the write call fail instead of
        // ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool ok = TF::write(path, sampleConfig(), &error);
        // The limit and the signal handler are restored before any check, so a failing check
        // cannot leave them changed for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        // The system's "File too large" reason must reach the caller, not a generic text.
        QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error)); // the real reason
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("radio.tlv")});
    }
#endif

    void saveFailText() {
        // The path comes first, then a newline, then the reason.
        QCOMPARE(TF::saveFailText(QStringLiteral("/a/b.tlv"), QStringLiteral("Disk full")),
                 QStringLiteral("The file could not be saved: /a/b.tlv\nDisk full"));
    }

    void fields_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("writer's lines") << QByteArray("\"MV-627\"\r\n1\r\n") << QStringList{"MV-627", "1"};
        QTest::newRow("blanks inside quotes kept")
            << QByteArray("  \" MV-627 \"\r\n") << QStringList{" MV-627 "};
        QTest::newRow("nul inside quotes kept")
            << QByteArray("\"\0\0\"\r\n", 6) << QStringList{QString(2, QChar(0))};
        QTest::newRow("unquoted trimmed") << QByteArray(" \t 12 \t\r\n") << QStringList{"12"};
        QTest::newRow("comma separates") << QByteArray("1, 0,\"a\"\r\n") << QStringList{"1", "0", "a"};
        // Text after a closing quote is dropped up to the next separator, so `"c"x` gives just
        // "c".
        QTest::newRow("after closing quote skipped")
            << QByteArray("\"ab\" junk,\"c\"x\r\n3") << QStringList{"ab", "c", "3"};
        QTest::newRow("comma inside quotes") << QByteArray("\"400,125  \"\r\n") << QStringList{"400,125  "};
        // Inside quotes, CR and LF belong to the field and do not end it.
        QTest::newRow("line end inside quotes") << QByteArray("\"a\r\nb\"\r\n") << QStringList{"a\r\nb"};
        QTest::newRow("bare LF and CR") << QByteArray("1\n2\r3") << QStringList{"1", "2", "3"};
        QTest::newRow("empty line is an empty field")
            << QByteArray("1\r\n\r\n2\r\n") << QStringList{"1", "", "2"};
        QTest::newRow("empty quotes") << QByteArray("\"\"\r\n") << QStringList{""};
        QTest::newRow("unclosed quote runs to the end") << QByteArray("\"ab\r\nc") << QStringList{"ab\r\nc"};
        // A quote with nothing after it still yields one empty field.
        QTest::newRow("lone quote") << QByteArray("\"") << QStringList{""};
        QTest::newRow("no data") << QByteArray() << QStringList{};
        // A text with a quote in it would be saved as a file that reads back a field out of step.
        QTest::newRow("quote ends an unquoted field") << QByteArray("ab\"cd\",e\r\n\0\0\"\r\n1", 16)
                                                      << QStringList{"ab", "e", QString(2, QChar(0)), "1"};
        // Each byte becomes the character with the same code (0xE9 becomes U+00E9), not a UTF-8
        // decoding.
        QTest::newRow("single bytes")
            << QByteArray("\"\xe9\xff\"") << QStringList{QStringLiteral("\u00e9\u00ff")};
    }
    void fields() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, fields);
        TF::FieldReader in(data);
        QStringList read;
        // next() returns an empty optional once the data is used up, which ends the loop.
        while (const auto f = in.next())
            read << *f;
        QCOMPARE(read, fields);
    }

    void writerAndFieldReaderAgree() {
        const RadioConfig c = sampleConfig();
        TF::FieldReader in(TF::bytes(c));
        QStringList read;
        while (const auto f = in.next())
            read << *f;
        QCOMPARE(read.size(), 255);
        QCOMPARE(read.at(0), c.modelType);
        // Flags start at index 6, so channel n's flag is at index 5 + n; channel 4 is at 9.
        QCOMPARE(read.at(6 + 3), QStringLiteral("1")); // scan flag of channel 4
        QCOMPARE(read.at(31), c.record(1).label());
        // Index 32 is record 1's second field, which holds the transmit frequency.
        QCOMPARE(read.at(32), c.record(1).txFreq());
        // Record 17 starts at 31 + 16 * 7 = 143, and its third field, index 145, is the receive
        // frequency.
        QCOMPARE(read.at(31 + 16 * 7 + 2), c.record(17).rxFreq());
    }

    // Any bytes end in finitely many fields, each call moving on.
    void garbageNeverStalls() {
        // The fixed seed makes every run test the same data.
        QRandomGenerator rng(627);
        const QByteArray alphabet("\"\r\n, \t\0xy1", 11);
        for (int round = 0; round < 200; ++round) {
            QByteArray data(int(rng.bounded(300)), '\0');
            for (char& b : data)
                b = rng.bounded(2) ? alphabet[rng.bounded(alphabet.size())] : char(rng.bounded(256));
            TF::FieldReader in(data);
            int count = 0;
            while (in.next())
                QVERIFY(++count <= data.size());
        }
    }

    void onOff_data() {
        QTest::addColumn<QString>("field");
        // Only 0 and 1 are applied, after trimming and leading zeros. Signs, decimals, trailing
        // text, empty input and overflow are all refused.
        QTest::addColumn<int>("value"); // -1: not applied
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("blanks") << " 1 " << 1;
        QTest::newRow("leading zero") << "01" << 1;
        QTest::newRow("2") << "2" << -1;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("text") << "on" << -1;
        QTest::newRow("number then text") << "1x" << -1;
        QTest::newRow("decimal") << "1.0" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("sign only") << "-" << -1;
        QTest::newRow("overflow") << "99999999999999999999" << -1;
    }
    void onOff() {
        QFETCH(QString, field);
        QFETCH(int, value);
        // value_or(-1) turns a refused field into -1 to match the data column.
        QCOMPARE(TF::onOffValue(field).value_or(-1), value);
    }
};

// No widgets are used, so QTEST_GUILESS_MAIN needs only a core application.
QTEST_GUILESS_MAIN(FormatTest)
#include "tst_format.moc"
