/*
 * The test-mode login window: it builds two edit boxes and two buttons placed in twips, centres
 * itself on the screen when the program shows it, and on OK checks the typed name and password
 * against the credentials kept at the settings path. A refused attempt shows one message and
 * selects the password for retyping. A success unlocks the session, hides the login, runs the
 * alignment dialog modally and accepts only once that dialog has closed, so the login's exec in
 * runTestCommand returns at the end of the whole test session. runTestCommand skips the login
 * altogether while the session is unlocked.
 */
#include "TestLoginDialog.h"

#include "ActivationWatcher.h"
#include "TestModeDialog.h"
#include "dialogs/WindowLook.h"
#include "files/TestCredentials.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "model/Prompts.h"
#include "model/Translatable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace mv627 {

namespace {

// The window's caption, and the title of its one message.
const QString LoginCaption = QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Login"));
// In twips; the design gives only the window's size. The captions have room for today's wider
// fonts.
constexpr int Width = 3750, Height = 1545;
constexpr TwipRect UserNameBox{1500, 135, 2115, 345}, PasswordBox{1500, 525, 2115, 345};
// The second numbers put each caption 15 twips below its edit box (150 against 135, 540 against
// 525), and both rows sit 390 twips apart.
constexpr TwipRect UserNameLabel{105, 150, 1380, 270}, PasswordLabel{105, 540, 1380, 270};
constexpr TwipRect OkButton{495, 1020, 1140, 390}, CancelButton{2100, 1020, 1140, 390};
// After the alignment dialog has closed, before the login goes.
constexpr quint32 ClosingPauseMs = 100;
} // namespace

// The link, session and prompts are held by reference and must outlive the dialog; runTestCommand
// keeps them alive by building the login on its own stack frame for the length of exec().
TestLoginDialog::TestLoginDialog(SerialLink& link, TestModeSession& session, Prompts& prompts,
                                 const QString& settingsPath, QWidget* parent)
    : QDialog(parent), link_(link), session_(session), prompts_(prompts), settingsPath_(settingsPath) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(translated(TextContext::Message, LoginCaption));
    // CustomizeWindowHint drops the default decorations, so only the hints listed here are used: a
    // title, a system menu and a close button, with no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(toolIcon());
    TwipLayout places;

    // The user name starts filled in with DefaultTestUser, so usually only the password has to be
    // typed.
    userNameEdit_ = places.place(new QLineEdit(DefaultTestUser, this), UserNameBox);
    userNameEdit_->setObjectName(QStringLiteral("txtUserName"));
    passwordEdit_ = places.place(new QLineEdit(this), PasswordBox);
    passwordEdit_->setObjectName(QStringLiteral("txtPassword"));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    // The platform's mask is a bullet; the login shows a star for each character.
    passwordEdit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    // Marked here and translated by tr() in the loop below; the & before a letter gives the
    // caption its Alt shortcut.
    const char* captions[] = {QT_TR_NOOP("Uesr name(&U):"), QT_TR_NOOP("Password(&P):")};
    const TwipRect captionPlaces[] = {UserNameLabel, PasswordLabel};
    QLineEdit* buddies[] = {userNameEdit_, passwordEdit_};
    for (int i = 0; i < 2; ++i) {
        auto* label = places.place(new QLabel(tr(captions[i]), this), captionPlaces[i]);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        // With the edit box as the label's buddy, the caption's Alt shortcut moves the focus into
        // that box.
        label->setBuddy(buddies[i]);
    }

    auto* okButton = places.place(new QPushButton(tr("OK"), this), OkButton);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is what Enter in either edit box presses.
    okButton->setDefault(true);
    auto* cancelButton = places.place(new QPushButton(tr("Cancel"), this), CancelButton);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    connect(okButton, &QPushButton::clicked, this, &TestLoginDialog::onOkClicked);
    // Cancel goes through the overridden reject(), as Esc does through QDialog, so each of them
    // clears loginSucceeded_.
    connect(cancelButton, &QPushButton::clicked, this, &TestLoginDialog::reject);

    places.applyToWindow(this, Width, Height);

    passwordEdit_->setFocus();
    // Whenever the watcher reports the window as active again, typing goes back into the password
    // box, not to whichever control last had the focus.
    new ActivationWatcher(this, [this] { passwordEdit_->setFocus(); });
}

void TestLoginDialog::showEvent(QShowEvent* event) {
    // Only a show that the program asked for (show or exec) centres the window; a spontaneous show
    // from the window system keeps wherever the window is.
    if (!event->spontaneous()) {
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            // The frame geometry includes the title bar, so the whole window, and not only its
            // client area, is centred on the screen's available area.
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TestLoginDialog::onOkClicked() {
    // A refusal returns early and leaves loginSucceeded_ as it was, so the dialog stays open for
    // another attempt.
    if (!checkTestLogin(settingsPath_, userNameEdit_->text(), passwordEdit_->text())) {
        prompts_.message(QStringLiteral(QT_TRANSLATE_NOOP("mv627::Message", "Wrong password，Retry please!")),
                         LoginCaption, Prompts::Icon::None, Prompts::Buttons::Ok);
        // Home, Shift+End: the next keystroke replaces the whole attempt.
        passwordEdit_->setFocus();
        passwordEdit_->home(false);
        passwordEdit_->end(true);
        return;
    }
    loginSucceeded_ = true;
    // The unlock comes before the alignment dialog opens, so the run stays unlocked even if that
    // dialog then fails to reach the radio.
    session_.unlock();
    hide();
    // Blocks until the alignment dialog closes. It is given the login's parent, not the hidden
    // login, so the window that showModal disables for the handshake is the one behind.
    TestModeDialog::showModal(link_, session_, prompts_, parentWidget());
    delay(ClosingPauseMs);
    // Only here does the login's exec() return, once the whole test session is over.
    accept();
}

void TestLoginDialog::reject() {
    loginSucceeded_ = false;
    QDialog::reject();
}

void runTestCommand(SerialLink& link, TestModeSession& session, Prompts& prompts, QWidget* parent,
                    const QString& settingsPath) {
    // Notifications go off on both paths, whether the login is needed or not.
    link.stopNotifications();
    if (session.unlocked()) {
        TestModeDialog::showModal(link, session, prompts, parent);
        return;
    }
    // Built on the stack, so the login and everything it references are gone when this returns.
    TestLoginDialog login(link, session, prompts, settingsPath, parent);
    login.exec();
}

} // namespace mv627
