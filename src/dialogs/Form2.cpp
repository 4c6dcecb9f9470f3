#include "Form2.h"

#include <QApplication>
#include <QLabel>

namespace mv627 {

Form2::Form2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(5415 / 15, 5730 / 15);
    auto* title = new QLabel(QStringLiteral("MV627 Transceiver Program"), this);
    title->setGeometry(1320 / 15, 4200 / 15, 4095 / 15, 375 / 15);
    auto* version = new QLabel(QStringLiteral("Version: 1.4"), this);
    version->setGeometry(3600 / 15, 4680 / 15, 1695 / 15, 255 / 15);
    Timer1.setSingleShot(true);
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        Timer1.stop();
        QApplication::restoreOverrideCursor();
        emit finished2000();
        close();
    });
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    Timer1.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace mv627
