// A USB-serial cable pulled during a transfer takes its device with it. The real serial port on a
// pseudo-terminal whose other side goes away: the transfer fails as any silence does, and once a
// cable is back the next command talks through the port again without a restart.
#include "RecordingView.h"
#include "ScriptedPrompts.h"
#include "commands/MainWindowState.h"
#include "commands/ReadIntoState.h"
#include "link/RadioTransfer.h"
#include "link/SerialPortDevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace mv627;

namespace {

// The radio's end of a cable: the master side of a pseudo-terminal, reachable through a fixed
// link name as a cable on the same USB socket would be.
struct Cable {
    int master = -1;
    QString device;
    explicit Cable(const QString& link) {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        ::close(slave);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        device = QString::fromLocal8Bit(name);
        QFile::remove(link);
        QFile::link(device, link);
    }
    ~Cable() { pull(); }
    void pull() {
        if (master >= 0) ::close(master);
        master = -1;
    }
    // Everything the tool sent so far.
    QByteArray heard() const {
        QByteArray all;
        char buf[256];
        for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;)
            all.append(buf, n);
        return all;
    }
};

} // namespace

class PulledCableTest : public QObject {
    Q_OBJECT
private slots:
    void nextCommandUsesTheNewCable() {
        QTemporaryDir dir;
        const QString port = dir.filePath(QStringLiteral("ttyUSB0"));
        test::ScriptedPrompts prompts;
        test::RecordingView view;
        MainWindowState state(prompts);
        SerialLink link(std::make_unique<SerialPortDevice>());
        link.setDeviceOverride(port);

        auto first = std::make_unique<Cable>(port);
        QVERIFY(link.open());
        first->pull();
        // The port notices the device is gone (nothing answers the handshake either way).
        QCOMPARE(ReadFromRadio(link, state, prompts, view), TransferOutcome::NoConnection);
        QVERIFY(!link.isOpen());

        Cable second(port);
        QCOMPARE(ReadFromRadio(link, state, prompts, view), TransferOutcome::NoConnection);
        QVERIFY(link.isOpen());
        QCOMPARE(second.heard(), QByteArray("\x02PROGRAM\x02\x06", 10));
    }
};

QTEST_GUILESS_MAIN(PulledCableTest)
#include "tst_pulledcable.moc"
