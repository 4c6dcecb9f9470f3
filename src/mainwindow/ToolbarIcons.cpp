/*
 * Draws each toolbar image by hand onto a transparent 16 x 16 pixmap, choosing the drawing by the
 * key: "A1", "A2" and "A3" each get their own picture, and every other key gets the radio with an
 * arrow. Only "A4" turns that arrow green and pointing left, so any unknown key draws the red
 * right-pointing arrow of the last button.
 */
#include "ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace mv627 {

QIcon toolbarIcon(const QString& key) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Antialiasing softens the one-pixel lines and the arrow's diagonal strokes on such a small
    // pixmap.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 60, 110);
    p.setPen(QPen(ink, 1));
    if (key == QLatin1String("A1")) { // a blank page
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 14);
        p.drawLine(5, 5, 11, 5);
    } else if (key == QLatin1String("A2")) { // an open folder
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.drawLine(1, 4, 5, 2);
    } else if (key == QLatin1String("A3")) { // a disk
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 8, 5);
    } else { // read (arrow into the PC) or write (arrow to the radio), beside a radio
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(10, 3, 5, 12);
        p.drawLine(12, 3, 12, 0);
        p.setPen(QPen(key == QLatin1String("A4") ? QColor(30, 140, 60) : QColor(190, 50, 40), 2));
        QPainterPath arrow;
        if (key == QLatin1String("A4")) {
            arrow.moveTo(9, 9);
            arrow.lineTo(1, 9);
            arrow.moveTo(4, 6);
            arrow.lineTo(1, 9);
            arrow.lineTo(4, 12);
        } else {
            arrow.moveTo(1, 9);
            arrow.lineTo(9, 9);
            arrow.moveTo(6, 6);
            arrow.lineTo(9, 9);
            arrow.lineTo(6, 12);
        }
        // The arrow is open strokes only; the brush left from the radio's body would otherwise
        // fill the path's corners.
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
    }
    return QIcon(pm);
}

} // namespace mv627
