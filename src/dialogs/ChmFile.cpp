/*
 * Wraps a chmlib handle to a compiled help file: the constructor opens it, the destructor closes
 * it, and copying is deleted so only one object closes the handle. Every reader returns nothing
 * while the handle is null. Objects are read whole by archive path, or found by a case-insensitive
 * suffix through chmlib's enumeration callback.
 */
#include "ChmFile.h"

#include <QFile>
#include <chm_lib.h>

namespace mv627 {

// file_ stays null when chm_open fails, and every method checks it first.
ChmFile::ChmFile(const QString& path) : file_(chm_open(QFile::encodeName(path).constData())) {}

ChmFile::~ChmFile() {
    if (file_) chm_close(file_);
}

std::optional<QByteArray> ChmFile::read(const QString& objectPath) const {
    if (!file_) return std::nullopt;
    chmUnitInfo unit{};
    const QByteArray name = objectPath.toUtf8();
    if (chm_resolve_object(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    // The buffer is sized to the object's length and then filled by the loop below.
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    LONGUINT64 done = 0;
    // Each retrieve may return only part of the object, so the reads go on from offset done until
    // the whole length has arrived.
    while (done < unit.length) {
        const LONGINT64 got =
            chm_retrieve_object(file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()) + done, done,
                                LONGINT64(unit.length - done));
        // A zero or negative count fails the whole read instead of returning a partly filled
        // buffer.
        if (got <= 0) return std::nullopt;
        done += LONGUINT64(got);
    }
    return bytes;
}

namespace {
struct SuffixSearch {
    QByteArray suffix;
    QString found;
};

// Both sides are lowered, so ".HHC" matches ".hhc"; returning CHM_ENUMERATOR_SUCCESS on the first
// match stops the enumeration, so found holds the first match.
int matchSuffix(chmFile*, chmUnitInfo* unit, void* context) {
    auto* search = static_cast<SuffixSearch*>(context);
    if (QByteArray(unit->path).toLower().endsWith(search->suffix)) {
        search->found = QString::fromUtf8(unit->path);
        return CHM_ENUMERATOR_SUCCESS;
    }
    return CHM_ENUMERATOR_CONTINUE;
}
} // namespace

QString ChmFile::findBySuffix(const QString& suffix) const {
    if (!file_) return {};
    SuffixSearch search{suffix.toLower().toUtf8(), {}};
    // Only normal file objects are visited; found stays "" when none matches.
    chm_enumerate(file_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, matchSuffix, &search);
    return search.found;
}

} // namespace mv627
