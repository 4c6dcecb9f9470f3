/*
 * Writes a timestamped text trace of a serial exchange. Each sent, received or dropped byte run,
 * pause and note becomes a line in memory, stamped in milliseconds of the current clock since
 * construction. The first line after a write-out schedules a quiet check, which re-arms until no
 * line has come for QuietMs and then writes the batch to the file; an outcome and destruction
 * write at once. A failed write records its error and closes the file, after which lines are
 * ignored. traceFromEnvironment attaches one to a link when MV627_TRACE names a path.
 */
#include "LinkTrace.h"

#include "Clock.h"
#include "SerialLink.h"

#include <QDateTime>
#include <cstdio>

namespace mv627 {

namespace {

// How long the port must be quiet before the lines gathered so far go to the file. Far longer
// than any gap inside an exchange, so a write-out never falls between paced bytes.
constexpr int QuietMs = 1000;

const char* const Legend =
    "Times are milliseconds since the start. \"send\" went from the PC to the radio, \"receive\" came\n"
    "from the radio; bytes in hexadecimal, with the printable ones as text between bars. The bytes\n"
    "of a paced command or frame go out one at a time, each at least 1 ms after the one before.\n\n";

} // namespace

LinkTrace::LinkTrace(const QString& path, const QString& program, QObject* parent)
    : QObject(parent), file_(path), startUs_(currentClock().nowUs()) {
    // On failure the file stays closed, so line() and writeOut() do nothing and error_ holds the
    // reason.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = file_.errorString();
        return;
    }
    pending_ = QStringLiteral("MV-627 connection trace of %1, started %2\n")
                   .arg(program, QDateTime::currentDateTime().toString(Qt::ISODate))
                   .toUtf8();
    pending_ += Legend;
    writeOut();
}

LinkTrace::~LinkTrace() {
    writeOut();
}

QString LinkTrace::bytesText(const QByteArray& bytes) {
    // Example: bytes 0x50 0x52 give "50 52  |PR|"; the text between bars appears only when at
    // least one byte is printable, the others shown as dots.
    QString text = QString::fromLatin1(bytes.toHex(' ').toUpper());
    bool printable = false;
    QString shown;
    for (char c : bytes) {
        const bool p = c >= 0x20 && c < 0x7F;
        printable = printable || p;
        shown += p ? QChar(c) : QChar('.');
    }
    if (printable) text += QStringLiteral("  |") + shown + QChar('|');
    return text;
}

void LinkTrace::line(const QString& label, const QString& text) {
    if (!file_.isOpen()) return;
    Clock& clock = currentClock();
    lastLineUs_ = clock.nowUs();
    const double ms = double(lastLineUs_ - startUs_) / 1000.0;
    pending_ += QStringLiteral("%1  %2 %3\n").arg(ms, 10, 'f', 1).arg(label, -8).arg(text).toUtf8();
    // The flag keeps one pending check however many lines arrive before it runs.
    if (!quietCheckDue_) {
        quietCheckDue_ = true;
        clock.callAfter(QuietMs, this, [this] { checkQuiet(); });
    }
}

void LinkTrace::sent(const QByteArray& bytes) {
    line(QStringLiteral("send"), bytesText(bytes));
}

void LinkTrace::received(const QByteArray& bytes) {
    line(QStringLiteral("receive"), bytesText(bytes));
}

void LinkTrace::dropped(const QByteArray& bytes, const QString& why) {
    line(QStringLiteral("drop"), bytesText(bytes) + QStringLiteral("  (") + why + QChar(')'));
}

void LinkTrace::pause(quint32 ms) {
    line(QStringLiteral("pause"), QStringLiteral("%1 ms").arg(ms));
}

void LinkTrace::note(const QString& label, const QString& text) {
    line(label, text);
}

void LinkTrace::outcome(const QString& text) {
    line(QStringLiteral("outcome"), text);
    writeOut();
}

bool LinkTrace::writeOut() {
    if (!file_.isOpen()) return false;
    // Nothing pending counts as success; pending_ is cleared even when the write fails, so those
    // lines are lost.
    if (pending_.isEmpty()) return true;
    const bool ok = file_.write(pending_) == pending_.size() && file_.flush();
    pending_.clear();
    if (!ok) {
        error_ = file_.errorString();
        file_.close(); // nothing more goes to a file that failed once
    }
    return ok;
}

void LinkTrace::checkQuiet() {
    Clock& clock = currentClock();
    const qint64 quietMs = (clock.nowUs() - lastLineUs_) / 1000;
    if (quietMs < QuietMs) {
        clock.callAfter(int(QuietMs - quietMs), this, [this] { checkQuiet(); });
        return;
    }
    quietCheckDue_ = false;
    writeOut();
}

void traceFromEnvironment(SerialLink& link) {
    const QString path = qEnvironmentVariable("MV627_TRACE");
    if (path.isEmpty()) return;
    auto* trace = new LinkTrace(path, QStringLiteral("the window (mv627)"), &link);
    if (!trace->isOpen()) {
        std::fprintf(stderr, "mv627: MV627_TRACE: cannot write the trace %s: %s\n", qPrintable(path),
                     qPrintable(trace->errorText()));
        // Deleted here rather than left to the link as parent, since it is never set as the link's
        // trace.
        delete trace;
        return;
    }
    link.setTrace(trace);
}

} // namespace mv627
