/*
 * Writes a RadioConfig as the fixed 255-line text format and reads fields back with FieldReader, a
 * forward-only scanner that records whether each field ended properly and on which line.
 * endedEarlyAt runs the reader over the data to find the line of the first missing field, and the
 * message helpers turn that line into translated texts.
 */
#include "TransceiverFile.h"

#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mv627::TransceiverFile {

QString saveFailText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("mv627::Message", "The file could not be saved: %1\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString endedEarlyText(int line) {
    return QCoreApplication::translate(
               "mv627::Message", "This transceiver file ends early, at line %1 of %2. What it holds was "
                                 "opened; the rest of the configuration was kept from before.")
        .arg(line)
        .arg(LineCount);
}

QString incompleteFileText(const QString& path, int line, const QString& consequence) {
    const QString text =
        QCoreApplication::translate("mv627::Message",
                                    "%1 ends early, at line %2 of %3: it is not a whole transceiver file.")
            .arg(QDir::toNativeSeparators(path))
            .arg(line)
            .arg(LineCount);
    // An empty consequence leaves the sentence alone; any other is appended after one space.
    return consequence.isEmpty() ? text : text + QLatin1Char(' ') + consequence;
}

namespace {

void textLine(QByteArray& out, const QString& text) {
    out += '"';
    // toLatin1 turns characters outside Latin-1 into question marks, so such text does not read
    // back unchanged.
    out += text.toLatin1();
    out += "\"\r\n";
}

void numberLine(QByteArray& out, int value) {
    out += QByteArray::number(value);
    out += "\r\n";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDelimiter(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

} // namespace

QByteArray bytes(const RadioConfig& c) {
    QByteArray out;
    out.reserve(4096);
    textLine(out, c.modelType);
    textLine(out, c.radioBand);
    textLine(out, c.wideNarrow);
    textLine(out, c.squelchLevel);
    textLine(out, c.timeOutTimer);
    textLine(out, c.monitorKey);
    for (int flag : c.scanList)
        numberLine(out, flag);
    numberLine(out, c.channelScan);
    numberLine(out, c.batterySave);
    numberLine(out, c.beep);
    numberLine(out, c.priorityScan);
    numberLine(out, c.fixFlag);
    textLine(out, c.delayTime);
    textLine(out, c.revertChannel);
    textLine(out, c.priorityChannel);
    textLine(out, c.scanMethod);
    textLine(out, c.lookBack);
    // Each record gives RecordLineCount lines in RecordOrder, not in the order of the Field
    // values.
    for (const ChannelRecord& record : c.channels)
        for (Field f : RecordOrder)
            textLine(out, record.get(f));
    return out;
}

bool write(const QString& path, const RadioConfig& config, QString* error) {
    return OutputFile::write(path, bytes(config), error);
}

std::optional<QString> FieldReader::next() {
    const qsizetype n = data_.size();
    // Only an exhausted buffer gives nullopt. After a final CR LF the skip has already reached the
    // end, so no empty field follows it.
    if (pos_ >= n) return std::nullopt;
    while (pos_ < n && isBlank(data_[pos_]))
        ++pos_;
    QString text;
    if (pos_ < n && data_[pos_] == '"') {
        const qsizetype begin = ++pos_;
        qsizetype end = data_.indexOf('"', begin);
        if (end < 0) end = n; // unclosed: the rest of the data
        text = QString::fromLatin1(data_.constData() + begin, end - begin);
        // Without a closing quote, the field is cut off by the data's end and counts as
        // incomplete.
        complete_ = end < n;
        endLine_ = lineAt(end);
        // This moves past the closing quote; whatever stands between it and the next delimiter is
        // dropped by skipPastDelimiter.
        pos_ = end < n ? end + 1 : n;
    } else {
        const qsizetype begin = pos_;
        // A quote ends the text too: the writer cannot put one inside a field, so a text
        // holding one would be saved as a file that reads back shifted by a field.
        while (pos_ < n && !isDelimiter(data_[pos_]) && data_[pos_] != '"')
            ++pos_;
        // Stopping on a delimiter or a quote is a proper end; running into the data's end is not.
        complete_ = pos_ < n;
        endLine_ = lineAt(pos_);
        qsizetype end = pos_;
        while (end > begin && isBlank(data_[end - 1]))
            --end;
        text = QString::fromLatin1(data_.constData() + begin, end - begin);
    }
    skipPastDelimiter();
    return text;
}

// Counts on from where the last call stopped: offsets only grow.
int FieldReader::lineAt(qsizetype offset) {
    const qsizetype n = data_.size();
    for (; counted_ < offset && counted_ < n; ++counted_) {
        const char c = data_[counted_];
        if (c == '\n' || (c == '\r' && (counted_ + 1 == n || data_[counted_ + 1] != '\n'))) ++lines_;
    }
    return lines_;
}

std::optional<int> endedEarlyAt(const QByteArray& data) {
    FieldReader in(data);
    int after = 1; // the line after the last complete field
    for (int field = 0; field < LineCount; ++field) {
        if (!in.next() || !in.lastFieldComplete()) return after;
        after = in.lastFieldEndLine() + 1;
    }
    return std::nullopt;
}

void FieldReader::skipPastDelimiter() {
    const qsizetype n = data_.size();
    while (pos_ < n && !isDelimiter(data_[pos_]))
        ++pos_;
    if (pos_ >= n) return;
    const char c = data_[pos_++];
    if (c == '\r' && pos_ < n && data_[pos_] == '\n') ++pos_;
}

std::optional<int> onOffValue(const QString& field) {
    const QString t = field.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    // "+1" and "-0" give 1 and 0, while "2" or "-1" give nullopt.
    if (!ok || (v != 0 && v != 1)) return std::nullopt;
    return v;
}

} // namespace mv627::TransceiverFile
