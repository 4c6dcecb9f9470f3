#include "ReportLayout.h"

#include "model/Captions.h"
#include "model/Tables.h"
#include "model/TextRules.h"

#include <algorithm>

namespace mv627 {

namespace {

constexpr double HeadingX = ReportPageWidth / 8; // 50
constexpr double BodyX = HeadingX + 16;          // 66
constexpr double ColumnStep = 45;
constexpr double ScanNameStep = 20;
constexpr double ScanSectionShift = 60; // the channel table moves down under an open scan section

const QString Gap = QStringLiteral("    ");

QString onOff(int flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QList<ReportLine> reportLayout(const RadioConfig& c, const QStringList& chlTexts) {
    QList<ReportLine> lines;
    auto heading = [&](double y, const QString& text) { lines.append({HeadingX, y, true, text}); };
    auto body = [&](double x, double y, const QString& text) { lines.append({x, y, false, text}); };

    heading(10, QStringLiteral("Model Type Setup :"));
    body(BodyX, 20,
         Caption::ModelType + c.modelType + Gap + Caption::RadioBand + c.radioBand + Gap +
             QStringLiteral("Wide/Narrow:") + c.wideNarrow);

    heading(40, QStringLiteral("Optional feature:"));
    body(BodyX, 50,
         Caption::SquelchLevel + c.squelchLevel + Gap + QStringLiteral("Battery Save:") +
             onOff(c.batterySave));
    body(BodyX, 60, Caption::TimeOutTimer + c.timeOutTimer + Gap + QStringLiteral("Beep：") + onOff(c.beep));
    body(BodyX, 70, Caption::MonitorKey + c.monitorKey);

    heading(90, QStringLiteral("Scan Setup:"));
    const bool scanOn = c.channelScan != 0;
    if (!scanOn) {
        body(BodyX, 100, QStringLiteral("Channel scan Closed！"));
    } else {
        body(BodyX, 100, Caption::ScanMethods + c.scanMethod);
        if (c.priorityScan)
            body(BodyX, 110,
                 Caption::PriorityScan + onOff(1) + Gap + Caption::PriorityScanChannel + c.priorityChannel);
        else
            body(BodyX, 110, Caption::PriorityScan + onOff(0));
        body(BodyX, 120, Caption::DelayTime + c.delayTime + Gap + Caption::LookBack + c.lookBack);
        body(BodyX, 130, Caption::RevertChannel + c.revertChannel);

        if (std::any_of(c.scanList.begin(), c.scanList.end(), [](int f) { return f != 0; }))
            heading(140, QStringLiteral("ScanCHL:"));
        int n = 0; // names already on the line: the set flags print without gaps
        for (int ch = 1; ch <= ScanFlagCount; ++ch)
            if (c.scanFlag(ch)) body(BodyX + ScanNameStep * n++, 150, channelName(ch));
    }

    const double b = scanOn ? ScanSectionShift : 0;
    heading(b + 120, Caption::ChannelSetting);
    // The list's columns, but the report spells "Busy Lock" with a capital L.
    QStringList headings = Caption::ListColumns;
    headings.replace(headings.indexOf(Caption::BusyLock), QStringLiteral("Busy Lock"));
    for (int col = 0; col < headings.size(); ++col)
        body(BodyX + ColumnStep * col, b + 130, headings[col]);

    // Always the normal channels, whichever set the list shows.
    for (int k = 1; k <= ChannelCount; ++k) {
        const ChannelRecord& r = c.record(k);
        const QString chl = k <= chlTexts.size() ? chlTexts[k - 1] : channelName(k);
        const QStringList cells{chl,
                                textInForm(r.rxFreq(), NumberForm::F000_00000),
                                textInForm(r.txFreq(), NumberForm::F000_00000),
                                shownText(r.rxTone()),
                                shownText(r.txTone()),
                                shownText(r.busyLock()),
                                shownText(r.shift())};
        const double y = b + 130 + 20 * k;
        for (int col = 0; col < cells.size(); ++col)
            body(BodyX + ColumnStep * col, y, cells[col]);
    }
    return lines;
}

} // namespace mv627
