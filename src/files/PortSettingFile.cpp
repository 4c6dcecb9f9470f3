#include "PortSettingFile.h"

#include "ProgramFolders.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace mv627 {

namespace {
const QString FileName = QStringLiteral("Talvo.dat");
}

std::optional<qint16> PortSettingFile::load() const {
    QFile file(path_);
    // Read and write: a missing file is created, as the tool has always left one behind.
    if (!file.open(QIODevice::ReadWrite)) return std::nullopt;
    const QByteArray bytes = file.read(2);
    if (bytes.isEmpty()) return std::nullopt;
    const quint8 low = quint8(bytes[0]);
    const quint8 high = bytes.size() > 1 ? quint8(bytes[1]) : 0;
    return qint16(quint16(low | high << 8));
}

bool PortSettingFile::save(qint16 portNumber) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const quint16 v = quint16(portNumber);
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    return file.write(bytes, 2) == 2;
}

void PortSettingFile::loadInto(SerialLink& link) const {
    if (const std::optional<qint16> saved = load()) link.takeSavedPortNumber(*saved);
}

QString PortSettingFile::defaultPath() {
    return pathFor(programFolder());
}

QString PortSettingFile::pathFor(const QString& programDir) {
    const QString beside = programDir + QLatin1Char('/') + FileName;
    const QFileInfo file(beside);
    const QFileInfo dir(programDir);
    // An installed copy keeps the choice in the user's folder, also where its bin folder happens to
    // be writable (a private prefix, or root): every user chooses their own cable.
    const bool keptBeside = file.exists() ? file.isWritable() : dir.isDir() && dir.isWritable();
    if (keptBeside && !isInstalledCopy(programDir)) return beside;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return config + QLatin1Char('/') + FileName;
}

} // namespace mv627
