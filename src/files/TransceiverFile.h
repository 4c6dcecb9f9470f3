#pragma once
// The transceiver file (*.tlv): one whole RadioConfig as 255 lines of quoted texts and 0/1
// numbers. The writer keeps every text exactly as the configuration holds it; the reader
// applies a file through the configuration rules, so opening a file gives what the same changes
// made by hand would give.

#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace mv627 {

class ConfigurationRules;

namespace TransceiverFile {

inline constexpr int LineCount = 255;
inline constexpr int RecordLineCount = 7;
// Fields of one record in the order the file keeps them (transmit before receive).
inline constexpr Field RecordOrder[RecordLineCount] = {
    Field::Label, Field::TxFreq, Field::RxFreq, Field::RxTone, Field::TxTone, Field::BusyLock, Field::Shift};
// A real file is a few kilobytes; reading stops here so that a wrong pick (a device, a huge
// file) cannot eat the memory.
inline constexpr qint64 MaxReadBytes = 1 << 20;

inline const QString DialogFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Transceiver file(*.tlv)|*.tlv"));
inline const QString OpenTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Open a file"));
inline const QString SaveTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Save a file"));
inline const QString SaveAsTitle = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Save as"));
inline const QString OpenFailText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "the Transceiver file open Fail!"));
// "The file could not be saved: <path>\n<reason>"
QString saveFailText(const QString& path, const QString& reason);
// Open's warning after a file that ended early was applied as far as it goes.
QString endedEarlyText(int line);
// The command-line tool's refusal of such a file, and what that means for the command ("The radio
// was not touched."; nothing when the command involves neither a radio nor a change).
QString incompleteFileText(const QString& path, int line, const QString& consequence);

// The file's bytes: 255 lines, each ended by CR LF, texts as single bytes (Latin-1).
QByteArray bytes(const RadioConfig& config);

// Written as every output is (OutputFile::write): on failure the old file is untouched and error
// (if given) says why.
bool write(const QString& path, const RadioConfig& config, QString* error = nullptr);
// The free-format field reader that matches the writer. Any bytes are safe to read.
//  - blanks (spaces, tabs) before a field are skipped;
//  - a field that begins with a double quote is the text up to the next double quote (line
//    ends included); whatever follows it up to the next comma or line end is skipped;
//  - any other field runs to the next comma, line end or double quote, without its surrounding
//    blanks; from a double quote on, the rest up to the next comma or line end is skipped.
// So no field's text ever holds a double quote.
// A line end is CR LF, CR or LF.
class FieldReader {
public:
    explicit FieldReader(QByteArray data) : data_(std::move(data)) {}
    // The next field's text (each byte one character), or nullopt when the data has ended.
    std::optional<QString> next();
    // Whether the field last read ended as the writer ends one (a quoted text with its closing
    // quote, any other with a comma, line end or quote), rather than being cut off by the data's
    // end; and the line that end is on (1 = the first).
    bool lastFieldComplete() const { return complete_; }
    int lastFieldEndLine() const { return endLine_; }

private:
    void skipPastDelimiter();
    int lineAt(qsizetype offset);
    QByteArray data_;
    qsizetype pos_ = 0;
    bool complete_ = false;
    int endLine_ = 1;
    qsizetype counted_ = 0; // line ends counted in data_ before this offset
    int lines_ = 1;         // the line at offset counted_
};

// Where data that holds a model ended before its last field: the line after its last complete
// field, that is, the line the first missing field belongs on. nullopt when every field is there.
std::optional<int> endedEarlyAt(const QByteArray& data);

// An on/off field's value: 0 or 1 when the field is that whole number; nullopt for anything
// else (a text, another number), which leaves the setting as it was.
std::optional<int> onOffValue(const QString& field);

// Applies the data of a file through the rules, each field as the same change made in the window
// would. False when the first field is not the model "MV-627" after trimming: then modelType is
// "MV-627" again and nothing else changed. A file that ends early leaves the fields it does not
// reach as they were, and an on/off field that is not 0 or 1 leaves its setting as it was.
bool apply(const QByteArray& data, ConfigurationRules& rules);
// A file's data as Open reads it; nullopt for anything but a regular file, and for a file that
// cannot be read.
std::optional<QByteArray> load(const QString& path);
// The same for a file on disk; anything but a regular file, and a file that cannot be read, is
// rejected like another model's.
bool open(const QString& path, ConfigurationRules& rules);

} // namespace TransceiverFile
} // namespace mv627
