// set, the command: what it writes where, and the write's checks on its result, which is kept
// all the same where it was promised.

#include "ChannelFixture.h"
#include "commands/SetCommand.h"
#include "files/TransceiverFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
using Stage = SetCommand::Result::Stage;

namespace {

// A file that cannot be opened reads as empty bytes, so the comparison still runs rather than
// stopping the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// CH01 and CH03 in use, channel scan on over CH03 alone.
RadioConfig scanningCh03() {
    RadioConfig c = test::inUse({1, 3});
    c.channelScan = 1;
    // CH03 is the only flagged channel, so emptying CH03 leaves scanning on with nothing to scan;
    // the rows expecting noScanChannel depend on this.
    c.scanFlag(3) = 1;
    return c;
}

} // namespace

class SetCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Stage is stored as an int for the test column; fileChanged compares the file's bytes before
    // and after, and otherWritten checks whether the -o path exists afterwards.
    void writesWhatItPromises_data() {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<bool>("toOther"); // -o
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("fileChanged");
        QTest::addColumn<bool>("otherWritten");
        QTest::addColumn<QString>("refusal"); // by the write's checks
        const QString noScanChannel =
            QStringLiteral("The scan function has been started up already. Please choose the scan channel!");
        QTest::newRow("in place") << "Beep=off" << false << int(Stage::Saved) << true << false << "";
        // inUse puts CH01 at frequencyOf(1) = 410.0 + 1 × 0.0125, formatted as "410.01250", so
        // assigning 410.0125 changes nothing.
        QTest::newRow("no change in place leaves the file alone")
            << "CH01 RX(MHz)=410.0125" << false << int(Stage::Saved) << false << false << "";
        QTest::newRow("no change into another file writes it")
            << "CH01 RX(MHz)=410.0125" << true << int(Stage::Saved) << false << true << "";
        // The file is saved with CH03 emptied, yet writeRefusal carries the scan message because
        // scanning stays on with no flagged channel.
        QTest::newRow("the scan list's last channel emptied: saved, and refused for a radio")
            << "CH03=empty" << false << int(Stage::Saved) << true << false << noScanChannel;
        QTest::newRow("the same into another file")
            << "CH03=empty" << true << int(Stage::Saved) << false << true << noScanChannel;
        // A refused value leaves both the stage and the file unchanged, and no refusal text is
        // expected.
        QTest::newRow("a value the rules refuse changes nothing")
            << "Squelch Level=12" << false << int(Stage::Refused) << false << false << "";
    }
    void writesWhatItPromises() {
        QFETCH(QString, assignment);
        QFETCH(bool, toOther);
        QFETCH(int, stage);
        QFETCH(bool, fileChanged);
        QFETCH(bool, otherWritten);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.tlv"));
        const QString other = toOther ? dir.filePath(QStringLiteral("out.tlv")) : QString();
        // The file starts as scanningCh03's bytes, so any change seen afterwards comes from set.
        QVERIFY(TransceiverFile::write(file, scanningCh03()));
        const QByteArray before = readAll(file);
        const auto parsed = parseAssignment(assignment);
        QVERIFY(parsed);

        // set changes config through the reference; a row that writes another file compares that
        // file against config after the change.
        RadioConfig config = scanningCh03();
        const SetCommand::Result r = SetCommand::set(config, file, other, {*parsed});
        QCOMPARE(int(r.stage), stage);
        QCOMPARE(readAll(file) != before, fileChanged);
        // In-place rows pass an empty other path, which counts as not written.
        QCOMPARE(!other.isEmpty() && QFile::exists(other), otherWritten);
        QCOMPARE(r.writeRefusal ? r.writeRefusal->text : QString(), refusal);
        if (otherWritten) QCOMPARE(readAll(other), TransceiverFile::bytes(config));
    }

    // Emptied as Delete empties it: the channel and its scan flag.
    void emptiesAsDeleteDoes() {
        RadioConfig config = scanningCh03();
        // With scanning off, emptying the last flagged channel draws no refusal, and the test
        // checks that the flag is cleared as well.
        config.channelScan = 0; // a file may hold scan flags with scanning off
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.tlv"));
        const auto parsed = parseAssignment(QStringLiteral("CH03=empty"));
        QVERIFY(parsed);
        const SetCommand::Result r = SetCommand::set(config, file, QString(), {*parsed});
        QCOMPARE(r.stage, Stage::Saved);
        QVERIFY(config.record(3).isEmpty());
        QCOMPARE(config.scanFlag(3), 0);
        QVERIFY(!r.writeRefusal);
    }
};

QTEST_GUILESS_MAIN(SetCommandTest)
#include "tst_setcommand.moc"
