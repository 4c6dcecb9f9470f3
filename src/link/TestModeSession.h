#pragma once
// The test mode's state for one run of the tool. The application owns one and hands it to the
// Test command: the unlock holds for the rest of the run, and the alignment dialog keeps its step
// time and value from one opening to the next. A new run starts with a new session.

#include <QtGlobal>

namespace mv627 {

class TestModeSession {
public:
    // Set by a successful login; the Test command then opens the dialog without asking again.
    bool unlocked() const { return unlocked_; }
    void unlock() { unlocked_ = true; }

    // A failure that ends the dialog asks for it to close at its next activation.
    void requestClose() { closeRequested_ = true; }
    bool closeRequested() const { return closeRequested_; }
    // True (and cleared) when a close was requested.
    bool takeCloseRequest() {
        const bool requested = closeRequested_;
        closeRequested_ = false;
        return requested;
    }

    // The dialog's step time: 0 ms until it has opened once in this run, 10 ms from then on.
    quint32 stepTimeMs() const { return opened_ ? 10 : 0; }
    void noteOpened() { opened_ = true; }

    // The value the arrow keys step and the bar graph shows.
    qint16 tuneValue() const { return tuneValue_; }
    void setTuneValue(qint16 value) { tuneValue_ = value; }
    // One arrow key: a step up or down that stops at exactly 255 and 0. false at the end.
    bool stepTuneValue(bool up) {
        if (tuneValue_ == (up ? 255 : 0)) return false;
        tuneValue_ = qint16(tuneValue_ + (up ? 1 : -1));
        return true;
    }

private:
    bool unlocked_ = false;
    bool closeRequested_ = false;
    bool opened_ = false;
    qint16 tuneValue_ = 0;
};

} // namespace mv627
