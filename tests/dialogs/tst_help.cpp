// The help window against the help files the build produced: the English one and its translations.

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

// The English overview's title, used to check both opening the help and coming back to the
// overview.
const QString OverviewTitle = QStringLiteral("Overview of the MV-627 Programming Software");

// Every link target on the page shown, as written in it.
QStringList linksOf(const QTextDocument& doc) {
    QStringList links;
    // Walks every fragment of every block; each link target is kept once, in the order it first
    // appears.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // Fragments that are not links have an empty anchorHref and are skipped.
            if (!href.isEmpty() && !links.contains(href)) links << href;
        }
    return links;
}

// Every topic the reader reaches from the overview by following links, and the ones whose link led
// nowhere (a reader would see an error page instead of a topic).
struct Reachable {
    // topics lists every page visited. broken lists topic names whose page showed the error text,
    // plus link targets that lead out of the help file.
    QStringList topics, broken;
};
// A breadth-first walk from the overview through a single help window, showing each topic in turn
// and queuing the links found on it.
Reachable reachableTopics(const QString& file) {
    HelpWindow window(file);
    Reachable found;
    QStringList pending{HelpWindow::overviewTopic()};
    while (!pending.isEmpty()) {
        const QString topic = pending.takeFirst();
        // Skipping topics already visited ends cycles, such as pages that link back to the
        // overview.
        if (found.topics.contains(topic)) continue;
        found.topics << topic;
        window.showTopic(topic);
        // The same error text that missingTopicIsShownInTheWindow expects for an unknown topic.
        if (window.browser()->toPlainText().contains(QStringLiteral("is not in the help file")))
            found.broken << topic;
        for (const QString& href : linksOf(*window.browser()->document())) {
            // Links are resolved against the page shown. For example, "read.htm" seen on the
            // overview page becomes a chm URL with path "/read.htm", and mid(1) turns that back
            // into the topic name "read.htm".
            const QUrl target = window.browser()->source().resolved(QUrl(href));
            // A target with any scheme other than chm would take the reader out of the help file,
            // so it counts as broken.
            if (target.scheme() != QStringLiteral("chm"))
                found.broken << href;
            else
                pending << target.path().mid(1);
        }
    }
    // Sorted, so that two languages compare equal whatever order their links were found in.
    found.topics.sort();
    return found;
}

// Creates an empty file, making its folders first. A failed QVERIFY2 inside this helper returns
// only from the helper, but it still marks the test as failed.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Opening for writing is enough to create the file; nothing is written.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private:
    // Path of the English help file the build produced; set in initTestCase.
    QString builtFile;
    // A temporary folder that becomes the current folder for every test and holds a copy of the
    // English help file.
    QTemporaryDir elsewhere;

    // Every built help file is looked for in the folder that MV627_BIN_DIR names.
    static QString built(const QString& name) {
        return QDir(qEnvironmentVariable("MV627_BIN_DIR")).filePath(name);
    }

