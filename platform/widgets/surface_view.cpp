// The surface copied, enlarged or reduced into the widget, and positions
// mapped back.
#include "platform/widgets/surface_view.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/raster/area_average.h"
#include "platform/raster/pixel_blocks.h"

namespace orvandel {
namespace {

// A paint's region of several rectangles becomes the painter's clip, and
// Qt then blends an image span by span (handing the spans to threads)
// instead of copying rows; clipped to the one rectangle drawn, it copies.
void ClipTo(QPainter& painter, const QRect& rect) { painter.setClipRect(rect); }

}  // namespace

int SurfaceView::WholeDevicePixels(QSize surface, QSize shown, qreal devicePixelRatio) {
    if (surface.isEmpty()) return 0;
    const int whole = static_cast<int>(std::floor(shown.width() * devicePixelRatio / surface.width()));
    const auto holds = [&](int surfaceSide, int shownSide) {
        const double spare = shownSide * devicePixelRatio - double(surfaceSide) * whole;
        return spare >= 0 && spare < devicePixelRatio;
    };
    return whole >= 1 && holds(surface.width(), shown.width()) && holds(surface.height(), shown.height())
               ? whole
               : 0;
}

// Inside the widget, its spare device pixels past the surface's last column
// and row show that column and row, and so are on it.
QPoint SurfaceView::SurfacePixelAt(QPointF position, QSize surface, QSize shown, qreal devicePixelRatio) {
    if (surface == shown)
        return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
    if (const int whole = WholeDevicePixels(surface, shown, devicePixelRatio); whole > 0) {
        const auto on = [&](double at, int surfaceSide, int shownSide) {
            const int pixel = static_cast<int>(std::floor(at * devicePixelRatio / whole));
            return at >= 0 && at < shownSide ? std::min(pixel, surfaceSide - 1) : pixel;
        };
        return {on(position.x(), surface.width(), shown.width()),
                on(position.y(), surface.height(), shown.height())};
    }
    return {static_cast<int>(std::floor(position.x() * surface.width() / shown.width())),
            static_cast<int>(std::floor(position.y() * surface.height() / shown.height()))};
}

QRect SurfaceView::ShownRect(const QRect& surfaceRect, QSize surface, QSize shown, qreal devicePixelRatio) {
    if (surface == shown || surfaceRect.isEmpty()) return surfaceRect;
    const int whole = WholeDevicePixels(surface, shown, devicePixelRatio);
    const double x = whole > 0 ? whole / devicePixelRatio : double(shown.width()) / surface.width();
    const double y = whole > 0 ? whole / devicePixelRatio : double(shown.height()) / surface.height();
    // A rectangle reaching the last column or row also covers the spare
    // pixels that repeat it.
    const auto end = [](int surfaceEnd, int surfaceSide, double scale, int shownSide) {
        return surfaceEnd >= surfaceSide ? std::max(shownSide, int(std::ceil(surfaceEnd * scale)))
                                         : int(std::ceil(surfaceEnd * scale));
    };
    const int left = int(std::floor(surfaceRect.left() * x));
    const int top = int(std::floor(surfaceRect.top() * y));
    const int right = end(surfaceRect.left() + surfaceRect.width(), surface.width(), x, shown.width());
    const int bottom = end(surfaceRect.top() + surfaceRect.height(), surface.height(), y, shown.height());
    return QRect(left, top, right - left, bottom - top);
}

void SurfaceView::Paint(QPainter& painter, const QRegion& region, const QImage& surface,
                        QSize shown, qreal devicePixelRatio) {
    if (surface.size() == shown) {
        resampled_ = QImage();
        for (const QRect& rect : region) {
            ClipTo(painter, rect);
            painter.drawImage(rect, surface, rect);
        }
        return;
    }
    const QSize device(static_cast<int>(std::lround(shown.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(shown.height() * devicePixelRatio)));
    if (resampled_.size() != device) resampled_ = QImage(device, QImage::Format_RGB32);
    const int whole = WholeDevicePixels(surface.size(), shown, devicePixelRatio);
    const double x = double(device.width()) / shown.width();
    const double y = double(device.height()) / shown.height();
    for (const QRect& rect : region) {
        const QRect part(QPoint(int(std::floor(rect.left() * x)), int(std::floor(rect.top() * y))),
                         QPoint(int(std::ceil((rect.right() + 1) * x)) - 1,
                                int(std::ceil((rect.bottom() + 1) * y)) - 1));
        if (whole > 0) {
            RepeatPixels(surface, resampled_, part, whole);
        } else {
            AreaAverage(surface, resampled_, part);
        }
        ClipTo(painter, rect);
        painter.drawImage(QRectF(rect), resampled_,
                          QRectF(rect.left() * x, rect.top() * y, rect.width() * x, rect.height() * y));
    }
}

}  // namespace orvandel
