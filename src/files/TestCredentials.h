#pragma once
// The test-mode login's credentials. They live in a settings file the tool ships with (beside
// the executable, or in an installed copy's data folder): the user name and a salted
// PBKDF2-HMAC-SHA256 hash of the password, never the password itself.

#include <QByteArray>
#include <QString>
#include <optional>

namespace mv627 {

// The user name the login offers and set-test-password writes unless told otherwise.
inline const QString DefaultTestUser = QStringLiteral("Talvo");

// "mv627-test.ini" beside the executable, or in an installed copy's data folder.
QString defaultTestSettingsPath();

// What a settings file holds for the login.
struct StoredTestLogin {
    QString user;
    QByteArray salt;
    int iterations = 0;
    QByteArray hash;
};

// The file's login; nullopt when the file is missing, unreadable or damaged, names another key
// derivation, or asks for too few rounds (a weakened file) or too many (a login that would hang).
std::optional<StoredTestLogin> readTestLogin(const QString& settingsPath);

// True when both match the settings file: exact, case-sensitive, blanks count. It always derives
// the key and compares in constant time, so the time it takes says nothing about the input. A
// missing or unreadable file refuses every login.
bool checkTestLogin(const QString& settingsPath, const QString& user, const QString& password);

// Why the settings file cannot take new credentials: what the output guard refuses, or an existing
// file that is no test-mode settings file. "" when it can.
QString testSettingsProblem(const QString& settingsPath);

// Writes user and a hash of password under a new random salt (creating or replacing the file).
// false with a reason in *error when the values are unusable or the file cannot be written.
bool setTestPassword(const QString& settingsPath, const QString& user, const QString& password,
                     QString* error = nullptr);

// For tests whose subject is not the key derivation: set-test-password writes `rounds` rounds and
// a file may ask for as few; 0 gives back the tool's own. The tool never calls it, so what it
// accepts from a file on disk stays as it is.
void setKeyRoundsForTests(int rounds);

} // namespace mv627
