#include "ReportPrinter.h"

#include "ReportRenderer.h"

#include <QPrinter>

namespace mv627 {

bool printReport(QPrinter& printer, const RadioConfig& config, const QStringList& chlTexts) {
    // A full-page printer paints from the paper's edge; the report still keeps the margins clear.
    std::optional<QRectF> area;
    if (printer.fullPage()) area = printer.pageRect(QPrinter::DevicePixel);
    if (!renderReport(printer, reportLayout(config, chlTexts), area)) return false;
    return printer.printerState() != QPrinter::Error;
}

} // namespace mv627
