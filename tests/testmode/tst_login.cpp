/*
 * Tests the login that guards the radio's test mode. Each case arms a callback with
 * test::whenModalActive that drives the login dialog once it is modal, then calls runGate, which
 * runs runTestCommand against a fresh locked session and a SerialLink over a simulated port with
 * no radio behind it. Afterwards it checks what the session, the ScriptedPrompts message log and a
 * WindowLog of shown windows recorded. VirtualTime makes pauses measurable to the millisecond. The
 * login settings file is written once per run at low key rounds, and every case uses it unless it
 * passes a path of its own.
 */
#include "Modal.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "dialogs/WindowLook.h"
#include "files/TestCredentials.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/SimPortDevice.h"
#include "testmode/TestLoginDialog.h"
#include "testmode/TestModeDialog.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace mv627;

namespace {

// The password whose PBKDF2 key writeQuickSettings stores; typed into the login, it is the only
// input that unlocks the session.
const QString RightPassword = QStringLiteral("80617");
// Compared exactly against the message the refused login shows, so any change to the dialog's
// wording fails the test.
const QString LoginRefused = QStringLiteral("Wrong password，Retry please!");
// With the radio unplugged, the test dialog says so and closes at once: proof that it opened.
const QString DialogFailure = QStringLiteral("Error!Check connection，Exit please!");

// If MV627_BIN_DIR is unset, qEnvironmentVariable gives an empty string and the path becomes
// "/mv627-test.ini" at the filesystem root.
QString shippedSettings() {
    return qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/mv627-test.ini");
}

// The shipped login at few rounds, the fewest a file may ask for lowered to match: every attempt
// derives a key, and the many attempts below need not each pay the shipped file's rounds
// (oncePerRun still does).
constexpr int QuickRounds = 1000;
// Derives a 32-byte PBKDF2-HMAC-SHA256 key of RightPassword with a fixed salt at QuickRounds, and
// writes a [TestMode] section holding the user, the KDF name, the rounds, and the salt and key in
// hex. Truncate replaces any earlier file. A write failure calls qFatal, which stops the whole
// run.
QString writeQuickSettings(const QString& path) {
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                               RightPassword.toUtf8(), salt, QuickRounds, 32);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write("[TestMode]\nUser=Talvo\nKdf=PBKDF2-HMAC-SHA256\nIterations=" + QByteArray::number(QuickRounds) +
            "\nSalt=" + salt.toHex() + "\nHash=" + hash.toHex() + "\n");
    return path;
}

// The login's controls, found by their names.
template <typename T> T* control(const QWidget* login, const char* name) {
    // findChild searches all descendants by objectName. A missing control stops the run with its
    // name, instead of failing later on a null dereference.
    T* found = login->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}
QLineEdit* userNameBox(const QWidget* login) {
    return control<QLineEdit>(login, "txtUserName");
}
QLineEdit* passwordBox(const QWidget* login) {
    return control<QLineEdit>(login, "txtPassword");
}
QPushButton* okButton(const QWidget* login) {
    return control<QPushButton>(login, "cmdOK");
}
QPushButton* cancelButton(const QWidget* login) {
    return control<QPushButton>(login, "cmdCancel");
}

// Records every top-level window of the tool that is shown, and when the test dialog hid.
class WindowLog : public QObject {
public:
    // Filtering on qApp sees every object's events. The destructor removes the filter, so a log
    // declared inside one test stops recording when that test returns.
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    QStringList shown;
    qint64 dialogHiddenAtUs = -1;

protected:
    // Only top-level widgets count. Each Show of a login or test dialog appends its objectName, so
    // a window shown twice appears twice and the list keeps the order of appearance. Each Hide of
    // the test dialog overwrites the stored time. Returning false lets every event go on to its
    // target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        if (event->type() == QEvent::Show &&
            (qobject_cast<TestLoginDialog*>(widget) || qobject_cast<TestModeDialog*>(widget)))
            shown << widget->objectName();
        if (event->type() == QEvent::Hide && qobject_cast<TestModeDialog*>(widget))
            dialogHiddenAtUs = currentClock().nowUs();
        return false;
    }
};

} // namespace

// init rebuilds the link and session before each test function, so no unlock carries over between
// cases. settingsDir and quickSettings live for the whole run.
class LoginTest : public QObject {
    Q_OBJECT

