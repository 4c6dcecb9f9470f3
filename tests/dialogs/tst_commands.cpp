// The main window's Port Setup, Help and About commands open their windows.

#include "ScriptedPrompts.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "link/ComPorts.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace mv627;

// Before each test, init() builds a new link on a real serial device, new prompts and a new main
// window, with every COM number pointing at a device that does not exist.
class CommandsTest : public QObject {
    Q_OBJECT
private:
    // Holds the port setting file Talvo.dat for every test, since it lives as long as the test
    // object.
    QTemporaryDir dir;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    TestModeSession testMode;
    std::unique_ptr<MainWindow> form;

    // Runs the action and hands the modal window it opens to `inspect`, which must close it
    // before it checks anything, so that a failed check cannot leave the test waiting.
    template <typename Window> bool runModal(QAction* action, const std::function<void(Window*)>& inspect) {
        // Set only when the modal window found is of the expected type; it is read only after
        // trigger() returns.
        bool seen = false;
        // trigger() does not return while the modal window is open, so this zero-delay timer fires
        // inside the window's own event loop, once the window is up.
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* window = qobject_cast<Window*>(modal);
            // A modal window of the wrong type is closed, so that trigger() returns and the test
            // fails on seen being false instead of waiting forever.
            if (!window) {
                if (modal) modal->close();
                return;
            }
            seen = true;
            inspect(window);
        });
        action->trigger();
        // False both when no modal window came up and when one of another type did.
        return seen;
    }

    // A missing action ends the test program through qFatal, so callers can use the result without
    // checking it.
    QAction* action(const char* name) {
        QAction* a = form->findChild<QAction*>(QLatin1String(name));
        if (!a) qFatal("no action %s", name);
        return a;
    }

private slots:
    // Every COM number is pointed at a missing path before the window is built, so no test can
    // reach a real serial port.
    void init() {
        for (int n = 1; n <= ComPortCount; ++n)
            qputenv(QByteArray("MV627_COM") + QByteArray::number(n),
                    QByteArray("/nonexistent/com") + QByteArray::number(n));
        link = std::make_unique<SerialLink>(std::make_unique<SerialPortDevice>());
        prompts = std::make_unique<test::ScriptedPrompts>();
        form = std::make_unique<MainWindow>(*link, testMode, *prompts,
                                            PortSettingFile(dir.filePath(QStringLiteral("Talvo.dat"))));
        form->show();
    }
    // The window goes first: it was constructed with the link and the prompts, so they must
    // outlive it.
    void cleanup() {
        form.reset();
        prompts.reset();
        link.reset();
    }

    void portSetupIsModalOverTheMainWindow() {
        QWidget* parent = nullptr;
        bool modal = false;
        const bool seen = runModal<PortSetupDialog>(action("portset"), [&](PortSetupDialog* dialog) {
            parent = dialog->parentWidget();
            modal = dialog->isModal();
            // Cancelling closes the dialog before anything is checked, as runModal requires.
            dialog->findChild<QPushButton*>(QStringLiteral("btncancel"))->click();
        });
        QVERIFY(seen);
        QCOMPARE(parent, form.get());
        QVERIFY(modal);
        // init() chose no other port, so the port in use before the dialog was COM1.
        QCOMPARE(link->comPort(), 1); // cancel went back to the port in use before
    }

    void aboutIsModalOverTheMainWindow() {
        QWidget* parent = nullptr;
        const bool seen = runModal<AboutDialog>(action("help2"), [&](AboutDialog* about) {
            parent = about->parentWidget();
            // Esc closes the about box, so trigger() returns.
            QTest::keyClick(about, Qt::Key_Escape);
        });
        QVERIFY(seen);
        QCOMPARE(parent, form.get());
    }

    void helpOpensOneWindowBesideTheProgram() {
        // The second trigger must bring up the same help window and not add another; the count
        // below checks this.
        action("help1")->trigger();
        action("help1")->trigger();
        const QList<HelpWindow*> windows = form->findChildren<HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        // The help file is looked for beside the program, not in the current folder.
        QCOMPARE(windows[0]->helpFile(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/talvo.chm"));
        QVERIFY(prompts->messages.isEmpty()); // even without a help file, the main window says nothing
    }
};

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
