/*
 * Tests the test-mode credential store. setTestPassword writes a [TestMode] INI section with a
 * user, a KDF name, a round count, a hex salt and a hex hash. readTestLogin only parses and bounds
 * such a file, and checkTestLogin derives a key from a password and compares it with the stored
 * hash. QuickRounds lowers the rounds used for deriving and writing through setKeyRoundsForTests
 * for as long as it lives, so most tests stay fast. Without it, setPasswordWritesTheToolsRounds
 * sees the tool's own 200000.
 */
#include "files/TestCredentials.h"

#include <QFile>
#include <QPasswordDigestor>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace mv627;

namespace {
// The shipped file's hash must accept this password, and its plain text must never appear in that
// file.
const QString ShippedPassword = QStringLiteral("80617");

QString shippedSettings() {
    return qEnvironmentVariable("MV627_BIN_DIR") + QStringLiteral("/mv627-test.ini");
}

// A file that cannot be opened gives an empty array, so a missing file compares equal to an empty
// one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On a failed open, QVERIFY records the failure and returns from this helper only, so the calling
// test carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A fixed 16-byte salt (32 hex digits) keeps the hashes in the data rows reproducible.
const QByteArray QuickSalt = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Builds the INI text byte for byte, so a row can set any field, including values setTestPassword
// would never write.
QByteArray settingsFile(const QByteArray& kdf, int iterations, const QByteArray& saltHex,
                        const QByteArray& hashHex, const QByteArray& user) {
    return "[TestMode]\nUser=" + user + "\nKdf=" + kdf + "\nIterations=" + QByteArray::number(iterations) +
           "\nSalt=" + saltHex + "\nHash=" + hashHex + "\n";
}

// Keys derived at 1000 rounds while it lives, and a file may ask for as few.
struct QuickRounds {
    QuickRounds() { setKeyRoundsForTests(1000); }
    ~QuickRounds() { setKeyRoundsForTests(0); }
    // Copying is deleted so that only one object restores the rounds when it goes away.
    QuickRounds(const QuickRounds&) = delete;
    QuickRounds& operator=(const QuickRounds&) = delete;
};
} // namespace

class CredentialsTest : public QObject {
    Q_OBJECT
private slots:
    void shippedSettingsHoldOnlyAHash() {
        const QString path = shippedSettings();
        // qPrintable(path) puts the missing path into the failure message.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(checkTestLogin(path, QStringLiteral("Talvo"), ShippedPassword));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(!bytes.contains(ShippedPassword.toLatin1()));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("TestMode/Kdf").toString(), QStringLiteral("PBKDF2-HMAC-SHA256"));
        // toInt gives 0 for a missing or non-numeric value, so such a file fails this check too.
        QVERIFY(settings.value("TestMode/Iterations").toInt() >= 100000);
        QVERIFY(QByteArray::fromHex(settings.value("TestMode/Salt").toByteArray()).size() >= 16);
        // The copy beside the executable is the committed one.
        QCOMPARE(bytes, fileBytes(qEnvironmentVariable("MV627_SOURCE_DIR") + "/src/testmode/mv627-test.ini"));
    }

