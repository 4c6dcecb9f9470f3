#include "ReportRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace mv627 {

bool renderReport(QPagedPaintDevice& device, const QList<ReportLine>& lines) {
    QPainter painter;
    if (!painter.begin(&device)) return false;

    // Only the positions are scaled to the page units; the font keeps its real size, so the
    // text reads the same on any paper.
    QRectF area = painter.viewport();
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer && printer->fullPage()) area = printer->pageRect(QPrinter::DevicePixel); // margins stay clear
    const double sx = area.width() / ReportPageWidth;
    const double sy = area.height() / ReportPageHeight;
    // No ligatures: the report's texts stay letter for letter when copied or searched ("SQ off").
    QFont font = painter.font();
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    for (const ReportLine& line : lines) {
        if (font.bold() != line.bold) {
            font.setBold(line.bold);
            painter.setFont(font);
        }
        const QPointF topLeft(area.left() + line.x * sx, area.top() + line.y * sy);
        painter.drawText(QRectF(topLeft, QSizeF(area.width(), area.height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line.text);
    }
    if (!painter.end()) return false;
    return !printer || printer->printerState() != QPrinter::Error;
}

void printReport(QPrinter& printer, const RadioConfig& config, const QStringList& chlTexts) {
    renderReport(printer, reportLayout(config, chlTexts));
}

bool renderReportPdf(const RadioConfig& config, const QStringList& chlTexts, const QString& pdfPath,
                     QString* error) {
    // The same printer setup as "Print to File" in the print dialog, so both give the same page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setDocName(QFileInfo(pdfPath).completeBaseName());
    if (renderReport(printer, reportLayout(config, chlTexts))) return true;
    if (error) *error = QStringLiteral("Cannot write the PDF file %1").arg(QDir::toNativeSeparators(pdfPath));
    return false;
}

} // namespace mv627
