// mv627-cli through late USB-serial cables in real time: the one case that spends the wire's
// real time on pseudo-terminals (a test of its own, so scripts/test runs it once, not again under
// the sanitizers, which find nothing here that the other end-to-end tests do not reach).

#include "Executables.h"
#include "files/TransceiverFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

using test::Run;
using Radio = test::SimulatedRadio;

} // namespace

class LateCableTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    Run cli(const QStringList& args) { return test::runCli(args); }

private slots:
    // Two radios behind USB-serial cables whose latency timer hands their bytes over only every
    // 16 ms (the common setting), at the wire's real speed, written and read back at once through
    // the real serial port: every answer comes late, many in two bursts.
    // (A read, a write and a verify through 16, 32 and 255 ms on virtual time:
    // link_radiotransfer.)
    void throughALateCable() {
        const QStringList cable{QStringLiteral("--latency"), QStringLiteral("16"),
                                QStringLiteral("--wire-time")};
        Radio one(cable), two(cable);
        QVERIFY(!one.device.isEmpty() && !two.device.isEmpty());
        const QString file = path(QStringLiteral("late.tlv"));
        QVERIFY(TransceiverFile::write(file, RadioConfig()));
        const Run r = cli({QStringLiteral("write"), QStringLiteral("--verify"), QStringLiteral("--port"),
                           one.device, QStringLiteral("--port"), two.device, file});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QCOMPARE(r.out.count(QStringLiteral(": done, verified (")), 2);
    }
};

QTEST_GUILESS_MAIN(LateCableTest)
#include "tst_latecable.moc"
