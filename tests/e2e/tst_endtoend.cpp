// The window and the command-line tool against the same simulated radio, in-process on the
// virtual clock: they read the radio into the same file, and a write lands in the radio. (Through
// the real executables on pseudo-terminals in real time: e2e_trace, e2e_latecable, e2e_fleet.)

#include "CliInProcess.h"
#include "ScriptedPrompts.h"
#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "files/TransceiverFile.h"
#include "link/MemoryImage.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndCommandLineAgree() {
        QTemporaryDir dir;
        test::InProcessCli cli; // the radio, whose memory lasts from the window to each command

        // The window reads the radio, and its configuration is saved.
        const QString fromWindow = dir.filePath(QStringLiteral("window.tlv"));
        {
            SerialLink link(std::make_unique<test::BorrowedPortDevice>(cli.device()));
            test::ScriptedPrompts prompts;
            TestModeSession testMode;
            MainWindow form(link, testMode, prompts,
                            PortSettingFile(dir.filePath(QStringLiteral("Talvo.dat"))));
            QVERIFY(link.isOpen()); // COM1, opened while the window loaded
            form.onRead();
            QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.value(0).text));
            QVERIFY(form.isEnabled());
            QVERIFY(TransceiverFile::write(fromWindow, form.state().config()));
        } // the window closes and with it the port

        // The command-line tool reads the same radio into the same bytes.
        const QString fromCli = dir.filePath(QStringLiteral("cli.tlv"));
        test::Run r =
            cli.run({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM1"), fromCli});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(fromCli), readAll(fromWindow));

        // A new configuration written from a file lands in the radio exactly.
        test::ScriptedPrompts prompts;
        MainWindowState state(prompts);
        QVERIFY(TransceiverFile::open(fromWindow, state));
        state.pickRow(7);
        state.setEditorText(EditorBox::RxFreq, QStringLiteral("415.0125"));
        state.setEditorText(EditorBox::RxTone, QStringLiteral("D411I"));
        state.pressOk();
        const QString edited = dir.filePath(QStringLiteral("edited.tlv"));
        QVERIFY(TransceiverFile::write(edited, state.config()));
        MainWindowState reopened(prompts);
        QVERIFY(TransceiverFile::open(edited, reopened));
        r = cli.run({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("COM1"), edited});
        QCOMPARE(r.exitCode, 0);

        const QByteArray memory = cli.radio().memory();
        QCOMPARE(memory.size(), 1024);
        for (const auto& frame : MemoryImage::writeList(reopened.config()))
            QCOMPARE(memory.mid(frame.address, 8),
                     QByteArray(reinterpret_cast<const char*>(frame.data.data()), 8));
        QCOMPARE(memory.mid(0x78, 2), QByteArray("\x11\xC4", 2)); // CH07's receive tone, D411I
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
