// The main window's shell: start-up opens the saved port, the close box closes it, Exit does not.

#include "ScriptedPrompts.h"
#include "WindowWithoutRadio.h"
#include "files/TransceiverFile.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/SimPortDevice.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace mv627;

namespace {

// Looks up an action by its object name among the window's children. If no action has that name,
// qFatal ends the whole test run at once, so a renamed action fails loudly rather than through a
// null pointer later.
QAction* action(MainWindow& form, const char* name) {
    QAction* a = form.findChild<QAction*>(QLatin1String(name));
    if (!a) qFatal("no action %s", name);
    return a;
}

} // namespace

class MainWindowShellTest : public QObject {
    Q_OBJECT
private slots:
    // The window reads the setting file and opens the link inside its constructor, so the port
    // checks run right after construction with no event loop. MV627_COM7 is set beforehand, and
    // the checks then expect port 7 opened at the path that variable gives.
    void startUpOpensTheSavedPort() {
        QTemporaryDir dir;
        // The file holds only a two-byte port setting and is handed to the window by name; dir
        // removes it when the test ends.
        QFile file(dir.filePath(QStringLiteral("Talvo.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x07\x00", 2);
        file.close();
        qputenv("MV627_COM7", "/dev/radio7");
        // The link takes ownership of the device through the unique_ptr. dev stays as a raw
        // pointer only to ask which path was opened, and it is valid only while link lives.
        auto* dev = new sim::SimPortDevice;
        SerialLink link{std::unique_ptr<PortDevice>(dev)};
        test::ScriptedPrompts prompts;
        TestModeSession testMode;
        // form is declared after link, testMode and prompts, so it is destroyed before the objects
        // it was built from.
        MainWindow form(link, testMode, prompts, PortSettingFile(file.fileName()));
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvo MV-627 Program Software V1.41"));
        QCOMPARE(int(link.portNumber()), 7);
        QVERIFY(link.isOpen());
        QCOMPARE(dev->openedPath(), QStringLiteral("/dev/radio7"));
        // The variable is needed only while the port is opened, so it is cleared before the rest
        // of the test.
        qunsetenv("MV627_COM7");

        // Exit ends the program without the close step: the port is not closed by it.
        QSignalSpy exit(&form, &MainWindow::exitRequested);
        // trigger() runs the action's handlers at once. The spy therefore already holds the single
        // exitRequested emission when it is counted.
        action(form, "mm15")->trigger();
        QCOMPARE(exit.count(), 1);
        QVERIFY(link.isOpen());
        // The close box closes the port.
        form.show();
        // close() returns true only when the close event was accepted, and that path is the one
        // expected to close the link.
        QVERIFY(form.close());
        QVERIFY(!link.isOpen());
    }

    // A file named at start, or dropped on the window, opens as Open opens it; other drops are
    // refused.
    void opensAGivenOrDroppedFile() {
        QTemporaryDir dir;
        test::WindowWithoutRadio window;
        MainWindow& form = window.form;
        const test::ScriptedPrompts& prompts = window.prompts;
        // Squelch 7 marks this file, so opening it is visible in the window's state.
        RadioConfig config;
        config.squelchLevel = QStringLiteral("7");
        const QString file = dir.filePath(QStringLiteral("customer.tlv"));
        QVERIFY(TransceiverFile::write(file, config));

        form.openFile(file);
        QCOMPARE(form.state().config().squelchLevel, QStringLiteral("7"));
        // Opening a file that does not exist must show exactly one message, the fail text below.
        form.openFile(dir.filePath(QStringLiteral("missing.tlv")));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("the Transceiver file open Fail!"));

        // Delivers a drop the way a real drag does: a drag-enter first, and the drop only if the
        // enter was accepted. It returns false when the window refuses the enter, so a refused
        // drop never reaches the drop handler.
        auto drop = [&](const QString& path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &dropped);
            return true;
        };
        QVERIFY(form.acceptDrops());
        // The notes.txt URL must be refused already at drag-enter.
        QVERIFY(!drop(dir.filePath(QStringLiteral("notes.txt"))));
        // The same file is rewritten with squelch 3, so a successful drop can be told apart from
        // the value 7 the earlier openFile loaded.
        config.squelchLevel = QStringLiteral("3");
        QVERIFY(TransceiverFile::write(file, config));
        QVERIFY(drop(file));
        QCOMPARE(form.state().config().squelchLevel, QStringLiteral("3"));
    }

    void menusAndToolbar() {
        test::WindowWithoutRadio window;
        MainWindow& form = window.form;
        // Pairs each action with its expected caption, & mnemonic included, and its shortcut.
        // Building the table goes through action(), so it also checks that every name exists.
        const struct {
            QAction* action;
            const char* text;
            const char* shortcut;
        } items[] = {{action(form, "MM11"), "New(&N)", "Ctrl+N"},
                     {action(form, "mm12"), "Open(&O)...", "Ctrl+O"},
                     {action(form, "mm13"), "Save(&S)...", "Ctrl+S"},
                     {action(form, "mm14"), "Save As(&A)...", "Ctrl+A"},
                     {action(form, "MM16"), "Print(&P)...", "Ctrl+P"},
                     {action(form, "mm15"), "Exit(&X)", "Ctrl+X"},
                     {action(form, "edi1"), "Read from radio(&R)", "Ctrl+R"},
                     {action(form, "edi2"), "Write to radio(&W)", "Ctrl+W"},
                     {action(form, "edi4"), "Test(&T)...", "Ctrl+T"},
                     {action(form, "portset"), "&Port Setup...", ""},
                     {action(form, "help1"), "Help(&H)....", ""},
                     {action(form, "help2"), "About(&A)....", ""}};
        for (const auto& item : items) {
            QCOMPARE(item.action->text(), QLatin1String(item.text));
            // An action with no shortcut gives an empty string here, which is why the last two
            // rows expect "".
            QCOMPARE(item.action->shortcut().toString(), QLatin1String(item.shortcut));
        }
        QStringList keys, captions;
        // Keys come from each action's data() and are compared as ordered lists, so the toolbar's
        // button order is checked too.
        for (QAction* a : form.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions()) {
            keys << a->data().toString();
            captions << a->text();
        }
        QCOMPARE(keys, (QStringList{"A1", "A2", "A3", "A4", "A5"}));
        QCOMPARE(captions, (QStringList{"New", "Open", "Save", "Read", "Write"}));
    }
};

// QTEST_MAIN is used here because the test needs a widget-capable application for the window.
QTEST_MAIN(MainWindowShellTest)
#include "tst_mainwindowshell.moc"
