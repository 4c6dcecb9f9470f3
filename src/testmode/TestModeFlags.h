#pragma once
// The test mode's application-wide state. It outlives every test-mode window: the unlock holds
// for the rest of the run, and the dialog keeps its step time and value between openings.

#include <QtGlobal>

namespace mv627 {

struct TestModeFlags {
    // Set by a successful login; the Test command then opens the dialog without asking again.
    static inline bool TestModeUnlocked = false;
    // Makes the test dialog close itself at its next activation.
    static inline bool TestModeCloseRequest = false;
    // The dialog's step time: 0 until it has loaded once in this run, 10 from then on.
    static inline quint32 TestStepDelay = 0;
    // The value the arrow keys step, kept from one opening of the dialog to the next.
    static inline qint16 tuneValue = 0;

    // The main window's load: a fresh run asks for the login again.
    static void reset() {
        TestModeUnlocked = false;
        TestModeCloseRequest = false;
    }
};

} // namespace mv627
