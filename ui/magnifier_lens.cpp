#include "ui/magnifier_lens.h"

#include <array>
#include <bit>

#include <emmintrin.h>

#include "geometry/checked.h"
#include "render/pictures.h"
#include "ui/lens_chord_piece.h"

namespace orvandel {
namespace {

constexpr TColor kRingColour = 0x000060;
constexpr int kRingPenWidth = 5;

// The ring's ellipse: filled white, it covers the lens's disc.
TRect RingBox(const LensState& lens) {
    const TRect box = LensRect(lens);
    return {box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2};
}

// A vertex's position is stored as a float, computed in this wider format.
using Wide = long double;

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

// The exact test: cross^2 <= reach^2 * |d|^2 in double, cross = a x d.
bool ChordNearLens(LensPoint a, LensPoint b) {
    const double ax = a.X;
    const double ay = a.Y;
    const double dx = b.X - ax;
    const double dy = b.Y - ay;
    const double cross = ax * dy - ay * dx;
    return cross * cross <= kLineReach * kLineReach * (dx * dx + dy * dy);
}

// The enlarged vertices, one array per axis, with room for the last group
// of four loads to read past the last vertex.
struct FigureColumns {
    alignas(16) std::array<float, kMaxEdgeCount + 3> X{};
    alignas(16) std::array<float, kMaxEdgeCount + 3> Y{};
};

FigureColumns Columns(const EnlargedFigure& figure, int count) {
    FigureColumns columns;
    for (int k = 0; k < count; ++k) {
        columns.X[k] = figure[k].X;
        columns.Y[k] = figure[k].Y;
    }
    return columns;
}

// The same test in float with a pixel more of reach, four chords a step,
// passes every chord the exact test passes. A lens offset fits 16 bits and
// a vertex lies at most 4800 px out, so every coordinate stays below 2^16:
// float's roundings move cross by less than 2^-6 * |d| and |d|^2 by a few
// parts in 2^24, far less than the extra pixel allows.
constexpr float kLooseReach = kLineReach + 1;

// Bit j is set for the chords from vertex i to j > i that pass the loose test.
std::uint64_t ChordsMaybeNearLens(const FigureColumns& columns, int count, int i) {
    const __m128 ax = _mm_set1_ps(columns.X[i]);
    const __m128 ay = _mm_set1_ps(columns.Y[i]);
    const __m128 reach = _mm_set1_ps(kLooseReach * kLooseReach);
    std::uint64_t near = 0;
    for (int j = i + 1; j < count; j += 4) {
        const __m128 dx = _mm_sub_ps(_mm_loadu_ps(&columns.X[j]), ax);
        const __m128 dy = _mm_sub_ps(_mm_loadu_ps(&columns.Y[j]), ay);
        const __m128 cross = _mm_sub_ps(_mm_mul_ps(ax, dy), _mm_mul_ps(ay, dx));
        const __m128 length = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        const __m128 inside = _mm_cmple_ps(_mm_mul_ps(cross, cross), _mm_mul_ps(reach, length));
        near |= static_cast<std::uint64_t>(_mm_movemask_ps(inside)) << j;
    }
    // The last group may have read the padding.
    return near & ((std::uint64_t{1} << count) - 1);
}

int StrokeEnd(std::int16_t centre, std::int64_t offset) {
    return CheckedNarrow<std::int16_t>(centre + offset, "lens stroke end");
}

// The chord's piece as a stroke, unless both parameters clamped to the same
// end: the chord stops short of the circle and the stroke would paint
// nothing. Its end, a chord end, can lie beyond 16 bits when the lens is
// far out, so it is not formed at all.
void DrawChordPiece(TCanvas& canvas, const LensState& lens, LensPoint a, LensPoint b) {
    const LensPiece piece = ChordPiece(a, b);
    if (!piece.Crosses || piece.T1 == piece.T2) return;
    canvas.MoveTo(StrokeEnd(lens.LensX, piece.X1), StrokeEnd(lens.LensY, piece.Y1));
    canvas.LineTo(StrokeEnd(lens.LensX, piece.X2), StrokeEnd(lens.LensY, piece.Y2));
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
    canvas.Pen.Width = kRingPenWidth;
    canvas.Ellipse(RingBox(lens));
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;

    const auto ox = CheckedNarrow<std::int16_t>((lens.LensX - kCentre) * s, "lens offset x");
    const auto oy = CheckedNarrow<std::int16_t>((lens.LensY - kCentre) * s, "lens offset y");
    const int n = scene.Model.EdgeCount;
    const EnlargedFigure figure = Enlarged(scene.Model, s, ox, oy);
    const FigureColumns columns = Columns(figure, n);
    for (int i = 0; i < n - 1; ++i) {
        for (std::uint64_t near = ChordsMaybeNearLens(columns, n, i); near != 0; near &= near - 1) {
            const int j = std::countr_zero(near);
            if (ChordNearLens(figure[i], figure[j])) DrawChordPiece(canvas, lens, figure[i], figure[j]);
        }
    }
    FlushScreen(pictures);
}

}  // namespace orvandel
