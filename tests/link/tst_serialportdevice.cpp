// The real serial port on pseudo-terminals, as the tool meets a USB-serial cable: low-latency
// mode asked for and the answer noted in the trace, and a cable pulled and plugged back between
// two reads, with the simulated radio on the other end.
#include "Executables.h"
#include "Pty.h"
#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "link/LinkTrace.h"
#include "link/RadioTransfer.h"
#include "link/SerialPortDevice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

// Generous guards against a hang, not timing checks.
constexpr int GuardMs = 30000;

// The simulated radio behind a fixed link name, as a cable on the same USB socket would be.
class Radio {
public:
    Radio(const QString& link, const QStringList& options = {}) {
        process_.start(test::executable(QStringLiteral("mv627-radio-sim")),
                       QStringList{QStringLiteral("--quiet"), QStringLiteral("--link"), link} + options);
        if (process_.waitForReadyRead(GuardMs))
            device = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Radio() {
        process_.terminate();
        process_.waitForFinished(GuardMs);
    }
    Radio(const Radio&) = delete;
    Radio& operator=(const Radio&) = delete;
    bool ended() { return process_.state() == QProcess::NotRunning || process_.waitForFinished(GuardMs); }
    QString device;

private:
    QProcess process_;
};

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class SerialPortDeviceTest : public QObject {
    Q_OBJECT
private slots:
    // A pseudo-terminal knows no low-latency mode: the port opens all the same, and the trace
    // says what the driver answered.
    void lowLatencyRefusedIsNoted() {
        QTemporaryDir dir;
        test::Pty pty;
        QVERIFY(!pty.slave.isEmpty());
        SerialLink link(std::make_unique<SerialPortDevice>());
        LinkTrace trace(dir.filePath(QStringLiteral("trace.txt")), QStringLiteral("test"));
        link.setTrace(&trace);
        link.setDeviceOverride(pty.slave);
        QVERIFY(link.open());
        link.close();
        QVERIFY(trace.writeOut());
        const QString text = fileText(trace.path());
        QVERIFY2(text.contains(QStringLiteral("low-latency mode: not offered by the driver")),
                 qPrintable(text));
    }

    // The radio's cable is pulled during a read and plugged back: the tool lets go of the hung-up
    // handle (reading it would report an error without end, the tool busy until the time-out), and
    // the next read opens the port afresh and works at once.
    void nextReadAfterAReplug() {
        QTemporaryDir dir;
        const QString port = dir.filePath(QStringLiteral("ttyUSB0"));
        test::ScriptedPrompts prompts;
        test::RecordingView view;
        MainWindowState state(prompts);
        SerialLink link(std::make_unique<SerialPortDevice>());
        link.setDeviceOverride(port);
        {
            Radio first(port, {QStringLiteral("--drop-at"), QStringLiteral("5")});
            QVERIFY(!first.device.isEmpty());
            QVERIFY(link.open());
            QCOMPARE(ReadFromRadio(link, state, prompts, view), TransferOutcome::ConnectionError);
            QVERIFY(first.ended());
            QVERIFY(test::pumpUntil([&] { return !link.isOpen(); }, GuardMs));
        }
        Radio second(port);
        QVERIFY(!second.device.isEmpty());
        prompts.messages.clear();
        QCOMPARE(ReadFromRadio(link, state, prompts, view), TransferOutcome::Done);
        QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.value(0).informativeText));
        QVERIFY(link.isOpen());
    }
};

QTEST_GUILESS_MAIN(SerialPortDeviceTest)
#include "tst_serialportdevice.moc"
