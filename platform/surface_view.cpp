/*
 * Maps between a surface's pixels and the size it is shown at, and paints it. Points go from shown
 * to surface coordinates, and changed rectangles go the other way. Painting copies directly when
 * the sizes match, and otherwise averages into a device-resolution buffer kept between calls.
 */
#include "platform/surface_view.h"

#include <cmath>

#include <QPainter>

#include "platform/area_average.h"

namespace orvandel {

// Floor, not a cast, sends -0.5 to -1 rather than 0, so a position just outside stays outside.
QPoint SurfaceView::SurfacePixelAt(QPointF position, QSize surface, QSize shown) {
    if (surface == shown)
        return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
    return {static_cast<int>(std::floor(position.x() * surface.width() / shown.width())),
            static_cast<int>(std::floor(position.y() * surface.height() / shown.height()))};
}

QRect SurfaceView::ShownRect(const QRect& surfaceRect, QSize surface, QSize shown) {
    if (surface == shown || surfaceRect.isEmpty()) return surfaceRect;
    const double x = double(shown.width()) / surface.width();
    const double y = double(shown.height()) / surface.height();
    // Edges round outward to cover every touched pixel: at scale 1.5, left 1 and width 1 span 1.5
    // to 3, giving left 1, width 2.
    const int left = int(std::floor(surfaceRect.left() * x));
    const int top = int(std::floor(surfaceRect.top() * y));
    const int right = int(std::ceil((surfaceRect.left() + surfaceRect.width()) * x));
    const int bottom = int(std::ceil((surfaceRect.top() + surfaceRect.height()) * y));
    return QRect(left, top, right - left, bottom - top);
}

void SurfaceView::Paint(QPainter& painter, const QRegion& region, const QImage& surface,
                        QSize shown, qreal devicePixelRatio) {
    if (surface.size() == shown) {
        resampled_ = QImage();
        for (const QRect& rect : region) painter.drawImage(rect, surface, rect);
        return;
    }
    const QSize device(static_cast<int>(std::lround(shown.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(shown.height() * devicePixelRatio)));
    // A new buffer is uninitialised; each part is averaged below before it is drawn.
    if (resampled_.size() != device) resampled_ = QImage(device, QImage::Format_RGB32);
    const double x = double(device.width()) / shown.width();
    const double y = double(device.height()) / shown.height();
    for (const QRect& rect : region) {
        // QRect's corner is inclusive, hence the +1 before scaling and -1 after.
        const QRect part(QPoint(int(std::floor(rect.left() * x)), int(std::floor(rect.top() * y))),
                         QPoint(int(std::ceil((rect.right() + 1) * x)) - 1,
                                int(std::ceil((rect.bottom() + 1) * y)) - 1));
        AreaAverage(surface, resampled_, part);
        // The source keeps its fractions, which lie inside the rounded part.
        painter.drawImage(QRectF(rect), resampled_,
                          QRectF(rect.left() * x, rect.top() * y, rect.width() * x, rect.height() * y));
    }
}

}  // namespace orvandel
