#pragma once
// Undo and redo of the changes to a configuration. A step keeps copies of everything it changed
// as it was before and after (the configuration, the rules' own state, and what the window showed
// of them), so undoing puts the list, the editor and the selection back as well. A copy is a few
// KB, so the history is not limited: a day of editing is a few thousand steps at most.

#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"

#include <QList>
#include <QString>
#include <array>
#include <deque>

namespace mv627 {

enum class ChannelView { Normal, Test };

// One row of the channel list: "CHL", "RX(MHz)", "TX(MHz)", "RX CTCSS", "TX CTCSS", "Busy lock",
// "SHIFT".
using ListRow = std::array<QString, 7>;

// What the configuration rules keep beside the configuration.
struct RulesState {
    int currentBandPosition = 0;
    bool revertListHasPriority = false;
    bool operator==(const RulesState&) const = default;
};

// Everything a step puts back.
struct ConfigurationSnapshot {
    RadioConfig config;
    RulesState rules;
    ChannelView view = ChannelView::Normal;
    std::array<ListRow, ChannelCount> rows;
    EditorContents editor;
    bool editorOpen = false;
    int selectedRow = 0;     // the row the editor edits, 0 for none
    QList<int> selectedRows; // every selected row of the list, 1..16

    bool operator==(const ConfigurationSnapshot&) const = default;
};

class ConfigurationHistory {
public:
    // A change named for the Edit menu ("Delete CH03", "Read from radio"). Steps undone before
    // it can no longer be redone.
    void record(const QString& name, ConfigurationSnapshot before, ConfigurationSnapshot after);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The names of the step Undo and Redo would take back or do again; empty when none.
    QString undoName() const;
    QString redoName() const;

    // Takes back the last step done and returns what it started from; nothing when none.
    const ConfigurationSnapshot* undo();
    // Does the last step undone again and returns what it left; nothing when none.
    const ConfigurationSnapshot* redo();

private:
    struct Step {
        QString name;
        ConfigurationSnapshot before, after;
    };
    std::deque<Step> steps_; // no spare capacity: a step is some 17 KB
    std::size_t done_ = 0;   // steps_[0 .. done_) are done, the rest undone
};

} // namespace mv627
