#pragma once
// What a screen reader and the keyboard get from the windows beyond Qt's defaults: captions with
// a keyboard letter that name their controls, boxes that read as the labels they look like, and
// drawn values read as values.

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace mv627 {

// The caption with a keyboard letter: '&' before the first letter (either case) that is letter.
// A caption without that letter gets it behind its words, as the menus do: "Beep(&J)".
QString withKeyboardLetter(const QString& caption, QChar letter);
// The caption's own words, without the '&' that marks its keyboard letter ("&&" shows '&') and
// without a letter added behind them ("(&J)").
QString withoutKeyboardLetter(const QString& caption);

// The caption gets its keyboard letter and names control: the letter reaches the control, and a
// screen reader says the caption's words (without colon) as the control's name.
void captionControl(QLabel* caption, QWidget* control, QChar letter);

// A read-only line edit that looks like a label reads as one (static text, not editable text).
void readAsLabel(QLineEdit* edit);

// Lies over a value the window draws itself (a bar graph): a screen reader reads it as a progress
// bar with that value. Draws nothing and takes no clicks.
class DrawnValue : public QWidget {
    Q_OBJECT
public:
    DrawnValue(int minimum, int maximum, QWidget* parent);
    // nullopt while nothing is drawn.
    void setValue(std::optional<int> value);
    std::optional<int> value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

private:
    int minimum_, maximum_;
    std::optional<int> value_;
};

} // namespace mv627
