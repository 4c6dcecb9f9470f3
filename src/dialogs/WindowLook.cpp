#include "WindowLook.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

// The icons live in a resource of this static library: pull it in wherever the icon is used.
static void initIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace mv627 {

namespace {
// The design's font: 8 pt sans serif, a line of 13 pixels at 15 twips a pixel.
constexpr double DesignLineTwips = 13 * 15;
// Today's desktop fonts set the same captions wider than the design's font did.
constexpr double WidthAllowance = 1.2;

// The room a control needs to show all of itself: its size hint; a frame needs room for its
// title, and a scrolling view shows any part of its contents.
QSize neededSize(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        return widget->minimumSizeHint();
    return widget->sizeHint().expandedTo(widget->minimumSizeHint());
}
} // namespace

TwipScale TwipScale::forFont(const QFont& font) {
    return TwipScale(QFontMetricsF(font).height() * WidthAllowance / DesignLineTwips);
}

int TwipScale::px(int twips) const {
    return int(std::lround(twips * pixelsPerTwip_));
}

QRect TwipScale::rect(const TwipRect& r) const {
    const int left = px(r.left), top = px(r.top);
    return QRect(left, top, px(r.left + r.width) - left, px(r.top + r.height) - top);
}

void TwipLayout::apply(const TwipScale& scale) const {
    for (const Entry& e : places_)
        e.widget->setGeometry(scale.rect(e.rect));
}

double TwipLayout::fittingPixelsPerTwip() const {
    double fitting = 0;
    for (const Entry& e : places_) {
        if (e.fit != Fit::Required) continue;
        const QSize needed = neededSize(e.widget);
        // Rounding the edges may take a pixel off a size.
        if (e.rect.width > 0) fitting = std::max(fitting, (needed.width() + 1.0) / e.rect.width);
        if (e.rect.height > 0) fitting = std::max(fitting, (needed.height() + 1.0) / e.rect.height);
        const auto* frame = qobject_cast<const QGroupBox*>(e.widget->parentWidget());
        if (frame && !frame->title().isEmpty() && e.rect.top > 0)
            fitting = std::max(fitting, (frame->contentsMargins().top() + 0.5) / e.rect.top);
    }
    return fitting;
}

TwipScale TwipLayout::scaleFor(const QFont& font) const {
    return TwipScale(std::max(TwipScale::forFont(font).pixelsPerTwip(), fittingPixelsPerTwip()));
}

TwipScale TwipLayout::applyToWindow(QWidget* window, int width, int height) const {
    window->ensurePolished(); // the size hints measure the font the window will show
    const TwipScale scale = scaleFor(window->font());
    apply(scale);
    window->setFixedSize(scale.size(width, height));
    return scale;
}

QPoint centredOn(const QSize& frameSize, const QRect& available) {
    return {available.left() + std::max(0, (available.width() - frameSize.width()) / 2),
            available.top() + std::max(0, (available.height() - frameSize.height()) / 2)};
}

QPoint keptOn(const QRect& frame, const QRect& available) {
    return {std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()))};
}

std::optional<double> largestFittingScale(double smallest, double preferred,
                                          const std::function<bool(double pixelsPerTwip)>& fits) {
    double low = std::min(smallest, preferred), high = preferred;
    if (!fits(low)) return std::nullopt;
    for (int i = 0; i < 12; ++i) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

QSize scrolledSize(const QSize& whole, const QSize& room, int scrollBarExtent) {
    QSize shown = whole.boundedTo(room);
    if (shown.height() < whole.height())
        shown.setWidth(std::min(room.width(), whole.width() + scrollBarExtent));
    if (shown.width() < whole.width())
        shown.setHeight(std::min(room.height(), whole.height() + scrollBarExtent));
    return shown;
}

QPixmap drawnFor(const QWidget* widget, const QSize& size, QPixmap (*draw)(QSize)) {
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap picture = draw((QSizeF(size) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon toolIcon() {
    initIconResource();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/com.talvo.mv627-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace mv627
