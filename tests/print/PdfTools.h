#pragma once
// Reads a rendered PDF back with the poppler tools, so tests check the real output.

#include <QProcess>
#include <QRectF>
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

// A word of the page as pdftotext sees it: texts printed too close together come out as one.
struct PdfWord {
    QString text;
    QRectF box; // in points from the page's top left
};

inline QList<PdfWord> pdfWords(const QString& pdf, bool* ok) {
    const QString html =
        toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, ok);
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The page as a grey image, to compare what two PDFs show rather than how they are written.
inline QByteArray pdfImage(const QString& pdf, bool* ok) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), pdf});
    *ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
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
