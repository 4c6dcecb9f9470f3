/*
 * Builds the printed configuration report as text lines placed in page units, for a renderer to
 * scale onto paper. Headings go bold at HeadingX and body lines plain at BodyX or further right,
 * in the order they are appended. There are four sections: model type, optional features, scan
 * setup and the channel table. Every y is fixed except that the channel table moves down by
 * ScanSectionShift when channel scan is on. Fixed words go through report(); field captions and
 * option values go through the model's translated().
 */
#include "ReportLayout.h"

#include "model/Captions.h"
#include "model/Tables.h"
#include "model/TextRules.h"
#include "model/Translatable.h"

#include <QCoreApplication>

#include <algorithm>

namespace mv627 {

namespace {

// The page is 400 wide, so headings start at 50 and body text 16 further right, at 66.
constexpr double HeadingX = ReportPageWidth / 8; // 50
constexpr double BodyX = HeadingX + 16;          // 66
// The channel table's columns are 45 units apart: column 0 at 66, column 6 at 66 + 270 = 336.
constexpr double ColumnStep = 45;
constexpr double ScanNameStep = 20;
// Scan setup ends with the scan names at y 150. The channel heading therefore moves from 120 to
// 180, and channel 1's row from 150 to 210.
constexpr double ScanSectionShift = 60; // the channel table moves down under an open scan section

const QString Gap = QStringLiteral("    ");

// The report in the language in use: the window's print installs a translator, the command line
// none, so there it stays English.
QString report(const char* text) {
    // QT_TRANSLATE_NOOP only marks a string for extraction under this context; this call looks it
    // up at run time. A string with no translation comes back unchanged.
    return QCoreApplication::translate("mv627::Report", text);
}
QString caption(const QString& text) {
    return translated(TextContext::Caption, text);
}
QString option(const QString& text) {
    return translated(TextContext::Option, text);
}

// A flag's cell ("Yes", "No " with its blank) in words of the language in use.
QString flagCell(const QString& cell) {
    const QString word = cell.trimmed();
    const QString shown = option(word);
    return shown == word ? cell : shown;
}

// Any nonzero flag reads "True".
QString onOff(int flag) {
    return flag ? report(QT_TRANSLATE_NOOP("mv627::Report", "True"))
                : report(QT_TRANSLATE_NOOP("mv627::Report", "False"));
}

} // namespace

// The lines come back in the order they are appended. A call with an empty chlTexts gives channel
// names in every row.
QList<ReportLine> reportLayout(const RadioConfig& c, const QStringList& chlTexts) {
    QList<ReportLine> lines;
    auto heading = [&](double y, const QString& text) { lines.append({HeadingX, y, true, text}); };
    auto body = [&](double x, double y, const QString& text) { lines.append({x, y, false, text}); };

    heading(10, report(QT_TRANSLATE_NOOP("mv627::Report", "Model Type Setup :")));
    body(BodyX, 20,
         caption(Caption::ModelType) + c.modelType + Gap + caption(Caption::RadioBand) + c.radioBand + Gap +
             report(QT_TRANSLATE_NOOP("mv627::Report", "Wide/Narrow:")) + option(c.wideNarrow));

    heading(40, report(QT_TRANSLATE_NOOP("mv627::Report", "Optional feature:")));
    body(BodyX, 50,
         caption(Caption::SquelchLevel) + c.squelchLevel + Gap +
             report(QT_TRANSLATE_NOOP("mv627::Report", "Battery Save:")) + onOff(c.batterySave));
    body(BodyX, 60,
         caption(Caption::TimeOutTimer) + c.timeOutTimer + Gap +
             report(QT_TRANSLATE_NOOP("mv627::Report", "Beep：")) + onOff(c.beep));
    body(BodyX, 70, caption(Caption::MonitorKey) + option(c.monitorKey));

    heading(90, report(QT_TRANSLATE_NOOP("mv627::Report", "Scan Setup:")));
    // When scan is off, the scan details and scan names are left out, and the channel table stays
    // at its unshifted y.
    const bool scanOn = c.channelScan != 0;
    if (!scanOn) {
        body(BodyX, 100, report(QT_TRANSLATE_NOOP("mv627::Report", "Channel scan Closed！")));
    } else {
        body(BodyX, 100, caption(Caption::ScanMethods) + option(c.scanMethod));
        if (c.priorityScan)
            body(BodyX, 110,
                 caption(Caption::PriorityScan) + onOff(1) + Gap + caption(Caption::PriorityScanChannel) +
                     c.priorityChannel);
        else
            body(BodyX, 110, caption(Caption::PriorityScan) + onOff(0));
        body(BodyX, 120,
             caption(Caption::DelayTime) + c.delayTime + Gap + caption(Caption::LookBack) + c.lookBack);
        body(BodyX, 130, caption(Caption::RevertChannel) + option(c.revertChannel));

        // The "ScanCHL:" heading depends on scanList, while the names below depend on scanFlag().
        // The two are tested separately.
        if (std::any_of(c.scanList.begin(), c.scanList.end(), [](int f) { return f != 0; }))
            heading(140, report(QT_TRANSLATE_NOOP("mv627::Report", "ScanCHL:")));
        // Each printed name takes the next slot, so channels 2, 5 and 9 set print at x 66, 86 and
        // 106 with no gaps for the unset ones.
        int n = 0; // names already on the line: the set flags print without gaps
        for (int ch = 1; ch <= ScanFlagCount; ++ch)
            if (c.scanFlag(ch)) body(BodyX + ScanNameStep * n++, 150, channelName(ch));
    }

    // b is 60 with scan on and 0 with it off; every y below adds it.
    const double b = scanOn ? ScanSectionShift : 0;
    heading(b + 120, caption(Caption::ChannelSetting));
    // The list's columns, but the report spells "Busy Lock" with a capital L.
    QStringList headings;
    // Column headings keep the order of Caption::ListColumns, and the cell list below follows the
    // same order.
    for (const QString& h : Caption::ListColumns)
        headings << (h == Caption::BusyLock ? report(QT_TRANSLATE_NOOP("mv627::Report", "Busy Lock"))
                                            : caption(h));
    for (int col = 0; col < headings.size(); ++col)
        body(BodyX + ColumnStep * col, b + 130, headings[col]);

    // Always the normal channels, whichever set the list shows.
    for (int k = 1; k <= ChannelCount; ++k) {
        const ChannelRecord& r = c.record(k);
        // A row beyond the end of chlTexts uses channelName(k), so a short list still fills every
        // row.
        const QString chl = k <= chlTexts.size() ? chlTexts[k - 1] : channelName(k);
        const QStringList cells{chl,
                                textInForm(r.rxFreq(), NumberForm::F000_00000),
                                textInForm(r.txFreq(), NumberForm::F000_00000),
                                shownText(r.rxTone()),
                                shownText(r.txTone()),
                                flagCell(shownText(r.busyLock())),
                                flagCell(shownText(r.shift()))};
        // Rows are 20 units apart, starting 20 below the column headings: channel 3 sits at b +
        // 190.
        const double y = b + 130 + 20 * k;
        for (int col = 0; col < cells.size(); ++col)
            body(BodyX + ColumnStep * col, y, cells[col]);
    }
    return lines;
}

} // namespace mv627
