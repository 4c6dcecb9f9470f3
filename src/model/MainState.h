#pragma once
// The main window's state as plain data, and the rules that change it: the band change, the
// channel-scan switch, the scan list and the priority channel, priority scan, the revert channel,
// New, the channel list's cells and the channel editor. The window only shows this state and
// forwards the user's actions; reading from the radio, opening a file and the command-line tool
// call the same entry points, so they all get what a user's clicks would give.
//
// CONTRACT (other parts of the tool call these; keep the names and meanings):
//   applyBandPosition, loadBandLabel, setChannelScanWithoutQuestion, loadScanFlags,
//   setScanFlag, setPriorityScan, setRevertChannelText, setPriorityChannelText,
//   resetChannelView, writeRowsOpen, writeRowsRead, closeEditor, newConfiguration, config, rows.
//
// Every public operation emits changed() once when it (and whatever it set off) is done. Code
// that sets fields of config directly calls notifyChanged() so the window shows them.

#include "model/ChannelEditor.h"
#include "model/Prompts.h"
#include "model/RadioConfig.h"
#include "model/Tables.h"

#include <QObject>
#include <QStringList>
#include <array>

namespace mv627 {

enum class ChannelView { Normal, Test };

namespace StateTexts {
inline const QString BandQuestion =
    QStringLiteral("Changing Radio Band will lose all the channel setting information!");
inline const QString ScanQuestion = QStringLiteral("Close channel scan,the data of Scan setup will lose!");
inline const QString QuestionTitle = QStringLiteral("Confirm");
inline const QString NormalCaption = QStringLiteral("Channel Setting");
inline const QString TestCaption = QStringLiteral("Test Channel Setting");
} // namespace StateTexts

// Enabled and visible states of the controls the rules govern, named as the window names them.
// Each flag is the control's own; a disabled frame also disables what it holds.
struct ControlStates {
    // "Scan Setup"
    bool Frame3 = true;
    bool Check1 = true, Label7 = true; // "CHL Scan "
    bool Check4 = false, LabelPriorityScan = false;
    bool Combo5 = false, LabelScanMethods = false;
    bool Combo6 = false, LabelDelayTime = false;
    bool Combo7 = false, LabelRevert = false;
    bool Combo8 = false, LabelLookBack = false;
    bool Combo9 = false, Label13 = false; // "Priority Scan CHL:"
    bool Label3 = true, Check8 = true;    // "FIX" and its box: never shown
    bool Label3Visible = false, Check8Visible = false;
    // "Select ScanCHL"
    bool Frame10 = false;
    bool Frame10Visible = true;
    std::array<bool, ScanFlagCount> Check3{};
    // "Edit Channel"
    bool Frame4 = false, Frame6 = false, Frame7 = false;
    bool Combo15 = false, Combo10 = false, Combo16 = false, Combo11 = false;
    bool LabelRxFreq = false, LabelRxTone = false, LabelTxFreq = false, LabelTxTone = false;
    bool Check6 = false, LabelBusyLock = false, Check7 = false, LabelShift = false;
    bool Command1 = false, Command2 = false; // "Delete", "OK"
    // "Channel Setting"
    bool Command3 = false, Command4 = true;
    QString Frame5Caption = StateTexts::NormalCaption;

    bool operator==(const ControlStates&) const = default;
};

// What the channel editor's boxes hold.
struct EditorState {
    QString Combo15 = QStringLiteral("400.00000"); // receive frequency
    QString Combo10 = QStringLiteral("OFF");       // receive tone
    QString Combo16 = QStringLiteral("400.00000"); // transmit frequency
    QString Combo11 = QStringLiteral("OFF");       // transmit tone
    bool Check6 = false;                           // busy lock
    bool Check7 = false;                           // shift

    QString& text(EditorBox box);
    const QString& text(EditorBox box) const;
    bool operator==(const EditorState&) const = default;
};

class MainState : public QObject {
    Q_OBJECT
public:
    explicit MainState(Prompts& prompts, QObject* parent = nullptr);

    RadioConfig config;
    ChannelView view = ChannelView::Normal;
    // The list's cells: rows[r - 1][c], c = 0 "CHL" .. 6 "SHIFT".
    std::array<std::array<QString, 7>, ChannelCount> rows;

