#include "QtPrompts.h"

#include "model/Translatable.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace mv627 {

Prompts::Answer QtPrompts::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    return show(text, QString(), title, icon, buttons);
}

void QtPrompts::warnWithDetails(const QString& text, const QString& details, const QString& title) {
    show(text, details, title, Icon::Warning, Buttons::Ok);
}

Prompts::Answer QtPrompts::show(const QString& text, const QString& details, const QString& title, Icon icon,
                                Buttons buttons) {
    // The rules pass their texts in English, as the command line prints them; a person reads them in
    // the window's language. Texts made up of parts were translated where they were put together.
    QMessageBox box(parent_);
    box.setWindowTitle(translated(TextContext::Message, title));
    box.setText(translated(TextContext::Message, text));
    box.setInformativeText(translated(TextContext::Message, details));
    box.setIcon(icon == Icon::Warning       ? QMessageBox::Warning
                : icon == Icon::Information ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::StoreDiscardCancel: {
        QPushButton* store = box.addButton(
            QCoreApplication::translate("mv627::QtPrompts", "&Store", "a button: store the editor's typing"),
            QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Discard);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(store);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == store) return Answer::Store;
        return box.buttonRole(box.clickedButton()) == QMessageBox::DestructiveRole ? Answer::Discard
                                                                                   : Answer::Cancel;
    }
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::qtFilter(const QString& englishFilter) {
    const QString filter = translated(TextContext::Message, englishFilter);
    const int bar = int(filter.indexOf('|'));
    if (bar < 0) return filter;
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    // The dialog takes the pattern from the brackets at the end and shows the text as it is.
    if (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) return description;
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

std::optional<QString> QtPrompts::openFileName(const QString& title, const QString& filter) {
    QFileDialog dialog(parent_, translated(TextContext::Message, title), QString(), qtFilter(filter));
    dialog.setFileMode(QFileDialog::AnyFile); // names of files that do not exist come back too
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtPrompts::prepareSaveDialog(QFileDialog& dialog, const QString& filter) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A customer's file is replaced only after the dialog's own question, and a name typed
    // without an extension gets the filter's, so the file shows in Open's list.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QString pattern = filter.mid(filter.indexOf(QLatin1Char('|')) + 1);
    if (pattern.startsWith(QLatin1String("*.")) && !pattern.contains(QLatin1Char(';')))
        dialog.setDefaultSuffix(pattern.mid(2));
}

std::optional<QString> QtPrompts::saveFileName(const QString& title, const QString& filter) {
    QFileDialog dialog(parent_, translated(TextContext::Message, title), QString(), qtFilter(filter));
    prepareSaveDialog(dialog, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtPrompts::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace mv627
