// Export CSV and Import CSV in the main window, with scripted dialogs.
#include "WindowWithoutRadio.h"
#include "commands/CsvCommands.h"
#include "files/ChannelCsv.h"
#include "files/TransceiverFile.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace mv627;
namespace Csv = mv627::ChannelCsv;

namespace {

struct Window : test::WindowWithoutRadio {
    void trigger(const char* name, const QString& fileName) {
        prompts.fileNames = {fileName};
        form.findChild<QAction*>(QLatin1String(name))->trigger();
    }
    // A row as the user enters it: pick, type, tick, OK.
    void enter(int row, const QString& rx, const QString& rxTone, const QString& tx, const QString& txTone,
               bool busyLock) {
        // The order matters: the row is picked first so the edits apply to it, and the values
        // count only once pressOk() is called.
        MainWindowState& s = form.state();
        s.pickRow(row);
        s.setEditorText(EditorBox::RxFreq, rx);
        s.pickEditorItem(EditorBox::RxTone, rxTone);
        s.setEditorText(EditorBox::TxFreq, tx);
        s.pickEditorItem(EditorBox::TxTone, txTone);
        s.setEditorBusyLock(busyLock);
        s.pressOk();
    }
    // Rows are counted from 1 as the list shows them, so row 1 reads top-level item 0. Each
    // column's text is returned as displayed, padding included.
    QStringList cells(int row) const {
        QTreeWidgetItem* item =
            form.findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(row - 1);
        QStringList out;
        for (int c = 0; c < item->columnCount(); ++c)
            out << item->text(c);
        return out;
    }
};

// Fixtures are found through the MV627_SOURCE_DIR environment variable, which must name the source
// tree; nothing here checks that it is set.
QString fixture(const QString& name) {
    return qEnvironmentVariable("MV627_SOURCE_DIR") + QStringLiteral("/tests/files/data/") + name;
}

// A file that cannot be opened yields the marker text instead of empty bytes, so it can never
// compare equal to an expected empty or short result.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class CsvCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // The first menu of the menu bar is taken as the File menu. The empty strings in the expected
    // list are the texts of separator actions.
    void menuItems() {
        Window w;
        QMenu* file = w.form.menuBar()->actions().constFirst()->menu();
        QStringList texts;
        for (QAction* a : file->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"New(&N)", "Open(&O)...", "Save(&S)...", "Save As(&A)...",
                                     "&Export CSV...", "&Import CSV...", "&Compare with File...", "",
                                     "Print(&P)...", "", "Exit(&X)"}));
    }

    // Each row names an action by object name and the dialog title it must show.
    void cancelDoesNothing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("export") << "exportCsv"
                                << "Export CSV";
        QTest::newRow("import") << "importCsv"
                                << "Import CSV";
    }
    void cancelDoesNothing() {
        QFETCH(QString, action);
        QFETCH(QString, title);
        Window w;
        w.enter(1, QStringLiteral("410.5"), QStringLiteral("OFF"), QStringLiteral("410.5"),
                QStringLiteral("OFF"), false);
        // The configuration is copied before the action so the final check proves that cancelling
        // changed nothing.
        const RadioConfig before = w.form.state().config();
        w.form.findChild<QAction*>(action)->trigger(); // no file name scripted: the dialog is cancelled
        // Exactly one dialog must have been shown, with this title and this filter string.
        QCOMPARE(w.prompts.dialogTitles, QStringList{title});
        QCOMPARE(w.prompts.dialogFilters, QStringList{QStringLiteral("CSV file(*.csv)|*.csv")});
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.form.state().config(), before);
    }

    // What the editor entered goes out and comes back without a change and without a word.
    void exportThenImport() {
        Window w;
        w.form.state().setChannelScan(1);
        w.enter(1, QStringLiteral("410.5"), QStringLiteral("OFF"), QStringLiteral("415.5"),
                QStringLiteral("67.0"), true);
        w.enter(2, QStringLiteral("411"), QStringLiteral("D023I"), QStringLiteral(""), QStringLiteral(""),
                false);
        w.enter(3, QStringLiteral("412.00625"), QStringLiteral("88.5"), QStringLiteral("412.00625"),
                QStringLiteral("D754N"), false);
        w.form.state().setScanFlag(3, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        const RadioConfig before = w.form.state().config();
        w.trigger("exportCsv", path);
        // The exported file must equal, byte for byte, what Csv::bytes gives for the same
        // configuration.
        QCOMPARE(readAll(path), Csv::bytes(before));
        QCOMPARE(readAll(path).count('\n'), 4);

        w.form.findChild<QPushButton*>(QStringLiteral("Command4"))->click(); // the import shows the channels
        w.trigger("importCsv", path);
        QVERIFY(w.prompts.messages.isEmpty());
        // The comparison goes through TransceiverFile::bytes, so the imported configuration must
        // match in everything the radio file stores.
        QCOMPARE(TransceiverFile::bytes(w.form.state().config()), TransceiverFile::bytes(before));
        QCOMPARE(w.form.state().view(), ChannelView::Normal);
        // The list formats frequencies with five decimals (410.5 becomes 410.50000) and pads tones
        // to six characters.
        QCOMPARE(w.cells(1),
                 (QStringList{"CH01", "410.50000", "415.50000", "OFF   ", "67.0  ", "Yes ", "No  "}));
    }

    // One message box tells every row left out and every change; the list shows what came in.
    void importOfAPlan() {
        // Each message is compared against a summary computed independently, as this test's
        // comment describes.
        Window w;
        w.trigger("importCsv", fixture(QStringLiteral("plan.csv")));
        QCOMPARE(w.prompts.messages.size(), 1);
        const test::ShownMessage m = w.prompts.messages.constFirst();
        // The expected summary comes from running Csv::import on the same fixture against a fresh
        // configuration, with prompts that show nothing. The message box text must then be exactly
        // those summary lines joined by newlines.
        RadioConfig same;
        test::ScriptedPrompts quiet;
        ConfigurationRules rules(same, quiet);
        const QStringList summary = Csv::import(fixture(QStringLiteral("plan.csv")), rules).summary();
        QCOMPARE(m.text, summary.join(QChar('\n')));
        // The surrounding newlines and the two-blank indent show that this line sits inside the
        // summary, neither first nor last.
        QVERIFY(m.text.contains(
            QStringLiteral("\n  Location 4 (line 22): reverse squelch (TSQL-R) is not a mode of "
                           "this radio\n")));
        QCOMPARE(m.title, QStringLiteral("Import CSV"));
        QCOMPARE(m.icon, Prompts::Icon::Warning);
        QCOMPARE(m.buttons, Prompts::Buttons::Ok);
        QCOMPARE(w.cells(2),
                 (QStringList{"CH02", "410.01250", "415.01250", "OFF   ", "67.0  ", "No  ", "No  "}));
        // Row 5 shows a receive-only channel: transmit frequency 000.00000 and a tone cell of six
        // blanks.
        QCOMPARE(w.cells(5),
                 (QStringList{"CH05", "405.00625", "000.00000", "D754I ", "      ", "No  ", "No  "}));
    }

    // Notes alone inform; a summary taller than a screen is cut.
    void summaryMessages_data() {
        // Each row gives the file content, the icon expected, and the last line the message must
        // end with.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Prompts::Icon>("icon");
        QTest::addColumn<QString>("lastLine");
        // A single note and no rows left out yields the Information icon rather than Warning.
        QTest::newRow("notes only") << QByteArray("Location,Frequency\n16,410\n")
                                    << Prompts::Icon::Information
                                    << "  Location 16 (line 2): channel 16 cannot be in the scan list";
        // Forty rows whose Location is "x" are all left out. The summary lists the first 20 and
        // ends with a count of the remaining 40 - 20 = 20.
        QByteArray many("Location,Frequency\n");
        for (int i = 0; i < 40; ++i)
            many += "x,410\n";
        QTest::newRow("many rows left out: the first 20, then a count")
            << many << Prompts::Icon::Warning << "  ... and 20 more rows left out";
        // Sixteen rows, each of which produces a note rather than being left out, so the icon
        // stays Information while the list is still cut.
        QByteArray notes("Location,Frequency,Duplex,Offset\n");
        for (int c = 1; c <= 16; ++c)
            notes += QByteArray::number(c) + ",401.0001,split,402.0001\n";
        QTest::newRow("many notes") << notes << Prompts::Icon::Information << "  ... and 6 more lines";
    }
    void summaryMessages() {
        QFETCH(QByteArray, csv);
        QFETCH(Prompts::Icon, icon);
        QFETCH(QString, lastLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
        f.close();
        Window w;
        w.trigger("importCsv", path);
        QCOMPARE(w.prompts.messages.size(), 1);
        const QStringList lines = w.prompts.messages.constFirst().text.split(QChar('\n'));
        // However many rows or notes there are, the message must not exceed 30 lines.
        QVERIFY(lines.size() <= 30);
        QCOMPARE(lines.constLast(), lastLine);
        QCOMPARE(w.prompts.messages.constFirst().icon, icon);
    }

    // Import CSV replaces the plan: a file of only some columns gives whole channels (tones OFF),
    // without a word. Paste of the same table changes only what its columns say, and says which.
    void partialTableImportedAndPasted_data() {
        // Each row gives whether to paste instead of import, the expected row 1 cells, and the
        // expected message, where empty means no message box.
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("message");
        QTest::newRow("Import CSV") << false << QStringList{"CH01",   "411.00000", "411.00000", "OFF   ",
                                                            "OFF   ", "Yes ",      "No  "}
                                    << "";
        // Paste changed only the receive frequency, from 410.5 to 411, yet transmit moved from
        // 415.5 to 416. The 5 MHz distance is kept, and the entered tone stays 67.0.
        QTest::newRow("Paste") << true << QStringList{"CH01", "411.00000", "416.00000", "OFF ",
                                                      "67.0", "Yes ",      "No  "}
                               << "1 channel pasted.\nColumns taken: Location, Frequency";
    }
    void partialTableImportedAndPasted() {
        QFETCH(bool, paste);
        QFETCH(QStringList, cells);
        QFETCH(QString, message);
        const QByteArray table("Location,Name,Frequency\n1,Hill,411\n");
        Window w;
        w.enter(1, QStringLiteral("410.5"), QStringLiteral("OFF"), QStringLiteral("415.5"),
                QStringLiteral("67.0"), true);
        if (paste) {
            // Paste writes into the picked row, so row 1 is selected before the paste.
            w.form.state().pickRow(1);
            Csv::pasteCommand(w.prompts, w.form.state(), QString::fromUtf8(table));
        } else {
            // The scratch folder lives only in this branch. It is still alive when the import
            // runs.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("plan.csv"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(table);
            f.close();
            w.trigger("importCsv", path);
        }
        QCOMPARE(w.cells(1), cells);
        // No message may appear when none is expected, and one must appear when one is expected.
        QCOMPARE(w.prompts.messages.isEmpty(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(w.prompts.messages.constFirst().text, message);
            QCOMPARE(w.prompts.messages.constFirst().icon, Prompts::Icon::Information);
        }
    }

    void failuresAreShown() {
        QTemporaryDir dir;
        Window w;
        w.enter(1, QStringLiteral("410.5"), QStringLiteral("OFF"), QStringLiteral("410.5"),
                QStringLiteral("OFF"), false);
        const RadioConfig before = w.form.state().config();

        // A folder path cannot be written as a file. The message must begin with the save-failure
        // text, showing the path with the platform's separators.
        w.trigger("exportCsv", dir.path()); // a folder
        QCOMPARE(w.prompts.messages.size(), 1);
        QVERIFY(w.prompts.messages[0].text.startsWith(
            QStringLiteral("The file could not be saved: %1\n").arg(QDir::toNativeSeparators(dir.path()))));
        QCOMPARE(w.prompts.messages[0].title, QStringLiteral("System message"));

        // A real radio file is offered to Import CSV. Its first line names no CSV columns, so the
        // import must be refused with a warning.
        const QString tlv = dir.filePath(QStringLiteral("radio.tlv"));
        QVERIFY(TransceiverFile::write(tlv, before));
        w.trigger("importCsv", tlv);
        // Messages build up over the test, so the import's message is the second one.
        QCOMPARE(w.prompts.messages.size(), 2);
        QCOMPARE(w.prompts.messages[1].text,
                 QStringLiteral("This file is no channel list: its first line does "
                                "not name the columns Location and Frequency."));
        QCOMPARE(w.prompts.messages[1].icon, Prompts::Icon::Warning);
        // Both failures must leave the configuration exactly as it was before.
        QCOMPARE(w.form.state().config(), before);
    }
};

// The widgets need a full GUI application, which QTEST_MAIN creates.
QTEST_MAIN(CsvCommandsTest)
#include "tst_csvcommands.moc"
