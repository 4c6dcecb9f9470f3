#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

namespace mv627::OutputFile {

bool sameFile(const QString& a, const QString& b) {
    struct stat sa = {};
    struct stat sb = {};
    const bool aExists = ::stat(QFile::encodeName(a).constData(), &sa) == 0;
    const bool bExists = ::stat(QFile::encodeName(b).constData(), &sb) == 0;
    if (aExists || bExists) return aExists && bExists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    const auto written = [](const QString& path) {
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QChar('/') +
                               info.fileName());
    };
    return written(a) == written(b);
}

QString ownFile(const QString& path, const QStringList& others) {
    for (const QString& other : others)
        if (!other.isEmpty() && sameFile(path, other)) return other;
    return {};
}

QString notReplaceable(const QString& path) {
    const QFileInfo target(path); // through symbolic links
    if (!target.exists() || target.isFile()) return {};
    return target.isDir()
               ? QCoreApplication::translate("mv627::Message", "it is a folder")
               : QCoreApplication::translate("mv627::Message", "it is no regular file (a device or a pipe)");
}

QString ownFileText(const QString& other) {
    return QCoreApplication::translate("mv627::Message", "it is %1, a file of the command itself")
        .arg(QDir::toNativeSeparators(other));
}

QString problem(const QString& path, const QStringList& others) {
    if (const QString problem = notReplaceable(path); !problem.isEmpty()) return problem;
    if (const QString other = ownFile(path, others); !other.isEmpty()) return ownFileText(other);
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("mv627::Message", "the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // An existing file may be written in place where the folder takes no new file.
    const bool writable = file.exists() ? file.isWritable() || folder.isWritable() : folder.isWritable();
    return writable ? QString() : QCoreApplication::translate("mv627::Message", "permission denied");
}

bool write(const QString& path, const QByteArray& data, QString* error, const QStringList& others) {
    QString refused = notReplaceable(path);
    if (refused.isEmpty())
        if (const QString other = ownFile(path, others); !other.isEmpty()) refused = ownFileText(other);
    if (!refused.isEmpty()) {
        if (error) *error = refused;
        return false;
    }
    QSaveFile file(path);
    // A folder where the user may change files but not create them (a shared folder of
    // configurations) has no room for the temporary file; the file is then written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, and written until all is out: a short write (a full disk) is then followed
    // by one that fails with the real reason, and commit() never puts a half file in place.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; ok && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        ok = n > 0;
        done += ok ? n : 0;
    }
    if (ok) ok = file.commit(); // a failed commit leaves the target untouched
    if (!ok && error) *error = file.errorString();
    if (!ok) file.cancelWriting(); // after taking the reason: cancelling replaces it
    return ok;
}

} // namespace mv627::OutputFile
