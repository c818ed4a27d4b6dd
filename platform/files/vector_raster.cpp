// The shapes painted with QPainter band by band, each band taking only the
// shapes that reach into it.
#include "platform/files/vector_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "platform/files/png_encoder.h"
#include "platform/files/progress_counter.h"

namespace orvandel {
namespace {

// A band of about 8 million pixels: 32 MiB, whatever the picture's width.
constexpr long long kBandPixels = 8LL << 20;
// Anti-aliasing and rounded ends may paint a little past a shape's exact
// bounds; this many units of margin keep a shape in every band it touches.
constexpr double kCullMargin = 2.0;

QColor ToQColor(TColor colour) { return QColor::fromRgb(ToQRgb(colour)); }

// The rows, in units, that a shape may paint.
struct RowSpan {
    double Top;
    double Bottom;
};

struct RowSpanOf {
    RowSpan operator()(const VectorLine& line) const {
        const double half = line.Width / 2;
        return {std::min(line.From.Y, line.To.Y) - half, std::max(line.From.Y, line.To.Y) + half};
    }
    RowSpan operator()(const VectorCircle& circle) const {
        const double reach = circle.Radius + (circle.Stroke ? circle.StrokeWidth / 2 : 0.0);
        return {circle.Centre.Y - reach, circle.Centre.Y + reach};
    }
    RowSpan operator()(const VectorRect& rect) const {
        const double half = rect.Stroke ? rect.StrokeWidth / 2 : 0.0;
        return {rect.Top - half, rect.Bottom + half};
    }
    RowSpan operator()(const VectorPolygon& polygon) const {
        RowSpan span{0, 0};
        if (polygon.Corners.empty()) return span;
        span = {polygon.Corners.front().Y, polygon.Corners.front().Y};
        for (const VectorPoint& corner : polygon.Corners) {
            span.Top = std::min(span.Top, corner.Y);
            span.Bottom = std::max(span.Bottom, corner.Y);
        }
        return span;
    }
    // A source's polygons are culled one by one as they come.
    RowSpan operator()(const VectorPolygonSource&) const {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    RowSpan operator()(const VectorText& text) const {
        return {text.Anchor.Y - 2 * text.PixelSize, text.Anchor.Y + text.PixelSize};
    }
};

// Paints shapes in device pixels: Qt takes a slow general path for curves
// and wide lines under a scaling transform, several times slower than the
// same shapes given in pixels.
struct ShapePainter {
    QPainter& painter;
    double scale;
    double top;
    RowSpan band;  // the band's rows in units, with the culling margin
    ProgressCounter& counter;

    QPointF ToPixels(const VectorPoint& p) const { return {p.X * scale, p.Y * scale - top}; }

