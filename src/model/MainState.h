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

#include "model/Prompts.h"
#include "model/RadioConfig.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <array>

namespace mv627 {

enum class ChannelView { Normal, Test };

class MainState : public QObject {
    Q_OBJECT
public:
    explicit MainState(Prompts& prompts, QObject* parent = nullptr);

    RadioConfig config;
    ChannelView view = ChannelView::Normal;
    // The list's cells: rows[r - 1][c], c = 0 "CHL" .. 6 "SHIFT".
    std::array<std::array<QString, 7>, ChannelCount> rows;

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
    // The editor closed and emptied of choices (end of a read).
    void closeEditor();

    // --- user actions ---------------------------------------------------------------------
    void pickBand(int p);
    void userSetChannelScan(int on);
    void pickRevertChannel(const QString& text);
    void newConfiguration();

signals:
    // Something in the state changed: the window shows it again.
    void changed();

private:
    Prompts& prompts_;
};

} // namespace mv627
