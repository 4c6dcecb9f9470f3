/*
 * Drives the main window's print action, the QAction named MM16, with ScriptedPrompts answering
 * the print dialog and collecting messages, then reads the resulting PDF back through the poppler
 * helpers in PdfTools.h. Window builds a SerialLink on a port path that does not exist and a port
 * setting file inside the test's temporary directory. The cases cover cancelling after a file was
 * chosen, a successful print to file, and a printer that cannot write its file.
 */
#include "PdfTools.h"
#include "ScriptedPrompts.h"
#include "link/SerialLink.h"
#include "link/SerialPortDevice.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace mv627;
using namespace mv627::test;

namespace {

// A print dialog in which the user picks "Print to File" with a name, then cancels after all.
class CancelAfterChoosingFile : public ScriptedPrompts {
public:
    QString file;
    // Counts the call and sets PDF output to the chosen file before returning false, so the test
    // proves that naming a file and then cancelling writes nothing.
    bool printDialog(QPrinter& printer) override {
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return false;
    }
};

struct Window {
    explicit Window(ScriptedPrompts& prompts, const QTemporaryDir& dir)
        : link(std::make_unique<SerialPortDevice>()) {
        link.setDeviceOverride(dir.filePath(QStringLiteral("no-such-port")));
        window = std::make_unique<MainWindow>(link, testMode, prompts,
                                              PortSettingFile(dir.filePath(QStringLiteral("Talvo.dat"))));
    }
    SerialLink link;
    TestModeSession testMode;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
private slots:
    void cancelPrintsNothingAndSaysNothing() {
        QTemporaryDir dir;
        CancelAfterChoosingFile prompts;
        prompts.file = dir.filePath(QStringLiteral("report.pdf"));
        Window w(prompts, dir);
        w.window->findChild<QAction*>(QStringLiteral("MM16"))->trigger();
        QCOMPARE(prompts.printDialogs, 1);
        QVERIFY(prompts.messages.isEmpty());
        // No messages and no file: a cancelled print has no visible effect.
        QVERIFY(!QFile::exists(prompts.file));
    }

    void printToFileGivesTheWindowsConfiguration() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        ScriptedPrompts prompts;
        prompts.printAccepted = true;
        prompts.configurePrinter = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        };
        Window w(prompts, dir);
        w.window->state().config().record(1).store(Field::RxFreq, QStringLiteral("446.25"));
        // Record 17 lies beyond the sixteen printed channels, so its frequency must not reach the
        // page.
        w.window->state().config().record(17).store(Field::RxFreq, QStringLiteral("499.99999"));
        w.window->findChild<QAction*>(QStringLiteral("MM16"))->trigger();

        QVERIFY(prompts.messages.isEmpty());
        bool ok = false;
        const QString text = pdfText(pdf, &ok);
        QVERIFY2(ok, "pdftotext (poppler-utils) did not run");
        // The default configuration has scan off, so the page must show the closed line (with a
        // full-width exclamation mark), then the table with "446.25" completed to "446.25000"; the
        // whole text is printed when a fragment is missing or out of order.
        QVERIFY2(
            firstOutOfOrder(text, {"Channel scan Closed！", "Channel Setting", "CH01", "446.25000", "CH16"})
                .isEmpty(),
            qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("499.99999")));
        QCOMPARE(pdfPages(pdf), 1);
    }

    void printerFailureIsSilent() {
        QTemporaryDir dir;
        // The folder does not exist, so the printer cannot write; the action must still show no
        // message and leave no file.
        const QString pdf = dir.filePath(QStringLiteral("missing-folder/report.pdf"));
        ScriptedPrompts prompts;
        prompts.printAccepted = true;
        prompts.configurePrinter = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        };
        Window w(prompts, dir);
        w.window->findChild<QAction*>(QStringLiteral("MM16"))->trigger();
        QCOMPARE(prompts.printDialogs, 1);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }
};

// Needs a full application because MainWindow is a widget.
QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
