/*
 * Implements the scripted prompts: each message is appended to messages, questions draw their
 * answers from the queue, and file and print dialogs draw from their own scripted fields.
 */
#include "ScriptedPrompts.h"

namespace mv627::test {

Prompts::Answer ScriptedPrompts::message(const QString& text, const QString& title, Icon icon,
                                         Buttons buttons) {
    messages.append({text, title, icon, buttons, QString()});
    // An Ok-only message never takes an answer from the queue; once the queue is empty, three-way
    // save or store questions get Discard and all others get Ok.
    if (buttons != Buttons::Ok && !answers.isEmpty()) return answers.takeFirst();
    return buttons == Buttons::SaveDiscardCancel || buttons == Buttons::StoreDiscardCancel ? Answer::Discard
                                                                                           : Answer::Ok;
}

// Through message(), so that a test which watches message() sees it too.
void ScriptedPrompts::warnWithDetails(const QString& text, const QString& details, const QString& title) {
    warn(text, title);
    // warn() has just appended this warning through message(), so last() is that entry.
    messages.last().informativeText = details;
}

std::optional<QString> ScriptedPrompts::openFileName(const QString& title, const QString& filter) {
    dialogTitles << title;
    dialogFilters << filter;
    return fileNames.isEmpty() ? std::nullopt : fileNames.takeFirst();
}

std::optional<QString> ScriptedPrompts::saveFileName(const QString& title, const QString& filter) {
    // Save dialogs share the open dialog's queue and recorded titles.
    return openFileName(title, filter);
}

bool ScriptedPrompts::printDialog(QPrinter& printer) {
    ++printDialogs;
    if (printAccepted && configurePrinter) configurePrinter(printer);
    return printAccepted;
}

} // namespace mv627::test
