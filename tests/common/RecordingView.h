/*
 * Stores the latest value of each view call in public fields, and keeps enabled, progress-value
 * and status calls in order in history lists, so a test can check the sequence a transfer went
 * through.
 */
#pragma once
// A transfer view that records what a transfer showed, for tests and headless runs.

#include "link/TransferView.h"

#include <QList>

namespace mv627::test {

class RecordingView : public TransferView {
public:
    void setWindowEnabled(bool e) override {
        enabled = e;
        enabledHistory << e;
    }
    void setProgressRange(int lo, int hi) override {
        minimum = lo;
        maximum = hi;
    }
    void setProgressValue(int v) override {
        value = v;
        values << v;
    }
    void setProgressVisible(bool v) override { visible = v; }
    void setStatusText(const QString& t) override {
        status = t;
        statusHistory << t;
    }

    bool enabled = true;
    QList<bool> enabledHistory;
    int minimum = 0, maximum = 100, value = 0;
    QList<int> values;
    bool visible = false;
    QString status;
    QStringList statusHistory;
};

} // namespace mv627::test
