/*
 * Turns two configurations into a list of differences in the window's words, and renders that list
 * as plain lines, translated lines or CSV. Both compare functions share one walk over
 * configurationFields(), so differences come out in the window's field order. The heldByRadio
 * switch only decides whether scan-setup fields are skipped when channel scan is off on either
 * side. shownDifferencesText passes each difference through shownDifference before it formats the
 * line, while differencesText formats the fields as they are.
 */
#include "ConfigurationComparison.h"

#include "ConfigurationFields.h"
#include "TextRules.h"
#include "Translatable.h"

#include <QStringList>

namespace mv627 {

namespace {

// heldByRadio: the configurations are what a radio holds, which holds no scan setup with channel
// scan off.
std::vector<Difference> compareInWords(const RadioConfig& a, const RadioConfig& b, bool heldByRadio) {
    std::vector<Difference> out;
    // When not comparing as held, bothScan is forced true, so no scan field is skipped whatever
    // either side's channel scan is.
    const bool bothScan = (a.channelScan && b.channelScan) || !heldByRadio;
    // The last record whose emptiness was already handled; a record's fields sit together in the
    // field list, so its first field can speak for all of them and the rest are skipped.
    int comparedRecord = 0;
    for (const ConfigurationField& f : configurationFields()) {
        // With channel scan off on either side the radio holds no scan setup there: the CHL Scan
        // line says all that differs.
        if (f.needsChannelScan && !bothScan) continue;
        if (f.kind == FieldKind::Channel) {
            const bool emptyA = a.record(f.record).isEmpty(), emptyB = b.record(f.record).isEmpty();
            // With both sides empty nothing is reported; with one side empty, the channel's words
            // (EmptyChannelText on the empty side) stand for all its fields in a single difference
            // named after the record.
            if (emptyA || emptyB) {
                // Said once per channel, not field by field.
                if (emptyA != emptyB && comparedRecord != f.record)
                    out.push_back(
                        {recordName(f.record), channelInWords(a, f.record), channelInWords(b, f.record)});
                comparedRecord = f.record;
                continue;
            }
        }
        const QString va = f.value(a), vb = f.value(b);
        if (va != vb) out.push_back({f.name, va, vb});
    }
    return out;
}

} // namespace

std::vector<Difference> compareAsHeld(const RadioConfig& a, const RadioConfig& b) {
    return compareInWords(a, b, true);
}

std::vector<Difference> compareAsShown(const RadioConfig& a, const RadioConfig& b) {
    return compareInWords(a, b, false);
}

QString differenceLine(const Difference& d) {
    // An empty value becomes BlankValueText, so a line never ends in the arrow and nothing.
    const auto shown = [](const QString& v) { return v.isEmpty() ? BlankValueText : v; };
    return d.what + QStringLiteral(": ") + shown(d.a) + QStringLiteral(" -> ") + shown(d.b);
}

QString differencesText(const std::vector<Difference>& differences) {
    if (differences.empty()) return NoDifferencesText;
    QStringList lines;
    for (const Difference& d : differences)
        lines << differenceLine(d);
    return lines.join(QChar('\n'));
}

Difference shownDifference(const Difference& d) {
    return {shownFieldName(d.what), shownFieldValue(d.a), shownFieldValue(d.b)};
}

QString shownDifferencesText(const std::vector<Difference>& differences) {
    if (differences.empty()) return translated(TextContext::Message, NoDifferencesText);
    const QString blank = translated(TextContext::Message, BlankValueText);
    const auto shown = [&](const QString& v) { return v.isEmpty() ? blank : v; };
    QStringList lines;
    for (const Difference& difference : differences) {
        const Difference d = shownDifference(difference);
        lines << d.what + QStringLiteral(": ") + shown(d.a) + QStringLiteral(" -> ") + shown(d.b);
    }
    return lines.join(QChar('\n'));
}

QString differencesCsv(const std::vector<Difference>& differences, const QString& whatHeader,
                       const QString& aHeader, const QString& bHeader) {
    QString csv = csvLineText({whatHeader, aHeader, bHeader});
    for (const Difference& d : differences)
        csv += csvLineText({d.what, d.a, d.b});
    return csv;
}

} // namespace mv627
