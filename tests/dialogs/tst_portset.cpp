// The port setup dialog against pseudo-terminals standing in for COM3 and COM5; every other
// COM number points at a device that does not exist.

#include "Pty.h"
#include "dialogs/frmportset.h"
#include "link/ComPorts.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <pty.h>
#include <unistd.h>

using namespace mv627;

namespace {

using mv627::test::Pty;

// Refuses every device, and one of them for lack of permission.
class RefusingDevice : public PortDevice {
public:
    explicit RefusingDevice(QString denied) : denied_(std::move(denied)) {}
    bool open(const QString& device) override {
        permissionDenied_ = device == denied_;
        return false;
    }
    void close() override {}
    bool isOpen() const override { return false; }
    void write(const QByteArray&) override {}
    QByteArray readAll() override { return {}; }
    qint64 bytesAvailable() const override { return 0; }
    void discardInput() override {}
    void discardOutput() override {}
    bool permissionDenied() const override { return permissionDenied_; }

private:
    QString denied_;
    bool permissionDenied_ = false;
};

enum CloseBy { CancelButton, EscapeKey, CloseBox };

} // namespace

class PortSetupTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Pty> com3, com5;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SerialLink> link;

    QString settingPath() const { return dir->filePath(QStringLiteral("Talvo.dat")); }

    void mapPort(int n, const QString& path) {
        qputenv(QByteArray("MV627_COM") + QByteArray::number(n), path.toLocal8Bit());
    }

    // The link as the main window leaves it: the saved number, the port open on `open` if not 0.
    void startLink(qint16 portNumber, int open) {
        link->PortNumber = portNumber;
        if (open) {
            QVERIFY(link->setCommPort(open));
            QVERIFY(link->setPortOpen(true));
        }
    }

    static QList<int> enabledPorts(const frmportset& dialog) {
        QList<int> ports;
        for (int i = 0; i < ComPortCount; ++i)
            if (dialog.optport[std::size_t(i)]->isEnabled()) ports << i + 1;
        return ports;
    }
    static int selectedPort(const frmportset& dialog) {
        for (int i = 0; i < ComPortCount; ++i)
            if (dialog.optport[std::size_t(i)]->isChecked()) return i + 1;
        return 0;
    }

