// The help window against the help file the build produced.

#include "dialogs/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

using namespace mv627;

namespace {

const QString OverviewTitle = QStringLiteral("Overview of the MV-627 Programming Software");

// Every link target on the page shown, as written in it.
QStringList linksOf(const QTextDocument& doc) {
    QStringList links;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href)) links << href;
        }
    return links;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private:
    QString builtFile;
    QTemporaryDir elsewhere;

private slots:
    void initTestCase() {
        builtFile = QDir(qEnvironmentVariable("MV627_BIN_DIR")).filePath(QStringLiteral("talvo.chm"));
        QVERIFY2(QFile::exists(builtFile), qPrintable(builtFile));
        // The current folder is never the program's folder here, and it holds a help file of its own.
        QVERIFY(QFile::copy(builtFile, elsewhere.filePath(QStringLiteral("talvo.chm"))));
        QVERIFY(QDir::setCurrent(elsewhere.path()));
    }

    void opensTheOverview() {
        HelpWindow window(builtFile);
        QVERIFY(window.helpFileOpen());
        QCOMPARE(window.browser()->source().path(), QStringLiteral(u"/概述.htm"));
        QVERIFY(window.browser()->toPlainText().contains(OverviewTitle));
        QVERIFY(window.windowTitle().startsWith(OverviewTitle));
        // The table of contents: the overview with the topics under it.
        QTreeWidget* contents = window.contents();
        QCOMPARE(contents->topLevelItemCount(), 1);
        QCOMPARE(contents->topLevelItem(0)->text(0), QStringLiteral("Overview"));
        QVERIFY(contents->topLevelItem(0)->childCount() >= 8);
        QCOMPARE(contents->currentItem(), contents->topLevelItem(0));
    }

    void overviewLinksToEveryTopic_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("heading");
        QTest::newRow("read") << "read.htm"
                              << "Reading from the radio";
        QTest::newRow("write") << "write.htm"
                               << "Writing to the radio";
        QTest::newRow("channels") << "channels.htm"
                                  << "Editing channels";
        QTest::newRow("scan") << "scan.htm"
                              << "Scan setup";
        QTest::newRow("files") << "files.htm"
                               << "Opening and saving files";
        QTest::newRow("print") << "print.htm"
                               << "Printing";
        QTest::newRow("port") << "port.htm"
                              << "Port setup";
        QTest::newRow("test mode") << "testmode.htm"
                                   << "Test mode";
        QTest::newRow("trace") << "trace.htm"
                               << "Sending a trace to support";
    }
    void overviewLinksToEveryTopic() {
        QFETCH(QString, href);
        QFETCH(QString, heading);
        HelpWindow window(builtFile);
        QVERIFY(linksOf(*window.browser()->document()).contains(href));
        emit window.browser()->anchorClicked(window.browser()->source().resolved(QUrl(href)));
        QCOMPARE(window.browser()->source().path(), QLatin1Char('/') + href);
        QVERIFY(window.browser()->toPlainText().startsWith(heading));
        // ... and back again.
        window.browser()->backward();
        QVERIFY(window.browser()->toPlainText().contains(OverviewTitle));
    }

    // A link that leads nowhere would show the reader an error page instead of a topic.
    void everyLinkOfEveryTopicResolves() {
        HelpWindow window(builtFile);
        QStringList pending{HelpWindow::overviewTopic()}, seen;
        while (!pending.isEmpty()) {
            const QString topic = pending.takeFirst();
            if (seen.contains(topic)) continue;
            seen << topic;
            window.showTopic(topic);
            QVERIFY2(!window.browser()->toPlainText().contains(QStringLiteral("is not in the help file")),
                     qPrintable(topic));
            for (const QString& href : linksOf(*window.browser()->document())) {
                const QUrl target = window.browser()->source().resolved(QUrl(href));
                QCOMPARE(target.scheme(), QStringLiteral("chm"));
                pending << target.path().mid(1);
            }
        }
        QVERIFY(seen.size() >= 9);
    }

    void picturesComeFromInsideTheFile_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("picture");
        QTest::newRow("overview") << QStringLiteral(u"概述.htm") << "pictures/cable.png";
        QTest::newRow("port setup") << "port.htm"
                                    << "pictures/port-setup.png";
    }
    void picturesComeFromInsideTheFile() {
        QFETCH(QString, topic);
        QFETCH(QString, picture);
        HelpWindow window(builtFile, topic);
        const QVariant bytes = window.browser()->loadResource(QTextDocument::ImageResource, QUrl(picture));
        const QImage image = QImage::fromData(bytes.toByteArray());
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 100);
    }

    void missingHelpFileIsShownInTheWindow_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such file") << "/nonexistent/talvo.chm"
                                      << "Help file not found";
        // A file that exists but is no compiled help file. (The test's own source would do only where
        // the build names it by an absolute path.)
        const QString notHelp = elsewhere.filePath(QStringLiteral("notes.chm"));
        QFile file(notHelp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are plain notes, not a compiled help file.\n");
        file.close();
        QTest::newRow("not a help file") << notHelp << "Help file cannot be read";
    }
    void missingHelpFileIsShownInTheWindow() {
        QFETCH(QString, path);
        QFETCH(QString, says);
        HelpWindow window(path);
        QVERIFY(!window.helpFileOpen());
        const QString text = window.browser()->toPlainText();
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY(text.contains(path));
    }

    // The program's folder holds no help file in the tests; the one in the current folder must not be used.
    void helpFileIsLookedUpBesideTheProgram() {
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/talvo.chm");
        if (QFile::exists(besideProgram)) QSKIP("a help file lies beside the test program");
        QCOMPARE(HelpWindow::helpFilePath(), besideProgram);
        HelpWindow window(HelpWindow::helpFilePath());
        QVERIFY(!window.helpFileOpen());
        QVERIFY(window.browser()->toPlainText().contains(besideProgram));
    }

    void missingTopicIsShownInTheWindow() {
        HelpWindow window(builtFile, QStringLiteral("nosuchtopic.htm"));
        QVERIFY(window.browser()->toPlainText().contains(
            QStringLiteral("The topic nosuchtopic.htm is not in the help file.")));
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
