// The window's commands that use the port: every read leaves a backup, a failed connection names
// its port and why, and one command at a time talks to the radio.

#include "Modal.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "files/ReadBackup.h"
#include "files/TransceiverFile.h"
#include "link/CloneProtocol.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/SimPortDevice.h"
#include "testmode/TestModeDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <grp.h>
#include <unistd.h>

using namespace mv627;

class PortCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_; // the user's data location and the port setting
    test::VirtualTime time_;
    sim::SimPortDevice* device_ = nullptr; // owned by link_
    std::unique_ptr<SerialLink> link_;
    TestModeSession testMode_;
    test::ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> form_;

    QAction* action(const char* name) { return form_->findChild<QAction*>(QLatin1String(name)); }
    int handshakes() const { return int(device_->radio().received().count("PROGRAM")); }
    QStringList backups() const {
        return QDir(ReadBackup::folder()).entryList({QStringLiteral("*.tlv")}, QDir::Files, QDir::Name);
    }

private slots:
    void init() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
        QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();
        auto sim = std::make_unique<sim::SimPortDevice>();
        device_ = sim.get();
        link_ = std::make_unique<SerialLink>(std::move(sim));
        prompts_ = test::ScriptedPrompts();
        form_ = std::make_unique<MainWindow>(*link_, testMode_, prompts_,
                                             PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        form_->show();
    }
    void cleanup() {
        form_.reset();
        link_.reset();
    }

    // A read over unsaved work can be taken back: Undo gives the work back, with its list, and
    // Redo the read again, which counts as kept (nothing to save).
    void undoARead() {
        form_->state().setPlainSetting(&RadioConfig::squelchLevel, QStringLiteral("9"));
        form_->state().pickRow(2);
        prompts_.answers << Prompts::Answer::Discard; // the unsaved-changes question
        const RadioConfig before = form_->state().config();
        form_->onRead();
        QCOMPARE(prompts_.messages.size(), 1);
        QVERIFY(form_->state().config() != before);
        QCOMPARE(action("editUndo")->text(), QStringLiteral("&Undo Read from radio"));
        action("editUndo")->trigger();
        QCOMPARE(form_->state().config(), before);
        QCOMPARE(form_->state().selectedRow(), 2);
        QVERIFY(form_->state().hasUnsavedChanges());
        action("editRedo")->trigger();
        QVERIFY(form_->state().config().record(1).rxFreq().startsWith(QLatin1String("400.125")));
        QVERIFY(!form_->state().hasUnsavedChanges());
    }

    // What each command leaves to save: a configuration saved, opened, read, written, newly made
    // or undone back to what was saved is kept; an import or a paste is a change. Exit asks
    // exactly when something would be lost.
    void whatIsKeptAndWhatIsAChange_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("unsaved"); // after it
        QTest::newRow("Save") << "Save" << false;
        QTest::newRow("Save As") << "Save As" << false;
        QTest::newRow("Open") << "Open" << false;
        QTest::newRow("New") << "New" << false;
        QTest::newRow("Read") << "Read" << false;
        QTest::newRow("Write") << "Write" << false;
        QTest::newRow("undo back to the saved state") << "Undo" << false;
        QTest::newRow("import") << "Import" << true;
        QTest::newRow("paste") << "Paste" << true;
    }
    void whatIsKeptAndWhatIsAChange() {
        QFETCH(QString, command);
        QFETCH(bool, unsaved);
        const QString saved = dir_.filePath(QStringLiteral("kept.tlv"));
        const QString plan = dir_.filePath(QStringLiteral("plan.csv"));
        QFile csv(plan);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Frequency\r\n2,410.5\r\n");
        csv.close();
        MainWindowState& s = form_->state();
        const auto enter = [&s](int row, const QString& rx) {
            s.pickRow(row);
            s.setEditorText(EditorBox::RxFreq, rx);
            s.setEditorText(EditorBox::TxFreq, rx);
            s.pressOk();
        };
        enter(1, QStringLiteral("410"));
        prompts_.fileNames << saved;
        form_->onSave();
        QVERIFY(!s.hasUnsavedChanges());
        const bool change = command == QLatin1String("Import") || command == QLatin1String("Paste");
        if (!change) {
            enter(3, QStringLiteral("412.5"));
            QVERIFY(s.hasUnsavedChanges());
        }

        if (command == QLatin1String("Save")) {
            prompts_.fileNames << saved; // Save asks for the name each time, the last one offered
            form_->onSave();
        } else if (command == QLatin1String("Save As")) {
            prompts_.fileNames << dir_.filePath(QStringLiteral("other.tlv"));
            form_->onSaveAs();
        } else if (command == QLatin1String("Open")) {
            prompts_.answers << Prompts::Answer::Discard;
            prompts_.fileNames << saved;
            form_->onOpen();
        } else if (command == QLatin1String("New")) {
            prompts_.answers << Prompts::Answer::Discard;
            form_->onNew();
        } else if (command == QLatin1String("Read")) {
            prompts_.answers << Prompts::Answer::Discard;
            form_->onRead();
        } else if (command == QLatin1String("Write")) {
            form_->onWrite();
        } else if (command == QLatin1String("Undo")) {
            form_->onUndo();
        } else if (command == QLatin1String("Import")) {
            prompts_.fileNames << plan;
            form_->onImportCsv();
        } else if (command == QLatin1String("Paste")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Location,Frequency\r\n1,411.5\r\n"));
            s.pickRow(5);
            form_->onPasteChannels();
        }
        QVERIFY2(form_->isEnabled(), qPrintable(command));
        QCOMPARE(s.hasUnsavedChanges(), unsaved);

        const qsizetype before = prompts_.messages.size();
        prompts_.answers = {Prompts::Answer::Cancel};
        QSignalSpy exit(form_.get(), &MainWindow::exitRequested);
        form_->onExit();
        QCOMPARE(prompts_.messages.size(), before + (unsaved ? 1 : 0));
        QCOMPARE(exit.count(), unsaved ? 0 : 1);
    }

    // The backup holds what the read brought, byte for byte as Save would write it.
    void everyReadLeavesABackup() {
        form_->onRead();
        QVERIFY2(prompts_.messages.isEmpty(), qPrintable(prompts_.messages.value(0).text));
        const QStringList kept = backups();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.tlv$"))
                    .match(kept[0])
                    .hasMatch());
        QFile backup(QDir(ReadBackup::folder()).filePath(kept[0]));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), TransceiverFile::bytes(form_->state().config()));
        QVERIFY(form_->state().config().record(1).rxFreq().startsWith(QLatin1String("400.125")));

        // Reads within one second never replace each other's backup.
        const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 22));
        for (int n = 0; n < 3; ++n)
            QVERIFY(ReadBackup::write(form_->state().config(), nullptr, when));
        const QStringList names = backups().filter(QStringLiteral("2026-12-13_14-05-22"));
        QCOMPARE(names, (QStringList{"2026-12-13_14-05-22.tlv", "2026-12-13_14-05-22_2.tlv",
                                     "2026-12-13_14-05-22_3.tlv"}));
    }

    // A backup that cannot be written fails nothing: the read is shown, the status says why.
    void aBackupThatCannotBeWrittenFailsNoRead() {
        QVERIFY(QDir().mkpath(QFileInfo(ReadBackup::folder()).path()));
        QFile blocker(ReadBackup::folder()); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form_->onRead();
        QVERIFY2(prompts_.messages.isEmpty(), qPrintable(prompts_.messages.value(0).text));
        QVERIFY(form_->state().config().record(1).rxFreq().startsWith(QLatin1String("400.125")));
        QVERIFY(!form_->state().hasUnsavedChanges());
        const QString status = form_->findChild<QLabel*>(QStringLiteral("Label35"))->text();
        QVERIFY2(status.startsWith(ReadBackup::failText(QString())), qPrintable(status));
        QVERIFY(form_->isEnabled());
    }

    // The cable pulled during a read and plugged back: the next Read works at once.
    void readAfterAReplug() {
        sim::Faults faults;
        faults.dropAt = 5;
        device_->radio().setFaults(faults);
        form_->onRead();
        QCOMPARE(prompts_.messages.size(), 1);
        QCOMPARE(prompts_.messages[0].text, ConnectionErrorText);
        device_->plugBack();
        prompts_.messages.clear();
        form_->onRead();
        QVERIFY2(prompts_.messages.isEmpty(), qPrintable(prompts_.messages.value(0).informativeText));
        QVERIFY(form_->state().config().record(1).rxFreq().startsWith(QLatin1String("400.125")));
    }

    // The message stays the one the radio's users know; under it the port and the reason.
    void connectionErrorsNameThePortAndWhy_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("details");
        QTest::newRow("missing device")
            << "missing"
            << "COM1 (%1): No such file or directory; choose another port in Port > "
               "Port Setup...";
        QTest::newRow("no permission, root's group") << "denied"
                                                     << "COM1 (%1): permission denied";
        QTest::newRow("no permission") << "dialout"
                                       << "COM1 (%1): permission denied: add your user to the group dialout";
        QTest::newRow("radio silent") << "silent"
                                      << "COM1 (%1): the radio did not answer: is it switched on, and the "
                                         "cable plugged in on both ends?";
        QTest::newRow("radio stops answering")
            << "stops"
            << "COM1 (%1): the radio stopped answering during the transfer";
    }
    void connectionErrorsNameThePortAndWhy() {
        QFETCH(QString, problem);
        QFETCH(QString, details);
        // A device file whose group the permission hint names.
        const QString path = dir_.filePath(QStringLiteral("ttyUSB0"));
        QFile node(path);
        QVERIFY(node.open(QIODevice::WriteOnly));
        node.close();
        const group* dialout = ::getgrnam("dialout");
        const gid_t group = problem == QLatin1String("dialout") && dialout ? dialout->gr_gid : 0;
        if (::chown(QFile::encodeName(path).constData(), uid_t(-1), group) != 0 ||
            (problem == QLatin1String("dialout") && group == 0))
            QSKIP("the device's group cannot be set here");
        qputenv("MV627_COM1", QFile::encodeName(path));
        link_->close();
        device_->setAvailableDevices(
            {problem == QLatin1String("missing") ? QStringLiteral("/dev/other") : path});
        if (problem == QLatin1String("denied") || problem == QLatin1String("dialout"))
            device_->setDeniedDevices({path});
        sim::Faults faults;
        if (problem == QLatin1String("silent")) faults.silentFrom = 0;
        if (problem == QLatin1String("stops")) faults.silentFrom = 5;
        device_->radio().setFaults(faults);

        for (const char* command : {"edi1", "edi2"}) {
            prompts_.messages.clear();
            device_->radio().resetExchanges();
            action(command)->trigger();
            QCOMPARE(prompts_.messages.size(), 1);
            const test::ShownMessage& m = prompts_.messages[0];
            QCOMPARE(m.text, problem == QLatin1String("stops") ? ConnectionErrorText : NoConnectionText);
            QCOMPARE(m.informativeText, details.arg(path));
            QVERIFY(form_->isEnabled());
            QVERIFY(!QApplication::overrideCursor());
        }
        qunsetenv("MV627_COM1");
    }

    // Ctrl+T or Ctrl+R reaching the window (a shortcut handled while the first Test waits for the
    // radio) starts no second conversation on the port; meanwhile the window is disabled and
    // shows the wait cursor.
    void oneCommandAtATimeOnThePort() {
        testMode_.unlock();
        QVERIFY(link_->isOpen());
        bool disabled = false, waiting = false;
        currentClock().callAfter(20, form_.get(), [&] {
            disabled = !form_->isEnabled();
            waiting =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            form_->setEnabled(true); // as if the shortcut got through all the same
            action("edi4")->trigger();
            action("edi1")->trigger();
            action("edi2")->trigger();
            action("portset")->trigger();
        });
        bool shown = false;
        test::whenModalActive<TestModeDialog>([&](TestModeDialog* d) {
            shown = d->isEnabled();
            d->close();
        });
        action("edi4")->trigger();
        QVERIFY(shown);
        QVERIFY(disabled);
        QVERIFY(waiting);
        QCOMPARE(handshakes(), 1);
        QVERIFY(prompts_.messages.isEmpty());
        QVERIFY(form_->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(backups().isEmpty()); // no read ran
    }
};

QTEST_MAIN(PortCommandsTest)
#include "tst_portcommands.moc"
