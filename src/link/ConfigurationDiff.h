#pragma once
// What differs between two configurations, in a dealer's words: the field as the window names it
// ("CH03 RX(MHz)", "Squelch Level") and the value on each side as the window shows it. It compares
// what the radio would hold, not the texts: two configurations that give the radio the same
// blocks have no difference, whatever their texts ("446,00625" and "446.00625" alike). The window,
// diff and verify all ask this one comparison.

#include "MemoryImage.h"
#include "RadioReadout.h"
#include "model/RadioConfig.h"

#include <QString>
#include <vector>

namespace mv627 {

struct Difference {
    QString what; // a field's name, or a channel's ("CH03") when it is empty on one side
    QString a;    // as the window shows it; "empty" for an empty channel
    QString b;
    bool operator==(const Difference&) const = default;
};

// The blocks a write of the configuration gives the radio, in a read's shape.
RadioReadout blocksOfWrite(const RadioConfig& config);
// Blocks by address (a write's list, or what a verify read back) in a read's shape; a block not
// given stays all 0xFF.
RadioReadout readoutOf(const std::vector<MemoryImage::WriteEntry>& blocks);
// What these blocks hold, read into the tool's start configuration as a read reads them. Beyond
// what a read shows: a scan flag of an empty channel counts, and Wide/Narrow comes from any channel
// in use when no channel with a receive tone decides it, because the radio holds both; a band,
// monitor key or time-out code without a text is "unknown (0xFF)".
RadioConfig configurationHeld(const RadioReadout& blocks);

// The differences between what two sets of blocks hold, in the window's order.
std::vector<Difference> compareHeld(const RadioReadout& a, const RadioReadout& b);
// The differences between what the radio would hold after writing a and after writing b.
std::vector<Difference> compareConfigurations(const RadioConfig& a, const RadioConfig& b);

// What differs as the window shows two configurations, every field compared and every text as it
// stands ("446,00625" is not "446.00625" here): what a change did to the window's configuration.
std::vector<Difference> compareAsShown(const RadioConfig& a, const RadioConfig& b);

// Of the blocks in which `radio` differs from a write of `config` (the write's list by address),
// how many differ in nothing the configuration holds: only in bits and fixed bytes this tool does
// not edit, which a write would put back.
int blocksDifferingOutsideTheConfiguration(const std::vector<MemoryImage::WriteEntry>& radio,
                                           const RadioConfig& config);

// A blank value, where a line would otherwise end in nothing.
inline const QString BlankValueText = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "(blank)"));
// "CH03 RX(MHz): 446.00625 -> 446.01875"
QString differenceLine(const Difference& d);
// One line each, no line end after the last; "No differences" for none.
QString differencesText(const std::vector<Difference>& differences);
inline const QString NoDifferencesText =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "No differences"));
// CSV for a spreadsheet: a header of the three given names, then what,A,B per difference, quoted
// where a value needs it; lines end with CR LF.
QString differencesCsv(const std::vector<Difference>& differences, const QString& whatHeader,
                       const QString& aHeader, const QString& bHeader);

} // namespace mv627
