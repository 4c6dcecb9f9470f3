// The menus and their actions, and the bindings of every control to the window's state: what a
// click, a pick or a shortcut starts.

#include "MainWindow.h"
#include "PickerItems.h"

#include "dialogs/UiLanguage.h"
#include "model/Prompts.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <algorithm>

namespace mv627 {

namespace {
// The commands that read, write, save, export, print, compare or quit.
constexpr void (MainWindow::*SettlingCommands[])() = {&MainWindow::onOpen,
                                                      &MainWindow::onSave,
                                                      &MainWindow::onSaveAs,
                                                      &MainWindow::onExportCsv,
                                                      &MainWindow::onImportCsv,
                                                      &MainWindow::onCompareWithFile,
                                                      &MainWindow::onPrint,
                                                      &MainWindow::onExit,
                                                      &MainWindow::onRead,
                                                      &MainWindow::onWrite,
                                                      &MainWindow::onCompareWithRadio};
// A picker's open list chooses with the arrow keys, Enter and Esc only: a typed character would
// jump to the item it starts, which a picker does not allow.
class TypingIgnored : public QObject {
public:
    explicit TypingIgnored(QWidget* list) : QObject(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

} // namespace

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const QString& text, const char* name, const QKeySequence& key,
                      void (MainWindow::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) a->setShortcut(key);
        // What the editor shows is what a command acts on: unstored typing is stored, dropped or
        // the command cancelled first, as a row pick asks.
        const bool settles = std::find(std::begin(SettlingCommands), std::end(SettlingCommands), slot) !=
                             std::end(SettlingCommands);
        connect(a, &QAction::triggered, this, [this, slot, settles] {
            if (settles && !state_.settleEditor(prompts_)) {
                restoreFocus();
                return;
            }
            // Dropped typing leaves the editor showing what is stored.
            if (settles && state_.editorHoldsUnstoredChanges()) state_.pickRow(state_.selectedRow());
            (this->*slot)();
            restoreFocus();
        });
        return a;
    };
    QMenu* file = menuBar()->addMenu(tr("File(&F)"));
    newAction_ = add(file, tr("New(&N)"), "MM11", QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::onNew);
    openAction_ =
        add(file, tr("Open(&O)..."), "mm12", QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::onOpen);
    saveAction_ =
        add(file, tr("Save(&S)..."), "mm13", QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::onSave);
    saveAsAction_ =
        add(file, tr("Save As(&A)..."), "mm14", QKeySequence(Qt::CTRL | Qt::Key_A), &MainWindow::onSaveAs);
    exportCsvAction_ = add(file, tr("&Export CSV..."), "exportCsv", QKeySequence(), &MainWindow::onExportCsv);
    importCsvAction_ = add(file, tr("&Import CSV..."), "importCsv", QKeySequence(), &MainWindow::onImportCsv);
    add(file, tr("&Compare with File..."), "compareFile", QKeySequence(), &MainWindow::onCompareWithFile);
    file->addSeparator();
    printAction_ =
        add(file, tr("Print(&P)..."), "MM16", QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::onPrint);
    file->addSeparator();
    exitAction_ = add(file, tr("Exit(&X)"), "mm15", QKeySequence(Qt::CTRL | Qt::Key_X), &MainWindow::onExit);
    QMenu* edit = menuBar()->addMenu(tr("Edit(&E)"));
    readAction_ =
        add(edit, tr("Read from radio(&R)"), "edi1", QKeySequence(Qt::CTRL | Qt::Key_R), &MainWindow::onRead);
    writeAction_ =
        add(edit, tr("Write to radio(&W)"), "edi2", QKeySequence(Qt::CTRL | Qt::Key_W), &MainWindow::onWrite);
    edit->addSeparator();
    testAction_ =
        add(edit, tr("Test(&T)..."), "edi4", QKeySequence(Qt::CTRL | Qt::Key_T), &MainWindow::onTest);
    add(edit, tr("&Compare with Radio..."), "compareRadio", QKeySequence(), &MainWindow::onCompareWithRadio);
    // Undo and the channel commands come after the original items. The commands on the list's
    // rows answer their keys only in the list, so that Delete and Alt+arrows keep their meaning in
    // the editor's boxes.
    edit->addSeparator();
    undoAction_ = add(edit, tr("&Undo"), "editUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::onUndo);
    redoAction_ = add(edit, tr("R&edo"), "editRedo", QKeySequence(Qt::CTRL | Qt::Key_Y), &MainWindow::onRedo);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    copyAction_ = add(edit, tr("C&opy channels"), "editCopy", QKeySequence(Qt::CTRL | Qt::Key_C),
                      &MainWindow::onCopyChannels);
    pasteAction_ = add(edit, tr("&Paste channels"), "editPaste", QKeySequence(Qt::CTRL | Qt::Key_V),
                       &MainWindow::onPasteChannels);
    deleteChannelsAction_ = add(edit, tr("&Delete channels"), "editDelete", QKeySequence(Qt::Key_Delete),
                                &MainWindow::onDeleteChannels);
    moveUpAction_ =
        add(edit, tr("&Move up"), "editMoveUp", QKeySequence(Qt::ALT | Qt::Key_Up), &MainWindow::onMoveUp);
    moveDownAction_ = add(edit, tr("Move dow&n"), "editMoveDown", QKeySequence(Qt::ALT | Qt::Key_Down),
                          &MainWindow::onMoveDown);
    for (QAction* a : {deleteChannelsAction_, moveUpAction_, moveDownAction_}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        a->installEventFilter(this);
    }
    QMenu* port = menuBar()->addMenu(tr("Port(&V)"));
    portSetupAction_ = add(port, tr("&Port Setup..."), "portset", QKeySequence(), &MainWindow::onPortSetup);
    QMenu* help = menuBar()->addMenu(tr("Help(&H)"));
    helpAction_ = add(help, tr("Help(&H)...."), "help1", QKeySequence(), &MainWindow::onHelp);
    aboutAction_ = add(help, tr("About(&A)...."), "help2", QKeySequence(), &MainWindow::onAbout);
    // The window's language: kept in the settings and taken at the next start, when every text is
    // made in it (Qt's own buttons and the file dialog too).
    QMenu* language = help->addMenu(tr("&Language"));
    language->setObjectName(QStringLiteral("languageMenu"));
    auto* languages = new QActionGroup(language);
    const LanguageChoice saved = savedLanguageChoice();
    for (LanguageChoice choice : {LanguageChoice::System, LanguageChoice::English, LanguageChoice::German,
                                  LanguageChoice::SimplifiedChinese}) {
        QAction* a = language->addAction(languageChoiceName(choice));
        a->setObjectName(QStringLiteral("language%1").arg(int(choice)));
        a->setCheckable(true);
        a->setChecked(choice == saved);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, choice] {
            if (choice == savedLanguageChoice()) return;
            saveLanguageChoice(choice);
            prompts_.message(tr("The new language is used from the next start of the tool."),
                             MessageTitle::Message, Prompts::Icon::Information, Prompts::Buttons::Ok);
        });
    }
}

