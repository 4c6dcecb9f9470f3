// Where the keys act: the editing keys inside the editor's boxes, the channel commands' keys in
// the list, and the focus that every command and dialog gives back.

#include "MainWindow.h"

#include "model/ChannelEditor.h"
#include "model/Prompts.h"
#include "model/TextRules.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>

namespace mv627 {

namespace {

bool isTextRedo(const QKeyEvent* e) {
    // Ctrl+Y is the redo key of the help and of most programs; Qt on Linux knows only Ctrl+Shift+Z.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    return e->matches(QKeySequence::Redo) || (e->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           (e->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

// A tone box's list opens on the tone the box shows, though the box holds a text rather than a
// pick (its own current item stays as the last pick left it).
class OpensAtShownText : public QObject {
public:
    explicit OpensAtShownText(QComboBox* box) : QObject(box), box_(box) {
        box->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        const QString shown = trimmedText(box_->currentText());
        for (int i = 0; i < box_->count(); ++i)
            if (trimmedText(box_->itemText(i)) == shown) {
                const QModelIndex index = box_->model()->index(i, box_->modelColumn());
                box_->view()->setCurrentIndex(index);
                box_->view()->scrollTo(index, QAbstractItemView::PositionAtCenter);
                break;
            }
        return false;
    }

private:
    QComboBox* box_;
};

} // namespace

bool MainWindow::isEditingKey(const QKeyEvent* e) {
    for (QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste,
                                        QKeySequence::Cut, QKeySequence::Undo})
        if (e->matches(k)) return true;
    return isTextRedo(e);
}

bool MainWindow::editingKeyInBox(QComboBox* box, EditorBox which, QKeyEvent* event) {
    QLineEdit* edit = box->lineEdit();
    if (isTextRedo(event)) {
        edit->redo();
        return true;
    }
    if (event->matches(QKeySequence::Undo)) {
        edit->undo();
        return true;
    }
    if (!event->matches(QKeySequence::Paste)) return false; // the line edit does the rest
    const QString text = QGuiApplication::clipboard()->text();
    if (!isFrequencyBox(which)) {
        // A tone is taken whole, as a pick from the list would take it, or not at all.
        if (const std::optional<QString> tone = pastedToneText(text)) {
            edit->selectAll();
            edit->insert(*tone);
        } else {
            prompts_.warn(EditorTexts::ToneNotInList.arg(text.trimmed().left(40), edit->text()),
                          MessageTitle::Message);
        }
        return true;
    }
    // A pasted frequency passes the same key filter as typing, character by character, and goes
    // in as one insertion, so that one Ctrl+Z takes the whole paste back.
    QString accepted;
    QString after = edit->text();
    bool selection = edit->hasSelectedText();
    if (selection) after.remove(edit->selectionStart(), edit->selectedText().size());
    for (QChar c : text) {
        if (c.unicode() < 0x20) continue;
        if (filterEditorKey(c.unicode(), selection ? edit->text() : after, limitOf(which), selection) == 0)
            continue;
        accepted += c;
        after += c;
        selection = false;
    }
    if (accepted.isEmpty()) return true;
    // A cursor move parts the line edit's undo history, so that Ctrl+Z takes the paste back alone.
    const int cursor = edit->cursorPosition(), selStart = edit->selectionStart();
    const int selLength = int(edit->selectedText().size());
    if (!edit->text().isEmpty()) {
        edit->setCursorPosition(cursor == 0 ? 1 : 0);
        edit->setCursorPosition(cursor);
    }
    if (selLength > 0) edit->setSelection(selStart, selLength);
    edit->insert(accepted);
    return true;
}

bool MainWindow::listKeyRefused(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::Shortcut) return false;
    if (watched != deleteChannelsAction_ && watched != moveUpAction_ && watched != moveDownAction_)
        return false;
    // The menu bar holds the focus for a moment after its menu closed with Esc: a Delete meant for
    // a box's text must not empty channels then.
    return QApplication::focusWidget() != channelList_;
}

void MainWindow::watchFocus() {
    for (QComboBox* box : {rxToneBox_, txToneBox_})
        new OpensAtShownText(box);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && contentArea_->isAncestorOf(now)) lastFocus_ = now;
    });
    channelList_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::restoreFocus() {
    QWidget* target = lastFocus_;
    if (!target || !target->isVisible() || !target->isEnabled() || !(target->focusPolicy() & Qt::TabFocus))
        target = channelList_;
    if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

} // namespace mv627
