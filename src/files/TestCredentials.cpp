/*
 * Stores and checks the test-mode login as a salted PBKDF2-HMAC-SHA256 hash in an INI file.
 * readTestLogin parses and validates the TestMode group, checkTestLogin derives a key from the
 * typed password and compares it and the user name without early exit, and setTestPassword
 * composes a new file in a temporary folder and hands its bytes to OutputFile::write. One shared
 * atomic value sets both the rounds for new files and the lowest count a file may ask for.
 */
#include "files/TestCredentials.h"

#include "files/OutputFile.h"
#include "files/ProgramFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <atomic>

namespace mv627 {

namespace {

const QString Group = QStringLiteral("TestMode");
const QString KdfName = QStringLiteral("PBKDF2-HMAC-SHA256");
constexpr int KeyBytes = 32;
// Salts written are this long; a file's salt may be longer, up to 1024 bytes.
constexpr int SaltBytes = 16;
constexpr int NewIterations = 200000;
// A file with fewer rounds has been weakened by hand; one with far more would hang the login.
constexpr int MinIterations = 100000;
constexpr int MaxIterations = 10000000;

// 0 means the tool's own round counts; being atomic, it may be set and read from different
// threads.
std::atomic<int> roundsForTests{0};

int newIterations() {
    const int rounds = roundsForTests.load();
    return rounds > 0 ? rounds : NewIterations;
}

int minIterations() {
    const int rounds = roundsForTests.load();
    // A test value can lower the floor but never raise it: 1000 gives 1000, while 500000 gives
    // 100000.
    return rounds > 0 ? std::min(rounds, MinIterations) : MinIterations;
}

// Strict: QByteArray::fromHex skips what is not a digit, which would accept a damaged value.
QByteArray hexValue(const QString& text, int minBytes, int maxBytes) {
    const QByteArray ascii = text.toLatin1();
    const QByteArray bytes = QByteArray::fromHex(ascii);
    // Rejects any text that does not round-trip: "ab:cd" fails because its re-encoding lacks the
    // colon. Upper-case digits pass through toLower.
    if (bytes.toHex() != ascii.toLower() || bytes.size() < minBytes || bytes.size() > maxBytes) return {};
    return bytes;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              KeyBytes);
}

// Looks at every byte whatever it finds, so the time does not tell how much matched.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // In the calls here both sides are always 32 bytes long.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Digests have one length, so texts of any length compare in the same time.
QByteArray textDigest(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

} // namespace

std::optional<StoredTestLogin> readTestLogin(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    settings.beginGroup(Group);
    bool numberOk = false;
    StoredTestLogin s;
    s.user = settings.value(QStringLiteral("User")).toString();
    // A value that is not a whole number sets numberOk false, which makes the file invalid below.
    s.iterations = settings.value(QStringLiteral("Iterations")).toString().toInt(&numberOk);
    s.salt = hexValue(settings.value(QStringLiteral("Salt")).toString(), SaltBytes, 1024);
    // The hash must be exactly the key length, so comparing it with a derived key never fails on
    // size alone.
    s.hash = hexValue(settings.value(QStringLiteral("Hash")).toString(), KeyBytes, KeyBytes);
    const bool valid = settings.value(QStringLiteral("Kdf")).toString() == KdfName && !s.user.isEmpty() &&
                       numberOk && s.iterations >= minIterations() && s.iterations <= MaxIterations &&
                       !s.salt.isEmpty() && !s.hash.isEmpty();
    if (!valid) return std::nullopt;
    return s;
}

QString defaultTestSettingsPath() {
    return shippedFile(QStringLiteral("mv627-test.ini"));
}

bool checkTestLogin(const QString& settingsPath, const QString& user, const QString& password) {
    const std::optional<StoredTestLogin> s = readTestLogin(settingsPath);
    // Without usable settings the same work is done against a stand-in, and refused at the end.
    const StoredTestLogin standIn{QString(), QByteArray(SaltBytes, '\0'), newIterations(),
                                  QByteArray(KeyBytes, '\0')};
    // With no valid settings, the same derivation and comparisons run on a default record with the
    // tool's new round count, so a missing file costs as much time as a wrong password. The result
    // is still false because s is empty.
    const StoredTestLogin& used = s ? *s : standIn;
    const bool passwordOk = sameBytes(derive(password, used.salt, used.iterations), used.hash);
    const bool userOk = sameBytes(textDigest(user), textDigest(used.user));
    // Bitwise & on three results that are already computed: none of them decides alone.
    return s.has_value() & passwordOk & userOk;
}

QString testSettingsProblem(const QString& settingsPath) {
    // The output guard's objection comes first; only a path it accepts is opened for the content
    // check.
    if (const QString problem = OutputFile::problem(settingsPath); !problem.isEmpty()) return problem;
    // A mistyped --settings must not turn a configuration or any other file into credentials.
    QFile existing(settingsPath);
    // A missing or empty file has size 0 and passes, since there is nothing in it to mistake. Only
    // the start of its first line is read, then trimmed.
    if (QFileInfo(settingsPath).size() > 0 && existing.open(QIODevice::ReadOnly) &&
        existing.readLine(64).trimmed() != QByteArray("[TestMode]"))
        return QStringLiteral("it is not a test-mode settings file (its first line is not \"[TestMode]\")");
    return {};
}

bool setTestPassword(const QString& settingsPath, const QString& user, const QString& password,
                     QString* error) {
    if (user.isEmpty()) {
        setError(error, QStringLiteral("The user name must not be empty."));
        return false;
    }
    if (password.isEmpty()) {
        setError(error, QStringLiteral("The password must not be empty."));
        return false;
    }
    const QFileInfo file(settingsPath);
    if (!file.absoluteDir().exists()) {
        setError(error, QStringLiteral("The folder %1 does not exist.").arg(file.absolutePath()));
        return false;
    }
    if (const QString problem = testSettingsProblem(settingsPath); !problem.isEmpty()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(file.absoluteFilePath(), problem));
        return false;
    }
    // Four 32-bit words from the system generator make the 16 bytes of salt.
    std::array<quint32, SaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), SaltBytes);
    const int iterations = newIterations();
    const QByteArray hash = derive(password, salt, iterations);

    // Composed in a private folder and then written as every output is: a device, a folder or a
    // pipe in its place is refused, and a failed write leaves the old file as it was.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        setError(error,
                 QStringLiteral("Cannot write %1: %2").arg(file.absoluteFilePath(), scratch.errorString()));
        return false;
    }
    // QSettings writes to this scratch file, which goes away with the temporary folder when
    // scratch leaves scope.
    const QString composed = scratch.filePath(QStringLiteral("credentials.ini"));
    QSettings settings(composed, QSettings::IniFormat);
    settings.beginGroup(Group);
    settings.setValue(QStringLiteral("User"), user);
    settings.setValue(QStringLiteral("Kdf"), KdfName);
    settings.setValue(QStringLiteral("Iterations"), QString::number(iterations));
    settings.setValue(QStringLiteral("Salt"), QString::fromLatin1(salt.toHex()));
    settings.setValue(QStringLiteral("Hash"), QString::fromLatin1(hash.toHex()));
    settings.endGroup();
    settings.sync();
    QFile written(composed);
    QString why;
    // This fails when the scratch file could not be written or read back, or when
    // OutputFile::write refused; only the last case fills why.
    if (settings.status() != QSettings::NoError || !written.open(QIODevice::ReadOnly) ||
        !OutputFile::write(settingsPath, written.readAll(), &why)) {
        setError(error, why.isEmpty()
                            ? QStringLiteral("Cannot write %1.").arg(file.absoluteFilePath())
                            : QStringLiteral("Cannot write %1: %2").arg(file.absoluteFilePath(), why));
        return false;
    }
    return true;
}

// Any positive value takes effect for both the new count and the floor; 0 or less restores the
// tool's own numbers.
void setKeyRoundsForTests(int rounds) {
    roundsForTests.store(rounds);
}

} // namespace mv627
