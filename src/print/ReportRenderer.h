#pragma once
// Puts the report on a page: into a PDF file, or onto any paged device (the printer path adds
// only the printer's own concerns, in ReportPrinter). Needs Qt Gui, no widgets.

#include "ReportLayout.h"

#include <QRectF>
#include <optional>

class QPagedPaintDevice;

namespace mv627 {

// Draws the lines on one page of the device, in the report's font with only bold switched, and
// ends the document. The page's units are spread over area (device pixels), by default the
// printable area. false when the device could not be painted on.
bool renderReport(QPagedPaintDevice& device, const QList<ReportLine>& lines,
                  const std::optional<QRectF>& area = std::nullopt);

// The report as a PDF file, without any dialog (the command-line tool). Needs a
// QGuiApplication for the fonts. On failure returns false and, when error is given, says why.
bool renderReportPdf(const RadioConfig& config, const QStringList& chlTexts, const QString& pdfPath,
                     QString* error = nullptr);

} // namespace mv627
