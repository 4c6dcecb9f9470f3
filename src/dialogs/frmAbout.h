#pragma once
// The about box of the Help menu.

#include <QDialog>

class QLabel;
class QPushButton;

namespace mv627 {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIssueDate = nullptr;
    QLabel* lblMaker1 = nullptr;
    QLabel* lblMaker2 = nullptr;
    QLabel* lblMaker3 = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    // Esc and the close box press OK, as the box's only button is also its cancel button.
    void reject() override;
};

} // namespace mv627
