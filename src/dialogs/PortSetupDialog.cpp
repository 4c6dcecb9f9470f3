#include "PortSetupDialog.h"

#include "link/ComPorts.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace mv627 {

PortSetupDialog::PortSetupDialog(SerialLink& link, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("frmportset"));
    setWindowTitle(QStringLiteral("Port Setup"));
    setModal(true);

    auto* portFrame = new QGroupBox(QStringLiteral("Port setup"), this);
    portFrame->setObjectName(QStringLiteral("fraportset"));
    auto* grid = new QGridLayout(portFrame);
    grid->setHorizontalSpacing(24);
    portOptions_ = new QButtonGroup(this);
    for (int i = 0; i < ComPortCount; ++i) {
        auto* option = new QRadioButton(comPortName(i + 1), portFrame);
        option->setObjectName(QStringLiteral("optport%1").arg(i));
        portOptions_->addButton(option, i);
        grid->addWidget(option, i / 4, i % 4);
    }

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("btnOK"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("btncancel"));
    connect(okButton_, &QPushButton::clicked, this, &PortSetupDialog::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &PortSetupDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portFrame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString PortSetupDialog::portToolTip(const QString& device, bool opened, const QString& error,
                                     bool permissionDenied) {
    if (opened) return device;
    if (permissionDenied) {
        const QString group = QFileInfo(device).group();
        if (group.isEmpty())
            return tr("%1\nPermission denied: your user must be a member of the group that owns this device.")
                .arg(device);
        return tr("%1\nPermission denied: your user must be a member of the group \"%2\" that owns this "
                  "device "
                  "(sudo usermod -aG %2 $USER, then log in again).")
            .arg(device, group);
    }
    return error.isEmpty() ? device : QStringLiteral("%1\n%2").arg(device, error);
}

std::optional<int> PortSetupDialog::choose() {
    confirmed_ = false;
    okButton_->setEnabled(true);
    cancelButton_->setEnabled(true);
    QEventLoop loop;
    choosing_ = &loop;
    const QMetaObject::Connection closed = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    // The user's time, not a wait of the tool: no clock is involved.
    loop.exec(QEventLoop::DialogExec);
    disconnect(closed);
    choosing_ = nullptr;
    if (!confirmed_) return std::nullopt;
    return portOptions_->checkedId() + 1; // 0 when nothing is selected
}

// Every showing probes afresh: cables come and go between showings.
void PortSetupDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) probe();
    QDialog::showEvent(event);
}

void PortSetupDialog::probe() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    portOptions_->setExclusive(false);
    for (QAbstractButton* option : portOptions_->buttons())
        option->setChecked(false);
    portOptions_->setExclusive(true);
    for (int i = 0; i < ComPortCount; ++i) {
        link_.close();
        link_.setComPort(i + 1);
        const bool opened = link_.open();
        QAbstractButton* option = portOptions_->button(i);
        option->setEnabled(opened);
        option->setToolTip(portToolTip(link_.devicePath(), opened, opened ? QString() : link_.openError(),
                                       !opened && link_.openRefusedPermission()));
        if (opened && i + 1 == link_.portNumber()) option->setChecked(true);
    }
    QApplication::restoreOverrideCursor();
}

void PortSetupDialog::onOkClicked() {
    if (confirmed_) return;
    confirmed_ = true;
    okButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    if (choosing_) choosing_->quit();
}

// Esc, cancel and the close box all end here; not after OK, while the choice is applied.
void PortSetupDialog::reject() {
    if (!confirmed_) QDialog::reject();
}

void runPortSetup(SerialLink& link, QWidget* parent) {
    const int previousPort = link.comPort(); // the probe leaves the port on COM16
    PortSetupDialog dialog(link, parent);
    link.applyPortChoice(dialog.choose(), previousPort);
}

} // namespace mv627
