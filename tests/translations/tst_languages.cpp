// The window's languages: which one a desktop gets, the choice kept in the settings, the
// translators installed at start (Qt's own and the tool's), and the translation files complete:
// every text translated into German and Chinese, no placeholder or keyboard letter lost.

#include "ScriptedPrompts.h"
#include "TsFile.h"
#include "WindowWithoutRadio.h"
#include "commands/CsvCommands.h"
#include "commands/MainWindowState.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "dialogs/UiLanguage.h"
#include "files/ChannelCsv.h"
#include "files/ReadBackup.h"
#include "model/ConfigurationComparison.h"
#include "model/ConfigurationFields.h"
#include "model/Tables.h"

#include <QComboBox>
#include <QMenuBar>

#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace mv627;
using mv627::test::TsFile;
using mv627::test::TsMessage;

namespace {

// Root of the source tree the .ts files are read from; initTestCase stops the whole run if it is
// unset.
QString sourceDir() {
    return qEnvironmentVariable("MV627_SOURCE_DIR");
}

// The built translation files are looked for under the build directory's translations folder; with
// MV627_BIN_DIR unset this is just "/translations".
QString translations() {
    return qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/translations");
}

// Removes and deletes every translator that is a child of the application object, so only
// translators installed with that parent are undone; cleanup calls this after each test so the
// next one starts without a translator.
void removeTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Texts put together from parts, each as the window shows it.
enum class Composed {
    UndoSetting,
    UndoSwitch,
    UndoPaste,
    PasteSummary,
    ImportSummary,
    BackupFailure,
    CompareScanFlag,
    CompareTestChannelField,
    CompareEmptyChannel,
    CompareList,
    HelpTitle,
    PortToolTip,
};

// Each call builds a fresh ScriptedPrompts and MainWindowState, so the text is composed again
// under whatever translator is installed at that moment; composedTextsInTheLanguage calls it three
// times for one kind and relies on this.
QString composed(Composed kind) {
    test::ScriptedPrompts prompts;
    MainWindowState s(prompts);
    switch (kind) {
    case Composed::UndoSetting:
        s.setPlainSetting(&RadioConfig::scanMethod, Options::TimeOperatedScan);
        return s.undoName();
    case Composed::UndoSwitch:
        s.setChannelScan(1);
        return s.undoName();
    case Composed::UndoPaste:
    case Composed::PasteSummary: {
        // Fills records 1 to 3 with the same channel so that the copied text has three rows.
        for (int record = 1; record <= 3; ++record) {
            EditorContents boxes{"410.125", "67.0", "410.125", "OFF", false, false};
            s.rules().storeEditedChannel(record, boxes);
        }
        // Pasting the three rows from CH15 lands two of them on CH15 and CH16 and leaves the third
        // out, as the expected texts show; the undo name and the first message shown both describe
        // that.
        s.pickRow(15);
        ChannelCsv::pasteCommand(prompts, s, ChannelCsv::copiedText(s.config(), {1, 2, 3}, QChar(',')));
        // PasteSummary reads the first message the scripted prompts recorded; value(0) yields a
        // default message rather than failing when nothing was shown.
        return kind == Composed::UndoPaste ? s.undoName() : prompts.messages.value(0).text;
    }
    case Composed::ImportSummary: {
        ChannelCsv::ImportResult r;
        r.imported = 2;
        r.columnsTaken = QStringList{"Frequency", "Tone"};
        // The summary is a list of lines; joining them with newlines makes it comparable with one
        // expected string.
        return r.summary().join(QChar('\n'));
    }
    case Composed::BackupFailure:
        return ReadBackup::failText(QStringLiteral("/home/x"));
    case Composed::CompareScanFlag: {
        // Each comparison case passes an English difference through shownDifference and joins its
        // three parts with | so that one string holds what, a and b.
        const Difference d = shownDifference({"Scan CH03", "on", "off"});
        return QStringList{d.what, d.a, d.b}.join(QChar('|'));
    }
    case Composed::CompareTestChannelField: {
        const Difference d = shownDifference({"Test CH03 Busy lock", "Yes", "No"});
        return QStringList{d.what, d.a, d.b}.join(QChar('|'));
    }
    case Composed::CompareEmptyChannel: {
        const Difference d = shownDifference({"CH03", "empty", "RX(MHz) 446.00625, TX CTCSS OFF, SHIFT Yes"});
        return QStringList{d.what, d.a, d.b}.join(QChar('|'));
    }
    case Composed::CompareList:
        return shownDifferencesText({{"Squelch Level", "3", ""}, {"Wide/Narrow", "Wide", "Narrow"}});
    case Composed::HelpTitle:
        // The path need not exist: only the window title is compared.
        return HelpWindow(QStringLiteral("/nonexistent/talvo.chm")).windowTitle();
    case Composed::PortToolTip:
        // The device's reason stays English in the connection trace; the tooltip translates it.
        return PortSetupDialog::portToolTip(QStringLiteral("/dev/ttyUSB0"), false,
                                            QStringLiteral("in use by another program"), false);
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

} // namespace

// Lets Composed be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Composed)

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // The organisation and application names decide which store QSettings() with no arguments
    // reads and writes here, the one cleanup clears.
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Talvo"));
        QCoreApplication::setApplicationName(QStringLiteral("mv627-languages-test"));
        QVERIFY2(!sourceDir().isEmpty(), "MV627_SOURCE_DIR is not set");
    }
    // Runs after every test function: translators removed and settings cleared, so each test
    // starts with no translator and no stored language choice.
    void cleanup() {
        removeTranslators();
        QSettings().clear();
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN");
    }
    // The file's language attribute must match its name's suffix, it must hold messages, and
    // translationFaults must report nothing; the failure message gives the count and every fault.
    void everyTextTranslated() {
        QFETCH(QString, language);
        const auto ts =
            test::readTsFile(sourceDir() + QStringLiteral("/translations/mv627_%1.ts").arg(language));
        QVERIFY(ts);
        QCOMPARE(ts->language, language);
        QVERIFY(!ts->messages.isEmpty());
        const QStringList faults = test::translationFaults(*ts);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) +
                                              faults.join(QLatin1Char('\n'))));
    }

    // Both files translate the same texts: lupdate has been run over both.
    void bothFilesHaveTheSameTexts() {
        // Each text is keyed as context|source|comment; vanished and obsolete messages are counted
        // too, and being sets the comparison ignores order and duplicates.
        QSet<QString> texts[2];
        const char* languages[] = {"de", "zh_CN"};
        for (int i = 0; i < 2; ++i) {
            const auto ts = test::readTsFile(
                sourceDir() + QStringLiteral("/translations/mv627_%1.ts").arg(QLatin1String(languages[i])));
            QVERIFY(ts);
            for (const TsMessage& m : ts->messages)
                texts[i] << m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment;
        }
        QCOMPARE(texts[0], texts[1]);
    }

    // Rows with no fault show what the check accepts: a letter given as (&F) after the words,
    // placeholders in another order, and a source with only && which has no keyboard letter to
    // keep.
    void checkFindsFaults_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fault"); // empty: none
        QTest::newRow("fine") << "&Open %1"
                              << "%1 ö&ffnen"
                              << ""
                              << "";
        QTest::newRow("Chinese keyboard letter") << "&File"
                                                 << "文件(&F)"
                                                 << ""
                                                 << "";
        QTest::newRow("placeholders reordered") << "%1 of %2"
                                                << "%2: %1"
                                                << ""
                                                << "";
        QTest::newRow("plain ampersand") << "Save && exit"
                                         << "Speichern und beenden"
                                         << ""
                                         << "";
        QTest::newRow("not finished") << "Open"
                                      << "Öffnen"
                                      << "unfinished"
                                      << "not finished";
        QTest::newRow("empty") << "Open"
                               << ""
                               << ""
                               << "no translation";
        QTest::newRow("placeholder dropped") << "Port %1 is busy"
                                             << "Port ist belegt"
                                             << ""
                                             << "placeholders differ";
        QTest::newRow("placeholder changed") << "Port %1"
                                             << "Port %2"
                                             << ""
                                             << "placeholders differ";
        QTest::newRow("keyboard letter dropped") << "&Read"
                                                 << "Lesen"
                                                 << ""
                                                 << "no keyboard letter";
    }
    void checkFindsFaults() {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QString, fault);
        TsFile ts;
        // One message in context Ctx, with no comment, one translation and the row's type
        // attribute.
        ts.messages << TsMessage{QStringLiteral("Ctx"), source, {}, {translation}, type};
        const QStringList faults = test::translationFaults(ts);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // A faulty row must yield exactly one fault line containing the row's text, e.g. Ctx
            // "Open": no translation.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
        }
    }

    // The rows show the rule expected of uiLanguageForLocales: the first supported entry in the
    // desktop's list decides, regional forms of German or Simplified Chinese count, and
    // Traditional Chinese, English, the C locale or an empty list end in en. E.g. fr-FR is not
    // supported, so de-CH, next in line, gives de.
    void languageForDesktop_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese, then English") << QStringList{"zh-Hant-TW", "en-US"} << "en";
        QTest::newRow("French first, German second") << QStringList{"fr-FR", "de-CH"} << "de";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void languageForDesktop() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(uiLanguageForLocales(preferred), language);
    }

    void choiceKeptInTheSettings_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << int(LanguageChoice::English) << "en";
        QTest::newRow("German") << int(LanguageChoice::German) << "de";
        QTest::newRow("Chinese") << int(LanguageChoice::SimplifiedChinese) << "zh_CN";
        QTest::newRow("System in the C locale") << int(LanguageChoice::System) << "en";
    }
    // Saving and reading back must give the same choice; System is then turned into a language by
    // uiLanguageFor, which this row expects to be en.
    void choiceKeptInTheSettings() {
        QFETCH(int, choice);
        QFETCH(QString, language);
        saveLanguageChoice(LanguageChoice(choice));
        QCOMPARE(int(savedLanguageChoice()), choice);
        QCOMPARE(uiLanguageFor(savedLanguageChoice()), language);
    }
    void unknownSettingIsSystem() {
        // Relies on cleanup: with nothing stored, the choice reads as System; an unrecognised
        // value under the Language key reads as System as well.
        QCOMPARE(int(savedLanguageChoice()), int(LanguageChoice::System));
        QSettings().setValue(QStringLiteral("Language"), QStringLiteral("Klingon"));
        QCOMPARE(int(savedLanguageChoice()), int(LanguageChoice::System));
    }

    // Qt's own buttons come in the language too, and the language in use is the one installed.
    void translatorsInstalled_data() {
        // QPlatformTheme's Cancel comes from Qt's own translations, not the tool's, so a German or
        // Chinese result shows both were installed; for en the source text comes back.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de"
                                << "Abbrechen";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "取消";
        QTest::newRow("English") << "en"
                                 << "Cancel";
    }
    void translatorsInstalled() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        // installTranslators must report success, and uiLanguage must then name the language just
        // installed.
        QVERIFY(installTranslators(language, translations()));
        QCOMPARE(uiLanguage(), language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
    // The window speaks German, but a pick stores the English value the files and the command
    // line hold, and a stored value shows translated.
    void pickerShowsTheTranslationAndStoresTheValue() {
        QVERIFY(installTranslators(QStringLiteral("de"), translations()));
        test::WindowWithoutRadio w;
        // The first top menu's caption under German, with its letter F in brackets after the
        // words.
        QCOMPARE(w.form.menuBar()->actions().at(0)->text(), QStringLiteral("Datei(&F)"));
        auto* scanMethod = w.form.findChild<QComboBox*>(QStringLiteral("Combo5"));
        QVERIFY(scanMethod);
        // Items keep the English value as their data, so findData finds the entry while itemText
        // shows the German caption.
        const int time = scanMethod->findData(Options::TimeOperatedScan);
        QVERIFY(time >= 0);
        QCOMPARE(scanMethod->itemText(time), QStringLiteral("Zeitgesteuerter Suchlauf"));
        w.form.state().setChannelScan(1);
        // Emitting activated stands in for a user's pick; the configuration must then hold the
        // English text, and a value set through the state must show translated in the box while
        // the stored English is compared as it stands.
        emit scanMethod->activated(time);
        QCOMPARE(w.form.state().config().scanMethod, QStringLiteral("Time Operated Scanning"));
        w.form.state().setPlainSetting(&RadioConfig::scanMethod, Options::CarrierOperatedScan);
        QCOMPARE(scanMethod->currentText(), QStringLiteral("Trägergesteuerter Suchlauf"));
        QCOMPARE(w.form.state().config().scanMethod, QStringLiteral("Carrier Operated Scaning"));
    }

    // Each menu's items keep a keyboard letter of their own in every language, and the menu bar
    // keeps the letters the window's captions leave to it.
    void menuLettersInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void menuLettersInEveryLanguage() {
        QFETCH(QString, language);
        QVERIFY(installTranslators(language, translations()));
        test::WindowWithoutRadio w;
        QString bar;
        // bar collects each top menu's letter as its key sequence text, e.g. Alt+F, in menu order;
        // within a menu every item other than a separator needs a letter, and no two may share
        // one.
        for (QAction* top : w.form.menuBar()->actions()) {
            bar += QKeySequence::mnemonic(top->text()).toString();
            QSet<QString> letters;
            for (QAction* a : top->menu()->actions()) {
                if (a->isSeparator()) continue;
                const QString letter = QKeySequence::mnemonic(a->text()).toString();
                QVERIFY2(!letter.isEmpty(), qPrintable(a->text()));
                QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                letters.insert(letter);
            }
        }
        // The four top menus keep F, E, V and H in both languages.
        QCOMPARE(bar, QStringLiteral("Alt+FAlt+EAlt+VAlt+H"));
    }

    // A text put together from parts (a step's name, a summary, a comparison's line) comes in the
    // language in use; without a translator, as on the command line and in the other tests, it is
    // the English it always was.
    void composedTextsInTheLanguage_data() {
        QTest::addColumn<Composed>("kind");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("undo: a setting and its value")
            << Composed::UndoSetting << "Scan Methods Time Operated Scanning"
            << "Suchlaufart Zeitgesteuerter Suchlauf"
            << "扫描方式 时间扫描";
        QTest::newRow("undo: a switch") << Composed::UndoSwitch << "Channel scan on"
                                        << "Kanalsuchlauf ein"
                                        << "信道扫描：开";
        QTest::newRow("undo: a paste") << Composed::UndoPaste << "Paste CH15-CH16"
                                       << "Einfügen CH15-CH16"
                                       << "粘贴 CH15-CH16";
        QTest::newRow("paste past the last channel")
            << Composed::PasteSummary
            << "2 channels pasted.\nRows left out:\n  CH17 does not exist: 1 row not pasted"
            << "2 Kanäle eingefügt.\nAusgelassene Zeilen:\n  CH17 gibt es nicht: 1 Zeile nicht eingefügt"
            << "已粘贴 2 个信道。\n未采用的行：\n  CH17 不存在：1 行未粘贴";
        QTest::newRow("import summary")
            << Composed::ImportSummary << "2 channels imported.\nColumns taken: Frequency, Tone"
            << "2 Kanäle importiert.\nÜbernommene Spalten: Frequency, Tone"
            << "已导入 2 个信道。\n已采用的列：Frequency, Tone";
        QTest::newRow("backup failure")
            << Composed::BackupFailure << "The backup of this read could not be kept: /home/x"
            << "Die Sicherung dieses Lesevorgangs konnte nicht angelegt werden: /home/x"
            << "无法保存本次读取的备份：/home/x";
        QTest::newRow("compare: a scan list box") << Composed::CompareScanFlag << "Scan CH03|on|off"
                                                  << "Suchlauf CH03|ein|aus"
                                                  << "CH03 扫描|开|关";
        QTest::newRow("compare: a test channel's field")
            << Composed::CompareTestChannelField << "Test CH03 Busy lock|Yes|No"
            << "Test-CH03 Belegtsperre|Ja|Nein"
            << "测试CH03 遇忙禁发|是|否";
        QTest::newRow("compare: an empty channel")
            << Composed::CompareEmptyChannel << "CH03|empty|RX(MHz) 446.00625, TX CTCSS OFF, SHIFT Yes"
            << "CH03|leer|RX(MHz) 446.00625, TX CTCSS OFF, SHIFT Ja"
            << "CH03|空|接收(MHz) 446.00625, 发射亚音 OFF, 移频 是";
        QTest::newRow("compare: the copied list")
            << Composed::CompareList << "Squelch Level: 3 -> (blank)\nWide/Narrow: Wide -> Narrow"
            << "Rauschsperre: 3 -> (leer)\nBreit/Schmal: Breit -> Schmal"
            << "静噪等级: 3 -> (空)\n宽带/窄带: 宽带 -> 窄带";
        QTest::newRow("help window title") << Composed::HelpTitle << "MV-627 Programming Software Help"
                                           << "Hilfe zur MV-627 Programmiersoftware"
                                           << "MV-627 编程软件帮助";
        QTest::newRow("port tooltip") << Composed::PortToolTip << "/dev/ttyUSB0\nin use by another program"
                                      << "/dev/ttyUSB0\nvon einem anderen Programm belegt"
                                      << "/dev/ttyUSB0\n正被其他程序占用";
    }
    void composedTextsInTheLanguage() {
        QFETCH(Composed, kind);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, chinese);
        // No translator at first, since cleanup removed the last test's; then German, then
        // Chinese.
        QCOMPARE(composed(kind), english);
        QVERIFY(installTranslators(QStringLiteral("de"), translations()));
        QCOMPARE(composed(kind), german);
        // German goes before Chinese is installed: Qt asks the latest translator first and falls
        // back to earlier ones, so a text missing from the Chinese file would otherwise come out
        // German.
        removeTranslators();
        QVERIFY(installTranslators(QStringLiteral("zh_CN"), translations()));
        QCOMPARE(composed(kind), chinese);
    }

    // What the command line, diff, verify and set read stays English under a translator: a
    // comparison names fields and channels as set finds them again.
    void comparisonKeepsItsEnglishNames() {
        // German is installed, yet the first line of the differences and every Difference's name
        // stay English and are found again by findConfigurationField or recordOfName.
        QVERIFY(installTranslators(QStringLiteral("de"), translations()));
        RadioConfig a, b;
        // b differs from a by channel scan and by channel 3's frequencies, so the comparison holds
        // both a setting and a channel.
        b.channelScan = 1;
        b.record(3).store(Field::RxFreq, QStringLiteral("410.125"));
        b.record(3).store(Field::TxFreq, QStringLiteral("410.125"));
        QCOMPARE(differencesText(compareAsShown(a, b)).split(QChar('\n')).mid(0, 1),
                 QStringList{"CHL Scan: off -> on"});
        for (const Difference& d : compareAsShown(a, b))
            QVERIFY2(findConfigurationField(d.what) || recordOfName(d.what), qPrintable(d.what));
        QCOMPARE(recordNameInText(19), QStringLiteral("Test-CH03")); // the sentence's form is shown only
        QCOMPARE(recordName(19), QStringLiteral("Test CH03"));
    }

    void unknownLanguageIsEnglish() {
        // An unsupported language still returns success and falls back to English, Qt's own texts
        // included.
        QVERIFY(installTranslators(QStringLiteral("fr"), translations()));
        QCOMPARE(uiLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

// Creates the application object that removeTranslators walks, then runs every slot.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
