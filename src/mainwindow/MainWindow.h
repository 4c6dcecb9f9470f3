#pragma once
// The main window: the settings panels, the channel list and editor, the menus and toolbar
// that start every command, and the status area of reading and writing. The controls show
// MainWindowState and forward the user's actions to it. Each control keeps its old name as its
// objectName (Combo14, Check6, Command3, MM11, Frame10, ...), by which tests find it.

#include "commands/MainWindowState.h"
#include "dialogs/WindowLook.h"
#include "files/PortSettingFile.h"
#include "link/TransferView.h"
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolBar;
class QTreeWidget;

namespace mv627 {

// The question before New, Open, Read, Exit or the close box would drop unsaved changes.
inline const QString UnsavedChangesQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "mv627::Message", "The configuration has changed since it was last opened, saved, read or "
                      "written.\nDo you want to save the changes?"));

class HelpWindow;
class Prompts;
class SerialLink;
class TestModeSession;

class MainWindow : public QMainWindow, public TransferView {
    Q_OBJECT
    MainWindowState state_;

public:
    // testMode: the run's test-mode unlock, which outlives the window's own state. portSetting:
    // where the chosen port is kept between runs.
    MainWindow(SerialLink& link, TestModeSession& testMode, Prompts& prompts,
               PortSettingFile portSetting = PortSettingFile(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the window shows, and the rules behind it.
    MainWindowState& state() { return state_; }

    // Opens a transceiver file as Open does, without asking for its name: a file given on the
    // command line, or dropped on the window.
    void openFile(const QString& path);

    // TransferView
    void setWindowEnabled(bool enabled) override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressValue(int value) override;
    void setProgressVisible(bool visible) override;
    void setStatusText(const QString& text) override;

    // Draws the window at its font's scale, or smaller where the available area cannot hold it
    // (never so small that a caption no longer fits, the controls scrolling instead), and centres
    // it on the area. A window manager's frame counts once the window has been shown.
    void placeOn(const QRect& available);
    // The scale the window is drawn at.
    double pixelsPerTwip() const { return pixelsPerTwip_; }

public slots:
    // The menu and toolbar commands.
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onExportCsv();
    void onImportCsv();
    void onPrint();
    void onExit();
    void onRead();
    void onWrite();
    void onCompareWithFile();
    void onCompareWithRadio();
    void onTest();
    void onPortSetup();
    void onHelp();
    void onAbout();
    // Undo and redo of the configuration's changes; the channels on the clipboard; several
    // channels at once.
    void onUndo();
    void onRedo();
    void onCopyChannels();
    void onPasteChannels();
    void onDeleteChannels();
    void onMoveUp();
    void onMoveDown();

signals:
    // Exit: the program ends at once without the close step.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Asks before unsaved changes would be lost: Save (through the Save dialog), Discard or
    // Cancel. true when the command may go on; a cancelled or failed Save counts as Cancel.
    bool unsavedChangesSettled();
    bool save(const QString& dialogTitle);
    // Runs a command that uses the port, unless one already runs: events are handled during every
    // wait, so a shortcut could otherwise start a second conversation on the port mid-way.
    void runOnPort(const std::function<void()>& command);
    void buildMenus();
    void buildLayout();
    void load();
    void applyScale(double pixelsPerTwip);
    void bindControls();
    // Shows the state in every control it governs.
    void showState();
    void onRowSelectionChanged();
    void onCurrentRowChanged();
    // The list's keys and clicks that would pick another row first settle the editor's typing.
    bool listEventFiltered(QObject* watched, QEvent* event);
    // A standard editing key (select all, copy, paste, cut, undo, redo) in an editor box: it acts
    // on the box's text, never on the configuration's history.
    bool editingKeyInBox(QComboBox* box, EditorBox which, QKeyEvent* event);
    static bool isEditingKey(const QKeyEvent* event);
    // The channel commands' keys (Delete, Alt+arrows) act only while the list has the focus.
    bool listKeyRefused(QObject* watched, QEvent* event) const;
    // The focus goes back where it was before a command or dialog: the control last focused in
    // the window while it can still take it, else the channel list.
    void restoreFocus();
    void watchFocus();
    void showSelection();
    void returnToList();
    std::array<std::pair<QComboBox*, EditorBox>, 4> editorBoxes() const;

    static constexpr int ListRows = 16; // the channel list's rows, whichever set it shows

    // Every control's place in twips, and the scale they are drawn at.
    TwipLayout places_;
    double pixelsPerTwip_ = 0;
    // The area the window was placed on, until the window manager's frame is known.
    QRect placedOn_;
    bool frameKnown_ = false;
    // Holds every control; they scroll only on a screen too small for them.
    QScrollArea* contentArea_ = nullptr;

    // --- the settings panels ---------------------------------------------------------------
    QToolBar* toolBar_ = nullptr;
    QGroupBox* scanSetupFrame_ = nullptr; // "Scan Setup"
    QComboBox *modelPicker_ = nullptr, *bandPicker_ = nullptr, *wideNarrowPicker_ = nullptr;
    QComboBox *squelchPicker_ = nullptr, *timeOutPicker_ = nullptr, *monitorKeyPicker_ = nullptr;
    QCheckBox *batterySaveBox_ = nullptr, *beepBox_ = nullptr;
    QCheckBox *channelScanBox_ = nullptr, *priorityScanBox_ = nullptr;
    QComboBox *scanMethodPicker_ = nullptr, *delayTimePicker_ = nullptr, *lookBackPicker_ = nullptr;
    QComboBox *revertPicker_ = nullptr, *priorityChannelPicker_ = nullptr;
    QLabel *priorityScanLabel_ = nullptr, *scanMethodLabel_ = nullptr, *delayTimeLabel_ = nullptr;
    QLabel *lookBackLabel_ = nullptr, *revertLabel_ = nullptr, *priorityChannelLabel_ = nullptr;
    QCheckBox* fixBox_ = nullptr;        // never shown
    QGroupBox* scanListFrame_ = nullptr; // "Select ScanCHL"
    std::array<QCheckBox*, ScanFlagCount> scanFlagBoxes_{};

    // --- the channel editor and list -------------------------------------------------------
    QGroupBox* editorFrame_ = nullptr; // "Edit Channel": disabled, it disables all it holds
    QComboBox *rxFreqBox_ = nullptr, *rxToneBox_ = nullptr, *txFreqBox_ = nullptr, *txToneBox_ = nullptr;
    QCheckBox *busyLockBox_ = nullptr, *shiftBox_ = nullptr;
    QPushButton *deleteButton_ = nullptr, *okButton_ = nullptr;
    QGroupBox* channelFrame_ = nullptr; // "Channel Setting" or "Test Channel Setting"
    QTreeWidget* channelList_ = nullptr;
    QPushButton *normalChannelsButton_ = nullptr, *testChannelsButton_ = nullptr;

    // --- the status area of reading and writing --------------------------------------------
    QLabel* statusLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;

    // --- the menu items --------------------------------------------------------------------
    QAction *newAction_ = nullptr, *openAction_ = nullptr, *saveAction_ = nullptr, *saveAsAction_ = nullptr;
    QAction *exportCsvAction_ = nullptr, *importCsvAction_ = nullptr;
    QAction *printAction_ = nullptr, *exitAction_ = nullptr;
    QAction *readAction_ = nullptr, *writeAction_ = nullptr, *testAction_ = nullptr;
    QAction *portSetupAction_ = nullptr, *helpAction_ = nullptr, *aboutAction_ = nullptr;
    QAction *undoAction_ = nullptr, *redoAction_ = nullptr, *copyAction_ = nullptr, *pasteAction_ = nullptr;
    QAction *deleteChannelsAction_ = nullptr, *moveUpAction_ = nullptr, *moveDownAction_ = nullptr;

    QPointer<HelpWindow> helpWindow_; // closing it deletes it
    QPointer<QWidget> lastFocus_;     // the window's control that last had the focus
    bool portBusy_ = false;           // a command that uses the port runs
    bool waitCursor_ = false;         // the wait cursor is shown while the window is disabled
    bool listPicking_ = false;        // the list reports a pick or selection of its own

    SerialLink& link_;
    TestModeSession& testMode_;
    Prompts& prompts_;
    PortSettingFile portSetting_;
};

} // namespace mv627
