#pragma once
// Reads a rendered PDF back with the poppler tools, so tests check the real output.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace mv627::test {

// Runs a tool and returns its standard output; fails the calling test when the tool cannot run.
inline QString toolOutput(const QString& program, const QStringList& arguments, bool* ok) {
    QProcess p;
    p.start(program, arguments);
    *ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& pdf, bool* ok) {
    return toolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                       QStringLiteral("-")},
                      ok);
}

// Pages: from pdfinfo, -1 when it cannot tell.
inline int pdfPages(const QString& pdf) {
    bool ok = false;
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf}, &ok);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return ok && m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The first fragment that is missing or out of order, or "" when all appear in this order.
inline QString firstOutOfOrder(const QString& text, const QStringList& fragments) {
    qsizetype from = 0;
    for (const QString& f : fragments) {
        const qsizetype at = text.indexOf(f, from);
        if (at < 0) return f;
        from = at + f.size();
    }
    return {};
}

} // namespace mv627::test
