#pragma once
// The splash window: shown first; after 2000 ms it hands over to the main window.

#include <QDialog>
#include <QTimer>

class QLabel;

namespace mv627 {

class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    QLabel* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblMaker1 = nullptr;
    QLabel* lblMaker2 = nullptr;
    QTimer Timer1; // one-shot, 2000 ms

    static constexpr int SplashMs = 2000;

signals:
    // The pause is over: show the main window now.
    void finished2000();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool started_ = false;
    bool cursorSet_ = false;
};

} // namespace mv627
