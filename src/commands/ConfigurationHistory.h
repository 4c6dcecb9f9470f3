#pragma once
// Undo and redo of the changes to a configuration. Undo puts the list, the editor and the
// selection back as well as the configuration, so a step is a pair of snapshots of all of it; but
// a dealer reads and writes radios all day, so a step keeps only the parts that differ (the
// records, rows and settings it touched), and the history drops its oldest steps beyond
// MaxSteps or MaxBytes.

#include "WindowSnapshot.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <deque>

namespace mv627 {

class ConfigurationHistory {
public:
    static constexpr std::size_t MaxSteps = 1000;
    static constexpr std::size_t MaxBytes = std::size_t(16) << 20;

    // A change named for the Edit menu ("Delete CH03", "Read from radio"). Steps undone before
    // it can no longer be redone; the oldest steps go when the history holds too many or too much.
    void record(const QString& name, const ConfigurationSnapshot& before, ConfigurationSnapshot after);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The names of the step Undo and Redo would take back or do again; empty when none.
    QString undoName() const;
    QString redoName() const;

    // Takes back the last step done and returns what it started from; nothing when none.
    const ConfigurationSnapshot* undo();
    // Does the last step undone again and returns what it left; nothing when none.
    const ConfigurationSnapshot* redo();

    std::size_t stepCount() const { return steps_.size(); }
    // What the steps hold, in bytes, their strings' storage included.
    std::size_t byteCount() const { return bytes_; }

    // A point in the history that stays the same as steps come and go: where the next step
    // recorded would begin. reaches() tells whether Undo and Redo can still get back to it.
    std::uint64_t position() const { return dropped_ + done_; }
    bool reaches(std::uint64_t position) const { return position >= dropped_; }

private:
    // The parts of a snapshot that differ from a neighbouring one (settings, records, rows, the
    // editor, the selection), packed into one text with the values of the other side. Applying a
    // delta swaps those values with the snapshot's: the snapshot becomes its neighbour, and the
    // delta then holds what turns it back.
    struct Delta {
        QString packed;
        static Delta between(const ConfigurationSnapshot& from, const ConfigurationSnapshot& to);
        void swapWith(ConfigurationSnapshot& s);
    };
    struct Step {
        QString name;
        Delta gap;    // from the previous step's end to this step's start (selection, typing)
        Delta change; // from this step's start to its end
        std::size_t bytes = 0;
    };

    std::size_t bytesOf(const Step& step) const;
    // Applies one of a step's deltas to current_.
    void apply(Step& step, Delta Step::*delta);
    // A delta equal to one the history already holds shares its storage: a day of reading the
    // same few radios keeps each of their contents once.
    QString pooled(const QString& packed);
    void forgetUnused();
    void dropOldest();

    std::deque<Step> steps_;
    std::size_t done_ = 0;          // steps_[0 .. done_) are done, the rest undone
    bool atStepStart_ = false;      // current_ is where steps_[done_] starts, not where the step before ends
    ConfigurationSnapshot current_; // where Undo and Redo have got to
    std::size_t bytes_ = 0;
    std::uint64_t dropped_ = 0;
    QSet<QString> pool_;
    qsizetype poolCheckAt_ = 64;
};

} // namespace mv627
