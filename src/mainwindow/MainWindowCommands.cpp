// The file, radio and channel commands of the menus and toolbar, the close box, and a file
// dropped on the window: each asks, calls its command and shows the outcome.

#include "MainWindow.h"

#include "commands/CsvCommands.h"
#include "commands/FileCommands.h"
#include "commands/RadioCommands.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CompareDialog.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/PortSetupDialog.h"
#include "files/ChannelCsv.h"
#include "files/TestCredentials.h"
#include "files/TransceiverFile.h"
#include "link/RadioTransfer.h"
#include "link/SerialLink.h"
#include "model/Prompts.h"
#include "model/Translatable.h"
#include "print/ReportPrinter.h"
#include "testmode/TestLoginDialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QScopeGuard>

namespace mv627 {

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the port mid-transfer would leave the radio half written.
    if (portBusy_ || !state_.settleEditor(prompts_) || !unsavedChangesSettled()) {
        event->ignore();
        return;
    }
    link_.close();
    event->accept();
}

namespace {

// The one transceiver file among what is dragged over the window, if there is exactly one.
std::optional<QString> droppedTransceiverFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".tlv"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (isEnabled() && droppedTransceiverFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto path = droppedTransceiverFile(event->mimeData());
    if (!path || !isEnabled()) return;
    event->acceptProposedAction();
    openFile(*path);
}

bool MainWindow::unsavedChangesSettled() {
    if (!state_.hasUnsavedChanges()) return true;
    switch (prompts_.message(UnsavedChangesQuestion, MessageTitle::Confirm, Prompts::Icon::Warning,
                             Prompts::Buttons::SaveDiscardCancel)) {
    case Prompts::Answer::Save:
        return save(TransceiverFile::SaveTitle);
    case Prompts::Answer::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::save(const QString& dialogTitle) {
    if (!TransceiverFile::saveCommand(prompts_, state_.config(), dialogTitle)) return false;
    state_.markKept();
    return true;
}

void MainWindow::onExit() {
    if (!portBusy_ && unsavedChangesSettled()) emit exitRequested();
}

void MainWindow::runOnPort(const std::function<void()>& command) {
    if (portBusy_) return;
    portBusy_ = true;
    const auto done = qScopeGuard([this] { portBusy_ = false; });
    command();
}

void MainWindow::onNew() {
    if (unsavedChangesSettled()) state_.newConfiguration();
}

// Commands built by their own parts of the tool; each change they make is one undo step.
void MainWindow::onOpen() {
    if (unsavedChangesSettled())
        state_.runAsStep(tr("Open", "an undo step"),
                         [this] { TransceiverFile::openCommand(prompts_, state_); });
}
void MainWindow::openFile(const QString& path) {
    if (unsavedChangesSettled())
        state_.runAsStep(tr("Open", "an undo step"),
                         [this, &path] { TransceiverFile::openChosenFile(path, prompts_, state_); });
}
void MainWindow::onSave() {
    save(TransceiverFile::SaveTitle);
}
void MainWindow::onSaveAs() {
    save(TransceiverFile::SaveAsTitle);
}
void MainWindow::onExportCsv() {
    ChannelCsv::exportCommand(prompts_, state_.config());
}
void MainWindow::onImportCsv() {
    state_.runAsStep(translated(TextContext::Message, ChannelCsv::ImportTitle),
                     [this] { ChannelCsv::importCommand(prompts_, state_); });
}
void MainWindow::onPrint() {
    QStringList chl;
    for (const auto& row : state_.rows())
        chl << row[0];
    QPrinter printer(QPrinter::HighResolution);
    // Cancel and printer failures end the command without a word.
    if (!prompts_.printDialog(printer)) return;
    printReport(printer, state_.config(), chl);
}
void MainWindow::onRead() {
    runOnPort([this] {
        if (!unsavedChangesSettled()) return;
        portSetting_.loadInto(link_); // the choice may have been saved by another copy since
        // A read that failed half-way has changed the configuration too: that can be undone.
        state_.runAsStep(tr("Read from radio", "an undo step"),
                         [this] { RadioCommands::read(link_, state_, prompts_, *this); });
    });
}
void MainWindow::onWrite() {
    runOnPort([this] {
        portSetting_.loadInto(link_);
        if (RadioCommands::write(link_, state_.config(), prompts_, *this) == TransferOutcome::Done)
            state_.markKept();
    });
}
// Both compare the configuration as it is, edits not yet confirmed with OK aside, and change nothing.
void MainWindow::onCompareWithFile() {
    compareWithFileCommand(prompts_, state_.config(), this);
}
void MainWindow::onCompareWithRadio() {
    runOnPort([this] {
        portSetting_.loadInto(link_);
        compareWithRadioCommand(link_, prompts_, *this, state_.config(), this);
    });
}
void MainWindow::onTest() {
    runOnPort([this] { runTestCommand(link_, testMode_, prompts_, this, defaultTestSettingsPath()); });
}

void MainWindow::onPortSetup() {
    runOnPort([this] { runPortSetup(link_, portSetting_, this); });
}

// One help window at a time: asking again brings it forward. A missing help file is shown
// inside the window itself.
void MainWindow::onHelp() {
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(HelpWindow::helpFilePath(), HelpWindow::overviewTopic(), this);
        helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::onAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

// --- editing the channels ----------------------------------------------------------------

void MainWindow::onUndo() {
    state_.undo();
}
void MainWindow::onRedo() {
    state_.redo();
}
void MainWindow::onDeleteChannels() {
    state_.deleteRows(state_.selectedRows());
    returnToList();
}
void MainWindow::onMoveUp() {
    state_.moveRow(-1);
    returnToList();
}
void MainWindow::onMoveDown() {
    state_.moveRow(1);
    returnToList();
}
// The selected channels as the CSV exchange writes them: CSV for programs that take it, TAB-separated
// text for spreadsheets, and the tool's own format, which keeps busy lock and shift as well.
void MainWindow::onCopyChannels() {
    QList<int> records;
    for (int row : state_.selectedRows())
        records << state_.recordOfRow(row);
    if (records.isEmpty()) return;
    const RadioConfig& config = state_.config();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/csv"), ChannelCsv::copiedText(config, records, QChar(',')).toUtf8());
    data->setText(ChannelCsv::spreadsheetText(config, records, QLocale()));
    data->setData(ChannelCsv::ClipboardMimeType,
                  ChannelCsv::copiedText(config, records, QChar(','), true).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::onPasteChannels() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString text;
    if (data && data->hasFormat(ChannelCsv::ClipboardMimeType))
        text = QString::fromUtf8(data->data(ChannelCsv::ClipboardMimeType));
    else if (data && data->hasFormat(QStringLiteral("text/csv")))
        text = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
    else if (data)
        text = data->text();
    ChannelCsv::pasteCommand(prompts_, state_, text);
    returnToList();
}

} // namespace mv627
