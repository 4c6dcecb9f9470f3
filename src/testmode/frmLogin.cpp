/*
 * A test-mode login window whose widgets are placed in pixels converted from twips at twelve twips
 * a pixel. On OK it checks the typed name and password against the credentials at the settings
 * path; a refusal shows a message and selects the password for retyping. A success sets the
 * application-wide TestModeFlags::TestModeUnlocked, hides the login, runs Dialog modally and
 * accepts only after that has closed. runTestCommand reads the same flag to skip the login for the
 * rest of the run.
 */
#include "frmLogin.h"

#include "Dialog.h"
#include "FormActivate.h"
#include "TestCredentials.h"
#include "TestModeFlags.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "model/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace mv627 {

namespace {
// A quarter larger than 15 twips a pixel, as the main window, so today's fonts fit.
constexpr int px(int twips) {
    // Integer division truncates: 3750 twips give 312 pixels, and 1545 give 128, since 128.75 is
    // cut down.
    return twips / 12;
}
} // namespace

frmLogin::frmLogin(SerialLink& link, Prompts& prompts, const QString& settingsPath, QWidget* parent)
    : QDialog(parent), link_(link), prompts_(prompts), settingsPath_(settingsPath) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A fixed 312 x 128 pixel window.
    setFixedSize(px(3750), px(1545));

    // The user name starts filled in, so usually only the password is typed.
    txtUserName = new QLineEdit(QStringLiteral("Talvo"), this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setGeometry(px(1290), px(135), px(2325), px(345));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(px(1290), px(525), px(2325), px(345));
    txtPassword->setEchoMode(QLineEdit::Password);
    // The platform's mask is a bullet; the login shows a star for each character.
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    const char* captions[] = {"Uesr name(&U):", "Password(&P):"};
    QLineEdit* buddies[] = {txtUserName, txtPassword};
    // lblLabels holds two labels, one for each entry of captions and buddies.
    for (std::size_t i = 0; i < lblLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        // The rows are 390 twips apart: the captions' tops are at px(150) = 12 and px(540) = 45
        // pixels.
        label->setGeometry(px(105), px(150 + 390 * int(i)), px(1170), px(270));
        label->setBuddy(buddies[i]);
        lblLabels[i] = label;
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(495), px(1020), px(1140), px(390));
    // Enter in either edit box presses OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(px(2100), px(1020), px(1140), px(390));
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    // Cancel goes through the overridden reject(), as Esc does, and clears LoginSucceeded.
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::reject);

    txtPassword->setFocus();
    // FormActivate calls back on the first show and whenever the window becomes active after
    // another of the tool's windows, putting the focus back in the password box each time.
    new FormActivate(this, [this] { txtPassword->setFocus(); });
}

void frmLogin::showEvent(QShowEvent* event) {
    // Only a show the program asked for centres the frame on the screen's available area; a
    // spontaneous show keeps the window where it is.
    if (!event->spontaneous()) {
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void frmLogin::cmdOK_Click() {
    // A refusal returns early and leaves LoginSucceeded as it was.
    if (!checkTestLogin(settingsPath_, txtUserName->text(), txtPassword->text())) {
        prompts_.message(QStringLiteral("Wrong password，Retry please!"), QStringLiteral("Login"),
                         Prompts::Icon::None, Prompts::Buttons::Ok);
        // Home, Shift+End: the next keystroke replaces the whole attempt.
        txtPassword->setFocus();
        txtPassword->home(false);
        txtPassword->end(true);
        return;
    }
    LoginSucceeded = true;
    // The flag is static, so the unlock holds for every later Test command until
    // TestModeFlags::reset.
    TestModeFlags::TestModeUnlocked = true;
    hide();
    // Blocks until Dialog closes; it is given the login's parent, not the hidden login.
    Dialog::showModal(link_, prompts_, parentWidget());
    delay(100);
    // Ends the login's exec only after the test dialog and the pause.
    accept();
}

void frmLogin::reject() {
    LoginSucceeded = false;
    QDialog::reject();
}

void runTestCommand(SerialLink& link, Prompts& prompts, QWidget* parent, const QString& settingsPath) {
    link.stopNotifications();
    // Once unlocked, the Test command goes straight to the test dialog.
    if (TestModeFlags::TestModeUnlocked) {
        Dialog::showModal(link, prompts, parent);
        return;
    }
    // On the stack, so exec() blocks and the login is destroyed when this returns.
    frmLogin login(link, prompts, settingsPath, parent);
    login.exec();
}

} // namespace mv627
