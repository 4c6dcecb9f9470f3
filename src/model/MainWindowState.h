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

#include "model/Captions.h"
#include "model/ChannelEditor.h"
#include "model/ConfigurationRules.h"
#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QObject>
#include <QString>
#include <array>

namespace mv627 {

enum class ChannelView { Normal, Test };

// One row of the channel list: "CHL", "RX(MHz)", "TX(MHz)", "RX CTCSS", "TX CTCSS", "Busy lock",
// "SHIFT".
using ListRow = std::array<QString, 7>;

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
    // The list's picked row, 1..16; 0 while none has been picked.
    int selectedRow() const { return selectedRow_; }
    // Record shown in list row r (1..16) in the current view.
    int recordOfRow(int row) const { return view_ == ChannelView::Test ? ChannelCount + row : row; }
    ControlStates controls() const;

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

    // --- after Read and Open applied the configuration through rules() ---------------------
    // Rows 1..16 in the read's cell forms, the normal channels, the editor closed and emptied of
    // its choices.
    void showReadResult();
    // Rows 1..16 in Open's cell forms and the normal channels.
    void showOpenedFile();
    // Fields of config() were set directly: show them.
    void notifyChanged();

    // --- whether the configuration is kept -------------------------------------------------
    // True when the configuration differs from what the last New, Read, Save, successful Write or
    // Open of a whole file left. Texts typed into the editor count only once OK stored them.
    bool hasUnsavedChanges() const { return config_ != kept_; }
    // The configuration as it is now was saved, written or opened whole.
    void markKept() { kept_ = config_; }

signals:
    // Something the window shows changed.
    void changed();

private:
    // Emits changed() once the outermost operation ends.
    class Batch {
    public:
        explicit Batch(MainWindowState& s) : s_(s) { ++s_.depth_; }
        ~Batch() {
            if (--s_.depth_ == 0) emit s_.changed();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MainWindowState& s_;
    };

    void resetChannelView();
    void closeEditor();
    void writeRow(int row, const std::array<QString, 6>& cells);
    void writeRowsFrom(int firstRecord);

    RadioConfig config_;
    RadioConfig kept_; // as the last New, Read, Save, Write or whole Open left it
    ConfigurationRules rules_;
    ChannelView view_ = ChannelView::Normal;
    std::array<ListRow, ChannelCount> rows_;
    EditorContents editor_;
    bool editorOpen_ = false;
    int selectedRow_ = 0;
    int depth_ = 0;
};

} // namespace mv627
