#include "SplashScreen.h"

#include "ProductArt.h"
#include "ProductTexts.h"
#include "link/Clock.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace mv627 {

namespace {
constexpr int px(int twips) {
    return twips / 15;
}
} // namespace

// A splash-screen window has no caption, stays out of the task bar and is placed by the
// window manager like a splash; the raised panel stands in for the fixed dialog border.
SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(px(5415), px(5730));

    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(rect());

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(px(-240), px(0), px(5655), px(3975));
    picture->setPixmap(productPicture(picture->size()));

    auto* title = new QLabel(ProductTexts::Title, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(px(1320), px(4200), px(4095), px(375));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(14.25);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #0000ff;"));

    auto* version = new QLabel(ProductTexts::Version, this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(px(3600), px(4680), px(1695), px(255));
    QFont versionFont = version->font();
    versionFont.setPointSizeF(9);
    versionFont.setBold(true);
    version->setFont(versionFont);
    version->setStyleSheet(QStringLiteral("color: #000080;"));

    auto* maker = new QLabel(ProductTexts::Maker, this);
    maker->setObjectName(QStringLiteral("lblMaker1"));
    maker->setGeometry(px(120), px(4920), px(5100), px(300));
    auto* copyright = new QLabel(QStringLiteral("Copyright (C) 2006 Talvo. All rights reserved."), this);
    copyright->setObjectName(QStringLiteral("lblMaker2"));
    copyright->setGeometry(px(120), px(5280), px(5100), px(300));

    border->raise();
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
