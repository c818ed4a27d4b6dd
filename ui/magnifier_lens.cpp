#include "ui/magnifier_lens.h"

#include <array>
#include <cmath>

#include "geometry/checked.h"
#include "render/pictures.h"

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

using EnlargedFigure = std::array<LensPoint, kMaxEdgeCount>;

// A vertex's enlarged position is the same for every chord through it.
EnlargedFigure Enlarged(const PolygonModel& model, int s, std::int16_t ox, std::int16_t oy) {
    EnlargedFigure figure{};
    for (int k = 0; k < model.EdgeCount; ++k) {
        const Vertex& v = model.Vertices(k + 1);
        figure[k] = {static_cast<float>(Wide(s) * v.X - ox),
                     static_cast<float>(-(Wide(s) * v.Y) - oy)};
    }
    return figure;
}

// A chord whose line passes farther than this from the lens centre cannot
// touch the lens. The margin is wide because far out the quadratic's
// coefficients reach 10^9 and cancel, so it can report a touch a few pixels
// beyond the radius; what is skipped would not have changed a pixel.
constexpr double kLineReach = 100;

// Marks the chords from vertex i whose line passes within kLineReach. Kept
// apart from the quadratic, this loop stays a short run of double arithmetic.
void MarkChordsNearLens(const EnlargedFigure& figure, int count, int i,
                        std::array<bool, kMaxEdgeCount>& near) {
    const double ax = figure[i].X;
    const double ay = figure[i].Y;
    for (int j = i + 1; j < count; ++j) {
        const double dx = figure[j].X - ax;
        const double dy = figure[j].Y - ay;
        const double cross = ax * dy - ay * dx;
        near[j] = cross * cross <= kLineReach * kLineReach * (dx * dx + dy * dy);
    }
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
    // A float difference is the exact one rounded once, as the wider format
    // would give it: 64 bits are enough for the second rounding to agree.
    const LensPoint d{b.X - a.X, b.Y - a.Y};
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
    const int n = scene.Model.EdgeCount;
    const EnlargedFigure figure = Enlarged(scene.Model, s, ox, oy);
    std::array<bool, kMaxEdgeCount> near{};
    for (int i = 0; i < n - 1; ++i) {
        MarkChordsNearLens(figure, n, i, near);
        for (int j = i + 1; j < n; ++j) {
            if (near[j]) DrawChordPiece(canvas, lens, figure[i], figure[j]);
        }
    }
    FlushScreen(pictures);
}

}  // namespace orvandel
