/*
 * Shows the startup splash: a frameless, fixed-size window holding a picture and labels placed in
 * twips, with a raised panel drawn over them as its border. Its first show starts a single-shot
 * timer and sets a wait cursor; when the timer fires, the cursor is restored, finished2000 is
 * emitted and the window closes. cursorSet_ pairs every override cursor set here with one restore,
 * whether the timer fires or the window is destroyed first.
 */
#include "Form2.h"

#include "ProductArt.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace mv627 {

namespace {
// At 15 twips to a pixel, with truncation: px(5415) = 361 and px(5730) = 382.
constexpr int px(int twips) {
    return twips / 15;
}
} // namespace

// A splash-screen window has no caption, stays out of the task bar and is placed by the
// window manager like a splash; the raised panel stands in for the fixed dialog border.
Form2::Form2(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(px(5415), px(5730));

    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    // The border covers the whole window; it is raised above the labels further on.
    border->setGeometry(rect());

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The picture starts 16 pixels left of the window, so its left edge is cut off.
    Picture1->setGeometry(px(-240), px(0), px(5655), px(3975));
    // Drawn for the label's size, which is only known once setGeometry has run.
    Picture1->setPixmap(productPicture(Picture1->size()));

    lblTitle = new QLabel(QStringLiteral("MV627 Transceiver Program"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(px(1320), px(4200), px(4095), px(375));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(14.25);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: #0000ff;"));

    lblVersion = new QLabel(QStringLiteral("Version: 1.4"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(px(3600), px(4680), px(1695), px(255));
    QFont versionFont = lblVersion->font();
    versionFont.setPointSizeF(9);
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    lblVersion->setStyleSheet(QStringLiteral("color: #000080;"));

    lblMaker1 = new QLabel(QStringLiteral("Talvo Communications Co., Ltd."), this);
    lblMaker1->setObjectName(QStringLiteral("lblMaker1"));
    lblMaker1->setGeometry(px(120), px(4920), px(5100), px(300));
    lblMaker2 = new QLabel(QStringLiteral("Copyright (C) 2006 Talvo. All rights reserved."), this);
    lblMaker2->setObjectName(QStringLiteral("lblMaker2"));
    lblMaker2->setGeometry(px(120), px(5280), px(5100), px(300));

    // Raised last so that the panel's edge is drawn over the picture and the labels, not under
    // them.
    border->raise();

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer); // a coarse timer may fire a little early
    Timer1.setInterval(SplashMs);
    // On timeout the cursor is restored only when this window set it, and the flag is cleared, so
    // the destructor does not restore it a second time.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Timer1.stop();
        if (cursorSet_) {
            cursorSet_ = false;
            QApplication::restoreOverrideCursor();
        }
        emit finished2000();
        close();
    });
}

Form2::~Form2() {
    // Covers a splash destroyed before its timer fired, which would otherwise leave the wait
    // cursor on the application.
    if (cursorSet_) QApplication::restoreOverrideCursor();
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the window again neither restarts the timer nor pushes a second override cursor.
    if (started_) return;
    started_ = true;
    Timer1.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
}

} // namespace mv627
