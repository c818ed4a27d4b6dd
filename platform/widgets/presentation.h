// The window shown at a scale: the scale that fits a screen, where the frame
// goes, and the controls scaled with their texts fitted.
#pragma once

#include <vector>

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvandel {

// Below half its design size the window's smallest text (13 pixels) would
// shrink under 7 pixels and stop being legible; on so small a screen the
// window keeps this scale and its title bar on the screen.
inline constexpr double kSmallestPresentationScale = 0.5;

// The largest scale, at most 1, at which a client area of the design size
// with its frame fits inside the available geometry.
double FittingScale(QSize designClient, const QMargins& frame, const QRect& available);

// A reduced scale rounded down to the nearest one at which a design pixel is
// a whole number k of device pixels across (k = scale x devicePixelRatio), so
// that every picture pixel shows as a sharp k x k block: at a ratio of 2 (a
// 150 % desktop rounded), 0.5 shows the picture one to one in device
// pixels, where 0.53 would blur each chord over two. A scale of 1, a ratio
// too small for any k (k < 1, as at 100 %), a rounded scale below the
// smallest legible one and one that would take more than a third off the
// window keep the scale as it is, and area averaging.
double SharpScale(double fitting, qreal devicePixelRatio);

// Where the frame's top-left corner goes: centred in the available geometry,
// but never above or left of it, so the title bar stays on the screen.
QPoint FramePlacement(QSize frame, const QRect& available);

// Where a frame moved onto a screen goes: where it is, shifted only as far
// as needed to lie inside the available geometry, or at least to have its
// top-left corner there.
QPoint FrameKeptInside(const QRect& frame, const QRect& available);

// A design rectangle at a scale, edges rounded one by one so that controls
// that touch at the design size still touch.
QRect ScaledRect(const QRect& design, double scale);

// A window laid out at its design size and shown at a scale: every direct
// child keeps its design place and font, multiplied by the scale. Labels
// that size themselves to their text do so again in the scaled font. Check
// boxes may grow to their text's width within the window, since their box
// does not shrink with the font. A text that still does not fit (a label or
// a check box past the window's edge, a button's text wider than its frame)
// takes the largest smaller font that fits; the control keeps its place.
class WindowPresentation {
public:
    // Takes the window's size and its children's places, fonts and texts as
    // they are now as the design, and fits the texts at the design size.
    explicit WindowPresentation(QWidget& window);

    double Scale() const { return scale_; }
    QSize DesignSize() const { return designSize_; }
    QSize ShownSize() const;
    void Apply(double scale);

private:
    struct Control {
        QPointer<QWidget> Widget;
        QRect Geometry;
        QFont Font;
        bool FixedSize = false;
    };

    QWidget& window_;
    QSize designSize_;
    std::vector<Control> controls_;
    double scale_ = 1.0;
};

}  // namespace orvandel
