#pragma once
// Text rules shared by every part of the tool: numeric value of a text, trimming, and the
// number forms in which list cells and the report show values.

#include <QString>
#include <QStringList>

namespace mv627 {

// Numeric value of the number at the start of a text; blanks anywhere are skipped,
// reading stops at the first character that cannot continue the number.
double textValue(const QString& text);

// The text without leading and trailing blanks (only ' '; a NUL is not a blank).
QString trimmedText(const QString& text);

// A field's text as shown or tested: NUL characters read as nothing.
QString shownText(const QString& field);

// A value from outside (a file, the command line) as a message repeats it: control characters as
// \xNN, cut to 40 characters and "...".
QString shownValue(const QString& value);
// One line of CSV: fields holding a comma, a quote or a line end in double quotes (a quote
// doubled), CR LF after. The CSV exchange and the comparison's list both write through it.
QString csvLineText(const QStringList& fields);

// True when the trimmed text is a complete decimal number (sign, digits, optional point and digits).
bool readsAsNumber(const QString& text);

// Number forms of the list cells.
QString form000(double v);   // "000.00000": at least three integer digits, five decimals
QString formHash5(double v); // "###0.00000"
QString formHash1(double v); // "###0.0"
enum class NumberForm { F000_00000, FHash0_00000, FHash0_0 };
QString inForm(double v, NumberForm form);
// The text in the form when it reads as a number, else the text unchanged (NULs shown as nothing).
QString textInForm(const QString& text, NumberForm form);
// textValue of the field in the form.
QString valueInForm(const QString& text, NumberForm form);
// Left-aligned in n characters, filled with blanks (longer texts are kept whole).
QString paddedTo(const QString& text, int n);

// A number as plain decimal text: at most 15 significant digits, no exponent, no trailing
// zeros, no trailing point (446.25 -> "446.25", 446 -> "446").
QString plainNumber(double v);

} // namespace mv627
