#include "TestLoginDialog.h"

#include "ActivationWatcher.h"
#include "TestModeDialog.h"
#include "files/TestCredentials.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "model/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace mv627 {

namespace {

// The window's caption, and the title of its one message.
const QString LoginCaption = QStringLiteral("Login");
// A quarter larger than 15 twips a pixel, as the main window, so today's fonts fit.
constexpr int px(int twips) {
    return twips / 12;
}
// After the alignment dialog has closed, before the login goes.
constexpr quint32 ClosingPauseMs = 100;
} // namespace

TestLoginDialog::TestLoginDialog(SerialLink& link, TestModeSession& session, Prompts& prompts,
                                 const QString& settingsPath, QWidget* parent)
    : QDialog(parent), link_(link), session_(session), prompts_(prompts), settingsPath_(settingsPath) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(LoginCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(3750), px(1545));

    userNameEdit_ = new QLineEdit(DefaultTestUser, this);
    userNameEdit_->setObjectName(QStringLiteral("txtUserName"));
    userNameEdit_->setGeometry(px(1290), px(135), px(2325), px(345));
    passwordEdit_ = new QLineEdit(this);
    passwordEdit_->setObjectName(QStringLiteral("txtPassword"));
    passwordEdit_->setGeometry(px(1290), px(525), px(2325), px(345));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    // The platform's mask is a bullet; the login shows a star for each character.
    passwordEdit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    const char* captions[] = {"Uesr name(&U):", "Password(&P):"};
    QLineEdit* buddies[] = {userNameEdit_, passwordEdit_};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        label->setGeometry(px(105), px(150 + 390 * i), px(1170), px(270));
        label->setBuddy(buddies[i]);
    }

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setGeometry(px(495), px(1020), px(1140), px(390));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setGeometry(px(2100), px(1020), px(1140), px(390));
    connect(okButton, &QPushButton::clicked, this, &TestLoginDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TestLoginDialog::reject);

    passwordEdit_->setFocus();
    new ActivationWatcher(this, [this] { passwordEdit_->setFocus(); });
}

void TestLoginDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TestLoginDialog::onOkClicked() {
    if (!checkTestLogin(settingsPath_, userNameEdit_->text(), passwordEdit_->text())) {
        prompts_.message(QStringLiteral("Wrong password，Retry please!"), LoginCaption, Prompts::Icon::None,
                         Prompts::Buttons::Ok);
        // Home, Shift+End: the next keystroke replaces the whole attempt.
        passwordEdit_->setFocus();
        passwordEdit_->home(false);
        passwordEdit_->end(true);
        return;
    }
    loginSucceeded_ = true;
    session_.unlock();
    hide();
    TestModeDialog::showModal(link_, session_, prompts_, parentWidget());
    delay(ClosingPauseMs);
    accept();
}

void TestLoginDialog::reject() {
    loginSucceeded_ = false;
    QDialog::reject();
}

void runTestCommand(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent,
                    const QString& settingsPath) {
    link.stopNotifications();
    if (session.unlocked()) {
        TestModeDialog::showModal(link, session, prompts, parent);
        return;
    }
    TestLoginDialog login(link, session, prompts, settingsPath, parent);
    login.exec();
}

} // namespace mv627
