#pragma once
// What differs between the window's configuration and a file or the radio, in the window's own
// words: a table of what, this window, the other side; "No differences" when there are none; a
// button that copies the list as text. Nothing in the window's configuration changes.

#include "link/ConfigurationDiff.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace mv627 {

class Prompts;
class SerialLink;
class TransferView;

namespace CompareTexts {
inline const QString FileTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "Compare with File"));
inline const QString RadioTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "Compare with Radio"));
inline const QString What = QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "What"));
inline const QString ThisWindow = QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "This window"));
inline const QString Radio = QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "Radio"));
inline const QString Copy = QStringLiteral(QT_TRANSLATE_NOOP("mv627::CompareDialog", "Copy List"));
} // namespace CompareTexts

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // otherSide names the right-hand column: "Radio", or the file's name.
    CompareDialog(const QString& title, const QString& otherSide, std::vector<Difference> differences,
                  QWidget* parent = nullptr);

    // The list as the copy button puts it on the clipboard: the two sides, then a line each.
    QString listText() const;

private:
    void copyList();

    QString otherSide_;
    std::vector<Difference> differences_;
    QTableWidget* table_ = nullptr;
    QLabel* noDifferences_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

// File menu "Compare with File...": the file dialog (Cancel ends the command), the file opened
// apart from the window (a file another model's or unreadable gets Open's message), the dialog.
void compareWithFileCommand(Prompts& prompts, const RadioConfig& window, QWidget* parent);
// Edit menu "Compare with Radio...": a read as Read makes it, with its progress, messages and
// backup, into a configuration apart from the window's; then the dialog.
void compareWithRadioCommand(SerialLink& link, Prompts& prompts, TransferView& view,
                             const RadioConfig& window, QWidget* parent);

} // namespace mv627
