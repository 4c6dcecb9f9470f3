#pragma once
// A connection trace for support: every byte that crosses the port in either direction with the
// time it did, the pauses and waits of the protocol, what each exchange was for and how the
// command ended, as plain text a person can read. Off unless asked for.
//
// The lines gather in memory and go to the file only where no byte is being timed: when a command
// has ended, after a second without traffic, and when the trace ends. So tracing never changes
// the pace of a transfer.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

namespace mv627 {

class LinkTrace : public QObject {
    Q_OBJECT
public:
    // Starts a trace that replaces the file at `path`; `program` says in its first line who traces
    // (the window, or the command line with its arguments).
    LinkTrace(const QString& path, const QString& program, QObject* parent = nullptr);
    // Writes out what is left.
    ~LinkTrace() override;

    // false when the file could not be created or written; errorText() says why.
    bool isOpen() const { return file_.isOpen(); }
    QString errorText() const { return error_; }
    QString path() const { return file_.fileName(); }

    // What crossed the port.
    void sent(const QByteArray& bytes);
    void received(const QByteArray& bytes);
    // Bytes taken from the port and set aside, with the reason: they answer nothing.
    void dropped(const QByteArray& bytes, const QString& why);
    // A pause the protocol takes on purpose.
    void pause(quint32 ms);
    // Anything else that happened, under a short label ("port", "step", "wait", "answer", ...).
    void note(const QString& label, const QString& text);
    // How a command ended; goes to the file at once.
    void outcome(const QString& text);

    // Puts what has gathered into the file; false when that failed.
    bool writeOut();

    // The text of bytes as the trace shows them: hexadecimal, and the printable ones as text.
    static QString bytesText(const QByteArray& bytes);

private:
    void line(const QString& label, const QString& text);
    void checkQuiet();

    QFile file_;
    QString error_;
    QByteArray pending_;
    qint64 startUs_ = 0;
    qint64 lastLineUs_ = 0;
    bool quietCheckDue_ = false; // a look at whether the port has gone quiet is on the clock
};

} // namespace mv627
