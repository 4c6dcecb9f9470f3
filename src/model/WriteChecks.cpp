/*
 * Checks a configuration before a write to the radio and returns the first refusal, in a fixed
 * order: scan on with no channel flagged, an empty revert channel, then priority scan with no
 * priority channel. The refusal texts stay in English; refusedResultLines translates one where it
 * is shown.
 */
#include "WriteChecks.h"

#include "Prompts.h"
#include "Tables.h"
#include "Translatable.h"

#include <QCoreApplication>
#include <algorithm>

namespace mv627 {

std::optional<WriteRefusal> checkBeforeWrite(const RadioConfig& config) {
    const bool anyFlag =
        std::any_of(config.scanList.begin(), config.scanList.end(), [](int f) { return f != 0; });
    // Any nonzero channelScan counts as on, and any nonzero scan flag counts as chosen.
    if (config.channelScan && !anyFlag)
        return WriteRefusal{
            QStringLiteral(QT_TRANSLATE_NOOP(
                "mv627::Message",
                "The scan function has been started up already. Please choose the scan channel!")),
            MessageTitle::System};
    if (config.revertChannel.isEmpty())
        return WriteRefusal{
            QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Please choose the revert channel!")),
            MessageTitle::SystemInformation};
    // A priority channel of "OFF" counts as none chosen.
    if (config.priorityScan && config.priorityChannel == Options::PriorityOff)
        return WriteRefusal{
            QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Please choose the priority channel!")),
            MessageTitle::System};
    return std::nullopt;
}

QStringList refusedResultLines(const QString& refusal) {
    // The header line comes first, then the translated refusal indented by two blanks.
    return {QCoreApplication::translate("mv627::Message", "A write to the radio refuses the result:"),
            QStringLiteral("  ") + translated(TextContext::Message, refusal)};
}

} // namespace mv627
