#pragma once
// Read access to the objects (pages, pictures, contents) inside a compiled help file.

#include <QByteArray>
#include <QString>
#include <optional>

struct chmFile;

namespace mv627 {

class ChmFile {
public:
    explicit ChmFile(const QString& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The whole object at an archive path such as "/index.htm"; nothing when it is not there.
    std::optional<QByteArray> read(const QString& objectPath) const;
    // The archive path of the first object whose name ends with the suffix (".hhc"), or "".
    QString findBySuffix(const QString& suffix) const;

private:
    chmFile* file_ = nullptr;
};

} // namespace mv627
