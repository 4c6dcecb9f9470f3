/*
 * Lets the user pick one of ComPortCount serial ports. Each showing probes every port through the
 * link: only ports that open are enabled, each gets a tooltip and a report, and the link's current
 * port is preselected if it opened. choose() runs a local event loop until OK or a close. OK sets
 * confirmed_ and disables both buttons. After that, reject() is ignored, so the dialog stays
 * visible while runPortSetup applies the choice. An event filter on the frame and the options
 * tracks hover and focus to decide which port's report shows beside them.
 */
#include "PortSetupDialog.h"

#include "Accessibility.h"
#include "WindowLook.h"
#include "files/PortSettingFile.h"
#include "link/ComPorts.h"
#include "link/PortDescription.h"
#include "link/SerialLink.h"
#include "model/Translatable.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace mv627 {

namespace {
// In twips; the design gives the dialog no places. The options stand in four rows of four, and
// beside them what is behind the selected or hovered port.
constexpr int Width = 8400, Height = 2655;
// Frame and detail rectangles in twips, as left, top, width, height.
constexpr TwipRect PortFrame{120, 120, 4440, 1830};
constexpr TwipRect PortDetails{4680, 210, 3600, 1740};
constexpr int OptionLeft = 240, OptionTop = 330, OptionColumnStep = 1050, OptionRowStep = 360;
constexpr int OptionWidth = 990, OptionHeight = 300;
constexpr TwipRect OkButton{5640, 2130, 1215, 375}, CancelButton{7065, 2130, 1215, 375};
} // namespace

PortSetupDialog::PortSetupDialog(SerialLink& link, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("frmportset"));
    setWindowTitle(tr("Port Setup"));
    setWindowIcon(toolIcon());
    setModal(true);
    TwipLayout places;

    // The frame's keyboard letter reaches the selected port.
    auto* portFrame =
        places.place(new QGroupBox(withKeyboardLetter(tr("Port setup"), QLatin1Char('P')), this), PortFrame);
    portFrame->setObjectName(QStringLiteral("fraportset"));
    // Installed to catch the frame's own shortcut event in eventFilter.
    portFrame->installEventFilter(this);
    portOptions_ = new QButtonGroup(this);
    for (int i = 0; i < ComPortCount; ++i) {
        // Option i is labelled comPortName(i + 1) and has button id i.
        auto* option = new QRadioButton(comPortName(i + 1), portFrame);
        option->setObjectName(QStringLiteral("optport%1").arg(i));
        portOptions_->addButton(option, i);
        option->installEventFilter(this);
        // Option i goes in column i % 4, row i / 4. For i = 5: left 240 + 1050 = 1290, top 330 +
        // 360 = 690.
        places.place(option, {OptionLeft + i % 4 * OptionColumnStep, OptionTop + i / 4 * OptionRowStep,
                              OptionWidth, OptionHeight});
    }

    portDetails_ = places.place(new QLabel(this), PortDetails);
    portDetails_->setObjectName(QStringLiteral("portDetails"));
    portDetails_->setWordWrap(true);
    portDetails_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    portDetails_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    portDetails_->setAccessibleName(tr("Port details"));
    // Any toggle refreshes the details, since with nothing hovered or focused they show the
    // checked port.
    connect(portOptions_, &QButtonGroup::idToggled, this, [this] { showPortDetails(); });

    okButton_ = places.place(new QPushButton(tr("OK"), this), OkButton);
    okButton_->setObjectName(QStringLiteral("btnOK"));
    // The default button, so Enter presses OK.
    okButton_->setDefault(true);
    cancelButton_ = places.place(new QPushButton(tr("cancel"), this), CancelButton);
    cancelButton_->setObjectName(QStringLiteral("btncancel"));
    connect(okButton_, &QPushButton::clicked, this, &PortSetupDialog::onOkClicked);
    // Goes through the overridden reject, which does nothing after OK.
    connect(cancelButton_, &QPushButton::clicked, this, &PortSetupDialog::reject);

    places.applyToWindow(this, Width, Height);
}

QString PortSetupDialog::portToolTip(const QString& device, bool opened, const QString& error,
                                     bool permissionDenied) {
    // An opened port shows only its device path.
    if (opened) return device;
    if (permissionDenied) {
        // The group that owns the device file. When it is unknown, a generic permission message is
        // given.
        const QString group = QFileInfo(device).group();
        if (group.isEmpty())
            return tr("%1\nPermission denied: your user must be a member of the group that owns this device.")
                .arg(device);
        return tr("%1\nPermission denied: your user must be a member of the group \"%2\" that owns this "
                  "device "
                  "(sudo usermod -aG %2 $USER, then log in again).")
            .arg(device, group);
    }
    // A non-empty error is translated in the message context and put on a second line.
    return error.isEmpty() ? device
                           : QStringLiteral("%1\n%2").arg(device, translated(TextContext::Message, error));
}

