#include "ScriptedPrompts.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "mainwindow/Form1.h"
#include "sim/SimPortDevice.h"
#include "testmode/Dialog.h"
#include "testmode/TestCredentials.h"
#include "testmode/TestModeFlags.h"
#include "testmode/frmLogin.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace mv627;

namespace {

const QString RightPassword = QStringLiteral("80617");
const QString LoginRefused = QStringLiteral("Wrong password，Retry please!");
// With the radio unplugged, the test dialog says so and closes at once: proof that it opened.
const QString DialogFailure = QStringLiteral("Error!Check connection，Exit please!");

QString shippedSettings() {
    return qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/mv627-test.ini");
}

void pumpUntil(const std::function<bool()>& done) {
    while (!done())
        delay(1);
}

// Runs act on the modal window of type T once it is up and active.
template <class T> void whenActive(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isActiveWindow()) return;
        poll->stop();
        poll->deleteLater();
        act(window);
    });
    poll->start(0);
}

// Records every top-level window of the tool that is shown, and when the test dialog hid.
class WindowLog : public QObject {
public:
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    QStringList shown;
    QElapsedTimer clock;
    qint64 dialogHiddenAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        if (event->type() == QEvent::Show &&
            (qobject_cast<frmLogin*>(widget) || qobject_cast<Dialog*>(widget)))
            shown << widget->objectName();
        if (event->type() == QEvent::Hide && qobject_cast<Dialog*>(widget)) dialogHiddenAt = clock.elapsed();
        return false;
    }
};

} // namespace

class LoginTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SerialLink> link;
    test::ScriptedPrompts prompts;

    void runGate(const QString& settings = shippedSettings()) {
        runTestCommand(*link, prompts, nullptr, settings);
    }

