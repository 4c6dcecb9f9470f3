/*
 * Adds to Qt's accessibility what the windows need: a factory that gives three kinds of widget
 * their own interface, and helpers that mark widgets for that factory. A line edit marked by
 * readAsLabel reads as static text, a DrawnValue reads as a progress bar with a value, and a combo
 * box that has an accessible name reports its name and its current text apart. The helpers set the
 * name or property first, then drop the interface Qt has cached, so the factory is asked again.
 * The caption helpers add or remove the '&' that marks a keyboard letter.
 */
#include "Accessibility.h"

#include "model/ConfigurationFields.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mv627 {

namespace {

// The dynamic property readAsLabel sets on a line edit; the factory checks it when asked for an
// interface.
const char* const ReadsAsLabel = "mv627ReadsAsLabel";

// Reports the edit as static text: its name is the shown text when no accessible name is set, and
// its state is read-only and not focusable, whatever the edit itself allows.
class LabelLikeAccessible : public QAccessibleWidget {
public:
    explicit LabelLikeAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLineEdit*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.focusable = false;
        return s;
    }
};

// Exposes the overlay's value through the value interface, so a screen reader gets the number, the
// range and a step of 1.
class DrawnValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit DrawnValueAccessible(DrawnValue* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const auto v = drawn()->value();
            // Empty text and an empty QVariant while nothing is drawn.
            return v ? QString::number(*v) : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override {
        const auto v = drawn()->value();
        return v ? QVariant(*v) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {} // shown, not set
    QVariant maximumValue() const override { return drawn()->maximum(); }
    QVariant minimumValue() const override { return drawn()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    DrawnValue* drawn() const { return static_cast<DrawnValue*>(widget()); }
};

// Qt's own picker on Linux says its current text as its name and leaves the caption to the
// label's relation, which not every screen reader follows: a picker given a name says it, its
// current text as its value.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    // Child 0 is the popup list; an editable box also has its line edit as child 1.
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        // For a box that is not editable the && stops before lineEdit() is used.
        s.editable = box()->isEditable() && !box()->lineEdit()->isReadOnly();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        // Both actions toggle the popup: they close it when it is open and open it otherwise.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Chooses by class name. A combo box without an accessible name, and every other class, gets
// nullptr and so keeps Qt's own interface.
QAccessibleInterface* accessibleOf(const QString& className, QObject* object) {
    if (className == QLatin1String(DrawnValue::staticMetaObject.className()))
        return new DrawnValueAccessible(static_cast<DrawnValue*>(object));
    if (className == QLatin1String("QLineEdit") && object->property(ReadsAsLabel).toBool())
        return new LabelLikeAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QComboBox") && !static_cast<QWidget*>(object)->accessibleName().isEmpty())
        return new NamedComboAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

void installFactory() {
    // The static local runs the installation once, however many helpers call installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    Q_UNUSED(installed);
}

// A widget's events while it is built make Qt keep the interface of its kind at that moment: the
// next one asked for is made afresh.
void renewAccessible(QWidget* w) {
    installFactory();
    // Deleting the cached interface makes the next query go through the factory, which now sees
    // the new name or property.
    if (QAccessibleInterface* kept = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

} // namespace

// The letter is matched in either case, and only its first occurrence counts; the '&' goes before
// it and the caption's case is kept. Example: "Band: " with 'K' has no K, so the trailing space
// and then the colon are set aside (end 4) and the result is "Band(&K): ".
QString withKeyboardLetter(const QString& caption, QChar letter) {
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    // The menus' own form, "File(&F)", for a letter the words lack; before a closing colon, as a
    // translated caption writes it ("机型(&M):").
    if (at < 0) {
        qsizetype end = caption.size();
        while (end > 0 && caption[end - 1] == QLatin1Char(' '))
            --end;
        if (end > 0 && (caption[end - 1] == QLatin1Char(':') || caption[end - 1] == QChar(0xFF1A))) --end;
        return caption.left(end) + QStringLiteral("(&") + letter.toUpper() + QLatin1Char(')') +
               caption.mid(end);
    }
    QString out = caption;
    out.insert(at, QChar('&'));
    return out;
}

// Traces: "&File" gives "File"; "A&&B" gives "A&B", since the second '&' is copied as a plain
// character; "Beep(&J)" gives "Beep", the '(' chopped and the ')' skipped. A lone '&' at the very
// end is kept.
QString withoutKeyboardLetter(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QChar('&') && i + 1 < caption.size()) {
            ++i;
            // "(&X)" stands apart from the words: it goes as a whole.
            if (caption[i] != QChar('&') && out.endsWith(QChar('(')) && i + 1 < caption.size() &&
                caption[i + 1] == QChar(')')) {
                out.chop(1);
                ++i;
                continue;
            }
        }
        out += caption[i];
    }
    return out;
}

// The accessible name comes from the caption as it was before the letter was added, so "(&J)"
// never reaches the name.
void captionControl(QLabel* caption, QWidget* control, QChar letter) {
    const QString shown = caption->text();
    caption->setText(withKeyboardLetter(shown, letter));
    caption->setBuddy(control);
    // On Linux a picker's name would otherwise be its current text.
    control->setAccessibleName(nameOfLabel(shown));
    // Needed after the name is set, because a combo box only gets NamedComboAccessible once it has
    // a name.
    renewAccessible(control);
}

void readAsLabel(QLineEdit* edit) {
    edit->setProperty(ReadsAsLabel, true);
    renewAccessible(edit);
}

DrawnValue::DrawnValue(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum) {
    // Installs the factory on every construction, so the overlay gets its interface even when none
    // of the helpers has run.
    installFactory();
    // Clicks and focus pass to what lies under the overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DrawnValue::setValue(std::optional<int> value) {
    // An unchanged value sends no event.
    if (value == value_) return;
    value_ = value;
    // An event is sent only for a value; going back to nullopt sends none.
    if (value_) {
        QAccessibleValueChangeEvent event(this, *value_);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace mv627
