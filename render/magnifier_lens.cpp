// The lens's ring and its enlarged strokes, drawn on ScreenPicture.
#include "render/magnifier_lens.h"

#include <array>
#include <bit>

#include "base/checked.h"
#include "render/lens_chord_piece.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

constexpr TColor kRingColour = 0x000060;
constexpr int kRingPenWidth = 5;

// The ring's ellipse: filled white, it covers the lens's disc.
TRect RingBox(const LensView& lens) {
    const TRect box = LensRect(lens);
    return {box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2};
}

// A vertex's position is stored as a float, computed in this wider format.
using Wide = long double;

// A vertex's enlarged position is the same for every chord through it.
LensFigure Enlarged(const PolygonModel& model, int s, std::int16_t ox, std::int16_t oy) {
    LensFigure figure;
    figure.Count = model.EdgeCount;
    for (int k = 0; k < model.EdgeCount; ++k) {
        const Vertex& v = model.Vertices(k + 1);
        figure.X[static_cast<std::size_t>(k)] = static_cast<float>(Wide(s) * v.X - ox);
        figure.Y[static_cast<std::size_t>(k)] = static_cast<float>(-(Wide(s) * v.Y) - oy);
    }
    return figure;
}

int StrokeEnd(std::int16_t centre, std::int64_t offset) {
    return CheckedNarrow<std::int16_t>(centre + offset, "lens stroke end");
}

// The chord's piece as a stroke, unless both parameters clamped to the same
// end: the chord stops short of the circle and the stroke would paint
// nothing. Its end, a chord end, can lie beyond 16 bits when the lens is
// far out, so it is not formed at all.
void DrawChordPiece(TCanvas& canvas, const LensView& lens, LensPoint a, LensPoint b) {
    const LensPiece piece = ChordPiece(a, b);
    if (!piece.Crosses || piece.T1 == piece.T2) return;
    canvas.MoveTo(StrokeEnd(lens.LensX, piece.X1), StrokeEnd(lens.LensY, piece.Y1));
    canvas.LineTo(StrokeEnd(lens.LensX, piece.X2), StrokeEnd(lens.LensY, piece.Y2));
}

}  // namespace

int ZoomFactor(const LensView& lens) {
    constexpr std::array<int, 3> kFactors{2, 5, 10};
    return kFactors.at(lens.ZoomChoice);
}

TRect LensRect(const LensView& lens) {
    return {lens.LensX - 60, lens.LensY - 60, lens.LensX + 61, lens.LensY + 61};
}

// The lens queues its own box for restoring, so the next move or refresh
// removes it.
void DrawLens(Scene& scene, const LensView& lens) {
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
    const LensFigure figure = Enlarged(scene.Model, s, ox, oy);
    const NearChords chords = ChordsNearLens(figure);
    for (int i = 0; i < n - 1; ++i) {
        for (std::uint64_t near = chords[static_cast<std::size_t>(i)]; near != 0; near &= near - 1) {
            DrawChordPiece(canvas, lens, figure.Vertex(i), figure.Vertex(std::countr_zero(near)));
        }
    }
    FlushScreen(pictures);
}

}  // namespace orvandel
