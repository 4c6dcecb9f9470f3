/*
 * Finds the files the tool ships with: beside the running executable first, then in a data folder
 * reached from the executable's folder by a relative path fixed at build time.
 */
#include "files/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef MV627_DATA_FROM_BIN
// A build may define its own relative path from the executable's folder to the data folder.
#define MV627_DATA_FROM_BIN "../share/mv627"
#endif

namespace mv627 {

QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString installedDataFolder(const QString& programDir) {
    // cleanPath folds the "..": with the default path, "/usr/bin" gives "/usr/share/mv627".
    return QDir::cleanPath(programDir + QStringLiteral("/" MV627_DATA_FROM_BIN));
}

bool isInstalledCopy(const QString& programDir) {
    return QFileInfo(installedDataFolder(programDir)).isDir();
}

QString shippedFile(const QString& programDir, const QString& name) {
    const QString beside = programDir + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = installedDataFolder(programDir) + QLatin1Char('/') + name;
    return QFileInfo::exists(installed) ? installed : beside;
}

QString shippedFile(const QString& name) {
    return shippedFile(programFolder(), name);
}

} // namespace mv627
