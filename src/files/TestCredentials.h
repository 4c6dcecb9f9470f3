#pragma once
// The test-mode login's credentials. They live in a settings file the tool ships with (beside
// the executable, or in an installed copy's data folder): the user name and a salted
// PBKDF2-HMAC-SHA256 hash of the password, never the password itself.

#include <QString>

namespace mv627 {

// The user name the login offers and set-test-password writes unless told otherwise.
inline const QString DefaultTestUser = QStringLiteral("Talvo");

// "mv627-test.ini" beside the executable, or in an installed copy's data folder.
QString defaultTestSettingsPath();

// True when both match the settings file: exact, case-sensitive, blanks count. It always derives
// the key and compares in constant time, so the time it takes says nothing about the input. A
// missing or unreadable file refuses every login.
bool checkTestLogin(const QString& settingsPath, const QString& user, const QString& password);

// Writes user and a hash of password under a new random salt (creating or replacing the file).
// false with a reason in *error when the values are unusable or the file cannot be written.
bool setTestPassword(const QString& settingsPath, const QString& user, const QString& password,
                     QString* error = nullptr);

} // namespace mv627
