// The window's languages: which one a desktop gets, the choice kept in the settings, the
// translators installed at start (Qt's own and the tool's), and the translation files complete:
// every text translated into German and Chinese, no placeholder or keyboard letter lost.

#include "TsFile.h"
#include "WindowWithoutRadio.h"
#include "dialogs/UiLanguage.h"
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

QString sourceDir() {
    return qEnvironmentVariable("MV627_SOURCE_DIR");
}

QString translations() {
    return qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/translations");
}

void removeTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("Talvo"));
        QCoreApplication::setApplicationName(QStringLiteral("mv627-languages-test"));
        QVERIFY2(!sourceDir().isEmpty(), "MV627_SOURCE_DIR is not set");
    }
    void cleanup() {
        removeTranslators();
        QSettings().clear();
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN");
    }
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
        ts.messages << TsMessage{QStringLiteral("Ctx"), source, {}, {translation}, type};
        const QStringList faults = test::translationFaults(ts);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
        }
    }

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
    void choiceKeptInTheSettings() {
        QFETCH(int, choice);
        QFETCH(QString, language);
        saveLanguageChoice(LanguageChoice(choice));
        QCOMPARE(int(savedLanguageChoice()), choice);
        QCOMPARE(uiLanguageFor(savedLanguageChoice()), language);
    }
    void unknownSettingIsSystem() {
        QCOMPARE(int(savedLanguageChoice()), int(LanguageChoice::System));
        QSettings().setValue(QStringLiteral("Language"), QStringLiteral("Klingon"));
        QCOMPARE(int(savedLanguageChoice()), int(LanguageChoice::System));
    }

    // Qt's own buttons come in the language too, and the language in use is the one installed.
    void translatorsInstalled_data() {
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
        QVERIFY(installTranslators(language, translations()));
        QCOMPARE(uiLanguage(), language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
    // The window speaks German, but a pick stores the English value the files and the command
    // line hold, and a stored value shows translated.
    void pickerShowsTheTranslationAndStoresTheValue() {
        QVERIFY(installTranslators(QStringLiteral("de"), translations()));
        test::WindowWithoutRadio w;
        QCOMPARE(w.form.menuBar()->actions().at(0)->text(), QStringLiteral("Datei(&F)"));
        auto* scanMethod = w.form.findChild<QComboBox*>(QStringLiteral("Combo5"));
        QVERIFY(scanMethod);
        const int time = scanMethod->findData(Options::TimeOperatedScan);
        QVERIFY(time >= 0);
        QCOMPARE(scanMethod->itemText(time), QStringLiteral("Zeitgesteuerter Suchlauf"));
        w.form.state().setChannelScan(1);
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
        QCOMPARE(bar, QStringLiteral("Alt+FAlt+EAlt+VAlt+H"));
    }

    void unknownLanguageIsEnglish() {
        QVERIFY(installTranslators(QStringLiteral("fr"), translations()));
        QCOMPARE(uiLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
