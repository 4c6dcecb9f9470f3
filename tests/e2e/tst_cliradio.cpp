// mv627-cli's radio commands: the backup of a read, the checks a read makes before it talks to
// the radio, and the comparison after a write, in-process against the simulated radio on the
// virtual clock; `ports` through the real program. (The same commands through pseudo-terminals in
// real time: e2e_latecable, e2e_fleet.)

#include "CliInProcess.h"
#include "Executables.h"
#include "app/AppIdentity.h"
#include "files/TransceiverFile.h"
#include "link/MemoryImage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::executable;
using test::Run;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

using Radio = test::SimulatedRadio;

} // namespace

class CliRadioTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString backups() const { return path(QStringLiteral("data/Talvo/mv627/backups")); }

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
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    }

    // The backup is the saved read, byte for byte; --no-backup keeps none.
    void readKeepsABackup() {
        test::InProcessCli radio;
        const QString out = path(QStringLiteral("read.tlv"));
        Run r = radio.run({QStringLiteral("read"), QStringLiteral("--port=COM1"), out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QStringList kept = QDir(backups()).entryList(QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(QDir(backups()).filePath(kept[0])), readAll(out));

        r = radio.run({QStringLiteral("read"), QStringLiteral("--no-backup"), QStringLiteral("--port"),
                       QStringLiteral("COM1"), out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QDir(backups()).entryList(QDir::Files), kept);
    }

    // A file the read could not save is found out before the radio is read.
    void readChecksItsFileFirst_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing folder") << "no-such-folder/out.tlv"
                                        << "the folder %1/no-such-folder does not exist";
        QTest::newRow("a folder") << "."
                                  << "it is a folder";
    }
    void readChecksItsFileFirst() {
        QFETCH(QString, file);
        QFETCH(QString, why);
        const QString target = path(file);
        // No radio on the port: reaching it would say so instead.
        const Run r =
            cli({QStringLiteral("read"), QStringLiteral("--port"), path(QStringLiteral("ttyUSB9")), target});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("The file could not be saved: %1\n%2\n")
                            .arg(target, why.contains(QLatin1String("%1")) ? why.arg(dir_.path()) : why));
    }

    // A radio that stores one block wrongly is caught by the write's read-back, and the block
    // named with what it means in words; a radio that stores all is not. verify alone asks whether
    // the radio holds the configuration: a block the tool does not edit is only mentioned. (Every
    // block's read-back: link_radiotransfer.)
    void writeVerifyComparesEveryBlock_data() {
        QTest::addColumn<int>("corrupt"); // -1: none
        QTest::newRow("all stored") << -1;
        QTest::newRow("0x03C8") << int(MemoryImage::FillerBlockAddress);
    }
    void writeVerifyComparesEveryBlock() {
        QFETCH(int, corrupt);
        const QString file = path(QStringLiteral("whole.tlv"));
        QVERIFY(TransceiverFile::write(file, RadioConfig()));
        test::InProcessCli radio;
        sim::Faults faults;
        if (corrupt >= 0) faults.corruptAt = corrupt;
        radio.radio().setFaults(faults);
        const QString block =
            QStringLiteral("0x%1").arg(corrupt, 4, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
        const QString differs =
            QStringLiteral("mv627-cli: the radio differs from the file in 1 of 73 blocks: %1\n"
                           "  in words: No differences (only bits this tool does not edit)\n")
                .arg(block);
        Run r = radio.run({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("COM1"), file,
                           QStringLiteral("--verify")});
        QCOMPARE(r.err, corrupt < 0 ? QString() : differs);
        QCOMPARE(r.exitCode, corrupt < 0 ? 0 : 1);
        if (corrupt < 0) return;
        // The radio keeps the wrong block.
        r = radio.run({QStringLiteral("verify"), QStringLiteral("--port"), QStringLiteral("COM1"), file});
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, QStringLiteral(
                            "mv627-cli: a write would rewrite 1 block in bits this tool does not edit\n"));
        QCOMPARE(r.exitCode, 0);
    }

    // `ports` lists COM1 to COM16 one line each, the ports whose device is there first.
    void portsListsThePresentOnesFirst() {
        Radio radio;
        QVERIFY(!radio.device.isEmpty());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (int n = 1; n <= 16; ++n)
            env.insert(QStringLiteral("MV627_COM%1").arg(n), path(QStringLiteral("none%1").arg(n)));
        env.insert(QStringLiteral("MV627_COM12"), radio.device);
        const Run r = test::runCli({QStringLiteral("ports")}, {}, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        QStringList expected{QStringLiteral("COM12: ") + radio.device};
        for (int n = 1; n <= 16; ++n)
            if (n != 12)
                expected << QStringLiteral("COM%1: %2, not present")
                                .arg(n)
                                .arg(path(QStringLiteral("none%1").arg(n)));
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }
};

QTEST_GUILESS_MAIN(CliRadioTest)
#include "tst_cliradio.moc"
