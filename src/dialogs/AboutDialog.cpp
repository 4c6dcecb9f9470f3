#include "AboutDialog.h"

#include "ProductArt.h"
#include "ProductTexts.h"

#include <QLabel>
#include <QPushButton>

namespace mv627 {

namespace {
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

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MV-627  Programming Software"));
    setFixedSize(px(5730), px(3255));

    QLabel* logo = label(this, QString(), 120, 360, 2310, 600, "picIcon");
    logo->setPixmap(makerLogo(logo->size()));

    for (QLabel* l :
         {label(this, ProductTexts::Title, 2760, 240, 2925, 240, "lblTitle"),
          label(this, ProductTexts::Version, 2760, 600, 2085, 225, "lblVersion"),
          label(this, QStringLiteral("Issue Date:Nov 2006"), 2760, 960, 2415, 255, "lblIssueDate")})
        l->adjustSize();

    label(this, ProductTexts::Maker, 240, 1560, 3300, 255, "lblMaker1");
    label(this, QStringLiteral("Two-way radio programming"), 240, 1920, 3300, 255, "lblMaker2");
    label(this, QStringLiteral("Copyright (C) 2006 Talvo"), 240, 2280, 3300, 255, "lblMaker3");

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setGeometry(px(3600), px(2400), px(1500), px(420));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::reject() {
    okButton_->click();
}

} // namespace mv627
