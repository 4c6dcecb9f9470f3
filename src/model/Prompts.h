#pragma once
// The user prompts the tool shows: message boxes, file dialogs and the print dialog.
// The product shows real dialogs; tests script the answers and check the exact texts.

#include <QString>
#include <optional>

class QPrinter;

namespace mv627 {

// The titles of the tool's message boxes; most messages share one of them.
namespace MessageTitle {
inline const QString System = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "System message"));
inline const QString Handshake = QStringLiteral(
    QT_TRANSLATE_NOOP("mv627::Message", "System Message")); // the failed handshake's own spelling
inline const QString Message = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Message"));
inline const QString Confirm = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Confirm"));
inline const QString SystemInformation = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "系统信息"));
} // namespace MessageTitle

class Prompts {
public:
    enum class Icon { None, Warning, Information };
    // SaveDiscardCancel: the standard question before unsaved changes would be lost.
    // StoreDiscardCancel: the editor's typing, which is stored into the channel, not saved to a file.
    enum class Buttons { Ok, OkCancel, SaveDiscardCancel, StoreDiscardCancel };
    enum class Answer { Ok, Cancel, Save, Discard, Store };

    virtual ~Prompts() = default;
    virtual Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
    // false when the user cancels.
    virtual bool printDialog(QPrinter& printer) = 0;

    void warn(const QString& text, const QString& title) { message(text, title, Icon::Warning, Buttons::Ok); }
    // A warning with an informative text under it that says what the message leaves open (which
    // port, and why). Prompts that have no place for it show the warning alone.
    virtual void warnWithDetails(const QString& text, const QString& /*details*/, const QString& title) {
        warn(text, title);
    }
};

// Answers every question with OK and shows nothing: for rules run where no one is asked (a
// comparison's read, a fuzz check).
class SilentPrompts : public Prompts {
public:
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&) override { return std::nullopt; }
    bool printDialog(QPrinter&) override { return false; }
};

} // namespace mv627
