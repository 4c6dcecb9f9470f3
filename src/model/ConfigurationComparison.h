#pragma once
// What differs between two configurations, in a dealer's words: the field as the window names it
// ("CH03 RX(MHz)", "Squelch Level") and the value on each side as the window shows it. The window,
// diff and verify all ask this one comparison; what a radio would hold is compared by the link's
// half (ConfigurationDiff), which decodes both sides' blocks first.

#include "RadioConfig.h"

#include <QString>
#include <vector>

namespace mv627 {

struct Difference {
    QString what; // a field's name, or a channel's ("CH03") when it is empty on one side
    QString a;    // as the window shows it; "empty" for an empty channel
    QString b;
    bool operator==(const Difference&) const = default;
};

// The differences between two configurations as a radio holds them, in the window's order. A
// radio holds no scan setup with channel scan off: with it off on either side the CHL Scan line
// says all that differs. An empty channel is said once, not field by field.
std::vector<Difference> compareAsHeld(const RadioConfig& a, const RadioConfig& b);

// What differs as the window shows two configurations, every field compared and every text as it
// stands ("446,00625" is not "446.00625" here): what a change did to the window's configuration.
std::vector<Difference> compareAsShown(const RadioConfig& a, const RadioConfig& b);

// A blank value, where a line would otherwise end in nothing.
inline const QString BlankValueText = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "(blank)"));
// "CH03 RX(MHz): 446.00625 -> 446.01875"
QString differenceLine(const Difference& d);
// One line each, no line end after the last; "No differences" for none.
QString differencesText(const std::vector<Difference>& differences);
inline const QString NoDifferencesText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "No differences"));
// A difference as the window in the language in use shows it: the field's name, a picker's
// entry, "on"/"off", "empty" and a channel's words translated; the same without a translator.
Difference shownDifference(const Difference& d);
// differencesText() as the window shows it: shownDifference() each, "(blank)" and "No differences"
// translated. diff and verify print differencesText(), which stays English.
QString shownDifferencesText(const std::vector<Difference>& differences);

// CSV for a spreadsheet: a header of the three given names, then what,A,B per difference, quoted
// where a value needs it; lines end with CR LF.
QString differencesCsv(const std::vector<Difference>& differences, const QString& whatHeader,
                       const QString& aHeader, const QString& bHeader);

} // namespace mv627
