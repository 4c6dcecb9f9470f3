#pragma once
// What the main window shows, as plain data: which channel set the list shows, the list's cells,
// the channel editor's boxes and the picked row. The configuration and the rules that change it
// live in ConfigurationRules; this state forwards the user's actions to them and keeps what the
// window shows of their outcome. Enabled and visible states are not stored: they follow the view,
// the editor and the configuration (controls()).
//
// Every public operation emits changed() once when it (and whatever it set off) is done. Reading
// from the radio and opening a file apply the configuration through rules() and then call
// showReadResult() or showOpenedFile(); code that sets fields of config() directly calls
// notifyChanged().
//
// Every change of the configuration is one named undo step: the user's actions here name their
// own; commands that change it from outside (Read, Open, Import CSV) run inside runAsStep().

#include "ConfigurationHistory.h"
#include "model/Captions.h"
#include "model/ChannelEditor.h"
#include "model/ConfigurationRules.h"
#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

namespace mv627 {

// The enabled and visible states of the controls the rules govern. A disabled frame disables
// what it holds; the "FIX" label and its box are never shown and have no state.
struct ControlStates {
    bool scanSetupEnabled = true;        // "Scan Setup": with the normal channels shown
    bool scanListShown = true;           // "Select ScanCHL": the same
    bool scanSettingsEnabled = false;    // priority scan, method, times, revert channel, scan list:
                                         // with channel scan on
    bool priorityChannelEnabled = false; // the priority channel and its label: priority scan on too
    bool editorEnabled = false;          // "Edit Channel" and everything in it: a row was picked
    bool normalChannelsEnabled = false;  // "Channel Setting" button: the test channels are shown
    bool testChannelsEnabled = true;     // "Test Channel Setting" button: the normal ones are shown
    QString channelListCaption = Caption::ChannelSetting;

    bool operator==(const ControlStates&) const = default;
};

// The Edit menu's editing commands, from the history and the list's selection: Undo and Redo
// name their step ("Undo Delete CH03").
struct EditCommandStates {
    bool undoEnabled = false;
    QString undoCaption = QStringLiteral("Undo");
    bool redoEnabled = false;
    QString redoCaption = QStringLiteral("Redo");
    bool channelsSelected = false; // Copy and Delete channels: some rows are selected
    bool pasteEnabled = false;     // a row is picked to paste at
    bool moveUpEnabled = false;    // the picked row has a neighbour above
    bool moveDownEnabled = false;  // and below
};

class MainWindowState : public QObject {
    Q_OBJECT
public:
    // The start configuration, the normal channels, the rows named "CH01".."CH16" and empty.
    explicit MainWindowState(Prompts& prompts, QObject* parent = nullptr);

    RadioConfig& config() { return config_; }
    const RadioConfig& config() const { return config_; }
    ConfigurationRules& rules() { return rules_; }
    const ConfigurationRules& rules() const { return rules_; }

    ChannelView view() const { return view_; }
    const std::array<ListRow, ChannelCount>& rows() const { return rows_; }
    const EditorContents& editor() const { return editor_; }
    // The list's picked row, 1..16; 0 while none has been picked. The editor edits its record.
    int selectedRow() const { return selectedRow_; }
    // Every selected row, 1..16, in order; the commands on several channels act on them.
    const QList<int>& selectedRows() const { return selectedRows_; }
    // Record shown in list row r (1..16) in the current view.
    int recordOfRow(int row) const { return view_ == ChannelView::Test ? ChannelCount + row : row; }
    ControlStates controls() const;
    EditCommandStates editCommands() const;

    // --- the settings ----------------------------------------------------------------------
    // A plain picker or check box: the field changes and nothing else.
    void setPlainSetting(QString RadioConfig::*field, const QString& text);
    void setPlainSetting(int RadioConfig::*field, bool on);
    // The user's actions on the settings with rules.
    void pickBand(int p);
    void setChannelScan(int on);
    void setScanFlag(int channel, int on);
    void setPriorityScan(int on);
    void pickRevertChannel(const QString& text);
    void pickPriorityChannel(const QString& text);
    void newConfiguration();

    // --- the channel list and editor -------------------------------------------------------
    void pickRow(int row);
    // A box's text as typed (the window's key filter has already let the keys through).
    void setEditorText(EditorBox box, const QString& text);
    // A pick from a box's list: trailing blanks are dropped.
    void pickEditorItem(EditorBox box, const QString& text);
    void setEditorBusyLock(bool on);
    void setEditorShift(bool on);
    void pressOk();
    void deleteChannel();
    void showNormalChannels();
    void showTestChannels();
    // The list's selection changed (the picked row stays the editor's).
    void selectRows(const QList<int>& rows);

