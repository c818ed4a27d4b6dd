// The canvas's text, drawn by Qt's font engine into the same pixels and
// clipped to them.
#include <algorithm>

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"
#include "platform/canvas/qt_rect.h"
#include "platform/raster/scanline.h"

namespace orvandel {

namespace {

// Box arithmetic in 64 bits, clipped to the surface before it narrows back,
// since text may be placed anywhere in the int range.
TRect ClippedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                 const TRect& clip) {
    const auto clamp = [](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return static_cast<std::int32_t>(std::clamp(v, lo, hi));
    };
    return {clamp(left, clip.Left, clip.Right), clamp(top, clip.Top, clip.Bottom),
            clamp(right, clip.Left, clip.Right), clamp(bottom, clip.Top, clip.Bottom)};
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const QString string = QString::fromStdString(text);
    const int ascent = metrics.ascent();
    const std::int64_t advance = metrics.horizontalAdvance(string);
    const std::int64_t cellBottom = std::int64_t{y} + ascent + metrics.descent();
    const bool fill = Brush.Style == TBrushStyle::bsSolid;

    // Glyphs may overhang their cell and antialiasing may touch one more
    // pixel; painting is clipped to this box so that it is the whole damage.
    const QRect ink = metrics.boundingRect(string);
    std::int64_t left = std::int64_t{x} + ink.left() - 1;
    std::int64_t top = std::int64_t{y} + ascent + ink.top() - 1;
    std::int64_t right = std::int64_t{x} + ink.left() + ink.width() + 1;
    std::int64_t bottom = std::int64_t{y} + ascent + ink.top() + ink.height() + 1;
    if (fill && advance > 0) {
        left = std::min<std::int64_t>(left, x);
        top = std::min<std::int64_t>(top, y);
        right = std::max(right, x + advance);
        bottom = std::max(bottom, cellBottom);
    }
    const TRect box = ClippedBox(left, top, right, bottom, ClipRect());
    if (box.IsEmpty()) return;

    if (fill) {
        const TRect cell = ClippedBox(x, y, x + advance, cellBottom, ClipRect());
        const Rows rows(*pixels_);
        const std::uint32_t rgb = ToQRgb(Brush.Color);
        for (std::int64_t row = cell.Top; row < cell.Bottom; ++row)
            std::fill(rows[row] + cell.Left, rows[row] + cell.Right, rgb);
    }
    QPainter painter(pixels_);
    painter.setClipRect(ToQRect(box));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
    painter.drawText(QPoint(x, y + ascent), string);
    painter.end();
    Damage(box);
}

int TCanvas::TextWidth(const std::string& text) const { return orvandel::TextWidth(Font, text); }

}  // namespace orvandel
