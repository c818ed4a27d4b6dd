// The crossing search for the drawing area and the markers of every point
// painted as one union of dots.
#include "render/crossing_markers.h"

#include <span>
#include <vector>

#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "platform/raster/pixel_mask.h"
#include "render/crossing_marker_corners.h"

namespace orvandel {
namespace {

constexpr int kDotSize = 5;

// The corners of the n dots of each point in turn, in the order of the turns.
std::vector<TPoint> DotCornersOf(const RotationTable& rotations, int n, std::span<const Crossing> entries) {
    std::vector<TPoint> corners;
    corners.reserve(entries.size() * static_cast<std::size_t>(n));
    for (const Crossing& entry : entries) {
        for (int d = 0; d < n; ++d) {
            corners.push_back(RotatedDotCorner(rotations[static_cast<std::size_t>(d)], entry.X, entry.Y));
        }
    }
    return corners;
}

// Whether so many dots would cover less than a quarter of the canvas,
// counting their overlaps. Their union would cost passes over whole masks
// whatever they hold, and finding their corners again in a mask would cost
// one: they are drawn from the list of their corners instead.
bool FewDots(const TCanvas& canvas, std::size_t count) {
    return count * kDotSize * kDotSize < static_cast<std::size_t>(canvas.Width()) * canvas.Height() / 4;
}

// Sets the canvas up for dots of one colour, outline and fill alike. The
// pen width stays as the canvas had it last.
void UseDotColour(TCanvas& canvas, TColor colour) {
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = TBrushStyle::bsSolid;
}

// Each dot goes onto ScreenPicture, then its box onto the drawing area.
void DrawDotsOneByOne(Scene& scene, std::span<const TPoint> corners) {
    TCanvas& screen = scene.Pictures.ScreenPicture.Canvas();
    for (const TPoint& corner : corners) {
        screen.Ellipses(kDotSize, kDotSize, std::span(&corner, 1));
        const TRect box{corner.X, corner.Y, corner.X + kDotSize, corner.Y + kDotSize};
        scene.Pictures.DrawingArea->CopyRect(box, screen, box);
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

// Each dot is drawn on ScreenPicture and its 5 x 5 box copied to the drawing
// area. With a pen one pixel wide a dot stays inside its box, so the boxes
// can go to the drawing area together once all dots are drawn: each box then
// shows what ScreenPicture holds there in the end, as copying every box the
// moment its dot was drawn would leave it. Entries come in ascending
// multiplicity, so a colour's dots are drawn together, in one batch, and the
// higher multiplicities over the lower. A wider pen (the rubber band may
// leave one behind) makes dots reach past their boxes; they then go one by
// one.
void DrawCrossingMarkers(Scene& scene) {
    const RotationTable rotations = Rotations(scene.Model);
    const int n = scene.Model.EdgeCount;
    const CrossingTable& table = scene.Crossings;
    TCanvas& screen = scene.Pictures.ScreenPicture.Canvas();
    const bool dotsInBoxes = screen.Pen.Width == 1;
    PlacementMask allBoxes(screen.Width(), screen.Height(), kDotSize);
    PlacementMask dots(screen.Width(), screen.Height(), kDotSize);
    const TurnedDotCorners turned(rotations, n);
    for (int first = 1; first <= table.CrossingCount;) {
        const TColor colour = MultiplicityColor(table.Crossings(first).Count);
        int next = first + 1;
        while (next <= table.CrossingCount && MultiplicityColor(table.Crossings(next).Count) == colour) {
            ++next;
        }
        UseDotColour(screen, colour);
        const auto entries = std::span(table.EntryTable).subspan(static_cast<std::size_t>(first - 1),
                                                                 static_cast<std::size_t>(next - first));
        if (dotsInBoxes && FewDots(screen, entries.size() * static_cast<std::size_t>(n))) {
            const std::vector<TPoint> corners = DotCornersOf(rotations, n, entries);
            screen.Ellipses(kDotSize, kDotSize, corners);
            allBoxes.Add(corners);
        } else if (dotsInBoxes) {
            turned.Add(dots, entries);
            screen.StampEllipses(kDotSize, kDotSize, dots);
            allBoxes.Take(dots);
        } else {
            for (const Crossing& entry : entries) {
                DrawDotsOneByOne(scene, DotCornersOf(rotations, n, std::span(&entry, 1)));
            }
        }
        first = next;
    }
    scene.Pictures.DrawingArea->CopyBoxes(screen, kDotSize, kDotSize, allBoxes);
    // Every crossing lies inside the circle.
    if (table.CrossingCount > 0) NoteDrawnOverArea(scene.Pictures, kDiscBox);
}

void ShowCrossings(Scene& scene) {
    const BusyScope busy(scene);
    FindCrossings(scene.Crossings, scene.Model);
    RankCrossings(scene.Crossings);
    DrawCrossingMarkers(scene);
    scene.CrossingsShown = true;
}

void ForgetCrossings(Scene& scene) { scene.CrossingsShown = false; }

}  // namespace orvandel
