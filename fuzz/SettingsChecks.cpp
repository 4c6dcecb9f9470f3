// The two small files the tool reads at start and at the test-mode login.
#include "FuzzChecks.h"
#include "FuzzInput.h"

#include "files/PortSettingFile.h"
#include "files/TestCredentials.h"
#include "link/SerialLink.h"
#include "sim/NullDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace mv627::fuzz {

namespace {

// In memory where the system offers it: on a disk, cutting a file short may wait for the device.
const QTemporaryDir& scratchDir() {
    static const QTemporaryDir dir(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/mv627-fuzz-XXXXXX"));
    return dir;
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hex digits two by two and nothing else; nullopt for anything else.
std::optional<QByteArray> strictHex(const QString& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        int byte = 0;
        for (QChar c : {text[i], text[i + 1]}) {
            const int digit = c >= '0' && c <= '9'   ? c.unicode() - '0'
                              : c >= 'a' && c <= 'f' ? c.unicode() - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c.unicode() - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            byte = byte * 16 + digit;
        }
        out += char(byte);
    }
    return out;
}

} // namespace

QString checkPortSettingFile(const QByteArray& data) {
    const QString path = scratchDir().filePath(QStringLiteral("Talvo.dat"));
    if (!writeFile(path, data)) return QStringLiteral("cannot write %1").arg(path);

    // Two bytes, little-endian; a lone byte is the low half.
    std::optional<qint16> want;
    if (!data.isEmpty())
        want = qint16(quint16(quint8(data[0]) | (data.size() > 1 ? quint8(data[1]) : 0) << 8));
    const PortSettingFile file(path);
    const std::optional<qint16> loaded = file.load();
    if (loaded != want)
        return QStringLiteral("the file %1 gave %2")
            .arg(shown(data), loaded ? QString::number(*loaded) : "nothing");
    if (fileBytes(path) != data) return QStringLiteral("reading the file %1 changed it").arg(shown(data));

    // The link keeps the number as read and takes it as its port only when it names COM1..COM16.
    SerialLink link(std::make_unique<sim::NullDevice>());
    file.loadInto(link);
    const qint16 number = loaded.value_or(0);
    const int port = number >= 1 && number <= 16 ? number : 1;
    if (link.portNumber() != number || link.comPort() != port)
        return QStringLiteral("the saved number %1 gave the number %2 and COM%3")
            .arg(number)
            .arg(link.portNumber())
            .arg(link.comPort());
    if (link.devicePath().isEmpty()) return QStringLiteral("COM%1 has no device").arg(port);

    // Saving the number again writes its two bytes over the first two and keeps the rest.
    if (!loaded) return {};
    if (!file.save(*loaded)) return QStringLiteral("cannot save %1").arg(*loaded);
    const QByteArray saved = fileBytes(path);
    const char low = char(quint16(*loaded) & 0xFF), high = char(quint16(*loaded) >> 8);
    const QByteArray two = QByteArray(1, low) + high;
    if (saved != two + data.mid(2))
        return QStringLiteral("saving %1 over %2 gave %3").arg(*loaded).arg(shown(data), shown(saved));
    if (file.load() != loaded) return QStringLiteral("%1 did not read back").arg(*loaded);
    return {};
}

QString checkTestCredentials(const QByteArray& data) {
    // A new name each time: the settings reader keeps files it read before, known by their name,
    // size and time, and two inputs can share all three.
    static quint64 count = 0;
    const QString path = scratchDir().filePath(QStringLiteral("%1.ini").arg(count++));
    if (!writeFile(path, data)) return QStringLiteral("cannot write %1").arg(path);
    const std::optional<StoredTestLogin> login = readTestLogin(path);
    // What the file holds, read on its own terms.
    QSettings settings(path, QSettings::IniFormat);
    const auto text = [&settings](const char* key) {
        return settings.value(QStringLiteral("TestMode/") + QLatin1String(key)).toString();
    };
    const QString user = text("User"), kdf = text("Kdf"), iterations = text("Iterations");
    const std::optional<QByteArray> salt = strictHex(text("Salt")), hash = strictHex(text("Hash"));
    QFile::remove(path);
    if (!login) return {};

    // A login is let through only by the hash of the password under the file's salt and
    // rounds: every one of them must be the file's own, and strong enough that no empty or
    // cheap hash ever matches.
    if (kdf != QStringLiteral("PBKDF2-HMAC-SHA256"))
        return QStringLiteral("accepted the key derivation %1").arg(shown(kdf));
    if (login->user.isEmpty() || login->user != user)
        return QStringLiteral("the user %1 became %2").arg(shown(user), shown(login->user));
    bool isNumber = false;
    const qlonglong rounds = iterations.trimmed().toLongLong(&isNumber);
    if (!isNumber || rounds != login->iterations)
        return QStringLiteral("the rounds %1 became %2").arg(shown(iterations)).arg(login->iterations);
    // Fewer is a weakened file; many more would keep the login busy for minutes.
    if (login->iterations < 100'000 || login->iterations > 10'000'000)
        return QStringLiteral("accepted %1 rounds").arg(login->iterations);
    if (!salt || *salt != login->salt || salt->size() < 16)
        return QStringLiteral("the salt %1 became %2").arg(shown(text("Salt")), shown(login->salt.toHex()));
    if (!hash || *hash != login->hash || hash->size() != 32)
        return QStringLiteral("the hash %1 became %2").arg(shown(text("Hash")), shown(login->hash.toHex()));
    return {};
}

} // namespace mv627::fuzz
