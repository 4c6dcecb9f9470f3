// Where the keys act: the keys and clicks that pick a row in the list, what a key types into a box
// or a picker, the editing keys inside the editor's boxes, the channel commands' keys in the list,
// and the focus that every command and dialog gives back.

#include "MainWindow.h"

#include "model/ChannelEditor.h"
#include "model/Prompts.h"
#include "model/TextRules.h"
#include "model/Translatable.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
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

// The character a key types, as a key filter sees it; 0 for keys that type nothing (arrows,
// Delete, Home, ...) and for Tab, which moves the focus.
int typedCharacter(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return 0;
    const QString t = e->text();
    if (!t.isEmpty()) return t[0].unicode() == 0x7f ? 0 : t[0].unicode();
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    return 0;
}

// Keys that move the list's current row.
bool movesCurrentRow(const QKeyEvent* e) {
    if (e->modifiers() & Qt::AltModifier) return false;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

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
            prompts_.warn(translated(TextContext::Message, EditorTexts::ToneNotInList)
                              .arg(text.trimmed().left(40), edit->text()),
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

bool MainWindow::listEventFiltered(QObject* watched, QEvent* event) {
    // The list takes the focus at start-up and back after commands without picking a row for the
    // editor (it opens on a pick); Tab into the list picks its first row, the arrows any row.
    if (watched == channelList_ && event->type() == QEvent::FocusIn && state_.selectedRow() == 0) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::MouseFocusReason) {
            channelList_->viewport()->update();
            return true;
        }
    }
    int target = 0; // the row a click or key would pick; -1 for a key that may move anywhere
    if (watched == channelList_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        if (QTreeWidgetItem* item =
                channelList_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            target = channelList_->indexOfTopLevelItem(item) + 1;
    } else if (watched == channelList_ && event->type() == QEvent::KeyPress &&
               movesCurrentRow(static_cast<QKeyEvent*>(event))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool atTop = state_.selectedRow() == 1, atEnd = state_.selectedRow() == ChannelCount;
        const bool stays = ((key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_PageUp) && atTop) ||
                           ((key == Qt::Key_Down || key == Qt::Key_End || key == Qt::Key_PageDown) && atEnd);
        target = stays ? 0 : -1;
    }
    if (target == 0 || target == state_.selectedRow()) return false;
    // Typing is never dropped without a word: store it, drop it, or stay on the row.
    return !state_.settleEditor(prompts_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (listKeyRefused(watched, event)) return true;
    if (watched == channelList_ || watched == channelList_->viewport())
        return listEventFiltered(watched, event) || QMainWindow::eventFilter(watched, event);
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box && watched->parent()) box = qobject_cast<QComboBox*>(watched->parent());
    if (!box) return QMainWindow::eventFilter(watched, event);
    const auto boxes = editorBoxes();
    const auto editor =
        std::find_if(boxes.begin(), boxes.end(), [box](const auto& b) { return b.first == box; });
    const bool inEditorBox = editor != boxes.end();
    // Inside an editor box the standard editing keys act on the text, as everywhere else, and
    // never reach the menu's Undo and Redo. Every other Ctrl key is discarded by the boxes anyway,
    // so the menu's shortcuts work from inside them (Ctrl+X is Exit, Ctrl+A Save As, outside the
    // boxes' own editing keys).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (inEditorBox && isEditingKey(key)) {
            event->accept();
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier) {
            event->ignore();
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    if (inEditorBox && isEditingKey(static_cast<QKeyEvent*>(event)))
        return editingKeyInBox(box, editor->second, static_cast<QKeyEvent*>(event));
    const int key = typedCharacter(static_cast<QKeyEvent*>(event));
    if (!box || key == 0) return false;
    for (const auto& [editorBox, which] : boxes) {
        if (box != editorBox) continue;
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) {
            okButton_->click(); // Enter in a box stores the channel, as OK does
            return true;
        }
        return filterEditorKey(key, box->lineEdit()->text(), limitOf(which),
                               box->lineEdit()->hasSelectedText()) == 0;
    }
    return true; // a picker
}

} // namespace mv627
