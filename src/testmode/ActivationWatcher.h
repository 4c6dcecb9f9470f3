#pragma once
// Tells a test-mode window when it is activated as the radio tool's windows expect it: once when
// the window is first shown, and again whenever it becomes active after another window of the tool
// was active. Coming back from a message box or from another program does not count.

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace mv627 {

class ActivationWatcher : public QObject {
    Q_OBJECT
public:
    ActivationWatcher(QWidget* window, std::function<void()> onActivated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusWindowChanged(QWindow* window);

    QWidget* window_;
    std::function<void()> onActivated_;
    bool shown_ = false;
    bool otherWindowActive_ = false;
};

} // namespace mv627
