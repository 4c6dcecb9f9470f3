/*
 * Keeps a linear undo list. record drops every step past done_ and appends; undo moves done_ back
 * one and hands out that step's before; redo hands out the step's after and moves done_ forward.
 */
#include "ConfigurationHistory.h"

namespace mv627 {

void ConfigurationHistory::record(const QString& name, ConfigurationSnapshot before,
                                  ConfigurationSnapshot after) {
    // Cuts off the undone steps. For example, 5 steps with done_ 3 keep 3, and after the append
    // there are 4 with done_ 4.
    steps_.resize(done_);
    steps_.push_back({name, std::move(before), std::move(after)});
    done_ = steps_.size();
}

QString ConfigurationHistory::undoName() const {
    return canUndo() ? steps_[done_ - 1].name : QString();
}

QString ConfigurationHistory::redoName() const {
    return canRedo() ? steps_[done_].name : QString();
}

const ConfigurationSnapshot* ConfigurationHistory::undo() {
    if (!canUndo()) return nullptr;
    return &steps_[--done_].before;
}

const ConfigurationSnapshot* ConfigurationHistory::redo() {
    if (!canRedo()) return nullptr;
    return &steps_[done_++].after;
}

} // namespace mv627
