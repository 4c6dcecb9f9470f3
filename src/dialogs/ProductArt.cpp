/*
 * Draws the splash and about pictures with QPainter at whatever size is asked for. productPicture
 * fills a vertical gradient and draws fading arcs. It then scales the radio's fixed 100 × 260 unit
 * drawing to 90% of the height and centres it horizontally. makerLogo draws a disc with three arcs
 * on a transparent pixmap, with the name to its right, one height plus 4 px from the left.
 */
#include "ProductArt.h"

#include "model/Tables.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace mv627 {

namespace {

// The radio itself, drawn into a 100 x 260 unit box whose top left is the painter's origin.
void drawRadio(QPainter& p) {
    // Antenna: a stubby rubber whip left of the knobs.
    QLinearGradient rubber(18, 0, 32, 0);
    // The gradient runs across the whip, dark–light–dark, so the flat shape looks round.
    rubber.setColorAt(0, QColor(40, 40, 44));
    rubber.setColorAt(0.5, QColor(90, 90, 96));
    rubber.setColorAt(1, QColor(30, 30, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(rubber);
    // A whip 70 units tall, plus a wider base block that reaches into the body's top.
    p.drawRoundedRect(QRectF(19, 0, 12, 70), 6, 6);
    p.drawRoundedRect(QRectF(16, 58, 18, 18), 3, 3);

    // Channel and volume knobs.
    for (const qreal x : {52.0, 74.0}) {
        QLinearGradient knob(x, 0, x + 14, 0);
        knob.setColorAt(0, QColor(35, 35, 38));
        knob.setColorAt(0.5, QColor(110, 110, 116));
        knob.setColorAt(1, QColor(35, 35, 38));
        p.setBrush(knob);
        // Knobs span y 50–76. The body drawn next starts at 74 and covers their lower ends.
        p.drawRoundedRect(QRectF(x, 50, 14, 26), 3, 3);
    }

    // Body.
    QPainterPath body;
    // The body fills the rest of the box, from y 74 down to 260.
    body.addRoundedRect(QRectF(6, 74, 88, 186), 14, 14);
    QLinearGradient shell(6, 0, 94, 0);
    shell.setColorAt(0, QColor(28, 30, 34));
    shell.setColorAt(0.45, QColor(72, 76, 84));
    shell.setColorAt(1, QColor(22, 24, 28));
    p.setBrush(shell);
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.drawPath(body);

    // Side push-to-talk key.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(QRectF(1, 120, 7, 40), 3, 3);

    // Maker plate and model name.
    p.setBrush(QColor(190, 194, 200));
    p.drawRoundedRect(QRectF(20, 86, 60, 14), 3, 3);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 40, 110));
    // The model name is centred in the plate's own rectangle.
    p.drawText(QRectF(20, 86, 60, 14), Qt::AlignCenter, Options::ModelName);

    // Speaker grille.
    p.setPen(QPen(QColor(12, 12, 14), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 7; ++row) {
        const qreal y = 116 + row * 9;
        p.drawLine(QPointF(22, y), QPointF(78, y));
    }

    // Channel indicator and busy lamp.
    p.setPen(Qt::NoPen);
    QRadialGradient lamp(QPointF(50, 196), 6);
    lamp.setColorAt(0, QColor(255, 120, 110));
    lamp.setColorAt(1, QColor(150, 10, 10));
    p.setBrush(lamp);
    // A red lamp with a light centre fading to a dark rim.
    p.drawEllipse(QPointF(50, 196), 5, 5);

    // Belt-clip shadow at the foot.
    p.setBrush(QColor(0, 0, 0, 60));
    // A translucent dark block suggests a shadow near the foot.
    p.drawRoundedRect(QRectF(16, 226, 68, 22), 6, 6);
}

} // namespace

QPixmap productPicture(QSize size) {
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(214, 228, 246));
    sky.setColorAt(1, QColor(120, 150, 196));
    // The gradient fills the whole pixmap, so it needs no fill of its own first.
    p.fillRect(pix.rect(), sky);

    // Radio waves behind the radio.
    const QPointF centre(size.width() * 0.5, size.height() * 0.2);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        // Alpha drops by 22 per ring, from 128 to 40. The radius grows by 0.16 of the height each
        // time. Angles are in sixteenths of a degree: 140° starting at 20°.
        p.setPen(QPen(QColor(255, 255, 255, 150 - i * 22), 3));
        const qreal r = size.height() * 0.16 * i;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 20 * 16, 140 * 16);
    }

    // For a height of 300, scale ≈ 1.038. The radio is then about 270 px tall, from y 18 to 288,
    // and the x offset puts its 100-unit width in the middle.
    const qreal scale = size.height() * 0.9 / 260.0;
    // save and restore keep the transform from reaching later drawing.
    p.save();
    p.translate(size.width() * 0.5 - 50 * scale, size.height() * 0.06);
    p.scale(scale, scale);
    drawRadio(p);
    p.restore();
    return pix;
}

QPixmap makerLogo(QSize size) {
    QPixmap pix(size);
    // Filled transparent because a new QPixmap's contents are undefined.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal h = size.height();
    // Wave mark: three rising arcs in a disc.
    const QRectF disc(2, 2, h - 4, h - 4);
    QLinearGradient blue(disc.topLeft(), disc.bottomRight());
    blue.setColorAt(0, QColor(40, 90, 200));
    blue.setColorAt(1, QColor(10, 30, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, h * 0.07, Qt::SolidLine, Qt::RoundCap));
    // The arcs' centre lies below-left of the disc centre. Each arc is the quarter from 0° to 90°,
    // with radii 0.13h, 0.26h and 0.39h.
    const QPointF base(disc.center().x() - h * 0.18, disc.center().y() + h * 0.18);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = h * 0.13 * i;
        p.drawArc(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 0, 90 * 16);
    }

    QFont f = p.font();
    // The name's pixel size is 62% of the height, with letters spaced at 110%.
    f.setPixelSize(int(h * 0.62));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 110);
    p.setFont(f);
    p.setPen(QColor(10, 30, 110));
    p.drawText(QRectF(h + 4, 0, size.width() - h - 4, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TALVO"));
    return pix;
}

} // namespace mv627
