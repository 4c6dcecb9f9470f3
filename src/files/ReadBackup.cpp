/*
 * Keeps a copy of a read configuration as a transceiver file named after the given time in the
 * user's application data folder, taking the first free numbered name and reporting failure
 * through an optional out-parameter.
 */
#include "ReadBackup.h"

#include "TransceiverFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace mv627::ReadBackup {

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

QString failText(const QString& reason) {
    return QCoreApplication::translate("mv627::Message", "The backup of this read could not be kept: %1")
        .arg(reason);
}

std::optional<QString> write(const RadioConfig& config, QString* error, const QDateTime& when) {
    auto fail = [&](const QString& reason) -> std::optional<QString> {
        if (error) *error = reason;
        return std::nullopt;
    };
    const QString dir = folder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        return fail(QCoreApplication::translate("mv627::Message", "cannot create the folder %1")
                        .arg(QDir::toNativeSeparators(dir)));
    const QString stem = dir + QLatin1Char('/') + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QByteArray data = TransceiverFile::bytes(config);
    // n = 1 tries <stem>.tlv, n = 2 tries <stem>_2.tlv, and so on up to <stem>_999.tlv; when all
    // of them are taken the write fails.
    for (int n = 1; n < 1000; ++n) {
        const QString path =
            n == 1 ? stem + QStringLiteral(".tlv") : QStringLiteral("%1_%2.tlv").arg(stem).arg(n);
        QFile file(path);
        // NewOnly: a backup taken in the same second, also by another run, is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // An open refused because the name is taken moves on to the next number; any other
            // refusal, such as no permission, ends the write at once.
            if (QFileInfo::exists(path)) continue;
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        }
        // A short write counts as a failure just as a failed flush does.
        if (file.write(data) != data.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.close();
            file.remove(); // a half backup would pass for a whole read
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
        }
        file.close();
        return path;
    }
    return fail(QCoreApplication::translate("mv627::Message", "too many backups named %1")
                    .arg(QDir::toNativeSeparators(stem)));
}

} // namespace mv627::ReadBackup
