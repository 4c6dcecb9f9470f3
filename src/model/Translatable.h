#pragma once
// Texts that files and the command line keep in English and the window shows in the language in
// use. Where they are defined they are marked for lupdate, QT_TRANSLATE_NOOP(context, text), and
// never translated there (a translator is installed only after start); the window translates them
// where a person reads them. The command line installs no translator, so there they stay English.

#include <QCoreApplication>
#include <QString>

namespace mv627 {

// The contexts the marked texts belong to.
namespace TextContext {
inline constexpr const char* Message = "mv627::Message"; // message boxes, their titles, dialog titles
inline constexpr const char* Caption = "mv627::Caption"; // the window's and the report's captions
inline constexpr const char* Option = "mv627::Option";   // a picker's entries
} // namespace TextContext

// The text as a person reads it: its translation in context, or the text itself.
inline QString translated(const char* context, const QString& text) {
    if (text.isEmpty()) return text;
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace mv627
