// The icon's hexagon, chords and crossing dots, drawn as SVG and as bitmaps.
#include "app/application_icon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "orvandel/version.h"

namespace orvandel {
namespace {

// Works the icon out by geometry: the corners on a circle give the chords, the chords' pairwise
// crossings give the dots, and two drawing functions put these out as SVG text or as a bitmap.
// Lengths stay fractions of the icon's side until then; the SVG multiplies them by 256, the bitmap
// scales its painter. Both draw background, chords and dots in that order, as later shapes cover
// earlier ones. Nothing is cached, so each drawing computes the shapes afresh.
constexpr int kCorners = 6;
constexpr double kCircleRadius = 0.40;  // in units of the icon's side
constexpr double kLineWidth = 0.012;
constexpr double kDotRadius = 0.03;
constexpr double kCentreDotRadius = 0.042;
constexpr double kBackgroundRounding = 0.1875;
// Below about a pixel an antialiased stroke fades out; small sizes keep it.
constexpr double kThinnestPixels = 0.9;

const char* const kBackground = "#1f3b5c";
const char* const kLineColour = "#e8eef5";
const char* const kDotColour = "#ffc23d";
const char* const kCentreDotColour = "#f0463c";

struct Point {
    double X, Y;  // in units of the icon's side, from the top left
};

struct Dot {
    Point Centre;
    int Lines;  // how many chords pass through it
};

// Starts at the top and goes clockwise; the sine is subtracted because Y grows downwards. Corner 0
// is at (0.5, 0.1), corner 1 at about (0.846, 0.3).
std::vector<Point> Corners() {
    std::vector<Point> corners;
    for (int i = 0; i < kCorners; ++i) {
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / kCorners;
        corners.push_back({0.5 + kCircleRadius * std::cos(angle), 0.5 - kCircleRadius * std::sin(angle)});
    }
    return corners;
}

struct Chord {
    Point From, To;
};

// Each pair of corners is taken once, since b starts above a: six corners give 15 chords, 6 edges
// and 9 diagonals.
std::vector<Chord> Chords() {
    const std::vector<Point> corners = Corners();
    std::vector<Chord> chords;
    for (int a = 0; a < kCorners; ++a) {
        for (int b = a + 1; b < kCorners; ++b) chords.push_back({corners[a], corners[b]});
    }
    return chords;
}

// Where two chords cross strictly inside both, if they do.
bool Cross(const Chord& first, const Chord& second, Point& at) {
    constexpr double kInside = 1e-9;
    const double dx1 = first.To.X - first.From.X, dy1 = first.To.Y - first.From.Y;
    const double dx2 = second.To.X - second.From.X, dy2 = second.To.Y - second.From.Y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    // The denominator is the cross product of the two directions, zero for parallel chords;
    // leaving here avoids dividing by it.
    if (std::abs(denominator) < kInside) return false;
    const double ox = second.From.X - first.From.X, oy = second.From.Y - first.From.Y;
    // s and t are the fractions of the first and second chord at which their lines meet, 0 at From
    // and 1 at To.
    const double s = (ox * dy2 - oy * dx2) / denominator;
    const double t = (ox * dy1 - oy * dx1) / denominator;
    // Chords that share a corner meet at 0 or 1, give or take rounding; the margin keeps corners
    // from being counted as crossings. On false, at is left as it was.
    if (s <= kInside || s >= 1 - kInside || t <= kInside || t >= 1 - kInside) return false;
    at = {first.From.X + s * dx1, first.From.Y + s * dy1};
    return true;
}

// Crossing points with the number of chords through each: n chords through
// one point make n (n - 1) / 2 crossing pairs there.
std::vector<Dot> Dots() {
    // The three long diagonals cross in three pairs, whose computed points may differ by rounding;
    // within this distance they count as one dot.
    constexpr double kSamePoint = 1e-6;
    const std::vector<Chord> chords = Chords();
    std::vector<Dot> dots;
    // Runs parallel to dots: pairs[i] counts the crossing pairs found at dots[i], so both must
    // grow together.
    std::vector<int> pairs;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        for (std::size_t j = i + 1; j < chords.size(); ++j) {
            Point at{};
            if (!Cross(chords[i], chords[j], at)) continue;
            const auto found = std::find_if(dots.begin(), dots.end(), [&](const Dot& dot) {
                return std::hypot(dot.Centre.X - at.X, dot.Centre.Y - at.Y) < kSamePoint;
            });
            if (found == dots.end()) {
                dots.push_back({at, 0});
                pairs.push_back(1);
            } else {
                ++pairs[found - dots.begin()];
            }
        }
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Solves n (n - 1) / 2 = pairs for n: 1 pair gives (1 + 3) / 2 = 2 chords, 3 pairs give (1
        // + 5) / 2 = 3. Rounding keeps an inexact root from being cut down to the number below.
        dots[i].Lines = static_cast<int>(std::lround((1 + std::sqrt(1 + 8.0 * pairs[i])) / 2));
    }
    return dots;
}

// In this hexagon only the centre has more than two chords through it, so the count is enough to
// tell it apart.
bool IsCentre(const Dot& dot) { return dot.Lines > 2; }

// QString::number writes a decimal point whatever the user's locale, as SVG needs; 102.4 becomes
// "102.40".
QString Number(double value) { return QString::number(value, 'f', 2); }

}  // namespace

QString ApplicationIconSvg() {
    constexpr double kSide = 256;
    QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <rect width=\"256\" height=\"256\" rx=\"%1\" fill=\"%2\"/>\n"
                          "  <g stroke=\"%3\" stroke-width=\"%4\" stroke-linecap=\"round\">\n")
                      .arg(Number(kBackgroundRounding * kSide), kBackground, kLineColour,
                           Number(kLineWidth * kSide));
    for (const Chord& chord : Chords()) {
        svg += QString("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                   .arg(Number(chord.From.X * kSide), Number(chord.From.Y * kSide), Number(chord.To.X * kSide),
                        Number(chord.To.Y * kSide));
    }
    svg += "  </g>\n";
    for (const Dot& dot : Dots()) {
        svg += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                   .arg(Number(dot.Centre.X * kSide), Number(dot.Centre.Y * kSide),
                        Number((IsCentre(dot) ? kCentreDotRadius : kDotRadius) * kSide),
                        IsCentre(dot) ? kCentreDotColour : kDotColour);
    }
    return svg + "</svg>\n";
}

