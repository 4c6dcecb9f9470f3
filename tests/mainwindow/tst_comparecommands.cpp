// The window's comparisons: its configuration against a file and against the radio read afresh,
// in a dialog that names each difference as the window does and changes nothing in the window;
// and the names the comparison speaks are the window's own captions.

#include "ChannelFixture.h"
#include "ScriptedPrompts.h"
#include "VirtualTime.h"
#include "dialogs/Accessibility.h"
#include "dialogs/CompareDialog.h"
#include "files/ReadBackup.h"
#include "files/TransceiverFile.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "model/ConfigurationFields.h"
#include "sim/SimPortDevice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace mv627;

namespace {

// What the dialog showed, taken while it was up.
struct Shown {
    QString title;
    QStringList header;
    QStringList rows; // "what | this window | other side"
    bool noDifferencesShown = false;
    QString copied;
};

// Takes what the dialog shows once it is up, copies the list and closes it. Watching for the
// dialog to show (rather than polling for it) lets a read run first for as long as it takes.
class DialogTaker : public QObject {
public:
    DialogTaker() { qApp->installEventFilter(this); }
    ~DialogTaker() override { qApp->removeEventFilter(this); }
    Shown shown;
    int dialogs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* d = qobject_cast<CompareDialog*>(watched);
        if (d && event->type() == QEvent::Show) {
            ++dialogs;
            QTimer::singleShot(0, d, [this, d] { take(d); });
        }
        return false;
    }

private:
    void take(CompareDialog* d) {
        shown.title = d->windowTitle();
        auto* table = d->findChild<QTableWidget*>(QStringLiteral("differenceTable"));
        for (int c = 0; c < table->columnCount(); ++c)
            shown.header << table->horizontalHeaderItem(c)->text();
        if (table->isVisible())
            for (int r = 0; r < table->rowCount(); ++r)
                shown.rows << QStringList{table->item(r, 0)->text(), table->item(r, 1)->text(),
                                          table->item(r, 2)->text()}
                                  .join(QStringLiteral(" | "));
        shown.noDifferencesShown = d->findChild<QLabel*>(QStringLiteral("noDifferencesLabel"))->isVisible();
        QApplication::clipboard()->clear();
        d->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
        shown.copied = QApplication::clipboard()->text();
        d->reject();
    }
};

} // namespace

class CompareCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_; // the user's data location, the port setting and the files
    test::VirtualTime time_;
    sim::SimPortDevice* device_ = nullptr; // owned by link_
    std::unique_ptr<SerialLink> link_;
    TestModeSession testMode_;
    test::ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> form_;

    QAction* action(const char* name) { return form_->findChild<QAction*>(QLatin1String(name)); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    int backups() const { return int(QDir(ReadBackup::folder()).entryList(QDir::Files).size()); }

    // A window whose configuration is a file's that has not been saved since an edit.
    void editWindow() {
        test::put(form_->state().config(), 3, {.rx = "446.00625"});
        form_->state().notifyChanged();
    }

private slots:
    void init() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        QDir(path(QStringLiteral("data"))).removeRecursively();
        auto sim = std::make_unique<sim::SimPortDevice>();
        device_ = sim.get();
        link_ = std::make_unique<SerialLink>(std::move(sim));
        prompts_ = test::ScriptedPrompts();
        form_ = std::make_unique<MainWindow>(*link_, testMode_, prompts_,
                                             PortSettingFile(path(QStringLiteral("Talvo.dat"))));
        form_->show();
        editWindow();
    }
    void cleanup() {
        form_.reset();
        link_.reset();
    }

    // After the existing items: the file commands in File, the radio commands in Edit.
    void menuItems() {
        QStringList file, edit;
        for (QAction* a : form_->menuBar()->actions().at(0)->menu()->actions())
            file << a->text();
        for (QAction* a : form_->menuBar()->actions().at(1)->menu()->actions())
            edit << a->text();
        QCOMPARE(file.indexOf("&Compare with File..."), file.indexOf("&Import CSV...") + 1);
        // The editing commands that follow it come after a separator.
        QCOMPARE(edit.indexOf("&Compare with Radio..."), edit.indexOf("Test(&T)...") + 1);
    }

    void compareWithFile_data() {
        QTest::addColumn<QString>("squelch");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("differences") << "3"
                                     << "446.01875"
                                     << QStringList{"Squelch Level | 5 | 3",
                                                    "CH03 RX(MHz) | 446.00625 | 446.01875"};
        QTest::newRow("other texts, the same blocks") << "5"
                                                      << "446,00625" << QStringList();
    }
    void compareWithFile() {
        QFETCH(QString, squelch);
        QFETCH(QString, rx);
        QFETCH(QStringList, rows);
        RadioConfig file = form_->state().config();
        file.squelchLevel = squelch;
        file.record(3).store(Field::RxFreq, rx);
        QVERIFY(TransceiverFile::write(path(QStringLiteral("other.tlv")), file));
        const RadioConfig before = form_->state().config();
        QVERIFY(form_->state().hasUnsavedChanges());

        prompts_.fileNames = {path(QStringLiteral("other.tlv"))};
        DialogTaker taker;
        action("compareFile")->trigger();
        const Shown& shown = taker.shown;
        QCOMPARE(taker.dialogs, 1);

        QCOMPARE(prompts_.dialogTitles, QStringList{QStringLiteral("Open a file")});
        QCOMPARE(shown.title, QStringLiteral("Compare with File"));
        QCOMPARE(shown.header, (QStringList{"What", "This window", "other.tlv"}));
        QCOMPARE(shown.rows, rows);
        QCOMPARE(shown.noDifferencesShown, rows.isEmpty());
        QString copied = QStringLiteral("This window -> other.tlv\n");
        for (const QString& row : rows) {
            const QStringList cells = row.split(QStringLiteral(" | "));
            copied +=
                cells[0] + QStringLiteral(": ") + cells[1] + QStringLiteral(" -> ") + cells[2] + QChar('\n');
        }
        if (rows.isEmpty()) copied += QStringLiteral("No differences\n");
        QCOMPARE(shown.copied, copied);
        // The window's configuration is as it was, unsaved changes and all.
        QVERIFY(form_->state().config() == before);
        QVERIFY(form_->state().hasUnsavedChanges());
        QVERIFY(prompts_.messages.isEmpty());
    }

    void aFileThatIsNoConfigurationIsNotCompared() {
        QFile junk(path(QStringLiteral("junk.tlv")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("\"XY-1\"\r\n");
        junk.close();
        prompts_.fileNames = {junk.fileName()};
        DialogTaker taker;
        action("compareFile")->trigger();
        QCOMPARE(taker.dialogs, 0);
        QCOMPARE(prompts_.messages.size(), 1);
        QCOMPARE(prompts_.messages[0].text, QStringLiteral("the Transceiver file open Fail!"));
    }

    // A normal read with its backup, into a configuration of its own: the radio's sample
    // configuration against the window's.
    void compareWithRadio() {
        const RadioConfig before = form_->state().config();
        DialogTaker taker;
        action("compareRadio")->trigger();
        const Shown& shown = taker.shown;
        QCOMPARE(taker.dialogs, 1);
        QVERIFY2(prompts_.messages.isEmpty(), qPrintable(prompts_.messages.value(0).text));
        QCOMPARE(shown.title, QStringLiteral("Compare with Radio"));
        QCOMPARE(shown.header, (QStringList{"What", "This window", "Radio"}));
        QVERIFY(!shown.noDifferencesShown);
        // The window's CH01 is empty, the radio's is not: said once, by the channel's name.
        QVERIFY2(
            shown.rows
                    .filter(QRegularExpression(QStringLiteral("^CH01 \\| empty \\| RX\\(MHz\\) 400\\.12500")))
                    .size() == 1,
            qPrintable(shown.rows.join('\n')));
        QVERIFY(shown.rows.filter(QRegularExpression(QStringLiteral("^CH01 "))).size() == 1);
        QCOMPARE(backups(), 1);
        QVERIFY(form_->state().config() == before);
        QVERIFY(form_->isEnabled());

        // Written, the radio holds the window's configuration.
        form_->onWrite();
        DialogTaker again;
        action("compareRadio")->trigger();
        const Shown& same = again.shown;
        QVERIFY(same.noDifferencesShown);
        QCOMPARE(same.rows, QStringList());
        QCOMPARE(backups(), 2);
    }

    // A radio that does not answer: the read's own message, and no dialog.
    void aRadioThatDoesNotAnswer() {
        sim::Faults faults;
        faults.silentFrom = 0;
        device_->radio().setFaults(faults);
        DialogTaker taker;
        action("compareRadio")->trigger();
        QCOMPARE(taker.dialogs, 0);
        QCOMPARE(prompts_.messages.size(), 1);
        QCOMPARE(backups(), 0);
    }

    // The comparison's names are what the window shows: its frames, its labels and check boxes
    // without their colons, the list's columns.
    void namesAreTheWindowsCaptions() {
        QStringList captions;
        for (const QLabel* l : form_->findChildren<QLabel*>())
            captions << withoutKeyboardLetter(l->text());
        for (const QCheckBox* b : form_->findChildren<QCheckBox*>())
            captions << withoutKeyboardLetter(b->text());
        QStringList frames;
        for (const QGroupBox* g : form_->findChildren<QGroupBox*>())
            frames << withoutKeyboardLetter(g->title()).trimmed();
        for (const QPushButton* b : form_->findChildren<QPushButton*>())
            frames << b->text(); // the test channels' frame takes its caption from its button
        const auto* list = form_->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << list->headerItem()->text(c);
        for (const ConfigurationField& f : configurationFields()) {
            QVERIFY2(frames.contains(groupCaption(f.group)), qPrintable(groupCaption(f.group)));
            if (f.kind == FieldKind::Channel) {
                QVERIFY2(columns.contains(channelFieldCaption(f.field)), qPrintable(f.name));
            } else if (f.rule == SettingRule::ScanFlag) {
                QVERIFY2(captions.contains(channelName(f.channel)), qPrintable(f.name));
            } else {
                const bool found = std::any_of(captions.begin(), captions.end(), [&](const QString& c) {
                    return c == f.name || (!c.isEmpty() && c.chopped(1) == f.name);
                });
                QVERIFY2(found, qPrintable(f.name));
            }
        }
    }
};

QTEST_MAIN(CompareCommandsTest)
#include "tst_comparecommands.moc"
