#include "CompareDialog.h"

#include "commands/FileCommands.h"
#include "files/ReadBackup.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "model/MainWindowState.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mv627 {

CompareDialog::CompareDialog(const QString& title, const QString& otherSide,
                             std::vector<Difference> differences, QWidget* parent)
    : QDialog(parent), otherSide_(otherSide), differences_(std::move(differences)) {
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    noDifferences_ = new QLabel(NoDifferencesText, this);
    noDifferences_->setObjectName(QStringLiteral("noDifferencesLabel"));
    noDifferences_->setVisible(differences_.empty());
    layout->addWidget(noDifferences_);

    table_ = new QTableWidget(int(differences_.size()), 3, this);
    table_->setObjectName(QStringLiteral("differenceTable"));
    table_->setHorizontalHeaderLabels({CompareTexts::What, CompareTexts::ThisWindow, otherSide_});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    for (int row = 0; row < int(differences_.size()); ++row) {
        const Difference& d = differences_[std::size_t(row)];
        int column = 0;
        for (const QString& text : {d.what, d.a, d.b})
            table_->setItem(row, column++, new QTableWidgetItem(text.isEmpty() ? BlankValueText : text));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setVisible(!differences_.empty());
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    copyButton_ = buttons->addButton(CompareTexts::Copy, QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    connect(copyButton_, &QPushButton::clicked, this, &CompareDialog::copyList);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Wide enough for a channel's whole line where one side is empty, within the screen; with no
    // differences, just the sentence and the buttons.
    if (differences_.empty())
        resize(std::max(sizeHint().width(), 360), sizeHint().height());
    else
        resize(std::max(sizeHint().width(), std::min(table_->horizontalHeader()->length() + 40, 1000)),
               std::max(sizeHint().height(), 400));
}

QString CompareDialog::listText() const {
    return CompareTexts::ThisWindow + QStringLiteral(" -> ") + otherSide_ + QChar('\n') +
           differencesText(differences_) + QChar('\n');
}

void CompareDialog::copyList() {
    QApplication::clipboard()->setText(listText());
}

void compareWithFileCommand(Prompts& prompts, const RadioConfig& window, QWidget* parent) {
    const auto path = prompts.openFileName(TransceiverFile::OpenTitle, TransceiverFile::DialogFilter);
    if (!path) return;
    // Opened as Open opens it, messages and all, apart from the window.
    MainWindowState file(prompts);
    if (!TransceiverFile::openChosenFile(*path, prompts, file)) return;
    CompareDialog dialog(CompareTexts::FileTitle, QFileInfo(*path).fileName(),
                         compareConfigurations(window, file.config()), parent);
    dialog.exec();
}

void compareWithRadioCommand(SerialLink& link, Prompts& prompts, TransferView& view,
                             const RadioConfig& window, QWidget* parent) {
    MainWindowState radio(prompts); // the read's own configuration, from the tool's start one
    RadioReadout blocks;
    if (ReadFromRadio(link, radio, prompts, view, &blocks) != TransferOutcome::Done) return;
    QString error;
    if (!ReadBackup::write(radio.config(), &error)) view.setStatusText(ReadBackup::failText(error));
    CompareDialog dialog(CompareTexts::RadioTitle, CompareTexts::Radio,
                         compareHeld(blocksOfWrite(window), blocks), parent);
    dialog.exec();
}

} // namespace mv627