private slots:
    void init() {
        com3 = std::make_unique<Pty>();
        com5 = std::make_unique<Pty>();
        QVERIFY(!com3->slave.isEmpty() && !com5->slave.isEmpty());
        for (int n = 1; n <= ComPortCount; ++n)
            mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        mapPort(3, com3->slave);
        mapPort(5, com5->slave);
        dir = std::make_unique<QTemporaryDir>();
        link = std::make_unique<SerialLink>(std::make_unique<SerialPortDevice>());
        link->setPortSettingPath(settingPath());
    }
    void cleanup() {
        link.reset();
        com3.reset();
        com5.reset();
        dir.reset();
    }

    void captions() {
        frmportset dialog(*link);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Port Setup"));
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.fraportset->title(), QStringLiteral("Port setup"));
        QCOMPARE(dialog.btnOK->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.btncancel->text(), QStringLiteral("cancel"));
        dialog.show();
        // Four rows of four in reading order.
        for (int i = 0; i < ComPortCount; ++i) {
            QRadioButton* opt = dialog.optport[std::size_t(i)];
            QCOMPARE(opt->text(), QStringLiteral("COM%1").arg(i + 1));
            if (i % 4) QVERIFY(opt->pos().x() > dialog.optport[std::size_t(i - 1)]->pos().x());
            if (i >= 4) QVERIFY(opt->pos().y() > dialog.optport[std::size_t(i - 4)]->pos().y());
        }
        dialog.reject();
    }

    void probe_data() {
        QTest::addColumn<int>("portNumber");
        QTest::addColumn<int>("selected");
        QTest::newRow("saved COM5") << 5 << 5;
        QTest::newRow("saved COM3") << 3 << 3;
        QTest::newRow("nothing saved") << 0 << 0;
        QTest::newRow("saved port gone") << 7 << 0;
        QTest::newRow("saved number out of range") << 17 << 0;
    }
    void probe() {
        QFETCH(int, portNumber);
        QFETCH(int, selected);
        startLink(qint16(portNumber), 5);
        frmportset dialog(*link);
        dialog.show();
        QCOMPARE(enabledPorts(dialog), (QList<int>{3, 5}));
        QCOMPARE(selectedPort(dialog), selected);
        QCOMPARE(dialog.previousPort(), 5);
        // Each option names its device.
        QCOMPARE(dialog.optport[2]->toolTip(), com3->slave);
        QVERIFY(dialog.optport[6]->toolTip().startsWith(QStringLiteral("/nonexistent/com7")));
        // The probe ends on COM16, which does not exist here.
        QCOMPARE(link->commPort(), 16);
        QVERIFY(!link->portOpen());
        dialog.reject();
    }

    void okSavesAndOpensChosenPort() {
        startLink(5, 5);
        frmportset dialog(*link);
        dialog.show();
        QTest::mouseClick(dialog.optport[2], Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QFile file(settingPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\x03\x00", 2));
        QCOMPARE(link->PortNumber, qint16(3));
        QCOMPARE(link->commPort(), 3);
        QVERIFY(link->portOpen());
        QCOMPARE(link->devicePath(), com3->slave);
    }

    void closingRestoresPreviousPort_data() {
        QTest::addColumn<int>("closeBy");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("cancel") << int(CancelButton) << 5 << true;
        QTest::newRow("Esc") << int(EscapeKey) << 5 << true;
        QTest::newRow("close box") << int(CloseBox) << 5 << true;
        QTest::newRow("cancel reopens a port that was closed") << int(CancelButton) << 5 << false;
        QTest::newRow("cancel with COM16 in use") << int(CancelButton) << 16 << true;
    }
    void closingRestoresPreviousPort() {
        QFETCH(int, closeBy);
        QFETCH(int, previous);
        QFETCH(bool, openBefore);
        if (previous == 16) mapPort(16, com5->slave);
        link->PortNumber = qint16(previous);
        QVERIFY(link->setCommPort(previous));
        if (openBefore) QVERIFY(link->setPortOpen(true));

        frmportset dialog(*link);
        dialog.show();
        QTest::mouseClick(dialog.optport[2], Qt::LeftButton); // a choice that is never confirmed
        switch (closeBy) {
        case CancelButton:
            QTest::mouseClick(dialog.btncancel, Qt::LeftButton);
            break;
        case EscapeKey:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case CloseBox:
            dialog.close();
            break;
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(link->commPort(), previous);
        QVERIFY(link->portOpen());
        QCOMPARE(link->PortNumber, qint16(previous));
        QVERIFY(!QFile::exists(settingPath()));
    }

    void okWithoutSelectionSavesNothing() {
        startLink(0, 5);
        frmportset dialog(*link);
        dialog.show();
        QCOMPARE(selectedPort(dialog), 0);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!link->portOpen());
        QCOMPARE(link->commPort(), 16);
        QCOMPARE(link->PortNumber, qint16(0));
        QVERIFY(!QFile::exists(settingPath()));
    }

    void probeRunsAgainOnEveryShowing() {
        startLink(5, 5);
        frmportset dialog(*link);
        dialog.show();
        dialog.reject();
        com5.reset(); // the cable was pulled meanwhile
        dialog.show();
        QCOMPARE(enabledPorts(dialog), QList<int>{3});
        QCOMPARE(selectedPort(dialog), 0);
        dialog.reject();
    }

    void refusedPortNamesTheGroupThatGrantsAccess() {
        const group* dialout = ::getgrnam("dialout");
        if (!dialout) QSKIP("this system has no dialout group");
        const QString device = dir->filePath(QStringLiteral("ttyUSB9"));
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (::chown(QFile::encodeName(device).constData(), uid_t(-1), dialout->gr_gid) != 0)
            QSKIP("cannot give the stand-in device to the dialout group");
        mapPort(7, device);

        SerialLink refusing(std::make_unique<RefusingDevice>(device));
        frmportset dialog(refusing);
        dialog.show();
        const QString tip = dialog.optport[6]->toolTip();
        QVERIFY2(tip.contains(device), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("\"dialout\"")), qPrintable(tip));
        QVERIFY(!dialog.optport[6]->isEnabled());
        QVERIFY(!dialog.optport[7]->toolTip().contains(QStringLiteral("dialout")));
        dialog.reject();
    }
};

QTEST_MAIN(PortSetupTest)
#include "tst_portset.moc"