    // A flat stroke and a disc at each end make the round ends: Qt strokes
    // round caps along a general path, twenty times slower than flat ones.
    void operator()(const VectorLine& line) const {
        const QColor colour = ToQColor(line.Color);
        const double width = line.Width * scale;
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(ToPixels(line.From), ToPixels(line.To));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(ToPixels(line.From), width / 2, width / 2);
        painter.drawEllipse(ToPixels(line.To), width / 2, width / 2);
    }
    void operator()(const VectorCircle& circle) const {
        UseOutline(circle.Stroke, circle.StrokeWidth);
        UseFill(circle.Fill);
        painter.drawEllipse(ToPixels(circle.Centre), circle.Radius * scale, circle.Radius * scale);
    }
    void operator()(const VectorRect& rect) const {
        UseOutline(rect.Stroke, rect.StrokeWidth);
        UseFill(rect.Fill);
        painter.drawRect(QRectF(ToPixels({rect.Left, rect.Top}), ToPixels({rect.Right, rect.Bottom})));
    }
    void operator()(const VectorPolygon& polygon) const {
        painter.setPen(Qt::NoPen);
        UseFill(polygon.Fill);
        QPolygonF corners;
        corners.reserve(static_cast<qsizetype>(polygon.Corners.size()));
        for (const VectorPoint& corner : polygon.Corners) corners.append(ToPixels(corner));
        painter.drawPolygon(corners);
    }
    void operator()(const VectorPolygonSource& source) const {
        source.ForEach([this](const VectorPolygon& polygon) {
            const RowSpan span = RowSpanOf{}(polygon);
            if (span.Bottom >= band.Top && span.Top <= band.Bottom) (*this)(polygon);
            counter.Add();
        });
    }
    // Text alone is drawn under the scaling transform, so that its glyphs
    // and advances scale with the picture rather than snap to whole pixels.
    void operator()(const VectorText& text) const {
        painter.save();
        painter.translate(0, -top);
        painter.scale(scale, scale);
        QFont font("Arial");
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.PixelSize))));
        const QString string = QString::fromStdString(text.Text);
        double x = text.Anchor.X;
        if (text.AnchorAtEnd) x -= QFontMetricsF(font).horizontalAdvance(string);
        painter.setFont(font);
        painter.setPen(ToQColor(text.Color));
        painter.drawText(QPointF(x, text.Anchor.Y), string);
        painter.restore();
    }

    void UseOutline(const std::optional<TColor>& colour, double width) const {
        if (colour) {
            painter.setPen(QPen(ToQColor(*colour), width * scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        } else {
            painter.setPen(Qt::NoPen);
        }
    }
    void UseFill(const std::optional<TColor>& colour) const {
        if (colour) {
            painter.setBrush(ToQColor(*colour));
        } else {
            painter.setBrush(Qt::NoBrush);
        }
    }
};

}  // namespace

QSize ScaledSize(const VectorPicture& picture, int pixels) {
    const double scale = pixels / std::max(picture.Width, picture.Height);
    return {std::max(1, static_cast<int>(std::lround(picture.Width * scale))),
            std::max(1, static_cast<int>(std::lround(picture.Height * scale)))};
}

void PaintVectorInBands(const VectorPicture& picture, int pixels,
                        const std::function<void(const QImage& band, int top)>& take,
                        const std::function<void(double done)>& progress) {
    const double scale = pixels / std::max(picture.Width, picture.Height);
    const QSize size = ScaledSize(picture, pixels);
    const int width = size.width();
    const int height = size.height();
    const int bandRows = static_cast<int>(std::clamp<long long>(kBandPixels / width, 1, height));

    std::vector<RowSpan> spans;
    spans.reserve(picture.Shapes.size());
    for (const VectorShape& shape : picture.Shapes) spans.push_back(std::visit(RowSpanOf{}, shape));

    const int bands = (height + bandRows - 1) / bandRows;
    ProgressCounter counter(ShapeUnits(picture) * bands, progress);
    QImage band(width, bandRows, QImage::Format_RGB32);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        if (rows != band.height()) band = QImage(width, rows, QImage::Format_RGB32);
        // Qt answers a failed allocation with a null image, which paints
        // nothing: the picture would be wrong without a word.
        if (band.isNull()) throw std::bad_alloc();
        band.fill(Qt::black);
        const double unitsTop = top / scale - kCullMargin;
        const double unitsBottom = (top + rows) / scale + kCullMargin;
        {
            QPainter painter(&band);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            const ShapePainter paint{painter, scale, static_cast<double>(top), {unitsTop, unitsBottom}, counter};
            for (std::size_t i = 0; i < picture.Shapes.size(); ++i) {
                const bool source = std::holds_alternative<VectorPolygonSource>(picture.Shapes[i]);
                if (spans[i].Bottom >= unitsTop && spans[i].Top <= unitsBottom) std::visit(paint, picture.Shapes[i]);
                if (!source) counter.Add();
            }
        }
        take(band, top);
    }
}

QByteArray VectorPng(const VectorPicture& picture, int pixels, const std::function<void(double done)>& progress) {
    const QSize size = ScaledSize(picture, pixels);
    PngEncoder encoder(size.width(), size.height());
    PaintVectorInBands(
        picture, pixels, [&encoder](const QImage& band, int) { encoder.AddRows(band); }, progress);
    return encoder.Finish();
}

}  // namespace orvandel
