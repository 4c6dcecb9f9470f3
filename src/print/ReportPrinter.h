#pragma once
// The print command's work on a printer the print dialog has set up.

#include "model/RadioConfig.h"

#include <QStringList>

class QPrinter;

namespace mv627 {

// Prints the report of config on one page; chlTexts are the channel list's "CHL" cells. Printer
// failures end it silently: false tells the caller, who says nothing.
bool printReport(QPrinter& printer, const RadioConfig& config, const QStringList& chlTexts);

} // namespace mv627
