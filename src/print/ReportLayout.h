#pragma once
// The printed configuration report as positioned text lines, kept apart from any printer so
// that the window, the command-line tool and the tests all see the same page.

#include "model/RadioConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mv627 {

// Page units: 400 across and 650 down the printable area, origin at its top left.
inline constexpr double ReportPageWidth = 400;
inline constexpr double ReportPageHeight = 650;

// One text, placed by its top-left corner.
struct ReportLine {
    double x;
    double y;
    bool bold;
    QString text;

    bool operator==(const ReportLine&) const = default;
};

// The report's lines in printing order. chlTexts are the "CHL" cells of the channel list's
// rows 1..16; a missing entry falls back to the channel's own name.
QList<ReportLine> reportLayout(const RadioConfig& config, const QStringList& chlTexts);

} // namespace mv627
