/*
 * Shows the differences between the window's configuration and a file or the radio in a
 * three-column table, with a count above it and a button that copies the list as text. The two
 * commands build the other side apart from the window, through a separate MainWindowState or a
 * radio read, and only then open the dialog, so the window's own configuration is never touched.
 * With no differences the dialog holds the sentence and the buttons; otherwise it sizes itself to
 * its values within the screen.
 */
#include "CompareDialog.h"

#include "commands/FileCommands.h"
#include "commands/MainWindowState.h"
#include "commands/RadioCommands.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "model/Translatable.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mv627 {

CompareDialog::CompareDialog(const QString& title, const QString& otherSide,
                             std::vector<Difference> differences, QWidget* parent)
    : QDialog(parent), otherSide_(otherSide), differences_(std::move(differences)) {
    setObjectName(QStringLiteral("CompareDialog"));
    // The title is stored untranslated (marked with QT_TRANSLATE_NOOP) and translated here at run
    // time; otherSide_ and the column captions are translated the same way.
    setWindowTitle(tr(title.toUtf8().constData()));
    auto* layout = new QVBoxLayout(this);

    noDifferences_ = new QLabel(translated(TextContext::Message, NoDifferencesText), this);
    noDifferences_->setObjectName(QStringLiteral("noDifferencesLabel"));
    // Exactly one of the sentence or the count with its table is shown, depending on whether there
    // are differences.
    noDifferences_->setVisible(differences_.empty());
    layout->addWidget(noDifferences_);
    auto* count = new QLabel(
        differences_.size() == 1 ? tr("1 difference") : tr("%1 differences").arg(differences_.size()), this);
    count->setObjectName(QStringLiteral("differenceCount"));
    count->setVisible(!differences_.empty());
    layout->addWidget(count);

    table_ = new QTableWidget(int(differences_.size()), 3, this);
    table_->setObjectName(QStringLiteral("differenceTable"));
    table_->setAccessibleName(windowTitle());
    table_->setHorizontalHeaderLabels({tr(CompareTexts::What.toUtf8().constData()),
                                       tr(CompareTexts::ThisWindow.toUtf8().constData()),
                                       tr(otherSide_.toUtf8().constData())});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    for (int row = 0; row < int(differences_.size()); ++row) {
        const Difference& d = differences_[std::size_t(row)];
        int column = 0;
        // A field's caption and a picker's entry read as the window shows them; numbers and
        // tones are the same in every language.
        const Difference shown = shownDifference(d);
        for (const QString& text : {shown.what, shown.a, shown.b}) {
            auto* item = new QTableWidgetItem(
                text.isEmpty() ? translated(TextContext::Message, BlankValueText) : text);
            item->setToolTip(item->text()); // whole, where the column is narrower than the value
            table_->setItem(row, column++, item);
        }
    }
    // Every value measured, not only the first screenful.
    table_->horizontalHeader()->setResizeContentsPrecision(-1);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setVisible(!differences_.empty());
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    copyButton_ =
        buttons->addButton(tr(CompareTexts::Copy.toUtf8().constData()), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    connect(copyButton_, &QPushButton::clicked, this, &CompareDialog::copyList);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Wide enough for every value and tall enough for 20 rows, within the screen; where the values
    // are wider than the screen, the two sides share what is left after the names. With no
    // differences, just the sentence and the buttons.
    if (differences_.empty()) {
        // The dialog is never narrower than 360 pixels.
        resize(std::max(sizeHint().width(), 360), sizeHint().height());
        return;
    }
    // The parent's screen when there is one, else the primary screen.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Everything beside the columns: the table's two frames, a vertical scroll bar and the
    // layout's side margins.
    const int chrome = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width() +
                       layout->contentsMargins().left() + layout->contentsMargins().right();
    // Capped at 90% of the screen. Example: columns 1500 wide, chrome 40, a screen 1600 wide:
    // width is min(1540, 1440) = 1440.
    const int width = std::min(table_->horizontalHeader()->length() + chrome, screen.width() * 9 / 10);
    if (table_->horizontalHeader()->length() + chrome > width) {
        // Continuing the example with a 200-pixel first column: (1440 − 40 − 200) / 2 = 600 for
        // column 1, and the stretched last column takes the rest; values that do not fit are
        // elided in the middle.
        const int sides = std::max(0, (width - chrome - table_->columnWidth(0)) / 2);
        table_->setColumnWidth(1, sides);
        table_->setTextElideMode(Qt::ElideMiddle);
    }
    // Room for at most 20 rows; a longer list scrolls.
    const int rows = std::min(int(differences_.size()), 20);
    const int tableHeight = table_->horizontalHeader()->sizeHint().height() +
                            rows * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth() +
                            table_->horizontalScrollBar()->sizeHint().height();
    // The table's minimum height is capped at 80% of the screen height, and the dialog's height at
    // 90% below.
    table_->setMinimumHeight(std::min(tableHeight, screen.height() * 8 / 10));
    resize(std::max(sizeHint().width(), width), std::min(sizeHint().height(), screen.height() * 9 / 10));
}

QString CompareDialog::listText() const {
    // A first line such as "This window -> Radio", then the lines from shownDifferencesText, then
    // a closing line end.
    return tr(CompareTexts::ThisWindow.toUtf8().constData()) + QStringLiteral(" -> ") +
           tr(otherSide_.toUtf8().constData()) + QChar('\n') + shownDifferencesText(differences_) +
           QChar('\n');
}

void CompareDialog::copyList() {
    QApplication::clipboard()->setText(listText());
}

void compareWithFileCommand(Prompts& prompts, const RadioConfig& window, QWidget* parent) {
    const auto path = prompts.openFileName(TransceiverFile::OpenTitle, TransceiverFile::DialogFilter);
    // Cancel in the file dialog ends the command without a message.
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
    const auto differences =
        RadioCommands::compareWithRadio(link, window, prompts, view, RadioCommands::RadioSide::Right);
    // nullopt means the read did not give a configuration, and then no dialog is shown.
    if (!differences) return;
    CompareDialog dialog(CompareTexts::RadioTitle, CompareTexts::Radio, *differences, parent);
    dialog.exec();
}

} // namespace mv627
