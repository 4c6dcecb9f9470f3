#pragma once
// The test-mode login. It asks once per run; a success unlocks the test mode for the rest of
// the run and opens the test dialog.

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mv627 {

class Prompts;
class SerialLink;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    frmLogin(SerialLink& link, Prompts& prompts, const QString& settingsPath, QWidget* parent = nullptr);

    // True after a successful login, false after Cancel; a refused attempt leaves it alone.
    bool LoginSucceeded = false;

    std::array<QLabel*, 2> lblLabels{};
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();

    SerialLink& link_;
    Prompts& prompts_;
    QString settingsPath_;
};

// The Test command: switches the link's notifications off (the test windows poll the port
// themselves), then opens the test dialog, or the login first while the test mode is locked.
// Returns when the window it opened has closed.
void runTestCommand(SerialLink& link, Prompts& prompts, QWidget* parent, const QString& settingsPath);

} // namespace mv627
