#pragma once
// The about box of the Help menu.

#include <QDialog>

class QPushButton;

namespace mv627 {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

public slots:
    // Esc and the close box press OK, as the box's only button is also its cancel button.
    void reject() override;

private:
    QPushButton* okButton_ = nullptr;
};

} // namespace mv627
