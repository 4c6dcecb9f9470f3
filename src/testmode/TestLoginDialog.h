#pragma once
// The test-mode login. It asks once per run; a success unlocks the test mode for the rest of the
// run and opens the alignment dialog.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mv627 {

class Prompts;
class SerialLink;
class TestModeSession;

class TestLoginDialog : public QDialog {
    Q_OBJECT
public:
    TestLoginDialog(SerialLink& link, TestModeSession& session, Prompts& prompts, const QString& settingsPath,
                    QWidget* parent = nullptr);

    // True after a successful login, false after Cancel; a refused attempt leaves it alone.
    bool loginSucceeded() const { return loginSucceeded_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onOkClicked();

    SerialLink& link_;
    TestModeSession& session_;
    Prompts& prompts_;
    QString settingsPath_;
    bool loginSucceeded_ = false;

    QLineEdit* userNameEdit_ = nullptr;
    QLineEdit* passwordEdit_ = nullptr;
};

// The Test command: switches the link's notifications off (the test windows poll the port
// themselves), then opens the alignment dialog, or the login first while the session is locked.
// Returns when the window it opened has closed.
void runTestCommand(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent,
                    const QString& settingsPath);

} // namespace mv627
