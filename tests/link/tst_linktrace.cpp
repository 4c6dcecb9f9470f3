// The connection trace of a transfer on virtual time: what it holds, when it reaches its file,
// and the window's switch.

#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "link/LinkTrace.h"
#include "link/RadioTransfer.h"
#include "sim/SimPortDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;
using mv627::sim::Faults;
using mv627::sim::SimPortDevice;

namespace {

// The simulated radio's port, noting how large the trace file was whenever a byte went out.
class WatchedPort : public SimPortDevice {
public:
    QString watched;
    QList<qint64> traceSizeAtWrite;
    void write(const QByteArray& bytes) override {
        traceSizeAtWrite << QFileInfo(watched).size();
        SimPortDevice::write(bytes);
    }
};

struct Rig {
    QTemporaryDir dir;
    QString tracePath = dir.filePath(QStringLiteral("trace.txt"));
    WatchedPort* dev = new WatchedPort;
    SerialLink link{std::unique_ptr<PortDevice>(dev)};
    test::ScriptedPrompts prompts;
    test::RecordingView view;
    MainWindowState state{prompts};
    std::unique_ptr<LinkTrace> trace = std::make_unique<LinkTrace>(tracePath, QStringLiteral("a test"));
    Rig() {
        link.setDeviceOverride(QStringLiteral("sim"));
        link.setTrace(trace.get());
        dev->watched = tracePath;
    }
    QStringList lines() const {
        QFile f(tracePath);
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }
    // The lines after the header.
    QStringList events() const {
        return lines().filter(QRegularExpression(QStringLiteral("^ *\\d+\\.\\d  ")));
    }
};

// The bytes of the lines with this label, in order.
QByteArray bytesOf(const QStringList& events, const QString& label) {
    QByteArray all;
    for (const QString& e : events) {
        const QString rest = e.mid(12);
        if (!rest.startsWith(label + QLatin1Char(' '))) continue;
        all += QByteArray::fromHex(rest.mid(9).section(QStringLiteral("  "), 0, 0).toLatin1());
    }
    return all;
}

} // namespace

class LinkTraceTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;

