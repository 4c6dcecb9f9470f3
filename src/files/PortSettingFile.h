#pragma once
// The port setting file "Talvo.dat": the chosen COM port, the only setting kept between runs. It
// holds the number as a 16-bit signed integer, little-endian, at offset 0: two bytes, no header.

#include <QString>
#include <optional>

namespace mv627 {

class SerialLink;

class PortSettingFile {
public:
    // The file beside the executable when that folder is writable and not an installed copy's,
    // else in the user's configuration folder.
    PortSettingFile() : PortSettingFile(defaultPath()) {}
    explicit PortSettingFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // The saved number; nullopt when the file is empty or cannot be opened. A missing file is
    // created empty, so the next look finds it.
    std::optional<qint16> load() const;
    // false when the file cannot be written.
    bool save(qint16 portNumber) const;
    // The saved choice taken into the link, as start-up and every read and write take it; an
    // empty or missing file changes nothing.
    void loadInto(SerialLink& link) const;

    static QString defaultPath();
    // The same for a given program folder.
    static QString pathFor(const QString& programDir);

private:
    QString path_;
};

} // namespace mv627
