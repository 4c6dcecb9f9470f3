// The one output guard: what may be written, and what a failed write leaves behind.

#include "files/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mv627;

namespace {

// Reads the whole file for a comparison; a file that cannot be opened gives the text
// "<unreadable>", so it can never match expected contents the way an empty array could.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Creates or truncates the file and writes data. A failing QVERIFY here returns from this helper
// only, so the failure is recorded but the calling test goes on.
void put(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class OutputFileTest : public QObject {
    Q_OBJECT
private slots:
    // Every name below is relative to a fresh folder holding in.tlv, a pipe, a folder sub/, a
    // symbolic and a hard link to in.tlv. "" as refusal: the output may be written.
    void guardsTheOutput_data() {
        // Each row pairs an output name with the exact text problem() must return. An '@' in that
        // text stands for the temporary folder's path plus a slash and is filled in by the test.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a new file") << "new.csv"
                                    << "";
        QTest::newRow("another regular file") << "other.tlv"
                                              << "";
        QTest::newRow("the input itself") << "in.tlv"
                                          << "it is @in.tlv, a file of the command itself";
        QTest::newRow("the input through a symbolic link") << "link.tlv"
                                                           << "it is @in.tlv, a file of the command itself";
        // The refusal names in.tlv, not hard.tlv, so the input must be recognised as the same file
        // even under a different name that no path resolution leads to.
        QTest::newRow("the input through a hard link") << "hard.tlv"
                                                       << "it is @in.tlv, a file of the command itself";
        QTest::newRow("the input through ..") << "sub/../in.tlv"
                                              << "it is @in.tlv, a file of the command itself";
        QTest::newRow("a pipe") << "pipe"
                                << "it is no regular file (a device or a pipe)";
        QTest::newRow("a folder") << "sub"
                                  << "it is a folder";
        QTest::newRow("a folder that is not there") << "gone/out.csv"
                                                    << "the folder @gone does not exist";
    }
    void guardsTheOutput() {
        QFETCH(QString, output);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        // Fills in each '@', e.g. with the folder at /tmp/x, "the folder @gone does not exist"
        // becomes "the folder /tmp/x/gone does not exist".
        const auto at = [&dir](QString text) { return text.replace(QLatin1Char('@'), dir.path() + '/'); };
        put(dir.filePath("in.tlv"), "input");
        put(dir.filePath("other.tlv"), "other");
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // mkfifo returns 0 on success; the pipe is readable and writable by its owner only.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
        QVERIFY(QFile::link(dir.filePath("in.tlv"), dir.filePath("link.tlv")));
        // ::link adds a second directory entry for the same file, unlike the symbolic link made
        // just above.
        QVERIFY(::link(QFile::encodeName(dir.filePath("in.tlv")).constData(),
                       QFile::encodeName(dir.filePath("hard.tlv")).constData()) == 0);
        const QString path = dir.filePath(output);
        const QStringList inputs{dir.filePath("in.tlv")};

        // problem() and write() are checked on the same row: the text must match exactly, and
        // write() must succeed exactly when that text is empty.
        QCOMPARE(OutputFile::problem(path, inputs), at(refusal));
        QString error;
        const bool written = OutputFile::write(path, "output", &error, inputs);
        QCOMPARE(written, refusal.isEmpty());
        // Checked on every row, refused ones included, so no alias of in.tlv let a write through
        // to it.
        QCOMPARE(contents(dir.filePath("in.tlv")), QByteArray("input"));
        if (written) QCOMPARE(contents(path), QByteArray("output"));
        if (!written) QVERIFY(!error.isEmpty());
        // A refused write must not have replaced the pipe or the folder with a regular file.
        QVERIFY(!QFileInfo(dir.filePath("pipe")).isFile());
        QVERIFY(QFileInfo(dir.filePath("sub")).isDir());
    }

    // A write that runs out of room (here: a file size limit, as a full disk would) is an error
    // with the system's reason, and the old file stays whole; no temporary file is left over.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        put(path, "the old report");
        struct rlimit old = {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        // By default SIGXFSZ ends the process when a write passes the size limit; ignoring it
        // makes the write fail with EFBIG instead, whose system text is "File too large".
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // 4096 bytes is below the 64 KiB (65536-byte) payload, so the write must fail partway
        // through.
        small.rlim_cur = 4096;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        QString error;
        const bool written = OutputFile::write(path, QByteArray(64 * 1024, 'x'), &error);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("File too large"));
        QCOMPARE(contents(path), QByteArray("the old report"));
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also show; only report.pdf may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }
};

QTEST_GUILESS_MAIN(OutputFileTest)
#include "tst_outputfile.moc"