    // The one write at the tool's own rounds: what the file asks for, and a login that derives it.
    void setPasswordWritesTheToolsRounds() {
        // QTemporaryDir removes the folder and the written file when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath("mv627-test.ini");
        QString error;
        // No QuickRounds here, so this write and the login below derive at the tool's full rounds.
        QVERIFY(setTestPassword(path, QStringLiteral("Bench 2"), QStringLiteral("4711"), &error));
        // The value is compared as text, exactly as it stands in the file.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("TestMode/Iterations").toString(),
                 QStringLiteral("200000"));
        QVERIFY(checkTestLogin(path, QStringLiteral("Bench 2"), QStringLiteral("4711")));
    }

    void setPasswordReplacesTheOldOne() {
        // Created before the writes below and destroyed last, so every write and login in this
        // test uses 1000 rounds.
        const QuickRounds quick;
        QTemporaryDir dir;
        const QString path = dir.filePath("mv627-test.ini");
        // Starting from the shipped file shows that the old user and hash are replaced rather than
        // kept beside the new ones.
        QFile::copy(shippedSettings(), path);
        // Owner write access lets setTestPassword replace the copy, whatever mode it arrived with.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Leading and trailing spaces and a non-ASCII letter: the password must be stored as
        // given, and its trimmed form must fail.
        const QString password = QStringLiteral(" Neu Paß ");
        QString error;
        QVERIFY(setTestPassword(path, QStringLiteral("Bench 2"), password, &error));
        QVERIFY(error.isEmpty());
        // 1000 is the QuickRounds value, so the writer used the lowered rounds rather than its
        // own.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("TestMode/Iterations").toString(),
                 QStringLiteral("1000"));
        QVERIFY(checkTestLogin(path, QStringLiteral("Bench 2"), password));
        QVERIFY(!checkTestLogin(path, QStringLiteral("Talvo"), ShippedPassword));
        QVERIFY(!checkTestLogin(path, QStringLiteral("Bench 2"), password.trimmed()));
        // The password's UTF-8 bytes must not appear anywhere in the file.
        QVERIFY(!fileBytes(path).contains(password.toUtf8()));

        // Each write draws a new salt: the same password never gives the same file.
        const QByteArray first = fileBytes(path);
        // The same user and password written a second time must give different bytes, which can
        // only come from a new salt.
        QVERIFY(setTestPassword(path, QStringLiteral("Bench 2"), password, &error));
        QVERIFY(fileBytes(path) != first);
        QVERIFY(checkTestLogin(path, QStringLiteral("Bench 2"), password));
    }

    // Each row has one bad input: an empty user, an empty password, or a path inside a folder that
    // does not exist.
    void setPasswordRefuses_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("empty user") << ""
                                    << "1234" << true;
        QTest::newRow("empty password") << "Talvo"
                                        << "" << true;
        QTest::newRow("no such folder") << "Talvo"
                                        << "1234" << false;
    }
    void setPasswordRefuses() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, folderExists);
        QTemporaryDir dir;
        const QString path =
            folderExists ? dir.filePath("mv627-test.ini") : dir.filePath("gone/mv627-test.ini");
        QString error;
        // A refusal must report an error text and leave no file behind.
        QVERIFY(!setTestPassword(path, user, password, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // What a file on disk may ask for, seen without deriving a key: a file weakened by hand, or
    // one whose login would hang, is refused.
    void roundsAFileMayAskFor_data() {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<bool>("usable");
        // The bounds are inclusive: 100000 and 10000000 pass, and one past either end fails.
        QTest::newRow("fewest") << 100000 << true;
        QTest::newRow("one too few") << 99999 << false;
        QTest::newRow("far too few") << 1000 << false;
        QTest::newRow("most") << 10000000 << true;
        QTest::newRow("one too many") << 10000001 << false;
    }
    void roundsAFileMayAskFor() {
        QFETCH(int, iterations);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString path = dir.filePath("mv627-test.ini");
        // 64 'a' characters are valid hex for 32 bytes. They match no password, which does not
        // matter because readTestLogin only parses.
        writeFile(path, settingsFile("PBKDF2-HMAC-SHA256", iterations, QuickSalt.toHex(), QByteArray(64, 'a'),
                                     "Talvo"));
        // Only whether a login could be read is compared. No key is derived.
        QCOMPARE(readTestLogin(path).has_value(), usable);
    }

    // Every damaged or weakened file refuses even the right credentials. The rounds are few here,
    // the fewest a file may ask for lowered to match: no row is about the rounds' cost.
    void unusableSettingsRefuse_data() {
        QTest::addColumn<QByteArray>("content"); // "" with exists false: no file at all
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("accepted");
        const QByteArray salt = QuickSalt;
        // A short alias for the helper keeps the rows on few lines.
        const auto file = settingsFile;
        // Derives the real hash of the shipped password with the fixed salt: 32 bytes, printed as
        // 64 hex digits.
        const auto hash = [&](int iterations) {
            return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, ShippedPassword.toUtf8(),
                                                      salt, iterations, 32)
                .toHex();
        };
        // Derived at 1000 rounds, which is also the fewest a file may ask for while QuickRounds
        // lives.
        const QByteArray good = hash(1000);
        QTest::newRow("missing") << QByteArray() << false << false;
        // An empty file exists but holds nothing, unlike "missing", where no file is written at
        // all.
        QTest::newRow("empty") << QByteArray() << true << false;
        QTest::newRow("not settings") << QByteArray("\x01\x02garbage\xff\n=") << true << false;
        // The hash does match at 999 rounds, so the round count alone is the fault.
        QTest::newRow("too few rounds")
            << file("PBKDF2-HMAC-SHA256", 999, salt.toHex(), hash(999), "Talvo") << true << false;
        // The hash was derived with SHA-256, so only the KDF name is wrong.
        QTest::newRow("other kdf") << file("PBKDF2-HMAC-SHA1", 1000, salt.toHex(), good, "Talvo") << true
                                   << false;
        // 62 hex digits decode to 31 bytes, one short of the 32 derived.
        QTest::newRow("hash cut short")
            << file("PBKDF2-HMAC-SHA256", 1000, salt.toHex(), good.left(62), "Talvo") << true << false;
        // The last two salt characters are not hex digits.
        QTest::newRow("salt not hex")
            << file("PBKDF2-HMAC-SHA256", 1000, "00112233445566778899aabbccddeeZZ", good, "Talvo") << true
            << false;
        QTest::newRow("no user") << file("PBKDF2-HMAC-SHA256", 1000, salt.toHex(), good, "") << true << false;
        // The same file with a good hash is accepted: the rows above fail for their one fault.
        QTest::newRow("control: accepted")
            << file("PBKDF2-HMAC-SHA256", 1000, salt.toHex(), good, "Talvo") << true << true;
    }
    void unusableSettingsRefuse() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(bool, accepted);
        // Lowered rounds for each row, because each row runs this function anew.
        const QuickRounds quick;
        QTemporaryDir dir;
        const QString path = dir.filePath("mv627-test.ini");
        // For the "missing" row nothing is written, so the path does not exist.
        if (exists) writeFile(path, content);
        QCOMPARE(checkTestLogin(path, QStringLiteral("Talvo"), ShippedPassword), accepted);
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CredentialsTest)
#include "tst_credentials.moc"
