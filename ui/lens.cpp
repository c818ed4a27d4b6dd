#include <array>
#include <cmath>

#include "geometry/checked.h"
#include "render/pictures.h"
#include "ui/magnifier.h"

namespace orvandel {
namespace {

constexpr int kLensRadius = 55;
constexpr TColor kRingColour = 0x000060;

// The strokes' pixels depend on single roundings: every value of the
// quadratic is stored as a float, each computed in this wider format.
using Wide = long double;

// An enlarged vertex, relative to the lens centre.
struct LensPoint {
    float X;
    float Y;
};

LensPoint Enlarged(const Vertex& v, int s, std::int16_t ox, std::int16_t oy) {
    return {static_cast<float>(Wide(s) * v.X - ox), static_cast<float>(-(Wide(s) * v.Y) - oy)};
}

// Far out, the quadratic's coefficients reach 10^9 and cancel, so it can
// report a touch a few pixels beyond the radius; lines farther than this
// keep a wide margin and are skipped unseen without changing a pixel.
constexpr double kLineReach = 100;

bool LineMissesLens(LensPoint a, LensPoint d) {
    const double cross = double{a.X} * d.Y - double{a.Y} * d.X;
    return cross * cross > kLineReach * kLineReach * (double{d.X} * d.X + double{d.Y} * d.Y);
}

// The test is written so that NaN also ends at 0.
float ClampedToChord(float t) {
    if (t > 1) t = 1;
    if (!(t >= 0)) t = 0;
    return t;
}

int StrokeEnd(std::int16_t centre, float a, float t, float d) {
    return CheckedNarrow<std::int16_t>(centre + std::llrint(Wide{a} + Wide{t} * d),
                                       "lens stroke end");
}

// The part of chord a-b inside the lens circle, by intersecting its line
// with the circle and clamping the two parameters to the chord.
void DrawChordPiece(TCanvas& canvas, const LensState& lens, LensPoint a, LensPoint b) {
    const LensPoint d{static_cast<float>(Wide{b.X} - a.X), static_cast<float>(Wide{b.Y} - a.Y)};
    if (LineMissesLens(a, d)) return;
    const auto qa = static_cast<float>(Wide{d.X} * d.X + Wide{d.Y} * d.Y);
    const auto qb = static_cast<float>(2 * (Wide{a.X} * d.X + Wide{a.Y} * d.Y));
    const auto qc =
        static_cast<float>(Wide{a.X} * a.X + Wide{a.Y} * a.Y - kLensRadius * kLensRadius);
    const auto disc = static_cast<float>(Wide{qb} * qb - 4 * Wide{qa} * qc);
    if (!(disc > 0)) return;
    const auto r = static_cast<float>(std::sqrt(Wide{disc}));
    const float t1 = ClampedToChord(static_cast<float>((-Wide{qb} - r) / (2 * Wide{qa})));
    const float t2 = ClampedToChord(static_cast<float>((-Wide{qb} + r) / (2 * Wide{qa})));
    // Both parameters clamped to the same end: the chord stops short of the
    // circle and the stroke would paint nothing. Its end, a chord end, can lie
    // beyond 16 bits when the lens is far out, so it is not formed at all.
    if (t1 == t2) return;
    canvas.MoveTo(StrokeEnd(lens.LensX, a.X, t1, d.X), StrokeEnd(lens.LensY, a.Y, t1, d.Y));
    canvas.LineTo(StrokeEnd(lens.LensX, a.X, t2, d.X), StrokeEnd(lens.LensY, a.Y, t2, d.Y));
}

}  // namespace

int ZoomFactor(const LensState& lens) {
    constexpr std::array<int, 3> kFactors{2, 5, 10};
    return kFactors.at(lens.ZoomChoice);
}

TRect LensRect(const LensState& lens) {
    return {lens.LensX - 60, lens.LensY - 60, lens.LensX + 61, lens.LensY + 61};
}

// The lens queues its own box for restoring, so the next move or refresh
// removes it.
void DrawLens(Scene& scene, const LensState& lens) {
    const int s = ZoomFactor(lens);
    PictureSet& pictures = scene.Pictures;
    const TRect box = LensRect(lens);
    AddRestoreRect(pictures, box);
    AddFlushRect(pictures, box);

    TCanvas& canvas = pictures.ScreenPicture.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen.Color = kRingColour;
    canvas.Pen.Width = 5;
    canvas.Ellipse(box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;

    const auto ox = CheckedNarrow<std::int16_t>((lens.LensX - kCentre) * s, "lens offset x");
    const auto oy = CheckedNarrow<std::int16_t>((lens.LensY - kCentre) * s, "lens offset y");
    const PolygonModel& model = scene.Model;
    const int n = model.EdgeCount;
    // A vertex's enlarged position is the same for every chord through it.
    std::array<LensPoint, kMaxEdgeCount> enlarged{};
    for (int i = 1; i <= n; ++i) enlarged[i - 1] = Enlarged(model.Vertices(i), s, ox, oy);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) DrawChordPiece(canvas, lens, enlarged[i - 1], enlarged[j - 1]);
    }
    FlushScreen(pictures);
}

}  // namespace orvandel