private slots:
    // Checks that all three built help files exist before any test runs; a failure here stops the
    // whole test object.
    void initTestCase() {
        builtFile = built(QStringLiteral("talvo.chm"));
        for (const QString& name :
             {QStringLiteral("talvo.chm"), QStringLiteral("talvo_de.chm"), QStringLiteral("talvo_zh_CN.chm")})
            QVERIFY2(QFile::exists(built(name)), qPrintable(built(name)));
        // The current folder is never the program's folder here, and it holds a help file of its own.
        QVERIFY(QFile::copy(builtFile, elsewhere.filePath(QStringLiteral("talvo.chm"))));
        // With the current folder holding its own talvo.chm, any lookup relative to the current
        // folder would find that copy, and helpFileIsLookedUpBesideTheProgram would notice.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
    }

    // One row per language: the built file, the overview title and the top entry of the contents.
    void opensTheOverview_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("contentsTop");
        QTest::newRow("English") << "talvo.chm" << OverviewTitle << "Overview";
        QTest::newRow("German") << "talvo_de.chm"
                                << QStringLiteral(u"Übersicht über die MV-627 Programmiersoftware")
                                << QStringLiteral(u"Übersicht");
        QTest::newRow("Chinese") << "talvo_zh_CN.chm" << QStringLiteral(u"MV-627 写频软件概述")
                                 << QStringLiteral(u"概述");
    }
    void opensTheOverview() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, contentsTop);
        HelpWindow window(built(file));
        QVERIFY(window.helpFileOpen());
        // Every language opens on the same topic name, because translations keep the English topic
        // names.
        QCOMPARE(window.browser()->source().path(), QStringLiteral(u"/概述.htm"));
        QVERIFY(window.browser()->toPlainText().contains(title));
        QVERIFY(window.windowTitle().startsWith(title));
        // The table of contents: the overview with the topics under it.
        QTreeWidget* contents = window.contents();
        QCOMPARE(contents->topLevelItemCount(), 1);
        QCOMPARE(contents->topLevelItem(0)->text(0), contentsTop);
        // At least eight topics sit under the overview in the contents.
        QVERIFY(contents->topLevelItem(0)->childCount() >= 8);
        // The overview's entry is selected when the window opens.
        QCOMPARE(contents->currentItem(), contents->topLevelItem(0));
    }

    // Nine topics the overview must link to, each with the heading its page starts with.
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
        // The link must be on the overview page as written there, not only be reachable.
        QVERIFY(linksOf(*window.browser()->document()).contains(href));
        // Emitting anchorClicked stands for the reader clicking the link; the target is resolved
        // against the overview's own URL, as a click would be.
        emit window.browser()->anchorClicked(window.browser()->source().resolved(QUrl(href)));
        // The source path starts with a slash, so "read.htm" shows up as "/read.htm".
        QCOMPARE(window.browser()->source().path(), QLatin1Char('/') + href);
        QVERIFY(window.browser()->toPlainText().startsWith(heading));
        // ... and back again.
        window.browser()->backward();
        // The browser's history takes the reader back to the overview.
        QVERIFY(window.browser()->toPlainText().contains(OverviewTitle));
    }

    void everyLinkOfEveryTopicResolves() {
        const Reachable english = reachableTopics(builtFile);
        QVERIFY2(english.broken.isEmpty(), qPrintable(english.broken.join(u' ')));
        // At least the overview plus the nine topics it links to.
        QVERIFY(english.topics.size() >= 9);
    }

    // A translation has every topic of the English help, under the same names, so that a link or a
    // topic asked for by name finds its page in every language.
    void translationsHaveEveryTopic_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << "talvo_de.chm";
        QTest::newRow("Chinese") << "talvo_zh_CN.chm";
    }
    // Compares the sorted topic lists, so each translation must reach exactly the same topic names
    // as the English file, no more and no fewer.
    void translationsHaveEveryTopic() {
        QFETCH(QString, file);
        const Reachable translated = reachableTopics(built(file));
        QVERIFY2(translated.broken.isEmpty(), qPrintable(translated.broken.join(u' ')));
        // The English walk runs again for each row, so each row stands on its own.
        QCOMPARE(translated.topics, reachableTopics(builtFile).topics);
    }

    // One row per page and help file, giving the picture's path as the page writes it.
    void picturesComeFromInsideTheFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("picture");
        QTest::newRow("overview") << "talvo.chm" << QStringLiteral(u"概述.htm") << "pictures/cable.png";
        QTest::newRow("port setup") << "talvo.chm"
                                    << "port.htm"
                                    << "pictures/port-setup.png";
        // The translations share the English pictures; each file carries its own copy.
        QTest::newRow("German port setup") << "talvo_de.chm"
                                           << "port.htm"
                                           << "pictures/port-setup.png";
        QTest::newRow("Chinese overview")
            << "talvo_zh_CN.chm" << QStringLiteral(u"概述.htm") << "pictures/cable.png";
    }
    void picturesComeFromInsideTheFile() {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(QString, picture);
        // The second constructor argument opens the window straight on the given topic.
        HelpWindow window(built(file), topic);
        // The picture's relative path goes through the browser's own resource loading, so the
        // image bytes must come from inside the help file; QImage then decodes them.
        const QVariant bytes = window.browser()->loadResource(QTextDocument::ImageResource, QUrl(picture));
        const QImage image = QImage::fromData(bytes.toByteArray());
        QVERIFY(!image.isNull());
        // A width over 100 pixels asks for a real picture, not just any decodable image.
        QVERIFY(image.width() > 100);
    }

    // Builds its rows at data time: a path that does not exist, and a file that exists but is
    // plain text.
    void missingHelpFileIsShownInTheWindow_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such file") << "/nonexistent/talvo.chm"
                                      << "Help file not found";
        // A file that exists but is no compiled help file. (The test's own source would do only where
        // the build names it by an absolute path.)
        const QString notHelp = elsewhere.filePath(QStringLiteral("notes.chm"));
        // The text file is written into the temporary current folder, which lives until the test
        // object ends, so it still exists when the test function runs.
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
        // In both cases the window opens but reports that it holds no help file.
        QVERIFY(!window.helpFileOpen());
        const QString text = window.browser()->toPlainText();
        QVERIFY2(text.contains(says), qPrintable(text));
        // The message names the path that failed, so the reader can see where the help was looked
        // for.
        QVERIFY(text.contains(path));
    }

    // The help of the language in use, from beside the program or from an installed copy's data
    // folder; English where that language has no help file.
    void helpFileFollowsTheLanguage_data() {
        // layout chooses whether the help files lie beside the program (bin) or in an installed
        // data folder (share/mv627). chosen is the path expected, relative to the prefix.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German beside the program") << "beside"
                                                   << "de"
                                                   << "bin/talvo_de.chm";
        QTest::newRow("Chinese without a file of its own") << "beside"
                                                           << "zh_CN"
                                                           << "bin/talvo.chm";
        QTest::newRow("English") << "beside"
                                 << "en"
                                 << "bin/talvo.chm";
        QTest::newRow("German installed") << "installed"
                                          << "de"
                                          << "share/mv627/talvo_de.chm";
        QTest::newRow("Chinese installed without a file") << "installed"
                                                          << "zh_CN"
                                                          << "share/mv627/talvo.chm";
    }
    // Only an English and a German help file are made, so asking for Chinese must fall back to the
    // English file.
    void helpFileFollowsTheLanguage() {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        QFETCH(QString, chosen);
        QTemporaryDir prefix;
        const QString folder =
            layout == QLatin1String("beside") ? QStringLiteral("bin") : QStringLiteral("share/mv627");
        // bin is always made, because helpFilePath is handed bin as the program's folder in both
        // layouts.
        QDir(prefix.path()).mkpath(QStringLiteral("bin"));
        touch(prefix.filePath(folder + QStringLiteral("/talvo.chm")));
        touch(prefix.filePath(folder + QStringLiteral("/talvo_de.chm")));
        // For example, the installed layout with "de" must give prefix/share/mv627/talvo_de.chm,
        // found from prefix/bin.
        QCOMPARE(HelpWindow::helpFilePath(prefix.filePath(QStringLiteral("bin")), language),
                 prefix.filePath(chosen));
    }

    // The program's folder holds no help file in the tests; the one in the current folder must not be used.
    void helpFileIsLookedUpBesideTheProgram() {
        // The path expected is built from the program's folder, not from the current folder that
        // initTestCase filled.
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/talvo.chm");
        if (QFile::exists(besideProgram)) QSKIP("a help file lies beside the test program");
        // Called without arguments, the lookup must name the file beside the program even though
        // the current folder holds one.
        QCOMPARE(HelpWindow::helpFilePath(), besideProgram);
        HelpWindow window(HelpWindow::helpFilePath());
        QVERIFY(!window.helpFileOpen());
        // No file lies beside the program, so the window shows the error together with the path it
        // tried.
        QVERIFY(window.browser()->toPlainText().contains(besideProgram));
    }

    void missingTopicIsShownInTheWindow() {
        // Opening on an unknown topic shows an error page naming that topic, rather than an empty
        // page.
        HelpWindow window(builtFile, QStringLiteral("nosuchtopic.htm"));
        QVERIFY(window.browser()->toPlainText().contains(
            QStringLiteral("The topic nosuchtopic.htm is not in the help file.")));
    }
};

// The help window is a widget, so QTEST_MAIN runs these tests under an application that supports
// widgets.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
