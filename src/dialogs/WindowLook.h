#pragma once
// What every window of the tool shares in its look. Places and sizes are written in twips, the
// unit the windows were designed in; one scale derived from the interface font turns them into
// pixels, so that every caption fits the place it was given whatever the desktop's font. And the
// tool's icon, which every window carries.

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFont;
class QWidget;

namespace mv627 {

// A place in twips: left, top, width, height, relative to the enclosing window or frame.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class TwipScale {
public:
    explicit constexpr TwipScale(double pixelsPerTwip) : pixelsPerTwip_(pixelsPerTwip) {}

    // The scale of every window for this interface font, in proportion to its line height: the
    // windows were designed for an 8 pt sans serif, a line of 13 pixels, at 15 twips a pixel;
    // today's fonts set the same captions wider, so they get a fifth more.
    static TwipScale forFont(const QFont& font);

    double pixelsPerTwip() const { return pixelsPerTwip_; }
    int px(int twips) const;
    QPoint point(int left, int top) const { return {px(left), px(top)}; }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    // Edges are rounded rather than sizes, so places that meet in twips meet in pixels.
    QRect rect(const TwipRect& r) const;

private:
    double pixelsPerTwip_;
};

// The controls of a window with their places in twips, so that the window can be drawn at any
// scale, and the smallest scale at which they all still fit.
class TwipLayout {
public:
    // How a control bounds the scale: it must fit its place and sit below its frame's title; it
    // is never shown; or its window sizes and moves it after the font itself (a list's rows).
    enum class Fit { Required, NeverShown, SizedAfterFont };

    template <typename W> W* place(W* widget, const TwipRect& r, Fit fit = Fit::Required) {
        places_.push_back({widget, r, fit});
        return widget;
    }
    void apply(const TwipScale& scale) const;
    // The smallest scale at which every control that is shown has room for its size hint below
    // the title of its frame.
    double fittingPixelsPerTwip() const;
    // The font's scale, or the fitting one where a font is wider than any the design expects.
    TwipScale scaleFor(const QFont& font) const;
    // Puts the controls of a window of fixed size in place at the scale of the window's font,
    // and gives the window its size, in twips, at that scale.
    TwipScale applyToWindow(QWidget* window, int width, int height) const;

private:
    struct Entry {
        QWidget* widget;
        TwipRect rect;
        Fit fit;
    };
    std::vector<Entry> places_;
};

// Where a window whose frame has this size goes on the available area: centred; one larger than
// the area keeps its top left corner (and so its title bar) on the area.
QPoint centredOn(const QSize& frameSize, const QRect& available);
// Where a window whose frame would be at this place goes instead so that it does not reach past
// the available area's edges; one larger than the area keeps its top left corner on the area.
QPoint keptOn(const QRect& frame, const QRect& available);

// The largest scale from `smallest` up to `preferred` at which `fits` says a window fits, found by
// halving; nullopt where even `smallest` is too large.
std::optional<double> largestFittingScale(double smallest, double preferred,
                                          const std::function<bool(double pixelsPerTwip)>& fits);
// The size a window gives content of the size `whole` that has to scroll within `room`: a scroll
// bar that one direction needs takes room from the other, where there is some.
QSize scrolledSize(const QSize& whole, const QSize& room, int scrollBarExtent);

// A picture of the given size drawn in the pixels of the widget's screen, so that it stays sharp
// on a scaled screen.
QPixmap drawnFor(const QWidget* widget, const QSize& size, QPixmap (*draw)(QSize));

// The tool's icon, in every size it ships.
QIcon toolIcon();

} // namespace mv627
