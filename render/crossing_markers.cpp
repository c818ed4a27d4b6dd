#include "render/crossing_markers.h"

#include <array>
#include <cmath>

#include "geometry/checked.h"
#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"

namespace orvandel {
namespace {

struct Rotation {
    float Sin;
    float Cos;
};
using RotationTable = std::array<Rotation, kMaxEdgeCount>;

// The turns by d central angles, d = 0..n-1, with the single roundings the
// dots' positions depend on. They are the same for every point, so a search
// computes them once rather than once per point.
RotationTable Rotations(const PolygonModel& model) {
    RotationTable rotations{};
    for (int d = 0; d < model.EdgeCount; ++d) {
        const auto phi = static_cast<float>(d * static_cast<long double>(model.AngleStep));
        rotations[static_cast<std::size_t>(d)] = {
            static_cast<float>(std::sin(static_cast<long double>(phi))),
            static_cast<float>(std::cos(static_cast<long double>(phi)))};
    }
    return rotations;
}

// Each dot goes onto ScreenPicture and, at once, onto the drawing area.
void DrawRotatedDots(Scene& scene, const RotationTable& rotations, std::uint8_t count, float x,
                     float y) {
    const TColor colour = MultiplicityColor(count);
    TCanvas& screen = scene.Pictures.ScreenPicture.Canvas();
    screen.Pen.Color = colour;
    screen.Brush.Color = colour;
    screen.Brush.Style = TBrushStyle::bsSolid;
    const long double ex = x;
    const long double ey = y;
    for (int d = 0; d < scene.Model.EdgeCount; ++d) {
        const Rotation& turn = rotations[static_cast<std::size_t>(d)];
        const auto rx = static_cast<float>(ex * turn.Cos + ey * turn.Sin);
        const auto ry = static_cast<float>(ey * turn.Cos - ex * turn.Sin);
        const int px = CheckedNarrow<std::uint16_t>(PixelColumn(rx), "marker column");
        const int py = CheckedNarrow<std::uint16_t>(PixelRow(ry), "marker row");
        const TRect dot{px - 2, py - 2, px + 3, py + 3};
        screen.Ellipse(dot);
        scene.Pictures.DrawingArea->CopyRect(dot, screen, dot);
    }
}

}  // namespace

TColor MultiplicityColor(std::uint8_t count) {
    switch (count) {
        case 2:
            return clGray;
        case 3:
            return clRed;
        case 4:
            return 0x00B000;  // green
        case 5:
            return 0xFF8000;  // light blue
        case 6:
            return clAqua;
        case 7:
            return 0x00C0FF;  // orange
        case 8:
            return clFuchsia;
        default:
            return clBlack;
    }
}

void ShowCrossings(Scene& scene) {
    scene.Busy = true;
    FindCrossings(scene.Crossings, scene.Model);
    RankCrossings(scene.Crossings);
    const RotationTable rotations = Rotations(scene.Model);
    for (int i = 1; i <= scene.Crossings.CrossingCount; ++i) {
        const Crossing& entry = scene.Crossings.Crossings(i);
        DrawRotatedDots(scene, rotations, entry.Count, entry.X, entry.Y);
    }
    scene.CrossingsShown = true;
    scene.Busy = false;
}

void DrawCrossingMarkers(Scene& scene, std::uint8_t count, float x, float y) {
    DrawRotatedDots(scene, Rotations(scene.Model), count, x, y);
}

}  // namespace orvandel