    // --- several channels at once ----------------------------------------------------------
    // Empties the records of the rows as Delete does for one; one step.
    void deleteRows(const QList<int>& rows);
    // Swaps the picked row's record with its neighbour's (-1 up, +1 down), the scan-list tick and
    // the priority channel going with it; the selection follows the channel. false at either end.
    bool moveRow(int direction);

    // --- typing that OK has not stored -----------------------------------------------------
    // True while the open editor holds texts or ticks that differ from what its record shows.
    bool editorHoldsUnstoredChanges() const;
    inline static const QString UnstoredEditQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
        "mv627::Message",
        "The channel editor holds changes to %1 that are not stored.\nStore them, as OK does?"));
    // Before another row is picked: asks whether to store (OK), drop or keep editing (Cancel).
    // true when the other row may be picked.
    bool settleEditor(Prompts& prompts);

    // --- after Read and Open applied the configuration through rules() ---------------------
    // Rows 1..16 in the read's cell forms, the normal channels, the editor closed and emptied of
    // its choices.
    void showReadResult();
    // Rows 1..16 in Open's cell forms and the normal channels.
    void showOpenedFile();
    // Rows (1..16 of the view shown) whose records were stored through the editor's OK from
    // outside (Paste): in OK's cell forms, an emptied one in Delete's; the editor closes.
    void showStoredRows(const QList<int>& rows);
    // Fields of config() were set directly: show them.
    void notifyChanged();

    // --- undo and redo ---------------------------------------------------------------------
    // Runs change (which uses rules() and the show operations above) as one step named name.
    void runAsStep(const QString& name, const std::function<void()>& change);
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    QString undoName() const { return history_.undoName(); }
    QString redoName() const { return history_.redoName(); }
    const ConfigurationHistory& history() const { return history_; }
    // The configuration, the list, the editor and the selection as they were before the last step
    // done, or after the last step undone.
    void undo();
    void redo();
    // The name of row r's channel in the view shown: "CH03", or "test CH03".
    QString rowName(int row) const;
    // Rows as a step names them: "CH03", "CH08-CH10", "3 channels".
    QString rowsName(const QList<int>& rows) const;
    // Inside runAsStep(): the step's name once the change knows it ("Paste CH08-CH10").
    void nameStep(const QString& name);

    // --- whether the configuration is kept -------------------------------------------------
    // True when the configuration differs from what the last New, Read, Save, successful Write or
    // Open of a whole file left. Texts typed into the editor count only once OK stored them.
    // Once the history has dropped the steps back to it, Undo cannot return there: changed.
    bool hasUnsavedChanges() const { return !history_.reaches(keptPosition_) || config_ != kept_; }
    // The configuration as it is now was saved, written or opened whole.
    void markKept() {
        kept_ = config_;
        keptPosition_ = history_.position();
    }

signals:
    // Something the window shows changed.
    void changed();

private:
    // Emits changed() once the outermost operation ends.
    // A named batch is an undo step when it changes the configuration; nested batches belong
    // to the outermost one, which takes the first name given.
    class Batch {
    public:
        explicit Batch(MainWindowState& s, const QString& stepName = {}) : s_(s) { s_.beginBatch(stepName); }
        ~Batch() { s_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MainWindowState& s_;
    };

    void beginBatch(const QString& stepName);
    void endBatch();
    void recordStep();
    void reloadEditor();
    ConfigurationSnapshot snapshot() const;
    void restore(const ConfigurationSnapshot& s);
    EditorContents editorContentsOf(int record) const;
    void resetChannelView();
    void closeEditor();
    void writeRow(int row, const std::array<QString, 6>& cells);
    void writeRowsFrom(int firstRecord);

    RadioConfig config_;
    RadioConfig kept_;               // as the last New, Read, Save, Write or whole Open left it
    std::uint64_t keptPosition_ = 0; // the history's position then
    ConfigurationRules rules_;
    ChannelView view_ = ChannelView::Normal;
    std::array<ListRow, ChannelCount> rows_;
    EditorContents editor_;
    bool editorOpen_ = false;
    int selectedRow_ = 0;
    QList<int> selectedRows_;
    int depth_ = 0;
    bool inStep_ = false;             // runAsStep() runs
    QString stepName_;                // of the batch or step that runs
    ConfigurationSnapshot stepStart_; // as the batch that runs found it
    ConfigurationHistory history_;
};

} // namespace mv627
