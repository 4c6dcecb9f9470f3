/*
 * Builds the fixed-size about box by hand, placing every label and the OK button at positions
 * given in twips that a local helper turns into pixels. The maker logo is drawn at the size of its
 * label's place. Every way of closing the box goes through the OK button, so the dialog always
 * ends accepted.
 */
#include "frmAbout.h"

#include "ProductArt.h"

#include <QLabel>
#include <QPushButton>

namespace mv627 {

namespace {
// Integer division truncates and ignores the font: 5730 twips give 382 pixels, 3255 give 217.
constexpr int px(int twips) {
    return twips / 15;
}

QLabel* label(QWidget* parent, const QString& text, int l, int t, int w, int h, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(px(l), px(t), px(w), px(h));
    return label;
}
} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MV-627  Programming Software"));
    setFixedSize(px(5730), px(3255));

    picIcon = label(this, QString(), 120, 360, 2310, 600, "picIcon");
    // label() has already given picIcon its place, so size() here is 154 by 40 pixels (2310 and
    // 600 twips).
    picIcon->setPixmap(makerLogo(picIcon->size()));

    lblTitle = label(this, QStringLiteral("MV627 Transceiver Program"), 2760, 240, 2925, 240, "lblTitle");
    lblVersion = label(this, QStringLiteral("Version: 1.4"), 2760, 600, 2085, 225, "lblVersion");
    lblIssueDate = label(this, QStringLiteral("Issue Date:Nov 2006"), 2760, 960, 2415, 255, "lblIssueDate");
    // These three labels are resized to their text, so only their top left corners keep the places
    // given.
    for (QLabel* l : {lblTitle, lblVersion, lblIssueDate})
        l->adjustSize();

    lblMaker1 =
        label(this, QStringLiteral("Talvo Communications Co., Ltd."), 240, 1560, 3300, 255, "lblMaker1");
    lblMaker2 = label(this, QStringLiteral("Two-way radio programming"), 240, 1920, 3300, 255, "lblMaker2");
    lblMaker3 = label(this, QStringLiteral("Copyright (C) 2006 Talvo"), 240, 2280, 3300, 255, "lblMaker3");

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(3600), px(2400), px(1500), px(420));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::reject() {
    // The click emits clicked, which is connected to accept, so Esc and the close box give
    // Accepted.
    cmdOK->click();
}

} // namespace mv627