void MainWindow::bindControls() {
    // Plain settings: a pick sets the field and nothing else.
    const std::pair<QComboBox*, QString RadioConfig::*> plain[] = {
        {modelPicker_, &RadioConfig::modelType},       {wideNarrowPicker_, &RadioConfig::wideNarrow},
        {squelchPicker_, &RadioConfig::squelchLevel},  {timeOutPicker_, &RadioConfig::timeOutTimer},
        {monitorKeyPicker_, &RadioConfig::monitorKey}, {scanMethodPicker_, &RadioConfig::scanMethod},
        {delayTimePicker_, &RadioConfig::delayTime},   {lookBackPicker_, &RadioConfig::lookBack}};
    for (const auto& [box, field] : plain)
        connect(box, &QComboBox::activated, this, [this, box = box, field = field](int i) {
            state_.setPlainSetting(field, storedValue(box, i));
        });
    for (const auto& [box, field] :
         {std::pair{batterySaveBox_, &RadioConfig::batterySave}, std::pair{beepBox_, &RadioConfig::beep}})
        connect(box, &QCheckBox::clicked, this,
                [this, field = field](bool on) { state_.setPlainSetting(field, on); });

    // Settings with rules.
    connect(bandPicker_, &QComboBox::activated, &state_, &MainWindowState::pickBand);
    connect(revertPicker_, &QComboBox::activated, this,
            [this](int i) { state_.pickRevertChannel(storedValue(revertPicker_, i)); });
    connect(priorityChannelPicker_, &QComboBox::activated, this,
            [this](int i) { state_.pickPriorityChannel(storedValue(priorityChannelPicker_, i)); });
    connect(channelScanBox_, &QCheckBox::clicked, this, [this](bool on) { state_.setChannelScan(on); });
    connect(priorityScanBox_, &QCheckBox::clicked, this, [this](bool on) { state_.setPriorityScan(on); });
    for (int i = 0; i < ScanFlagCount; ++i)
        connect(scanFlagBoxes_[std::size_t(i)], &QCheckBox::clicked, this,
                [this, i](bool on) { state_.setScanFlag(i + 1, on); });

    // The channel list and editor. The current row is the one the editor edits; the commands on
    // several channels take every selected row.
    connect(channelList_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::onRowSelectionChanged);
    connect(channelList_, &QTreeWidget::currentItemChanged, this, &MainWindow::onCurrentRowChanged);
    // A click on the row being edited keeps the typing; after OK or Delete it opens the editor again.
    connect(channelList_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QScopedValueRollback picking(listPicking_, true);
        const int row = channelList_->indexOfTopLevelItem(item) + 1;
        if (row != state_.selectedRow() || !state_.controls().editorEnabled) state_.pickRow(row);
    });
    channelList_->installEventFilter(this);
    channelList_->viewport()->installEventFilter(this);
    channelList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    channelList_->addActions(
        {copyAction_, pasteAction_, deleteChannelsAction_, moveUpAction_, moveDownAction_});
    const auto boxes = editorBoxes();
    for (const auto& [box, which] : boxes) {
        connect(box, &QComboBox::editTextChanged, this,
                [this, which = which](const QString& text) { state_.setEditorText(which, text); });
        connect(box, &QComboBox::activated, this,
                [this, box = box, which = which](int i) { state_.pickEditorItem(which, box->itemText(i)); });
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(busyLockBox_, &QCheckBox::clicked, &state_, &MainWindowState::setEditorBusyLock);
    connect(shiftBox_, &QCheckBox::clicked, &state_, &MainWindowState::setEditorShift);
    // After OK and Delete the next channel is one arrow key away.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        state_.pressOk();
        returnToList();
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        state_.deleteChannel();
        returnToList();
    });
    // Switching the channel set closes the editor: typing is asked about first, as for a row.
    connect(normalChannelsButton_, &QPushButton::clicked, this, [this] {
        if (state_.settleEditor(prompts_)) state_.showNormalChannels();
    });
    connect(testChannelsButton_, &QPushButton::clicked, this, [this] {
        if (state_.settleEditor(prompts_)) state_.showTestChannels();
    });

    // Pickers are chosen from, never typed into.
    for (QComboBox* box :
         {modelPicker_, squelchPicker_, timeOutPicker_, scanMethodPicker_, delayTimePicker_, revertPicker_,
          lookBackPicker_, priorityChannelPicker_, monitorKeyPicker_, wideNarrowPicker_, bandPicker_}) {
        box->installEventFilter(this);
        if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
        new TypingIgnored(box->view());
    }
}

} // namespace mv627