QImage DrawApplicationIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the rounded background leaves the corners
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter takes coordinates and pen widths in units of the side, so the
    // shapes are used unconverted.
    painter.scale(pixels, pixels);
    const double pixel = 1.0 / pixels;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kBackground));
    painter.drawRoundedRect(QRectF(0, 0, 1, 1), kBackgroundRounding, kBackgroundRounding);

    // The minimum is turned from pixels into units of the side. At 16 pixels the line would be
    // 0.19 pixels wide and is raised to 0.9; at 128 its own 1.54 stands.
    QPen line{QColor(kLineColour), std::max(kLineWidth, kThinnestPixels * pixel)};
    line.setCapStyle(Qt::RoundCap);
    painter.setPen(line);
    for (const Chord& chord : Chords()) {
        painter.drawLine(QPointF(chord.From.X, chord.From.Y), QPointF(chord.To.X, chord.To.Y));
    }

    // Without this the dots would be outlined with the chords' pen.
    painter.setPen(Qt::NoPen);
    for (const Dot& dot : Dots()) {
        const double radius = std::max(IsCentre(dot) ? kCentreDotRadius : kDotRadius, kThinnestPixels * pixel);
        painter.setBrush(QColor(IsCentre(dot) ? kCentreDotColour : kDotColour));
        painter.drawEllipse(QPointF(dot.Centre.X, dot.Centre.Y), radius, radius);
    }
    return image;
}

// Pixmaps need the application object, so call this only once that exists.
QIcon ApplicationIcon() {
    if (QIcon::hasThemeIcon(kApplicationId)) return QIcon::fromTheme(kApplicationId);
    QIcon drawn;
    // Each size is drawn on its own, so the minimum line width and dot radius apply to the small
    // ones, which shrinking a large bitmap would not give.
    for (const int pixels : {16, 32, 48, 64, 128, 256}) {
        drawn.addPixmap(QPixmap::fromImage(DrawApplicationIcon(pixels)));
    }
    return drawn;
}

}  // namespace orvandel
