#include "ReportRenderer.h"

#include "files/OutputFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace mv627 {

namespace {

// The report's own font, whatever the desktop's: a sans serif of Debian's fonts-dejavu-core
// (another sans serif where it is missing), small enough that the scan list's names, 20 units
// apart, and the channel table's cells, 45 units apart, keep clear of each other on A4 or Letter
// paper with margins of up to 20 mm. Every attribute is set, so that none comes from the desktop.
QFont reportFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setCapitalization(QFont::MixedCase);
    font.setFixedPitch(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: the report's texts stay letter for letter when copied or searched ("SQ off").
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

bool renderReport(QPagedPaintDevice& device, const QList<ReportLine>& lines,
                  const std::optional<QRectF>& area) {
    QPainter painter;
    if (!painter.begin(&device)) return false;

    // Only the positions are scaled to the page units; the font keeps its real size, so the
    // text reads the same on any paper.
    const QRectF page = area.value_or(QRectF(painter.viewport()));
    const double sx = page.width() / ReportPageWidth;
    const double sy = page.height() / ReportPageHeight;
    QFont font = reportFont();
    painter.setFont(font);
    for (const ReportLine& line : lines) {
        if (font.bold() != line.bold) {
            font.setBold(line.bold);
            painter.setFont(font);
        }
        const QPointF topLeft(page.left() + line.x * sx, page.top() + line.y * sy);
        painter.drawText(QRectF(topLeft, QSizeF(page.width(), page.height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line.text);
    }
    return painter.end();
}

bool renderReportPdf(const RadioConfig& config, const QStringList& chlTexts, const QString& pdfPath,
                     QString* error) {
    // The same page as the print dialog's "Print to File" gives: A4 at 1200 dpi with the PDF
    // engine's margins, titled after the file.
    // Rendered whole first and then written as every other output: a full disk or a path that
    // takes no file is an error, and the old file stays.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool rendered = false;
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setTitle(QFileInfo(pdfPath).completeBaseName());
        rendered = renderReport(writer, reportLayout(config, chlTexts));
    }
    QString why;
    if (rendered && OutputFile::write(pdfPath, pdf.data(), &why)) return true;
    if (error)
        *error = QCoreApplication::translate("mv627::Message", "Cannot write the PDF file %1")
                     .arg(QDir::toNativeSeparators(pdfPath)) +
                 (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    return false;
}

} // namespace mv627