    // The switches of the settings rules.
    int currentBandPosition = StartBandPosition;
    bool bandQuestion = false;       // a band change asks first
    bool bandWithoutClearing = true; // a band change only records the new position
    bool bandPickIgnored = false;    // a band change does nothing at all
    bool scanQuestionSuppressed = false;
    bool scanFlagsLoading = false; // a scan flag may be set for an empty channel
    // Combo7 holds its fourth entry, "Priority".
    bool revertPriorityEntry = false;

    ControlStates controls;
    EditorState editor;
    // The list's selected row, 1..16; 0 while none has been picked.
    int selectedRow = 0;

    // Combo9: "OFF" and the names of the flagged channels, sorted.
    QStringList priorityChannelList() const;
    // Combo7: the three revert texts and "Priority" while it is listed.
    QStringList revertChannelList() const;
    // Record shown in list row r (1..16) in the current view.
    int recordOfRow(int row) const { return view == ChannelView::Test ? ChannelCount + row : row; }

    // --- operations for reading from the radio and opening a file -------------------------
    // Select band position p with no question and no clearing (start-up, Read).
    void applyBandPosition(int p);
    // Select the band whose label is t, asking nothing and clearing nothing (Open).
    void loadBandLabel(const QString& t);
    // Set channelScan; switching it off asks nothing. The switch runs only when the value changes.
    void setChannelScanWithoutQuestion(int on);
    // Set the 15 scan flags; a flag may be set for an empty channel.
    void loadScanFlags(const std::array<int, ScanFlagCount>& flags);
    // Set one scan flag (channel 1..15) as the user's click would.
    void setScanFlag(int channel, int on);
    // Set priority scan as the user's click would (acts only while its check box is enabled).
    void setPriorityScan(int on);
    // Texts only; no rule runs.
    void setRevertChannelText(const QString& text);
    void setPriorityChannelText(const QString& text);
    // Normal view, list caption "Channel Setting", Command3 off, Command4 on, "Edit Channel" off,
    // "Scan Setup" on, "Select ScanCHL" shown. Does not rewrite rows.
    void resetChannelView();
    // Rows 1..16 from records 1..16 in the cell forms of Open and of Read.
    void writeRowsOpen();
    void writeRowsRead();
    // The editor closed and emptied of choices (end of a read): editor off, Check6/Check7 off,
    // the scan boxes enabled while channel scan is on, "Priority" listed while priority scan is on.
    void closeEditor();
    // Fields of config were set directly: show them.
    void notifyChanged();

    // --- user actions ---------------------------------------------------------------------
    void pickBand(int p);
    void userSetChannelScan(int on);
    void pickRevertChannel(const QString& text);
    void newConfiguration();

    // --- the channel list and editor ------------------------------------------------------
    void pickRow(int row);
    // A box's text as typed (the window's key filter has already let the keys through).
    void setEditorText(EditorBox box, const QString& text);
    // A pick from a box's list: trailing blanks are dropped.
    void pickEditorItem(EditorBox box, const QString& text);
    void setEditorCheck6(bool on);
    void setEditorCheck7(bool on);
    void pressOk();            // Command2
    void deleteChannel();      // Command1
    void showNormalChannels(); // Command3
    void showTestChannels();   // Command4

signals:
    // Something in the state changed: the window shows it again.
    void changed();

private:
    // Emits changed() once the outermost operation ends.
    class Batch {
    public:
        explicit Batch(MainState& s) : s_(s) { ++s_.depth_; }
        ~Batch() {
            if (--s_.depth_ == 0) emit s_.changed();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MainState& s_;
    };

    bool confirm(const QString& question);
    void switchChannelScan(int on);
    void setScanFlagsEnabled(bool on);
    void closeEditorBoxes();
    void writeRow(int row, const std::array<QString, 6>& cells);
    void writeRowsFrom(int firstRecord);
    const Band& editedBand() const;
    QString checkedFrequency(const QString& text, const QString& warning, const Band& band);

    Prompts& prompts_;
    int depth_ = 0;
};

} // namespace mv627