QString PortSetupDialog::portDetailsText() const {
    // The pointer or the keyboard, whichever moved last; else the selection.
    const int first = focusMovedLast_ ? focused_ : hovered_, second = focusMovedLast_ ? hovered_ : focused_;
    const int shown = first >= 0 ? first : second >= 0 ? second : portOptions_->checkedId();
    // The bounds check also covers the time before the first probe, when reports_ is empty.
    return shown >= 0 && shown < reports_.size() ? reports_[shown] : QString();
}

void PortSetupDialog::showPortDetails() {
    if (portDetails_) portDetails_->setText(portDetailsText());
}

bool PortSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    // The frame's letter moves focus to the checked option, else to the first enabled one. The
    // event is consumed either way.
    if (event->type() == QEvent::Shortcut && qobject_cast<QGroupBox*>(watched)) {
        // The frame's letter: the selected port, else the first that opens.
        QAbstractButton* target = portOptions_->checkedButton();
        for (QAbstractButton* option : portOptions_->buttons())
            if (!target && option->isEnabled()) target = option;
        if (target) target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    // Gives -1 for the frame or any object not in the group.
    const int id = portOptions_->id(qobject_cast<QAbstractButton*>(watched));
    switch (event->type()) {
    case QEvent::Enter:
        hovered_ = id;
        focusMovedLast_ = false;
        break;
    case QEvent::Leave:
        if (hovered_ == id) hovered_ = -1;
        break;
    case QEvent::FocusIn:
        // The focus the window takes as it opens is not the user's move.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) break;
        focused_ = id;
        focusMovedLast_ = true;
        break;
    case QEvent::FocusOut:
        if (focused_ == id) focused_ = -1;
        break;
    default:
        // Other events skip the details refresh.
        return QDialog::eventFilter(watched, event);
    }
    showPortDetails();
    return QDialog::eventFilter(watched, event);
}

std::optional<int> PortSetupDialog::choose() {
    // Reset so that each call starts with working buttons and no confirmation.
    confirmed_ = false;
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    QEventLoop loop;
    choosing_ = &loop;
    // finished comes from reject and ends the loop. OK ends it through choosing_ without finishing
    // the dialog, which is why the dialog stays on screen.
    const QMetaObject::Connection closed = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    // The user's time, not a wait of the tool: no clock is involved.
    loop.exec(QEventLoop::DialogExec);
    disconnect(closed);
    choosing_ = nullptr;
    if (!confirmed_) return std::nullopt;
    // checkedId is -1 with nothing checked, so this gives 0.
    return portOptions_->checkedId() + 1; // 0 when nothing is selected
}

// Every showing probes afresh: cables come and go between showings.
void PortSetupDialog::showEvent(QShowEvent* event) {
    // Only show events sent by the program, such as show() in choose(), probe again. Spontaneous
    // ones from the window system do not.
    if (!event->spontaneous()) probe();
    QDialog::showEvent(event);
}

void PortSetupDialog::probe() {
    // The wait cursor covers the whole probe and is restored at its end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
    // all options are cleared.
    portOptions_->setExclusive(false);
    for (QAbstractButton* option : portOptions_->buttons())
        option->setChecked(false);
    portOptions_->setExclusive(true);
    reports_.clear();
    for (int i = 0; i < ComPortCount; ++i) {
        // The device path, open error and permission flag are read from the link right after each
        // probe, so they describe port i + 1.
        const PortReport report = probePort(link_, i + 1);
        reports_ << portReportText(report);
        const bool opened = report.opens;
        QAbstractButton* option = portOptions_->button(i);
        option->setEnabled(opened);
        option->setToolTip(portToolTip(link_.devicePath(), opened, opened ? QString() : link_.openError(),
                                       !opened && link_.openRefusedPermission()));
        // The link's current port is preselected only if it opened in this probe.
        if (opened && i + 1 == link_.portNumber()) option->setChecked(true);
    }
    showPortDetails();
    QApplication::restoreOverrideCursor();
}

void PortSetupDialog::onOkClicked() {
    // Repeated clicks after the first do nothing.
    if (confirmed_) return;
    confirmed_ = true;
    okButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    // Ends choose()'s loop without closing the dialog.
    if (choosing_) choosing_->quit();
}

// Esc, cancel and the close box all end here; not after OK, while the choice is applied.
void PortSetupDialog::reject() {
    if (!confirmed_) QDialog::reject();
}

void runPortSetup(SerialLink& link, const PortSettingFile& portSetting, QWidget* parent) {
    const int previousPort = link.comPort(); // the probe leaves the port on COM16
    PortSetupDialog dialog(link, parent);
    // The choice and the port from before the probe go to the link. The setting is saved only when
    // the link reports the choice applied. The dialog leaves the screen when it is destroyed at
    // the end of this function.
    if (link.applyPortChoice(dialog.choose(), previousPort))
        portSetting.save(link.portNumber()); // a file that cannot be written goes unreported
}

} // namespace mv627
