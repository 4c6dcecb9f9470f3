#include "SplashScreen.h"

#include "ProductArt.h"
#include "ProductTexts.h"
#include "WindowLook.h"
#include "link/Clock.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace mv627 {

namespace {
// In twips. The design gives the maker labels no size; the first stops short of the version
// above its right end.
constexpr int Width = 5415, Height = 5730;
constexpr TwipRect Picture{-240, 0, 5655, 3975};
constexpr TwipRect Title{1320, 4200, 4095, 375}, Version{3600, 4680, 1695, 255};
constexpr TwipRect Maker1{120, 4920, 3360, 300}, Maker2{120, 5280, 5100, 300};
} // namespace

// A splash-screen window has no caption, stays out of the task bar and is placed by the
// window manager like a splash; the raised panel stands in for the fixed dialog border.
SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(toolIcon());
    TwipLayout places;

    auto* picture = places.place(new QLabel(this), Picture);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The picture reaches past the window's left edge: its art fills the part that shows, so
    // none of it is cut off.
    picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* title = places.place(new QLabel(ProductTexts::shown(ProductTexts::Title), this), Title);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14.25);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #0000ff;"));

    auto* version = places.place(new QLabel(ProductTexts::shown(ProductTexts::Version), this), Version);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = version->font();
    versionFont.setPointSizeF(9);
    versionFont.setBold(true);
    version->setFont(versionFont);
    version->setStyleSheet(QStringLiteral("color: #000080;"));

    places.place(new QLabel(ProductTexts::Maker, this), Maker1)->setObjectName(QStringLiteral("lblMaker1"));
    places.place(new QLabel(tr("Copyright (C) 2006 Talvo. All rights reserved."), this), Maker2)
        ->setObjectName(QStringLiteral("lblMaker2"));

    places.applyToWindow(this, Width, Height);
    picture->setPixmap(drawnFor(picture, picture->geometry().intersected(rect()).size(), productPicture));

    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(rect());
}

void SplashScreen::endPause() {
    if (cursorSet_) {
        cursorSet_ = false;
        QApplication::restoreOverrideCursor();
    }
    emit pauseEnded();
    close();
}

SplashScreen::~SplashScreen() {
    if (cursorSet_) QApplication::restoreOverrideCursor();
}

void SplashScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    currentClock().callAfter(PauseMs, this, [this] { endPause(); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
}

} // namespace mv627
