// The main window's shell: start-up opens the saved port, the close box closes it, Exit does not.

#include "ScriptedPrompts.h"
#include "link/SerialLink.h"
#include "mainwindow/Form1.h"
#include "sim/SimPortDevice.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace mv627;

// Each slot builds its own link, prompts and form, so nothing is shared between the two tests.
class Form1ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startUpOpensTheSavedPort() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Talvo.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The saved setting is written before the form exists, because the form opens the saved
        // port while it is constructed, as the asserts straight after construction show.
        file.write("\x07\x00", 2);
        file.close();
        // The path set here for port 7 is the one the simulated device must report as opened.
        qputenv("MV627_COM7", "/dev/radio7");
        auto* dev = new sim::SimPortDevice;
        // The link owns the device; dev is only a view for inspection and stays valid while link
        // lives.
        SerialLink link{std::unique_ptr<PortDevice>(dev)};
        link.setPortSettingPath(file.fileName());
        test::ScriptedPrompts prompts;
        Form1 form(link, prompts);
        QCOMPARE(form.windowTitle(), QStringLiteral("Talvo MV-627 Program Software V1.41"));
        QCOMPARE(int(link.portNumber()), 7);
        QVERIFY(link.isOpen());
        QCOMPARE(dev->openedPath(), QStringLiteral("/dev/radio7"));
        // Unset so the variable does not reach a later test.
        qunsetenv("MV627_COM7");

        // Exit ends the program without the close step: the port is not closed by it.
        QSignalSpy exit(&form, &Form1::exitRequested);
        // mm15 is Exit. It only emits exitRequested and leaves the port open.
        form.mm15->trigger();
        QCOMPARE(exit.count(), 1);
        QVERIFY(link.isOpen());
        // The close box closes the port.
        form.show();
        // close() returns true once the close is accepted; with nothing changed no question blocks
        // it, and the port is then closed.
        QVERIFY(form.close());
        QVERIFY(!link.isOpen());
    }

    void menusAndToolbar() {
        QTemporaryDir dir;
        SerialLink link(std::make_unique<sim::SimPortDevice>());
        link.setPortSettingPath(dir.filePath(QStringLiteral("Talvo.dat")));
        test::ScriptedPrompts prompts;
        Form1 form(link, prompts);
        // Each menu action with its expected caption and shortcut; an empty shortcut means none is
        // set.
        const struct {
            QAction* action;
            const char* text;
            const char* shortcut;
        } items[] = {{form.MM11, "New(&N)", "Ctrl+N"},           {form.mm12, "Open(&O)...", "Ctrl+O"},
                     {form.mm13, "Save(&S)...", "Ctrl+S"},       {form.mm14, "Save As(&A)...", "Ctrl+A"},
                     {form.MM16, "Print(&P)...", "Ctrl+P"},      {form.mm15, "Exit(&X)", "Ctrl+X"},
                     {form.edi1, "Read from radio(&R)", "Ctrl+R"}, {form.edi2, "Write to radio(&W)", "Ctrl+W"},
                     {form.edi4, "Test(&T)...", "Ctrl+T"},       {form.portset, "Port Setup...", ""},
                     {form.help1, "Help(&H)....", ""},           {form.help2, "About(&A)....", ""}};
        for (const auto& item : items) {
            QCOMPARE(item.action->text(), QLatin1String(item.text));
            QCOMPARE(item.action->shortcut().toString(), QLatin1String(item.shortcut));
        }
        QStringList keys, captions;
        // Toolbar buttons carry the keys A1 to A5 in their data, in the order New, Open, Save,
        // Read, Write.
        for (QAction* a : form.Toolbar1->actions()) {
            keys << a->data().toString();
            captions << a->text();
        }
        QCOMPARE(keys, (QStringList{"A1", "A2", "A3", "A4", "A5"}));
        QCOMPARE(captions, (QStringList{"New", "Open", "Save", "Read", "Write"}));
    }
};

QTEST_MAIN(Form1ShellTest)
#include "tst_form1shell.moc"
