/*
 * Builds the Help menu's about box as a fixed-size dialog, placing every label and the OK button
 * by twip rectangles through one TwipLayout. The window gets its pixel size from that layout
 * before the logo is drawn, because the logo is drawn to the size its label ends up with. Every
 * way of closing the box goes through the OK button.
 */
#include "AboutDialog.h"

#include "ProductArt.h"
#include "ProductTexts.h"
#include "WindowLook.h"

#include <QLabel>
#include <QPushButton>

namespace mv627 {

namespace {

// In twips. The design gives the maker labels no width: they reach as far as the OK button.
constexpr int Width = 5730, Height = 3255;
constexpr TwipRect Logo{120, 360, 2310, 600};
constexpr TwipRect Title{2760, 240, 2925, 240}, Version{2760, 600, 2085, 225},
    IssueDate{2760, 960, 2415, 255};
constexpr TwipRect Maker1{240, 1560, 3300, 255}, Maker2{240, 1920, 3300, 255}, Maker3{240, 2280, 3300, 255};
constexpr TwipRect OkButton{3600, 2400, 1500, 420};

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About MV-627  Programming Software"));
    setWindowIcon(toolIcon());

    TwipLayout places;
    // Every label is created through places, so applyToWindow later sizes it with the others; the
    // name given becomes its object name.
    const auto label = [&](const QString& text, const TwipRect& r, const char* name) {
        auto* l = places.place(new QLabel(text, this), r);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    QLabel* logo = label(QString(), Logo, "picIcon");
    label(ProductTexts::shown(ProductTexts::Title), Title, "lblTitle");
    label(ProductTexts::shown(ProductTexts::Version), Version, "lblVersion");
    label(tr("Issue Date:Nov 2006"), IssueDate, "lblIssueDate");
    label(ProductTexts::Maker, Maker1, "lblMaker1");
    label(tr("Two-way radio programming"), Maker2, "lblMaker2");
    label(tr("Copyright (C) 2006 Talvo"), Maker3, "lblMaker3");

    okButton_ = places.place(new QPushButton(tr("OK"), this), OkButton);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The widgets only get their pixel sizes here, so nothing that depends on a size can run
    // before this line.
    places.applyToWindow(this, Width, Height);
    // Drawn after the layout because the picture is made for the label's final size.
    logo->setPixmap(drawnFor(logo, logo->size(), makerLogo));
}

void AboutDialog::reject() {
    // Clicking OK emits clicked, which calls accept, so Esc and the close box end the dialog as
    // Accepted rather than Rejected.
    okButton_->click();
}

} // namespace mv627
