// The port setup dialog and the Port Setup command against pseudo-terminals standing in for COM3
// and COM5; every other COM number points at a device that does not exist.

#include "Modal.h"
#include "Pty.h"
#include "VirtualTime.h"
#include "dialogs/Accessibility.h"
#include "dialogs/PortSetupDialog.h"
#include "files/PortSettingFile.h"
#include "link/ComPorts.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "sim/NullDevice.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <pty.h>
#include <unistd.h>

using namespace mv627;

namespace {

using mv627::test::Pty;

// Refuses every device, and one of them for lack of permission.
class RefusingDevice : public sim::NullDevice {
public:
    // denied is the one device path for which a refusal reports a lack of permission.
    explicit RefusingDevice(QString denied) : denied_(std::move(denied)) {}
    // Every open fails. The permission flag is set again on each attempt, so it always describes
    // the latest device tried.
    bool open(const QString& device) override {
        permissionDenied_ = device == denied_;
        return false;
    }
    bool permissionDenied() const override { return permissionDenied_; }

private:
    QString denied_;
    bool permissionDenied_ = false;
};

// The three ways to leave the dialog without OK that closingRestoresPreviousPort plays.
enum CloseBy { CancelButton, EscapeKey, CloseBox };

// Options count from 0, so optport0 is COM1 and optport2 is COM3.
QRadioButton* option(const PortSetupDialog& dialog, int i) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("optport%1").arg(i));
}
QPushButton* button(const PortSetupDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Returns 1-based COM numbers; for example, only indices 2 and 4 enabled gives {3, 5}.
QList<int> enabledPorts(const PortSetupDialog& dialog) {
    QList<int> ports;
    for (int i = 0; i < ComPortCount; ++i)
        if (option(dialog, i)->isEnabled()) ports << i + 1;
    return ports;
}
// Returns 0 when no option is checked.
int selectedPort(const PortSetupDialog& dialog) {
    for (int i = 0; i < ComPortCount; ++i)
        if (option(dialog, i)->isChecked()) return i + 1;
    return 0;
}

// Plays the user once the Port Setup command's dialog is up.
void whenDialogUp(std::function<void(PortSetupDialog&)> act) {
    // The callback takes the dialog by reference, so the tests can call its helpers directly.
    test::whenModalActive<PortSetupDialog>([act](PortSetupDialog* dialog) { act(*dialog); });
}

} // namespace

// init() gives every test fresh pseudo-terminals for COM3 and COM5, a fresh folder for the setting
// file and a fresh link on a real serial device.
class PortSetupTest : public QObject {
    Q_OBJECT
private:
    // A member, so the virtual clock stays in place for every test of this object; pauses cost no
    // real time and can be measured exactly.
    test::VirtualTime time;
    std::unique_ptr<Pty> com3, com5;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SerialLink> link;

    // The port setting file lives in the folder made for each test, so whether it exists tells if
    // this test saved anything.
    QString settingPath() const { return dir->filePath(QStringLiteral("Talvo.dat")); }

    void mapPort(int n, const QString& path) {
        // Sets MV627_COM<n>; for example, mapPort(3, path) sets MV627_COM3 to that path.
        qputenv(QByteArray("MV627_COM") + QByteArray::number(n), path.toLocal8Bit());
    }

