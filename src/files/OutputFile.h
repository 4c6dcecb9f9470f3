#pragma once
// The one way the tool writes a file (configurations, CSV, PDF, backups, test-mode credentials):
// only a new or regular file, never one of the command's own files, and through a temporary file
// beside it, so a failed write leaves the old file as it was. A trace or a log, written as it goes,
// passes the same check before it is opened.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mv627::OutputFile {

// Whether two paths lead to the same file, through symbolic links, hard links, ".." and doubled
// slashes; paths of files that do not exist yet are compared as written, their folders resolved.
bool sameFile(const QString& a, const QString& b);
// The first of others that path leads to as well; "" when none does.
QString ownFile(const QString& path, const QStringList& others);

// Why path may not be replaced: it exists (itself or where a link leads) and is no regular file,
// so the rename would put a file in place of a folder, a device or a pipe. "" when it may.
QString notReplaceable(const QString& path);
// Why path cannot be written as an output: what notReplaceable names, a folder that does not
// exist, no permission, or one of others (the command's inputs, its trace, its log). "" when it
// may; asked before a command does its work.
QString problem(const QString& path, const QStringList& others = {});
// The words for a path that is one of the command's own files.
QString ownFileText(const QString& other);

// Writes data through a temporary file beside path, replacing path only when every byte got
// written; on failure path is as it was and error (if given) says why. Where the folder takes no
// new files but the file itself may be changed, the file is written in place instead. An existing
// file keeps its permissions. What problem() names is refused and nothing is created.
bool write(const QString& path, const QByteArray& data, QString* error = nullptr,
           const QStringList& others = {});

} // namespace mv627::OutputFile