private slots:
    void init() {
        // A fresh run, the radio not plugged in.
        TestModeFlags::reset();
        TestModeFlags::TestStepDelay = 0;
        TestModeFlags::tuneValue = 0;
        link = std::make_unique<SerialLink>(std::make_unique<sim::SimPortDevice>());
        prompts = test::ScriptedPrompts();
    }

    void loginWindow() {
        QString caption, user, password, labels, masked;
        QSize size, minimum, maximum;
        Qt::WindowFlags flags;
        bool okDefault = false, centred = false, passwordFocused = false;
        QString buddyUser, buddyPassword;
        whenActive<frmLogin>([&](frmLogin* login) {
            caption = login->windowTitle();
            size = login->size();
            minimum = login->minimumSize();
            maximum = login->maximumSize();
            flags = login->windowFlags();
            labels = login->lblLabels[0]->text() + "|" + login->lblLabels[1]->text();
            buddyUser = login->lblLabels[0]->buddy()->objectName();
            buddyPassword = login->lblLabels[1]->buddy()->objectName();
            user = login->txtUserName->text();
            password = login->txtPassword->text();
            passwordFocused = QApplication::focusWidget() == login->txtPassword;
            okDefault = login->cmdOK->isDefault();
            const QPoint offCentre =
                login->frameGeometry().center() - login->screen()->availableGeometry().center();
            centred = offCentre.manhattanLength() <= 1;
            QTest::keyClicks(login->txtPassword, "80617");
            masked = login->txtPassword->displayText();
            QTest::keyClick(login, Qt::Key_Escape);
        });
        runGate();
        QCOMPARE(caption, QStringLiteral("Login"));
        QCOMPARE(size, QSize(312, 128)); // 3750 x 1545 twips at 12 twips a pixel, as the main window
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
        qint64 closedAt = -1;
        whenActive<frmLogin>([&](frmLogin* login) {
            connect(login, &QDialog::finished, login, [&] { closedAt = log.clock.elapsed(); });
            log.clock.start();
            if (!user.isNull()) {
                login->txtUserName->clear();
                QTest::keyClicks(login->txtUserName, user);
            }
            QTest::keyClicks(login->txtPassword, password);
            QTest::keyClick(login->txtPassword, Qt::Key_Return); // the default button
            stayedOpen = login->isVisible();
            succeeded = login->LoginSucceeded;
            focused = QApplication::focusWidget() == login->txtPassword;
            selected = login->txtPassword->selectedText();
            if (stayedOpen) QTest::mouseClick(login->cmdCancel, Qt::LeftButton);
        });
        runGate();

        QCOMPARE(TestModeFlags::TestModeUnlocked, unlocked);
        QCOMPARE(succeeded, unlocked);
        QCOMPARE(stayedOpen, !unlocked);
        QCOMPARE(prompts.messages.size(), 1);
        const test::ShownMessage& m = prompts.messages.first();
        if (unlocked) {
            QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog"}));
            QCOMPARE(m.text, DialogFailure);
            // The login closes only after a pause that follows the test dialog.
            QVERIFY(log.dialogHiddenAt >= 0);
            QVERIFY(closedAt - log.dialogHiddenAt >= 100);
        } else {
            QCOMPARE(log.shown, QStringList({"frmLogin"}));
            QCOMPARE(m.text, LoginRefused);
            QCOMPARE(m.title, QStringLiteral("Login"));
            QCOMPARE(m.icon, Prompts::Icon::None);
            QCOMPARE(m.buttons, Prompts::Buttons::Ok);
            // Ready for the next attempt: typing replaces the whole refused text.
            QVERIFY(focused);
            QCOMPARE(selected, password);
        }
    }

    void attemptsAreUnlimited() {
        int refusals = 0;
        whenActive<frmLogin>([&](frmLogin* login) {
            for (const char* wrong : {"1", "2", "3", "4", "5", "6"}) {
                login->txtPassword->setText(QLatin1String(wrong));
                QTest::mouseClick(login->cmdOK, Qt::LeftButton);
                refusals += login->isVisible() ? 1 : 0;
            }
            QTest::keyClicks(login->txtPassword, RightPassword); // replaces the selected attempt
            QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        });
        runGate();
        QCOMPARE(refusals, 6);
        QVERIFY(TestModeFlags::TestModeUnlocked);
    }

    void oncePerRun() {
        WindowLog log;
        whenActive<frmLogin>([](frmLogin* login) {
            QTest::keyClicks(login->txtPassword, RightPassword);
            QTest::keyClick(login, Qt::Key_Return);
        });
        runGate();
        QVERIFY(TestModeFlags::TestModeUnlocked);
        runGate();
        QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog", "Dialog"}));

        // A new run (the main window loads again) asks again.
        TestModeFlags::reset();
        whenActive<frmLogin>([](frmLogin* login) { QTest::keyClick(login, Qt::Key_Escape); });
        runGate();
        QCOMPARE(log.shown, QStringList({"frmLogin", "Dialog", "Dialog", "frmLogin"}));
    }

    void leavingDoesNotUnlock_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void leavingDoesNotUnlock() {
        QFETCH(QString, how);
        WindowLog log;
        bool succeeded = true;
        whenActive<frmLogin>([&](frmLogin* login) {
            QTest::keyClicks(login->txtPassword, RightPassword); // typed, never confirmed
            if (how == "cancel") QTest::mouseClick(login->cmdCancel, Qt::LeftButton);
            if (how == "esc") QTest::keyClick(login->txtPassword, Qt::Key_Escape);
            if (how == "close") login->close();
            succeeded = login->LoginSucceeded;
        });
        runGate();
        QVERIFY(!succeeded);
        QVERIFY(!TestModeFlags::TestModeUnlocked);
        QCOMPARE(log.shown, QStringList({"frmLogin"}));
        QVERIFY(prompts.messages.isEmpty());
    }

    void missingSettingsRefuse() {
        QTemporaryDir dir;
        whenActive<frmLogin>([](frmLogin* login) {
            QTest::keyClicks(login->txtPassword, RightPassword);
            QTest::keyClick(login, Qt::Key_Return);
            QTest::mouseClick(login->cmdCancel, Qt::LeftButton);
        });
        runGate(dir.filePath("mv627-test.ini"));
        QVERIFY(!TestModeFlags::TestModeUnlocked);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, LoginRefused);
    }

    void mainWindowCommand() {
        QTemporaryDir dir;
        link->setPortSettingPath(dir.filePath("Talvo.dat"));
        TestModeFlags::TestModeUnlocked = true; // left over from an earlier run
        Form1 form(*link, prompts);
        QVERIFY(!TestModeFlags::TestModeUnlocked);
        QCOMPARE(form.edi4->text(), QStringLiteral("Test(&T)..."));
        QCOMPARE(form.edi4->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        for (QAction* button : form.Toolbar1->actions())
            QVERIFY(!button->text().contains("Test"));

        // The link stops taking replies by itself while the test windows poll the port.
        link->waitReply(12); // the port is closed: it times out, still taking replies of 12 bytes
        QCOMPARE(link->receiveThreshold(), 12);
        int threshold = -1;
        form.show();
        pumpUntil([&] { return form.isActiveWindow(); });
        WindowLog log;
        whenActive<frmLogin>([&](frmLogin* login) {
            threshold = link->receiveThreshold();
            QTest::keyClick(login, Qt::Key_Escape);
        });
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(log.shown, QStringList({"frmLogin"}));
        QCOMPARE(threshold, 0);
    }
};

QTEST_MAIN(LoginTest)
#include "tst_login.moc"
