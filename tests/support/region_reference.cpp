// The reference regions' point-in-polygon test and picture.
#include "region_reference.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/bitmap.h"
#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/vector_regions.h"

namespace orvandel {
namespace {

// Shifts a centred coordinate so that the grid starts at 0: with cells of 8, -512 gives 0, 0 gives
// 64 and 511.9 gives 127, the last of the 128 cells.
int CellOf(double v, int cell) { return static_cast<int>(std::floor((v + 512) / cell)); }

// Projects the point onto the side and clamps t to its ends. For a side from (0, 0) to (10, 0) and
// the point (13, 4), t falls from 1.3 to 1 and the distance is 5. The two corners must differ, or
// the division is by zero.
double DistanceToSide(double x, double y, const PrecisePoint& p, const PrecisePoint& q) {
    const double dx = q.X - p.X;
    const double dy = q.Y - p.Y;
    const double t = std::clamp(((x - p.X) * dx + (y - p.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (p.X + t * dx), y - (p.Y + t * dy));
}

}  // namespace

RegionReference::RegionReference(int n) : cells_(static_cast<std::size_t>(kCells * kCells)) {
    ForEachArrangementFace(n, [&](const ArrangementFace& face) {
        const auto index = static_cast<std::uint32_t>(faces_.size());
        faces_.push_back(face);
        double left = face.Corners[0].X, right = left, bottom = face.Corners[0].Y, top = bottom;
        for (const PrecisePoint& c : face.Corners) {
            left = std::min(left, c.X);
            right = std::max(right, c.X);
            bottom = std::min(bottom, c.Y);
            top = std::max(top, c.Y);
        }
        // The box is widened by kSideReach because At looks into one cell only: a point just
        // across a cell border from a side must still find that side's region.
        for (int row = CellOf(bottom - kSideReach, kCell); row <= CellOf(top + kSideReach, kCell); ++row) {
            for (int column = CellOf(left - kSideReach, kCell); column <= CellOf(right + kSideReach, kCell);
                 ++column) {
                cells_[static_cast<std::size_t>(row * kCells + column)].push_back(index);
            }
        }
    });
}

// The point must lie within the grid, as the cell index is not checked. A cell without a region
// that holds the point gives Outside.
RegionReference::Found RegionReference::At(double x, double y) const {
    Found found;
    const auto& cell = cells_[static_cast<std::size_t>(CellOf(y, kCell) * kCells + CellOf(x, kCell))];
    for (const std::uint32_t index : cell) {
        const ArrangementFace& face = faces_[index];
        const std::size_t count = face.Corners.size();
        bool inside = false;
        double nearest = INFINITY;
        for (std::size_t k = 0; k < count; ++k) {
            const PrecisePoint& p = face.Corners[k];
            const PrecisePoint& q = face.Corners[(k + 1) % count];
            nearest = std::min(nearest, DistanceToSide(x, y, p, q));
            // The strict and non-strict comparisons count a corner shared by two sides once, and a
            // level side fails the first test, so the division never meets q.Y equal to p.Y.
            if ((p.Y > y) != (q.Y > y) && x < p.X + (y - p.Y) * (q.X - p.X) / (q.Y - p.Y)) inside = !inside;
        }
        // Being on a side overrides an Inside found earlier, which is why the loop goes on after a
        // region holds the point.
        if (nearest < kSideReach) return {Where::OnSide, 0};
        if (inside) found = {Where::Inside, face.Sides};
    }
    return found;
}

namespace {

// A map that puts the same number of sides on every pixel: the pixels that
// the chords, dots and circle paint come out the same under any fill.
RegionMap Uniform(int n, std::uint8_t sides) {
    RegionMap map;
    map.EdgeCount = n;
    map.Sides.assign(static_cast<std::size_t>(kAreaSize) * kAreaSize, sides);
    return map;
}

}  // namespace

ReferencePicture ReferenceRegionPicture(int n, const std::vector<QPoint>& pixels) {
    const HeadlessScene scene(n);
    const PolygonModel& model = scene.State->Model;
    TBitmap plain(kAreaSize, kAreaSize);
    TBitmap underThree(kAreaSize, kAreaSize);
    TBitmap underFour(kAreaSize, kAreaSize);
    // The comparison below depends on 3 and 4 sides being painted in different colours.
    const RegionMap three = Uniform(n, 3);
    const RegionMap four = Uniform(n, 4);
    PaintFigure(plain, model, clBlack);
    PaintFigure(underThree, model, clBlack, &three);
    PaintFigure(underFour, model, clBlack, &four);

    const RegionReference reference(n);
    ReferencePicture result{plain.Image().copy(), 0, {}};
    for (const QPoint& p : pixels) {
        TColor colour = underThree.Pixel(p.x(), p.y());
        if (colour != underFour.Pixel(p.x(), p.y())) {
            // Pixel rows run downwards and the reference's Y upwards: the pixel at (kCentre + 3,
            // kCentre - 2) is looked up at (3, 2).
            const RegionReference::Found found = reference.At(p.x() - kCentre, kCentre - p.y());
            if (found.Place == RegionReference::Where::OnSide) result.OnSide.push_back(p);
            // A pixel on a side takes the plain figure's colour, as one outside does, and is not
            // counted in Filled.
            colour = found.Place == RegionReference::Where::Inside ? RegionColour(found.Sides) : plain.Pixel(p.x(), p.y());
            result.Filled += found.Place == RegionReference::Where::Inside;
        }
        result.Picture.setPixel(p, ToQRgb(colour));
    }
    return result;
}

}  // namespace orvandel