    test::VirtualTime time;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<TestModeSession> session;
    test::ScriptedPrompts prompts;
    QTemporaryDir settingsDir;
    QString quickSettings;

    // A null settings argument selects quickSettings. An explicit path, such as the shipped file
    // or a missing one, replaces it.
    void runGate(const QString& settings = QString()) {
        runTestCommand(*link, *session, prompts, nullptr, settings.isNull() ? quickSettings : settings);
    }

private slots:
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        // Runs before the file is written and before any gate, so a file asking for only
        // QuickRounds is accepted by every case.
        setKeyRoundsForTests(QuickRounds);
        quickSettings = writeQuickSettings(settingsDir.filePath(QStringLiteral("mv627-test.ini")));
    }

    void cleanupTestCase() { setKeyRoundsForTests(0); }

    void init() {
        // A fresh run, the radio not plugged in.
        session = std::make_unique<TestModeSession>();
        link = std::make_unique<SerialLink>(std::make_unique<sim::SimPortDevice>());
        // Clears the recorded messages, so each case counts only the prompts it caused.
        prompts = test::ScriptedPrompts();
    }

    // Everything is read inside the callback, because the dialog exists only while runGate runs.
    // Escape then closes it so runGate returns, and the comparisons run afterwards.
    void loginWindow() {
        QString caption, user, password, labels, masked;
        QSize size, minimum, maximum;
        Qt::WindowFlags flags;
        bool okDefault = false, centred = false, passwordFocused = false;
        QString buddyUser, buddyPassword;
        test::whenModalActive<TestLoginDialog>([&](TestLoginDialog* login) {
            caption = login->windowTitle();
            size = login->size();
            minimum = login->minimumSize();
            maximum = login->maximumSize();
            flags = login->windowFlags();
            labels = control<QLabel>(login, "lblLabels_0")->text() + "|" +
                     control<QLabel>(login, "lblLabels_1")->text();
            buddyUser = control<QLabel>(login, "lblLabels_0")->buddy()->objectName();
            buddyPassword = control<QLabel>(login, "lblLabels_1")->buddy()->objectName();
            user = userNameBox(login)->text();
            password = passwordBox(login)->text();
            passwordFocused = QApplication::focusWidget() == passwordBox(login);
            okDefault = okButton(login)->isDefault();
            // Measures from the frame centre to the centre of the available screen area. Allowing
            // a Manhattan length of 1 absorbs the rounding when an odd width or height is halved.
            const QPoint offCentre =
                login->frameGeometry().center() - login->screen()->availableGeometry().center();
            centred = offCentre.manhattanLength() <= 1;
            // Five typed characters should show as five asterisks in displayText, while text()
            // keeps the digits.
            QTest::keyClicks(passwordBox(login), "80617");
            masked = passwordBox(login)->displayText();
            QTest::keyClick(login, Qt::Key_Escape);
        });
        runGate();
        QCOMPARE(caption, QStringLiteral("Login"));
        // The expected size is a twip size scaled by TwipScale for the current application font,
        // so the check follows the font the test runs with.
        QCOMPARE(size, TwipScale::forFont(QApplication::font()).size(3750, 1545));
        QCOMPARE(minimum, size);
        QCOMPARE(maximum, size);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(centred);
        QCOMPARE(labels, QStringLiteral("Uesr name(&U):|Password(&P):"));
        QCOMPARE(buddyUser, QStringLiteral("txtUserName"));
        QCOMPARE(buddyPassword, QStringLiteral("txtPassword"));
        QCOMPARE(user, QStringLiteral("Talvo"));
        QCOMPARE(password, QString());
        QVERIFY(passwordFocused);
        QVERIFY(okDefault);
        QCOMPARE(masked, QStringLiteral("*****"));
    }

    // Only the exact user name with the exact password unlocks. Case changes, a leading or
    // trailing blank, a changed or missing digit, and an empty password are all refused.
    void credentials_data() {
        QTest::addColumn<QString>("user"); // a null text leaves the box as it was filled in
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("filled-in user, right password") << QString() << "80617" << true;
        QTest::newRow("retyped user") << "Talvo"
                                      << "80617" << true;
        QTest::newRow("other user") << "Talvo1"
                                    << "80617" << false;
        QTest::newRow("user in lower case") << "talvo"
                                            << "80617" << false;
        QTest::newRow("user in upper case") << "TALVO"
                                            << "80617" << false;
        QTest::newRow("blank after user") << "Talvo "
                                          << "80617" << false;
        QTest::newRow("blank before password") << QString() << " 80617" << false;
        QTest::newRow("blank after password") << QString() << "80617 " << false;
        QTest::newRow("wrong password") << QString() << "80618" << false;
        QTest::newRow("password cut short") << QString() << "8061" << false;
        QTest::newRow("empty password") << QString() << "" << false;
    }
    void credentials() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, unlocked);
        WindowLog log;
        bool stayedOpen = false, succeeded = false, focused = false;
        QString selected;
        qint64 closedAtUs = -1;
        test::whenModalActive<TestLoginDialog>([&](TestLoginDialog* login) {
            // Records the virtual time at which the login finishes, so the pause after the test
            // dialog hides can be checked.
            connect(login, &QDialog::finished, login, [&] { closedAtUs = time.nowUs(); });
            if (!user.isNull()) {
                userNameBox(login)->clear();
                QTest::keyClicks(userNameBox(login), user);
            }
            QTest::keyClicks(passwordBox(login), password);
            QTest::keyClick(passwordBox(login), Qt::Key_Return); // the default button
            // Read immediately after Return. A refused login is still visible, with the refusal
            // already sent to prompts.
            stayedOpen = login->isVisible();
            succeeded = login->loginSucceeded();
            focused = QApplication::focusWidget() == passwordBox(login);
            selected = passwordBox(login)->selectedText();
            // Cancel closes a refused login so that runGate can return.
            if (stayedOpen) QTest::mouseClick(cancelButton(login), Qt::LeftButton);
        });
        runGate();

        // On success the session is unlocked and the login closes. The test dialog then opens and
        // closes at once, because no radio answers, so its failure text is the only message.
        QCOMPARE(session->unlocked(), unlocked);
        QCOMPARE(succeeded, unlocked);
        QCOMPARE(stayedOpen, !unlocked);
        QCOMPARE(prompts.messages.size(), 1);
        const test::ShownMessage& m = prompts.messages.first();
        if (unlocked) {
            QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog"}));
            QCOMPARE(m.text, DialogFailure);
            // The login closes only after a pause that follows the test dialog.
            QVERIFY(log.dialogHiddenAtUs >= 0);
            // Exactly 100 ms of virtual time pass between the test dialog hiding and now.
            // closedAtUs equal to now shows the login finished at the end of that pause.
            QCOMPARE(time.elapsedMsSince(log.dialogHiddenAtUs), 100);
            QCOMPARE(closedAtUs, time.nowUs());
        } else {
            QCOMPARE(log.shown, QStringList({"frmLogin"}));
            QCOMPARE(m.text, LoginRefused);
            QCOMPARE(m.title, QStringLiteral("Login"));
            QCOMPARE(m.icon, Prompts::Icon::None);
            QCOMPARE(m.buttons, Prompts::Buttons::Ok);
            // Ready for the next attempt: typing replaces the whole refused text.
            QVERIFY(focused);
            // The selected text equals the whole refused password, so the next keystroke replaces
            // it.
            QCOMPARE(selected, password);
        }
    }

    // Six wrong passwords are each refused with the login still open, and the seventh, correct one
    // still unlocks, so there is no lockout after repeated failures.
    void attemptsAreUnlimited() {
        int refusals = 0;
        test::whenModalActive<TestLoginDialog>([&](TestLoginDialog* login) {
            for (const char* wrong : {"1", "2", "3", "4", "5", "6"}) {
                passwordBox(login)->setText(QLatin1String(wrong));
                QTest::mouseClick(okButton(login), Qt::LeftButton);
                refusals += login->isVisible() ? 1 : 0;
            }
            QTest::keyClicks(passwordBox(login), RightPassword); // replaces the selected attempt
            QTest::mouseClick(okButton(login), Qt::LeftButton);
        });
        runGate();
        QCOMPARE(refusals, 6);
        QVERIFY(session->unlocked());
    }

    // The first gate uses the shipped settings at their own rounds. The second gate, on the same
    // unlocked session, goes straight to the test dialog, hence a second "Dialog" and no second
    // "frmLogin".
    void oncePerRun() {
        WindowLog log;
        test::whenModalActive<TestLoginDialog>([](TestLoginDialog* login) {
            QTest::keyClicks(passwordBox(login), RightPassword);
            QTest::keyClick(login, Qt::Key_Return);
        });
        runGate(shippedSettings()); // the file the tool ships with, at its own rounds
        QVERIFY(session->unlocked());
        runGate(shippedSettings());
        QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog", "Dialog"}));

        // A new run, with a session of its own, asks again.
        session = std::make_unique<TestModeSession>();
        test::whenModalActive<TestLoginDialog>(
            [](TestLoginDialog* login) { QTest::keyClick(login, Qt::Key_Escape); });
        runGate();
        QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog", "Dialog", "frmLogin"}));
    }

    void leavingDoesNotUnlock_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    // The correct password is typed but never confirmed. Cancel, Escape and closing the window
    // must all leave the session locked, show no message and open no test dialog.
    void leavingDoesNotUnlock() {
        QFETCH(QString, how);
        WindowLog log;
        bool succeeded = true;
        test::whenModalActive<TestLoginDialog>([&](TestLoginDialog* login) {
            QTest::keyClicks(passwordBox(login), RightPassword); // typed, never confirmed
            if (how == "cancel") QTest::mouseClick(cancelButton(login), Qt::LeftButton);
            if (how == "esc") QTest::keyClick(passwordBox(login), Qt::Key_Escape);
            // close() sends the same close event as the title bar's close box.
            if (how == "close") login->close();
            succeeded = login->loginSucceeded();
        });
        runGate();
        QVERIFY(!succeeded);
        QVERIFY(!session->unlocked());
        QCOMPARE(log.shown, QStringList({"frmLogin"}));
        QVERIFY(prompts.messages.isEmpty());
    }

    // The path points into an empty temporary directory, so the file does not exist. The correct
    // password is then refused with the ordinary refusal text, and Cancel ends the gate.
    void missingSettingsRefuse() {
        QTemporaryDir dir;
        test::whenModalActive<TestLoginDialog>([](TestLoginDialog* login) {
            QTest::keyClicks(passwordBox(login), RightPassword);
            QTest::keyClick(login, Qt::Key_Return);
            QTest::mouseClick(cancelButton(login), Qt::LeftButton);
        });
        runGate(dir.filePath("mv627-test.ini"));
        QVERIFY(!session->unlocked());
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, LoginRefused);
    }

    // The window's Test command works on the session the application hands it: a session of
    // this run that is still locked asks for the login, an unlocked one goes to the dialog.
    void mainWindowCommand() {
        QTemporaryDir dir;
        // The window shares the test's link, session and prompts, so whatever its Test command
        // does shows up in the same logs.
        MainWindow form(*link, *session, prompts, PortSettingFile(dir.filePath("Talvo.dat")));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("edi4"))->text(), QStringLiteral("Test(&T)..."));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("edi4"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_T));
        // The Test command is only a menu action: no toolbar action's text contains "Test".
        for (QAction* button : form.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            QVERIFY(!button->text().contains("Test"));

        // The link stops taking replies by itself while the test windows poll the port.
        link->waitReply(12); // the port is closed: it times out, still taking replies of 12 bytes
        QCOMPARE(link->receiveThreshold(), 12);
        int threshold = -1;
        form.show();
        // Ctrl+T reaches the action's shortcut only once the form is the active window.
        QVERIFY(test::pumpUntil([&] { return form.isActiveWindow(); }));
        WindowLog log;
        test::whenModalActive<TestLoginDialog>([&](TestLoginDialog* login) {
            threshold = link->receiveThreshold();
            QTest::keyClick(login, Qt::Key_Escape);
        });
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(log.shown, QStringList({"frmLogin"}));
        // Sampled while the login is modal. Reading 0 there, against 12 before, shows the
        // threshold changed before the login appeared.
        QCOMPARE(threshold, 0);

        // Unlocking directly skips the login. trigger() runs the same action as Ctrl+T, so only
        // "Dialog" is appended.
        session->unlock();
        link->close(); // the radio unplugged: the dialog says so and closes at once
        form.findChild<QAction*>(QStringLiteral("edi4"))->trigger();
        QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog"}));
    }
};

// QTEST_MAIN creates a full application object, which the widget dialogs, focus checks and screen
// geometry need.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"
