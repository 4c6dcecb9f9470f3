#pragma once
// What a radio transfer shows of the window: its enabled state, the progress bar and the
// status label. The window implements it; the command-line tool and tests have their own.

#include <QString>

namespace mv627 {

class TransferView {
public:
    virtual ~TransferView() = default;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual void setProgressRange(int minimum, int maximum) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setStatusText(const QString& text) = 0;
    // A remark on a transfer that succeeded (a read whose copy could not be kept): said once, where
    // the user looks afterwards. The window shows it as its status; the command line writes a line.
    virtual void note(const QString& text) { setStatusText(text); }
};

// Shows nothing: for transfers that no one watches (several radios at once, benchmarks).
class NoTransferView : public TransferView {
public:
    void setWindowEnabled(bool) override {}
    void setProgressRange(int, int) override {}
    void setProgressValue(int) override {}
    void setProgressVisible(bool) override {}
    void setStatusText(const QString&) override {}
};

} // namespace mv627
