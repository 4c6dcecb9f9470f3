// Open, Save and Save As in the main window, with scripted dialogs.
#include "ChannelFixture.h"
#include "Pty.h"
#include "WindowWithoutRadio.h"
#include "files/TransceiverFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QtPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mv627;
namespace TF = mv627::TransceiverFile;

namespace {

using Window = test::WindowWithoutRadio;

// Looks up a window action by its object name. A missing name stops the whole run through qFatal
// instead of failing one row, so every caller can call trigger() on the result without a check.
QAction* action(MainWindow& form, const QString& name) {
    QAction* a = form.findChild<QAction*>(name);
    if (!a) qFatal("no action %s", qPrintable(name));
    return a;
}

// Reads a whole file for comparisons. A file that cannot be opened yields the text "<unreadable>",
// so a QCOMPARE against expected bytes fails with a visible value.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// File access as an ordinary user has it, also for a test run by root, who passes every
// permission check: root's file checks are made as "nobody" meanwhile.
class OrdinaryUser {
public:
    // The uid and gid used for root's file checks while a guard lives; saveWhereNoNewFileCanBeMade
    // also makes it the owner of the file it saves over.
    static constexpr uid_t Nobody = 65534;
    // The filesystem ids change only when the process runs as root; for any other user the guard
    // does nothing, because their checks are already an ordinary user's.
    OrdinaryUser() {
        if (root_) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        }
    }
    // Gives root's filesystem ids back. It tests the flag captured at construction, so the undo
    // matches what the constructor did.
    ~OrdinaryUser() {
        if (root_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    // Copying is deleted because a copy's destructor would switch back to root while the original
    // guard still expects the ordinary user's checks.
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    // Tests the effective uid, which setfsuid leaves unchanged, so this stays true for root while
    // a guard is active.
    static bool root() { return ::geteuid() == 0; }

private:
    // Captured once, so the constructor and the destructor act on the same decision.
    const bool root_ = root();
};

} // namespace

// Drives the main window's Open, Save and Save As through the scripted prompts of
// test::WindowWithoutRadio: file names and answers are queued in w.prompts before a command, and
// the dialogs and messages shown are recorded there for the checks that follow.
class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an action's object name with the dialog title that action must show; all
    // three rows share the one filter checked below.
    void cancelDoesNothing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << "mm12"
                              << "Open a file";
        QTest::newRow("save") << "mm13"
                              << "Save a file";
        QTest::newRow("save as") << "mm14"
                                 << "Save as";
    }
    void cancelDoesNothing() {
        QFETCH(QString, action);
        QFETCH(QString, title);
        Window w;
        // The configuration and the caption are taken first, so the test can show that a cancelled
        // dialog changes neither.
        const RadioConfig before = w.form.state().config();
        const QString caption = w.form.windowTitle();
        ::action(w.form, action)->trigger(); // no file name scripted: the dialog is cancelled
        // Exactly one dialog was shown, and it carried the row's title.
        QCOMPARE(w.prompts.dialogTitles, QStringList{title});
        QCOMPARE(w.prompts.dialogFilters, QStringList{QStringLiteral("Transceiver file(*.tlv)|*.tlv")});
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.form.state().config(), before);
        QCOMPARE(w.form.windowTitle(), caption);
    }

    // Save and Save As run the same checks.
    void save_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "mm13";
        QTest::newRow("save as") << "mm14";
    }
    // The same file from both, over an existing one, with no name kept: each asks again.
    void save() {
        QFETCH(QString, action);
        // The target is a 5000-byte file of 'x', so the comparison below fails if any old byte
        // survives past the new content.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio")); // no extension added
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
        old.close();

        Window w;
        w.form.state().setChannelScan(1);
        const QString caption = w.form.windowTitle();
        // Two names are queued, one for each trigger, because neither command keeps the first name
        // and the second trigger opens the dialog again.
        w.prompts.fileNames = {path, path};
        ::action(w.form, action)->trigger();
        // The file holds exactly TF::bytes of the window's configuration, under the plain name
        // "radio" with nothing appended.
        QCOMPARE(readAll(path), TF::bytes(w.form.state().config()));
        // The written text has CRLF line ends, 255 of them.
        QCOMPARE(readAll(path).count("\r\n"), 255);
        ::action(w.form, action)->trigger();
        // Two dialogs were recorded, so the second trigger asked for a name instead of reusing the
        // path.
        QCOMPARE(w.prompts.dialogTitles.size(), 2);
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.form.windowTitle(), caption);
        // Only "radio" is left in the folder, so the saves left no extra file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("radio")});
    }

    void saveFailureIsShown_data() {
        QTest::addColumn<QString>("target"); // relative to a scratch folder holding "plain" and "folder"
        // "plain" is a regular file, so a path below it has no folder to go in.
        QTest::newRow("parent is a file") << "plain/radio.tlv";
        QTest::newRow("target is a folder") << "folder";
        // The rename would have put a regular file in their place.
        QTest::newRow("target is a named pipe") << "pipe";
        // A symbolic link to the slave side of the test's own pty.
        QTest::newRow("target is a link to a device") << "device-link";
    }
    // Each row points Save at a path that cannot take a regular file. The test then checks the
    // warning and that every entry in the folder is as it was.
    void saveFailureIsShown() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("old");
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Makes a named pipe that only the owner can read and write; a nonzero return fails the
        // test.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
        // A device of the test's own: a broken guard replaces nothing of the machine's.
        test::Pty pty;
        // The slave's path must be known before a link can point at it.
        QVERIFY(!pty.slave.isEmpty());
        QVERIFY(QFile::link(pty.slave, dir.filePath(QStringLiteral("device-link"))));
        // The listing includes system entries, so the pipe and the link are in it. It is taken
        // before the save, and the last check compares against it.
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        Window w;
        const QString path = dir.filePath(target);
        // The single queued name answers the one dialog that onSave, called directly, opens.
        w.prompts.fileNames = {path};
        w.form.onSave();
        QCOMPARE(w.prompts.messages.size(), 1);
        const test::ShownMessage m = w.prompts.messages.constFirst();
        // The message must begin with the path in native separators and a newline.
        const QString head =
            QStringLiteral("The file could not be saved: %1\n").arg(QDir::toNativeSeparators(path));
        // Requiring text longer than the head means the message also gives a reason after the
        // newline.
        QVERIFY2(m.text.startsWith(head) && m.text.size() > head.size(), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("System message"));
        QCOMPARE(m.icon, Prompts::Icon::Warning);
        QCOMPARE(m.buttons, Prompts::Buttons::Ok);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("old"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
        // The pipe is still not a regular file, so nothing was renamed over it.
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("pipe"))).isFile());
        // The link still points at the same slave, and the next line shows the slave itself is
        // still not a regular file.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("device-link"))).symLinkTarget(), pty.slave);
        QVERIFY(!QFileInfo(pty.slave).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entries);
    }

    // Save's dialog asks before it replaces a file, and a name typed without an extension gets
    // ".tlv", so the file shows in Open's list; Export CSV's gets ".csv".
    void saveDialogAsksAndAddsTheExtension_data() {
        // Columns: the filter in "description|pattern" form, the name typed, and the file name the
        // dialog must return.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension") << TF::DialogFilter << "radio"
                                      << "radio.tlv";
        QTest::newRow("its extension") << TF::DialogFilter << "radio.tlv"
                                       << "radio.tlv";
        // A name that has another extension is kept as typed; only a name with no extension gets
        // one added.
        QTest::newRow("another extension kept") << TF::DialogFilter << "radio.bak"
                                                << "radio.bak";
        // The CSV filter adds ".csv", so the extension follows the filter given.
        QTest::newRow("CSV") << QStringLiteral("CSV file(*.csv)|*.csv") << "plan"
                             << "plan.csv";
    }
    void saveDialogAsksAndAddsTheExtension() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        // qtFilter turns the "description|pattern" filter into the form QFileDialog takes.
        QFileDialog dialog(nullptr, TF::SaveTitle, dir.path(), QtPrompts::qtFilter(filter));
        // Qt's own dialog widget is forced, so the test can read its state without a platform
        // dialog.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QtPrompts::prepareSaveDialog(dialog, filter);
        // Overwrite confirmation must still be on after prepareSaveDialog.
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        dialog.selectFile(typed);
        // selectedFiles returns an absolute path in the scratch folder, with the extension added
        // where the row expects one.
        QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(chosen)});
    }

    // The filter's description already names its pattern: the dialogs show it once and filter by it.
    void dialogFilterShownOnce() {
        // "Transceiver file(*.tlv)" already names its pattern, so it is used as it stands;
        // "Pictures|*.png" does not, so " (*.png)" is added.
        QCOMPARE(QtPrompts::qtFilter(TF::DialogFilter), QStringLiteral("Transceiver file(*.tlv)"));
        QCOMPARE(QtPrompts::qtFilter(QStringLiteral("Pictures|*.png")), QStringLiteral("Pictures (*.png)"));
        QFileDialog dialog(nullptr, TF::OpenTitle, QString(), QtPrompts::qtFilter(TF::DialogFilter));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("Transceiver file(*.tlv)")});
        // The file model of the non-native dialog must filter by "*.tlv" alone, taken from the
        // parentheses in the description.
        QFileSystemModel* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        QCOMPARE(files->nameFilters(), QStringList{QStringLiteral("*.tlv")});
    }

    // A folder of configurations the user may change but not add to: saving over a file there
    // writes it in place, and the file keeps its owner and permissions.
    void saveWhereNoNewFileCanBeMade() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fleet.tlv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QByteArray file = QFile::encodeName(path), folder = QFile::encodeName(dir.path());
        // Only root can give the file away. As root, the file goes to Nobody, so the owner check
        // below can tell whether the save changed the owner.
        if (OrdinaryUser::root())
            QVERIFY(::chown(file.constData(), OrdinaryUser::Nobody, OrdinaryUser::Nobody) == 0);
        QVERIFY(::chmod(file.constData(), 0640) == 0);
        // A folder with mode 0555 takes no new entries for any user except root, whose checks
        // OrdinaryUser makes as Nobody.
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        // Declared after dir, so it is destroyed first and gives the folder back its write bit
        // before QTemporaryDir removes it, also when a QVERIFY returns early.
        const auto reopen = qScopeGuard([&] { ::chmod(folder.constData(), 0700); });

        Window w;
        w.form.state().setChannelScan(1);
        w.prompts.fileNames = {path};
        {
            OrdinaryUser user;
            // The probe shows that the setup really forbids new files, so a successful save cannot
            // have made a new file and renamed it over the target.
            QFile probe(dir.filePath(QStringLiteral("new.tlv")));
            QVERIFY(!probe.open(QIODevice::WriteOnly)); // the folder takes no new file
            w.form.onSave();
        }
        // value(0) returns an empty message when the list is empty, so the failure text shows the
        // first message only when there is one.
        QVERIFY2(w.prompts.messages.isEmpty(), qPrintable(w.prompts.messages.value(0).text));
        QCOMPARE(readAll(path), TF::bytes(w.form.state().config()));
        struct stat st {};
        QVERIFY(::stat(file.constData(), &st) == 0);
        // The save kept the file's 0640 mode.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (OrdinaryUser::root()) QCOMPARE(st.st_uid, OrdinaryUser::Nobody);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("fleet.tlv")});
        // A successful save clears the unsaved state.
        QVERIFY(!w.form.state().hasUnsavedChanges());
    }

    // Open applies what a file cut short holds, keeps the rest, and says where the file ended;
    // what the window then holds is in no file, so it still counts as unsaved.
    void openOfAFileThatEndsEarly() {
        // The full configuration: squelch "7" and receive frequencies for records 1 and 2.
        RadioConfig file;
        file.squelchLevel = QStringLiteral("7");
        file.record(1).store(Field::RxFreq, QStringLiteral("401.5"));
        file.record(2).store(Field::RxFreq, QStringLiteral("402.5"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.tlv"));
        // Splitting on '\n' leaves any '\r' on its line, so joining the first 38 parts and adding
        // '\n' gives back exactly the first 38 lines.
        QList<QByteArray> lines = TF::bytes(file).split('\n');
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(lines.mid(0, 38).join('\n') + '\n'); // the settings and record 1
        cut.close();

        Window w;
        w.form.state().newConfiguration();
        // A hand-set frequency for record 2, which the cut file never reaches.
        w.form.state().config().record(2).store(Field::RxFreq, QStringLiteral("440.5"));
        w.prompts.fileNames = {path};
        w.form.onOpen();
        QCOMPARE(w.prompts.messages.size(), 2); // the question about the channel set by hand first
        const test::ShownMessage m = w.prompts.messages[1];
        QCOMPARE(m.text, TF::endedEarlyText(39));
        QVERIFY(m.text.contains(QStringLiteral("line 39")));
        QCOMPARE(m.title, QStringLiteral("System message"));
        QCOMPARE(m.icon, Prompts::Icon::Warning);
        QCOMPARE(w.form.state().config().squelchLevel, QStringLiteral("7"));
        // Frequencies come back padded to nine characters: "401.5" gets four spaces.
        QCOMPARE(w.form.state().config().record(1).rxFreq(), QStringLiteral("401.5    "));
        // Record 2 keeps the hand-set 440.5, because the file ended before record 2.
        QCOMPARE(w.form.state().config().record(2).rxFreq(), QStringLiteral("440.5    "));
        QVERIFY(w.form.state().hasUnsavedChanges());

        // The whole file opens without a word and leaves nothing unsaved.
        QVERIFY(TF::write(path, file));
        // The window still counts as unsaved, so the second Open asks first; Discard answers that
        // question. It is the only new message, so the count goes from 2 to 3.
        w.prompts.answers << Prompts::Answer::Discard;
        w.prompts.fileNames = {path};
        w.form.onOpen();
        QCOMPARE(w.prompts.messages.size(), 3);
        QVERIFY(!w.form.state().hasUnsavedChanges());
    }

    void openShowsTheFile() {
        RadioConfig file;
        file.radioBand = QStringLiteral("450-470MHz");
        file.squelchLevel = QStringLiteral("7");
        // The receive frequency is given with a comma, which Open must read as a decimal point.
        test::put(file, 2,
                  {.rx = "455,125", .tx = "460.5", .rxTone = "D023N", .txTone = "88.5", .busyLock = FlagYes});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TF::write(path, file));

        Window w;
        const QString caption = w.form.windowTitle();
        w.form.findChild<QPushButton*>(QStringLiteral("Command4"))
            ->click(); // test channels shown: Open goes back to the channels
        w.prompts.fileNames = {path};
        action(w.form, QStringLiteral("mm12"))->trigger();
        QVERIFY(w.prompts.messages.isEmpty());
        // "455,125" comes back as "455.125" padded to nine characters.
        QCOMPARE(w.form.state().config().record(2).rxFreq(), QStringLiteral("455.125  "));
        QCOMPARE(w.form.findChild<QComboBox*>(QStringLiteral("Combo14"))->currentText(),
                 QStringLiteral("450-470MHz"));
        QCOMPARE(w.form.findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("7"));
        // topLevelItem(1) is the second row of the list, channel 2.
        QTreeWidgetItem* row2 = w.form.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(1);
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << row2->text(c);
        // Frequencies are shown with five decimals, and the other cells keep their fixed padded
        // widths.
        QCOMPARE(cells, (QStringList{"CH02", "455.12500", "460.50000", "D023N ", "88.5  ", "Yes ", "No  "}));
        QVERIFY(!w.form.findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
        QVERIFY(w.form.findChild<QPushButton*>(QStringLiteral("Command4"))->isEnabled());
        QCOMPARE(w.form.windowTitle(), caption);
    }

    void openFailureIsShown_data() {
        QTest::addColumn<QByteArray>("data"); // null: the chosen name does not exist
        // A file whose first line names another model.
        QTest::newRow("other model") << QByteArray("\"MV-628\"\r\n\"136-150MHz\"\r\n");
        // A null array means the row writes no file.
        QTest::newRow("missing file") << QByteArray();
    }
    void openFailureIsShown() {
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.tlv"));
        // isNull, not isEmpty, decides, so only the missing-file row skips writing.
        if (!data.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The QFile closes when it leaves scope, so the bytes are written before onOpen reads
            // the file.
            f.write(data);
        }
        Window w;
        const RadioConfig before = w.form.state().config();
        w.prompts.fileNames = {path};
        w.form.onOpen();
        QCOMPARE(w.prompts.messages.size(), 1);
        const test::ShownMessage m = w.prompts.messages.constFirst();
        // A file for another model and a missing file get the same message.
        QCOMPARE(m.text, QStringLiteral("the Transceiver file open Fail!"));
        QCOMPARE(m.title, QStringLiteral("System message"));
        QCOMPARE(m.icon, Prompts::Icon::Warning);
        QCOMPARE(m.buttons, Prompts::Buttons::Ok);
        // A failed Open leaves the configuration and the band combo as they were before.
        QCOMPARE(w.form.state().config(), before);
        QCOMPARE(w.form.findChild<QComboBox*>(QStringLiteral("Combo14"))->currentText(),
                 QStringLiteral("400-420MHz"));
    }
};

// QTEST_MAIN provides main for CommandsTest. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
