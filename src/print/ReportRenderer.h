#pragma once
// Puts the report on paper or into a PDF file.

#include "ReportLayout.h"

class QPagedPaintDevice;
class QPrinter;

namespace mv627 {

// Draws the lines on one page of the device, scaled to its printable area, in the default font
// with only bold switched, and ends the document. false when the device could not be painted on
// or the printer reported an error.
bool renderReport(QPagedPaintDevice& device, const QList<ReportLine>& lines);

// The print command's work on a printer the print dialog has set up. Failures end it silently.
void printReport(QPrinter& printer, const RadioConfig& config, const QStringList& chlTexts);

// The report as a PDF file, without any dialog (the command-line tool). Needs a
// QGuiApplication for the fonts. On failure returns false and, when error is given, says why.
bool renderReportPdf(const RadioConfig& config, const QStringList& chlTexts, const QString& pdfPath,
                     QString* error = nullptr);

} // namespace mv627