    // The link as the main window leaves it: the saved number, the port open on `open` if not 0.
    void startLink(qint16 portNumber, int open) {
        // A port number of 0 stands for nothing saved: no file is written and the link must
        // already hold 0.
        if (portNumber) {
            // Loaded with the port closed, as at start-up; out-of-range numbers are kept too.
            QFile file(settingPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The number is stored as two bytes, low byte first. For example, 17 gives {0x11,
            // 0x00} and 3 gives {0x03, 0x00}, the bytes okSavesAndOpensChosenPort expects.
            const char bytes[2] = {char(portNumber & 0xFF), char(portNumber >> 8)};
            file.write(bytes, 2);
            file.close();
            PortSettingFile(settingPath()).loadInto(*link);
            // The file is removed after loading, so a file found later can only have been written
            // by the dialog.
            QVERIFY(QFile::remove(settingPath()));
        }
        QCOMPARE(link->portNumber(), portNumber);
        // The port is closed, chosen and opened again, so the link holds `open` whatever port it
        // had before.
        if (open) {
            link->close();
            QVERIFY(link->setComPort(open));
            QVERIFY(link->open());
        }
    }

private slots:
    // Every COM number first points at a missing path; COM3 and COM5 are then pointed at the
    // pseudo-terminals, so the order of these steps matters.
    void init() {
        com3 = std::make_unique<Pty>();
        com5 = std::make_unique<Pty>();
        // An empty slave path means the pseudo-terminal could not be made.
        QVERIFY(!com3->slave.isEmpty() && !com5->slave.isEmpty());
        for (int n = 1; n <= ComPortCount; ++n)
            mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        mapPort(3, com3->slave);
        mapPort(5, com5->slave);
        dir = std::make_unique<QTemporaryDir>();
        link = std::make_unique<SerialLink>(std::make_unique<SerialPortDevice>());
    }
    // The link is released first, so the port is closed before its pseudo-terminal goes away; the
    // folder goes last.
    void cleanup() {
        link.reset();
        com3.reset();
        com5.reset();
        dir.reset();
    }

    void captions() {
        PortSetupDialog dialog(*link);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmportset"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Port Setup"));
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(withoutKeyboardLetter(dialog.findChild<QGroupBox*>(QStringLiteral("fraportset"))->title()),
                 QStringLiteral("Port setup"));
        QCOMPARE(button(dialog, "btnOK")->text(), QStringLiteral("OK"));
        QCOMPARE(button(dialog, "btncancel")->text(), QStringLiteral("cancel"));
        // The dialog is shown so that the options have their positions in the layout.
        dialog.show();
        // Four rows of four in reading order.
        for (int i = 0; i < ComPortCount; ++i) {
            QRadioButton* opt = option(dialog, i);
            QCOMPARE(opt->text(), QStringLiteral("COM%1").arg(i + 1));
            // Any option that is not first in its row (i % 4 not 0) lies right of its neighbour;
            // from the second row on, each lies below the option four places earlier.
            if (i % 4) QVERIFY(opt->pos().x() > option(dialog, i - 1)->pos().x());
            if (i >= 4) QVERIFY(opt->pos().y() > option(dialog, i - 4)->pos().y());
        }
        // Closes the dialog, since it was shown without its own event loop.
        dialog.reject();
    }

