/*
 * Port setup dialog that tries each time it is shown to open every COM port through the shared
 * SerialLink, enables the options that opened and checks the saved port if it opened. Probing
 * leaves the link on the last port it tried, so previousPort_ keeps the port from before, and done
 * switches back to it unless OK has made the new choice the previous port. OK saves the checked
 * port, reopens it and pauses before accepting; waiting_ makes OK, reject and done do nothing
 * during that pause.
 */
#include "frmportset.h"

#include "link/ComPorts.h"
#include "link/Delay.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace mv627 {

frmportset::frmportset(SerialLink& link, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("frmportset"));
    setWindowTitle(QStringLiteral("Port Setup"));
    setModal(true);

    fraportset = new QGroupBox(QStringLiteral("Port setup"), this);
    fraportset->setObjectName(QStringLiteral("fraportset"));
    auto* grid = new QGridLayout(fraportset);
    grid->setHorizontalSpacing(24);
    group_ = new QButtonGroup(this);
    // Button ids are the zero-based index, so checkedId() + 1 is the COM number; four to a row,
    // COM5 (i = 4) starts row 1 at column 0.
    for (int i = 0; i < ComPortCount; ++i) {
        auto* opt = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), fraportset);
        opt->setObjectName(QStringLiteral("optport%1").arg(i));
        optport[std::size_t(i)] = opt;
        group_->addButton(opt, i);
        grid->addWidget(opt, i / 4, i % 4);
    }

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btncancel = new QPushButton(QStringLiteral("cancel"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    connect(btnOK, &QPushButton::clicked, this, &frmportset::onOK);
    connect(btncancel, &QPushButton::clicked, this, &frmportset::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraportset);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmportset::portToolTip(const QString& device, bool opened, const QString& error,
                                bool permissionDenied) {
    // Checked in order: an opened port shows only its device; a refused permission explains the
    // group; any other failure adds the error text, or nothing when there is none.
    if (opened) return device;
    if (permissionDenied) {
        // The group owning the device file; when it cannot be told, the message names no group.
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

// Every showing probes afresh: cables come and go between showings.
void frmportset::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and do not probe again.
    if (!event->spontaneous()) probe();
    QDialog::showEvent(event);
}

void frmportset::probe() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Taken before the loop below moves the link from port to port.
    previousPort_ = link_.commPort();
    // An exclusive group keeps one button checked; exclusivity is lifted so every option can be
    // cleared.
    group_->setExclusive(false);
    for (QRadioButton* opt : optport)
        opt->setChecked(false);
    group_->setExclusive(true);
    for (int i = 0; i < ComPortCount; ++i) {
        // Each port is tried from a closed link, so at most one port is open during the probe.
        if (link_.portOpen()) link_.setPortOpen(false);
        link_.setCommPort(i + 1);
        const bool opened = link_.setPortOpen(true);
        QRadioButton* opt = optport[std::size_t(i)];
        opt->setEnabled(opened);
        opt->setToolTip(portToolTip(link_.devicePath(), opened,
                                    opened ? QString() : link_.device().errorText(),
                                    !opened && link_.device().permissionDenied()));
        // The saved port is preselected only if it opens now; otherwise nothing is checked. After
        // the loop the link stays on COM16, open if it opened.
        if (opened && i + 1 == link_.PortNumber) opt->setChecked(true);
    }
    QApplication::restoreOverrideCursor();
}

void frmportset::onOK() {
    if (waiting_) return;
    // Closes whichever port probing left open.
    if (link_.portOpen()) link_.setPortOpen(false);
    // With nothing checked, no port is saved or opened.
    if (const int i = group_->checkedId(); i >= 0) {
        link_.setCommPort(i + 1);
        link_.PortNumber = qint16(i + 1);
        link_.WriteData();
        link_.setPortOpen(true); // a port that does not open stays closed; the choice is kept all the same
    }
    // Give the radio's interface time to settle before anything talks to it.
    waiting_ = true;
    btnOK->setEnabled(false);
    btncancel->setEnabled(false);
    Delay(300);
    waiting_ = false;
    btnOK->setEnabled(true);
    btncancel->setEnabled(true);
    // The new port becomes the previous one, so done finds no change and does not switch back.
    previousPort_ = link_.commPort();
    accept();
}

// Esc, cancel and the close box all end here; not while OK is still settling the port.
void frmportset::reject() {
    if (!waiting_) QDialog::reject();
}

void frmportset::done(int result) {
    // A close arriving during OK's pause is dropped, so the dialog stays open until OK accepts.
    if (waiting_) return;
    // Cancelled: probing moved the link, so the port from before is reopened. Shown on COM3,
    // probing ends on COM16; cancel closes COM16, selects COM3 and opens it.
    if (link_.commPort() != previousPort_) {
        if (link_.portOpen()) link_.setPortOpen(false);
        link_.setCommPort(previousPort_);
        if (!link_.portOpen()) link_.setPortOpen(true);
    }
    QDialog::done(result);
}

} // namespace mv627
