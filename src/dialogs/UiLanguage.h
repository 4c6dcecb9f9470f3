#pragma once
// The language the window, its dialogs, messages and report are shown in. A person picks it in the
// Language menu (System, English, Deutsch, 简体中文); the choice is kept in the settings and takes effect
// at the next start, when the translators are installed. Files and the command line stay English.

#include <QString>
#include <QStringList>

namespace mv627 {

// "System" follows the desktop's languages; the others name the language outright.
enum class LanguageChoice { System, English, German, SimplifiedChinese };

// The tool's languages as codes: "en", "de", "zh_CN".
QStringList supportedUiLanguages();

// The first of the desktop's preferred languages (QLocale::uiLanguages(), "de-DE", "zh-Hans-CN", ...)
// the tool speaks; English when it speaks none of them.
QString uiLanguageForLocales(const QStringList& preferredLanguages);

// The language a choice gives on this desktop.
QString uiLanguageFor(LanguageChoice choice);

// The choice as kept in the settings (key "Language"); System when none was made or it is unknown.
LanguageChoice savedLanguageChoice();
void saveLanguageChoice(LanguageChoice choice);

// The choice's name in its own language with its keyboard letter, as the menu shows it whatever
// language is in use ("&Deutsch"; System in the language in use).
QString languageChoiceName(LanguageChoice choice);

// The language the window is shown in: the one start-up installed (setUiLanguage), else the one the
// saved choice gives.
QString uiLanguage();
void setUiLanguage(const QString& language);

// Where the tool's translations (mv627_de.qm, ...) are: beside the program in a build, in the data
// folder when installed.
QString translationsFolder();

// Installs Qt's own translations (buttons, file dialog) and then the tool's for the language, and
// makes it the language in use. English installs none. false when the tool's own translation is
// missing: the window and Qt's own texts then stay English.
bool installTranslators(const QString& language, const QString& folder = translationsFolder());

} // namespace mv627
