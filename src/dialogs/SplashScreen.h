#pragma once
// The splash window: shown first; after its pause it hands over to the main window.

#include <QDialog>

namespace mv627 {

class SplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);
    ~SplashScreen() override;

    static constexpr int PauseMs = 2000;

signals:
    // The pause is over: show the main window now.
    void pauseEnded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void endPause();

    bool started_ = false;
    bool cursorSet_ = false;
};

} // namespace mv627
