#pragma once
// What the window shows beside the configuration, as one value: the channel set shown, the list's
// cells, the editor and the selection. An undo step puts such a snapshot back.

#include "model/ChannelEditor.h"
#include "model/ConfigurationRules.h"
#include "model/RadioConfig.h"

#include <QList>
#include <QString>
#include <array>

namespace mv627 {

enum class ChannelView { Normal, Test };

// One row of the channel list: "CHL", "RX(MHz)", "TX(MHz)", "RX CTCSS", "TX CTCSS", "Busy lock",
// "SHIFT".
using ListRow = std::array<QString, 7>;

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

} // namespace mv627
