#pragma once
// Puts the report on a page: into a PDF file, or onto any paged device (the printer path adds
// only the printer's own concerns, in ReportPrinter). Needs Qt Gui, no widgets.

#include "ReportLayout.h"

#include <QFont>
#include <QRectF>
#include <optional>

class QPagedPaintDevice;

namespace mv627 {

// The report's own font, whatever the desktop's: a sans serif of the Debian fonts-dejavu-core
// package (another sans serif where it is missing), small enough that the scan list's names,
// 20 units apart, and the channel table's cells, 45 units apart, keep clear of each other on
// A4 or Letter paper with margins of up to 20 mm.
inline constexpr double ReportFontPoints = 8;
QFont reportFont();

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
