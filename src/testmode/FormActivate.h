#pragma once
// A window's Activate event as the test-mode windows need it: once when the window is first
// shown, and again whenever it becomes active after another window of the tool was active.
// Coming back from a message box or from another program does not count.

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace mv627 {

class FormActivate : public QObject {
    Q_OBJECT
public:
    FormActivate(QWidget* form, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusWindowChanged(QWindow* window);

    QWidget* form_;
    std::function<void()> handler_;
    bool shown_ = false;
    bool otherFormActive_ = false;
};

} // namespace mv627
