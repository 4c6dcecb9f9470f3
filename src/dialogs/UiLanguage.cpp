/*
 * Maps the Language menu's choice to a language code, keeps it in the settings and installs the
 * matching translators at start. The choice is stored as a plain code under one settings key, and
 * savedLanguageChoice reads it back. uiLanguageFor turns a choice into a code, following the
 * desktop's preferred languages for System. installTranslators records the language it installed
 * through setUiLanguage, and uiLanguage prefers that record over the saved choice, so the language
 * reported stays the one in use even after the menu choice changes. Only codes in
 * supportedUiLanguages are recorded; anything else becomes English.
 */
#include "dialogs/UiLanguage.h"

#include "files/ProgramFolders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace mv627 {

namespace {

const char* const LanguageKey = "Language";

// Settings values stay plain ASCII codes, whatever the menu shows.
QString settingValue(LanguageChoice choice) {
    // System falls through to "System", which matches none of the three codes savedLanguageChoice
    // compares against, so it reads back as System.
    switch (choice) {
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::German:
        return QStringLiteral("de");
    case LanguageChoice::SimplifiedChinese:
        return QStringLiteral("zh_CN");
    case LanguageChoice::System:
        break;
    }
    return QStringLiteral("System");
}

// A function-local static shared by setUiLanguage, uiLanguage and installTranslators; it stays
// empty until setUiLanguage runs, and uiLanguage reads empty as nothing installed yet.
QString& installedLanguage() {
    static QString language;
    return language;
}

} // namespace

QStringList supportedUiLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh_CN")};
}

QString uiLanguageForLocales(const QStringList& preferredLanguages) {
    // The list is walked in the desktop's order of preference and the first supported language
    // wins: for ["zh-Hant-TW", "de-DE"] the first entry is Traditional Chinese and is skipped, so
    // the result is "de". Only the language counts, so "en-GB" gives "en".
    for (const QString& name : preferredLanguages) {
        const QLocale locale(name);
        switch (locale.language()) {
        case QLocale::English:
            return QStringLiteral("en");
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::Chinese:
            // Traditional script (Taiwan, Hong Kong, Macau) is not Simplified Chinese: look further.
            if (locale.script() == QLocale::TraditionalHanScript) continue;
            return QStringLiteral("zh_CN");
        default:
            break;
        }
    }
    // An empty list, or one naming no supported language, gives English.
    return QStringLiteral("en");
}

QString uiLanguageFor(LanguageChoice choice) {
    // A chosen language's setting value is its code.
    if (choice != LanguageChoice::System) return settingValue(choice);
    return uiLanguageForLocales(QLocale::system().uiLanguages());
}

LanguageChoice savedLanguageChoice() {
    const QString value = QSettings().value(QLatin1String(LanguageKey)).toString();
    for (LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::German, LanguageChoice::SimplifiedChinese}) {
        // An empty value, "System", or an unknown code such as "fr" matches none of these and
        // gives System.
        if (value == settingValue(choice)) return choice;
    }
    return LanguageChoice::System;
}

void saveLanguageChoice(LanguageChoice choice) {
    QSettings().setValue(QLatin1String(LanguageKey), settingValue(choice));
}

QString languageChoiceName(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return QStringLiteral("&English");
    case LanguageChoice::German:
        return QStringLiteral("&Deutsch");
    case LanguageChoice::SimplifiedChinese:
        return QStringLiteral("简体中文(&C)");
    case LanguageChoice::System:
        break;
    }
    // Only System is translated; each of the others is shown in its own language whatever language
    // is in use.
    return QCoreApplication::translate("mv627::UiLanguage", "&System",
                                       "language choice: whatever language the desktop uses");
}

QString uiLanguage() {
    if (!installedLanguage().isEmpty()) return installedLanguage();
    return uiLanguageFor(savedLanguageChoice());
}

void setUiLanguage(const QString& language) {
    // An unsupported or empty code is recorded as "en", so after this call the recorded language
    // is never empty.
    installedLanguage() = supportedUiLanguages().contains(language) ? language : QStringLiteral("en");
}

QString translationsFolder() {
    return shippedFile(QStringLiteral("translations"));
}

bool installTranslators(const QString& language, const QString& folder) {
    setUiLanguage(language);
    // Read back after setUiLanguage, so an unsupported code has already become "en" and installs
    // nothing.
    const QString chosen = installedLanguage();
    // The texts are written in English, so English needs no translator.
    if (chosen == QLatin1String("en")) return true;
    QCoreApplication* app = QCoreApplication::instance();
    // Parented to the application object, so the translator lives as long as it does.
    auto* tools = new QTranslator(app);
    if (!tools->load(QStringLiteral("mv627_") + chosen, folder)) {
        // Half a language is worse than none: Qt's buttons stay English with the window.
        delete tools;
        setUiLanguage(QStringLiteral("en"));
        return false;
    }
    auto* qtOwn = new QTranslator(app);
    // Qt's own translation is optional: when it does not load, the tool's translation is still
    // installed and the result stays true.
    if (qtOwn->load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtOwn);
    QCoreApplication::installTranslator(tools); // installed last, so asked first
    return true;
}

} // namespace mv627
