#pragma once
// The user prompts the tool shows: message boxes, file dialogs and the print dialog.
// The product shows real dialogs; tests script the answers and check the exact texts.

#include <QString>
#include <optional>

class QPrinter;

namespace mv627 {

class Prompts {
public:
    enum class Icon { None, Warning, Information };
    enum class Buttons { Ok, OkCancel };
    enum class Answer { Ok, Cancel };

    virtual ~Prompts() = default;
    virtual Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
    // false when the user cancels.
    virtual bool printDialog(QPrinter& printer) = 0;

    void warn(const QString& text, const QString& title) { message(text, title, Icon::Warning, Buttons::Ok); }
};

} // namespace mv627
