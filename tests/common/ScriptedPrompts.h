#pragma once
// Prompts that record every message and answer from a script, for tests.

#include "model/Prompts.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace mv627::test {

struct ShownMessage {
    QString text;
    QString title;
    Prompts::Icon icon;
    Prompts::Buttons buttons;
    QString informativeText; // what a warning with details said under its text
};

class ScriptedPrompts : public Prompts {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    void warnWithDetails(const QString& text, const QString& details, const QString& title) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
    bool printDialog(QPrinter& printer) override;

    QList<ShownMessage> messages; // every message shown, in order
    // Answers to questions, taken in order; by default OK, and Discard for Save/Discard/Cancel.
    QList<Answer> answers;
    QStringList dialogTitles; // titles of the file dialogs shown
    QStringList dialogFilters;
    QList<std::optional<QString>> fileNames; // answers to file dialogs, in order (default cancel)
    bool printAccepted = false;
    std::function<void(QPrinter&)> configurePrinter; // e.g. print to a PDF file
    int printDialogs = 0;
};

} // namespace mv627::test