private slots:
    // Every byte both ways in order, each with its time, and the pauses between them.
    void traceOfARead() {
        Rig r;
        QCOMPARE(ReadFromRadio(r.link, r.state, r.prompts, r.view), TransferOutcome::Done);
        const QStringList lines = r.lines();
        QVERIFY(lines.first().startsWith(QStringLiteral("MV-627 connection trace of a test, started ")));
        const QStringList events = r.events();
        const QStringList start{
            "       0.0  command  read from radio",
            "       0.0  port     sim opened",
            "       0.0  pause    0 ms",
            "       0.0  step     handshake",
            "       0.0  send     02",
            "       0.0  pause    100 ms",
            "     100.0  send     50  |P|",
            "     100.0  pause    10 ms",
            "     110.0  send     52  |R|",
        };
        QCOMPARE(events.mid(0, int(start.size())), start);
        const QStringList firstBlock{
            "     310.0  step     read block 0x0000",
            "     310.0  pause    10 ms",
            "     320.0  send     52  |R|",
            "     321.0  send     00",
            "     322.0  send     00",
            "     323.0  send     08",
            "     323.0  wait     for 12 bytes, up to 3500 ms",
            "     323.0  receive  52 00 00 08 FF FF FF FF FF FF FF FF  |R...........|",
            "     323.0  step     acknowledge",
            "     323.0  send     06",
            "     323.0  wait     for 1 byte, up to 3500 ms",
            "     323.0  receive  06",
        };
        const qsizetype at = events.indexOf(firstBlock.first());
        QVERIFY(at > 0);
        QCOMPARE(events.mid(at, firstBlock.size()), firstBlock);
        QCOMPARE(events.last().mid(12), QStringLiteral("outcome  read from radio: done"));

        // Everything the radio heard went out in the trace, and all it answered came in.
        QCOMPARE(bytesOf(events, QStringLiteral("send")), r.dev->radio().received());
        const int blocks = 2 * 33 + 8;
        QCOMPARE(bytesOf(events, QStringLiteral("receive")).size(), 1 + blocks * 13);
    }

    // How each way a transfer ends shows, after the last exchange.
    void outcomes_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("silentFrom");
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<QStringList>("ending");
        QTest::newRow("no connection") << false << 0 << -1
                                       << QStringList{"answer   the radio did not confirm the handshake",
                                                      "outcome  read from radio: no connection, \"No "
                                                      "connect the transmiter!\""};
        QTest::newRow("0x15 at a checkpoint")
            << false << -1 << 4
            << QStringList{"answer   0x15 at a checkpoint: not accepted",
                           "outcome  read from radio: connection error, \"Error! Check connection!\""};
        QTest::newRow("silence") << false << 3 << -1
                                 << QStringList{"timeout  after 3500 ms: 0 of 12 bytes",
                                                "outcome  read from radio: connection error, \"Error! Check "
                                                "connection!\""};
        // The answer came in with the frame's last byte, before the wait for it began.
        QTest::newRow("write done") << true << -1 << -1
                                    << QStringList{"receive  06", "wait     for 1 byte, up to 3500 ms",
                                                   "outcome  write to radio: done"};
        QTest::newRow("write refused") << true << 100 << -1
                                       << QStringList{"check    Please choose the revert channel!",
                                                      "outcome  write to radio: refused by a check, the port "
                                                      "untouched"};
    }
    void outcomes() {
        QFETCH(bool, write);
        QFETCH(int, silentFrom);
        QFETCH(int, wrongAt);
        QFETCH(QStringList, ending);
        Rig r;
        Faults f;
        f.silentFrom = silentFrom;
        f.wrongAt = wrongAt;
        r.dev->radio().setFaults(f);
        if (silentFrom == 100) r.state.config().revertChannel.clear(); // a check refuses
        if (write)
            WriteToRadio(r.link, r.state.config(), r.prompts, r.view);
        else
            ReadFromRadio(r.link, r.state, r.prompts, r.view);
        QStringList tail;
        for (const QString& e : r.events().mid(r.events().size() - int(ending.size())))
            tail << e.mid(12);
        QCOMPARE(tail, ending);
    }

    // The lines reach the file only once a transfer has ended: never while its bytes are timed.
    void fileUntouchedWhileATransferRuns() {
        Rig r;
        const qint64 header = QFileInfo(r.tracePath).size();
        QVERIFY(header > 0);
        QCOMPARE(ReadFromRadio(r.link, r.state, r.prompts, r.view), TransferOutcome::Done);
        QCOMPARE(QList<qint64>(r.dev->traceSizeAtWrite.size(), header), r.dev->traceSizeAtWrite);
        QVERIFY(QFileInfo(r.tracePath).size() > header);
    }

    // Outside a transfer the lines go to the file once the port has been quiet for a second.
    void writesOutAfterAQuietSecond() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));
        LinkTrace trace(path, QStringLiteral("a test"));
        const qint64 header = QFileInfo(path).size();
        trace.sent(QByteArray(1, 0x02));
        delay(600);
        trace.received(QByteArray(1, 0x06));
        delay(900);
        QCOMPARE(QFileInfo(path).size(), header);
        delay(200);
        QVERIFY(QFileInfo(path).size() > header);
    }

    // MV627_TRACE names the window's trace file; without it, or with a file that cannot be
    // written, the link traces nothing.
    void switchedOnByTheEnvironment_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("traced");
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("a file") << "DIR/trace.txt" << true;
        QTest::newRow("no such folder") << "DIR/missing/trace.txt" << false;
    }
    void switchedOnByTheEnvironment() {
        QFETCH(QString, path);
        QFETCH(bool, traced);
        QTemporaryDir dir;
        path.replace(QStringLiteral("DIR"), dir.path());
        if (path.isEmpty())
            qunsetenv("MV627_TRACE");
        else
            qputenv("MV627_TRACE", QFile::encodeName(path));
        {
            SerialLink link(std::make_unique<SimPortDevice>());
            traceFromEnvironment(link);
            QCOMPARE(link.trace() != nullptr, traced);
            link.setDeviceOverride(QStringLiteral("sim"));
            link.open();
        } // the trace ends with the link
        qunsetenv("MV627_TRACE");
        QCOMPARE(QFile::exists(path), traced);
        if (!traced) return;
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("MV-627 connection trace of the window (mv627)"));
        QVERIFY(text.endsWith("  port     sim opened\n"));
    }
};

QTEST_GUILESS_MAIN(LinkTraceTest)
#include "tst_linktrace.moc"