    // The saved number against the option preselected. COM7 points at a missing device and 17 has
    // no option, so both leave nothing selected.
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
        // The link is open on COM5 whatever number was saved.
        startLink(qint16(portNumber), 5);
        PortSetupDialog dialog(*link);
        dialog.show();
        // Only the ports backed by pseudo-terminals can be chosen; COM5 counts even though the
        // link held it open before the dialog.
        QCOMPARE(enabledPorts(dialog), (QList<int>{3, 5}));
        QCOMPARE(selectedPort(dialog), selected);
        // Each option names its device.
        QCOMPARE(option(dialog, 2)->toolTip(), com3->slave);
        // A missing device's tooltip goes on past its path, hence startsWith.
        QVERIFY(option(dialog, 6)->toolTip().startsWith(QStringLiteral("/nonexistent/com7")));
        // The probe ends on COM16, which does not exist here.
        QCOMPARE(link->comPort(), 16);
        QVERIFY(!link->isOpen());
        dialog.reject();
    }

    // What the dialog hands back: nothing on cancel, 0 for OK without a choice, else the port.
    void chooseReturnsTheChoice_data() {
        // -1 leaves the preselected port as it is.
        QTest::addColumn<int>("pick"); // option to click, -1: none
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("choice"); // -1: nullopt
        QTest::newRow("COM3, OK") << 2 << true << 3;
        QTest::newRow("COM5 preselected, OK") << -1 << true << 5;
        QTest::newRow("COM3, cancel") << 2 << false << -1;
    }
    void chooseReturnsTheChoice() {
        QFETCH(int, pick);
        QFETCH(bool, ok);
        QFETCH(int, choice);
        startLink(5, 5);
        PortSetupDialog dialog(*link);
        bool settling = false;
        whenDialogUp([&](PortSetupDialog& d) {
            if (pick >= 0) QTest::mouseClick(option(d, pick), Qt::LeftButton);
            QTest::mouseClick(button(d, ok ? "btnOK" : "btncancel"), Qt::LeftButton);
        });
        // choose() runs the dialog until the user answers, and the callback above gives that
        // answer.
        const std::optional<int> chosen = dialog.choose();
        QCOMPARE(chosen, choice < 0 ? std::nullopt : std::optional<int>(choice));
        // After OK the dialog stays while the choice is applied, and takes no second answer.
        settling = dialog.isVisible();
        QCOMPARE(settling, ok);
        if (ok) {
            // After OK, the OK button stays disabled, and neither Esc nor the close box hides the
            // dialog.
            QVERIFY(!button(dialog, "btnOK")->isEnabled());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            QVERIFY(dialog.isVisible());
        }
    }

    void okSavesAndOpensChosenPort() {
        startLink(5, 5);
        bool shownWhileSettling = false;
        whenDialogUp([&](PortSetupDialog& d) {
            QTest::mouseClick(option(d, 2), Qt::LeftButton);
            // Fires at 299 virtual ms, one millisecond before the 300 ms settling ends, so the
            // dialog must still be visible then.
            time.clock.callAfter(299, &d, [&] { shownWhileSettling = d.isVisible(); });
            QTest::mouseClick(button(d, "btnOK"), Qt::LeftButton);
        });
        const qint64 start = time.nowUs();
        // Without a parent; the command saves the choice and opens the chosen port itself.
        runPortSetup(*link, PortSettingFile(settingPath()), nullptr);
        // The settling must take exactly 300 ms of virtual time.
        QCOMPARE(time.elapsedMsSince(start), 300); // more than 300 ms, on a clock of its own
        QVERIFY(shownWhileSettling);
        QVERIFY(!QApplication::activeModalWidget());
        QFile file(settingPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // COM3 saved as the two bytes 0x03, 0x00.
        QCOMPARE(file.readAll(), QByteArray("\x03\x00", 2));
        QCOMPARE(link->portNumber(), qint16(3));
        QCOMPARE(link->comPort(), 3);
        QVERIFY(link->isOpen());
        QCOMPARE(link->devicePath(), com3->slave);
    }

    // The last row points COM16 at the COM5 pseudo-terminal, so a link that had COM16 open can
    // open it again after the probe.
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
        // Nothing is opened here; the port is chosen, and opened only for rows that want it open.
        startLink(qint16(previous), 0);
        QVERIFY(link->setComPort(previous));
        if (openBefore) QVERIFY(link->open());

        bool seen = false;
        whenDialogUp([&](PortSetupDialog& d) {
            seen = true;
            // Clicking COM3 shows that a choice left unconfirmed changes nothing.
            QTest::mouseClick(option(d, 2), Qt::LeftButton); // a choice that is never confirmed
            switch (closeBy) {
            case CancelButton:
                QTest::mouseClick(button(d, "btncancel"), Qt::LeftButton);
                break;
            case EscapeKey:
                QTest::keyClick(&d, Qt::Key_Escape);
                break;
            case CloseBox:
                d.close();
                break;
            }
            QVERIFY(!d.isVisible());
        });
        const qint64 start = time.nowUs();
        runPortSetup(*link, PortSettingFile(settingPath()), nullptr);
        QVERIFY(seen);
        // The virtual clock did not move, so no settling pause followed the cancel.
        QCOMPARE(time.nowUs(), start); // no settling after cancel
        QCOMPARE(link->comPort(), previous);
        // The link is open afterwards even when it was closed before the dialog, as in the fourth
        // row.
        QVERIFY(link->isOpen());
        QCOMPARE(link->portNumber(), qint16(previous));
        // Nothing was saved, since startLink removed its file.
        QVERIFY(!QFile::exists(settingPath()));
    }

    // With nothing saved and nothing chosen, OK still settles for 300 ms but saves nothing. The
    // link stays where the probe left it, closed on COM16.
    void okWithoutSelectionSavesNothing() {
        startLink(0, 5);
        int selected = -1;
        whenDialogUp([&](PortSetupDialog& d) {
            selected = selectedPort(d);
            QTest::mouseClick(button(d, "btnOK"), Qt::LeftButton);
        });
        const qint64 start = time.nowUs();
        runPortSetup(*link, PortSettingFile(settingPath()), nullptr);
        QCOMPARE(selected, 0);
        QCOMPARE(time.elapsedMsSince(start), 300);
        QVERIFY(!link->isOpen());
        QCOMPARE(link->comPort(), 16);
        QCOMPARE(link->portNumber(), qint16(0));
        QVERIFY(!QFile::exists(settingPath()));
    }

    // Beside the options, what is behind the hovered port, else the selected one: its device,
    // and why it cannot be used.
    void detailsOfTheSelectedOrHoveredPort() {
        startLink(5, 5);
        // Opened before the dialog, so the probe finds COM3 busy.
        QSerialPort other(com3->slave); // another program holds COM3
        QVERIFY(other.open(QIODevice::ReadWrite));
        PortSetupDialog dialog(*link);
        dialog.show();
        auto* details = dialog.findChild<QLabel*>(QStringLiteral("portDetails"));
        QVERIFY(details);
        QCOMPARE(details->text(), QStringLiteral("COM5: ") + com5->slave);
        // Sends Enter and Leave events straight to the option instead of moving the real mouse.
        const auto hover = [&](int i, QEvent::Type type) {
            QEvent event(type);
            QApplication::sendEvent(option(dialog, i), &event);
        };
        hover(6, QEvent::Enter);
        QCOMPARE(details->text(), QStringLiteral("COM7: /nonexistent/com7, not present"));
        hover(2, QEvent::Enter);
        QCOMPARE(details->text(), QStringLiteral("COM3: %1, in use by another program").arg(com3->slave));
        // A port held by another program cannot be chosen.
        QVERIFY(!option(dialog, 2)->isEnabled());
        hover(2, QEvent::Leave);
        // Once the mouse leaves, the details go back to the selected port, COM5.
        QCOMPARE(details->text(), QStringLiteral("COM5: ") + com5->slave);
        dialog.reject();
    }

    // The keyboard's focus shows its port as the mouse does; whichever moved last is shown.
    void detailsFollowTheKeyboardFocus() {
        startLink(5, 5);
        PortSetupDialog dialog(*link);
        dialog.show();
        auto* details = dialog.findChild<QLabel*>(QStringLiteral("portDetails"));
        // Focus events need a QFocusEvent carrying a reason; Enter and Leave are plain QEvents.
        const auto send = [&](int i, QEvent::Type type) {
            if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
                QFocusEvent event(type, Qt::TabFocusReason);
                QApplication::sendEvent(option(dialog, i), &event);
            } else {
                QEvent event(type);
                QApplication::sendEvent(option(dialog, i), &event);
            }
        };
        // This local name hides the member com3, hence this->com3 on the right.
        const QString com3 = QStringLiteral("COM3: ") + this->com3->slave;
        const QString com7 = QStringLiteral("COM7: /nonexistent/com7, not present");
        // Trace: hovering COM7 shows COM7; focusing COM3 shows COM3; leaving COM7 keeps COM3,
        // because the focus is still there; hovering COM7 again shows it; leaving shows COM3; once
        // the focus leaves too, the selected port, COM5, is shown.
        send(6, QEvent::Enter);
        QCOMPARE(details->text(), com7);
        send(2, QEvent::FocusIn);
        QCOMPARE(details->text(), com3);
        send(6, QEvent::Leave);
        QCOMPARE(details->text(), com3);
        send(6, QEvent::Enter);
        QCOMPARE(details->text(), com7);
        send(6, QEvent::Leave);
        QCOMPARE(details->text(), com3);
        send(2, QEvent::FocusOut);
        QCOMPARE(details->text(), QStringLiteral("COM5: ") + com5->slave);
        dialog.reject();
    }

    // The frame's keyboard letter reaches the selected port, from where the arrows choose.
    void letterReachesTheSelectedPort() {
        startLink(5, 5);
        PortSetupDialog dialog(*link);
        dialog.show();
        dialog.activateWindow();
        // The dialog must be active for the Alt shortcut to reach it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Where the opening window puts the focus is no choice of the user's.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("portDetails"))->text(),
                 QStringLiteral("COM5: ") + com5->slave);
        // The focus is moved away first, so that landing on COM5 can only come from the shortcut.
        button(dialog, "btncancel")->setFocus();
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        // Option 4 is COM5, the selected port.
        QCOMPARE(QApplication::focusWidget(), option(dialog, 4));
        dialog.reject();
    }

    void probeRunsAgainOnEveryShowing() {
        startLink(5, 5);
        PortSetupDialog dialog(*link);
        dialog.show();
        dialog.reject();
        // Releasing the pseudo-terminal removes the device behind COM5.
        com5.reset(); // the cable was pulled meanwhile
        dialog.show();
        // The second showing probes again: only COM3 is left, and the saved COM5 is no longer
        // selected.
        QCOMPARE(enabledPorts(dialog), QList<int>{3});
        QCOMPARE(selectedPort(dialog), 0);
        dialog.reject();
    }

    // An ordinary file owned by the dialout group stands as the device for COM7, so that the
    // dialog can name the group.
    void refusedPortNamesTheGroupThatGrantsAccess() {
        const group* dialout = ::getgrnam("dialout");
        if (!dialout) QSKIP("this system has no dialout group");
        const QString device = dir->filePath(QStringLiteral("ttyUSB9"));
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // uid_t(-1) leaves the file's owner unchanged and changes only its group.
        if (::chown(QFile::encodeName(device).constData(), uid_t(-1), dialout->gr_gid) != 0)
            QSKIP("cannot give the stand-in device to the dialout group");
        mapPort(7, device);

        // This link refuses every device, and reports a lack of permission only for the file
        // behind COM7.
        SerialLink refusing(std::make_unique<RefusingDevice>(device));
        PortSetupDialog dialog(refusing);
        dialog.show();
        // Option 6 is COM7.
        const QString tip = option(dialog, 6)->toolTip();
        QVERIFY2(tip.contains(device), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("\"dialout\"")), qPrintable(tip));
        QVERIFY(!option(dialog, 6)->isEnabled());
        // Option 7 is COM8, refused without a permission problem, so its tooltip names no group.
        QVERIFY(!option(dialog, 7)->toolTip().contains(QStringLiteral("dialout")));
        dialog.reject();
    }
};

QTEST_MAIN(PortSetupTest)
#include "tst_portset.moc"
