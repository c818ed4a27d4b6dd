// How a control's surface shows in a widget of another size, and which
// surface pixel a position is on.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;

namespace orvandel {

// How a control's surface bitmap appears in a widget that may be shown
// smaller than the surface (a window reduced to fit its screen). At equal
// sizes one surface pixel is one widget pixel and drawing is a plain copy.
// When the widget holds the surface at a whole number of device pixels per
// surface pixel (a 1920 x 1080 screen at 150 %, its ratio rounded to 2, with
// the window at half size), each surface pixel is a block of that many device
// pixels, as sharp as at full size. Otherwise the surface is resampled by area
// averaging to the widget's device pixels. Positions map back to surface
// pixels, so the control's handlers always work in the surface's own
// coordinates.
class SurfaceView {
public:
    // The surface pixel under a widget position; floor keeps -0.5 left of pixel 0.
    static QPoint SurfacePixelAt(QPointF position, QSize surface, QSize shown, qreal devicePixelRatio);
    // The widget pixels that show any part of a rectangle of surface pixels.
    static QRect ShownRect(const QRect& surfaceRect, QSize surface, QSize shown, qreal devicePixelRatio);
    // The whole number of device pixels across and down that show one surface
    // pixel, when the widget's device pixels hold the surface so enlarged with
    // less than one widget pixel to spare, as rounding its size up leaves;
    // 0 when there is no such number.
    static int WholeDevicePixels(QSize surface, QSize shown, qreal devicePixelRatio);

    // Draws the surface into the region of a widget of size shown whose
    // device pixel ratio is devicePixelRatio.
    void Paint(QPainter& painter, const QRegion& region, const QImage& surface, QSize shown,
               qreal devicePixelRatio);

private:
    // The surface resampled to the widget's device pixels, kept between
    // paints; each paint renews the part it shows.
    QImage resampled_;
};

}  // namespace orvandel
