// mv627-cli's radio commands in-process, on the virtual clock, against the in-process simulated
// radio: a file read a moment ago is what the radio holds, whatever the radio holds that the tool
// does not let a dealer set.

#include "ChannelFixture.h"
#include "CliInProcess.h"
#include "link/MemoryImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

// The radio's memory holding exactly what a write of config puts there, 0xFF elsewhere.
QByteArray imageOf(const RadioConfig& config) {
    QByteArray image(sim::RadioSim::MemorySize, char(0xFF));
    for (const MemoryImage::WriteEntry& e : MemoryImage::writeList(config))
        for (std::size_t i = 0; i < e.data.size(); ++i)
            image[qsizetype(e.address + i)] = char(e.data[i]);
    return image;
}

} // namespace

class CliInProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // A read, then a verify of what it saved: nothing differs, exit 0. Each row is a radio as a
    // dealer may find it; the scan flag of an empty channel is one no dealer can set, which a
    // read leaves off and the comparison only mentions.
    void verifyOfAJustReadRadio_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("the sample radio") << sim::RadioSim::sampleImage();
        RadioConfig c = test::inUse({1, 16});
        c.channelScan = 1;
        c.scanFlag(1) = 1;
        QTest::newRow("as the tool writes it") << imageOf(c);
        c.scanFlag(3) = 1; // CH03 is empty
        QTest::newRow("its scan list names an empty channel") << imageOf(c);
        c.scanFlag(15) = 1; // CH15 too: the scan list's last entry
        QTest::newRow("and another at the list's end") << imageOf(c);
    }
    void verifyOfAJustReadRadio() {
        QFETCH(QByteArray, image);
        test::InProcessCli cli;
        QVERIFY(cli.radio().loadImage(image));
        const QString file = path(QStringLiteral("read.tlv"));
        test::Run r = cli.run({"read", "--port", "COM1", "--no-backup", file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        r = cli.run({"verify", "--port", "COM1", file});
        QCOMPARE(r.out, QString());
        // At most the note about bits this tool does not edit.
        QVERIFY2(r.err.isEmpty() ||
                     QRegularExpression(QStringLiteral("^mv627-cli: a write would rewrite \\d+ "
                                                       "blocks? in bits this tool does not edit\n$"))
                         .match(r.err)
                         .hasMatch(),
                 qPrintable(r.err));
        QCOMPARE(r.exitCode, 0);
        // The radio is untouched by both.
        QCOMPARE(cli.radio().memory(), image);
    }

    // What differs after the read is said in words, radio on the left, and fails the verify.
    void verifyAfterTheRadioChanged() {
        test::InProcessCli cli;
        const QString file = path(QStringLiteral("sample.tlv"));
        QCOMPARE(cli.run({"read", "--port", "COM1", "--no-backup", file}).exitCode, 0);
        RadioConfig changed = test::inUse({2});
        QVERIFY(cli.radio().loadImage(imageOf(changed)));
        const test::Run r = cli.run({"verify", "--port", "COM1", "--csv", file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.startsWith(QStringLiteral("what,radio,%1\r\n").arg(file)), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("CH02,")), qPrintable(r.out));
    }

    // The commands wait on the virtual clock: a silent radio costs no real time, and is named.
    void aSilentRadioOnVirtualTime() {
        test::InProcessCli cli;
        sim::Faults silent;
        silent.silentFrom = 0;
        cli.radio().setFaults(silent);
        const qint64 start = cli.time().nowUs();
        const test::Run r = cli.run({"read", "--port", "COM1", "--no-backup", path(QStringLiteral("x.tlv"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("No connect the transmiter!\n")), qPrintable(r.err));
        QVERIFY(cli.time().elapsedMsSince(start) > 0); // the wait went by on the virtual clock
        QVERIFY(!QFile::exists(path(QStringLiteral("x.tlv"))));
    }
};

QTEST_GUILESS_MAIN(CliInProcessTest)
#include "tst_cliinprocess.moc"
