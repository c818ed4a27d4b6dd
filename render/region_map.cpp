// The regions laid on the pixels row by row over one symmetric part, and
// mirrored.
#include "render/region_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "base/checked.h"
#include "geometry/arrangement_faces.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

// The part of the drawing area the regions are laid on, in centred pixel
// coordinates: X >= 0, and for even n Y >= 0, and for n a multiple of four
// Y >= X. It is the wedge clockwise from the top through Angle.
struct Part {
    bool UpperHalf;
    bool AboveDiagonal;
    double Angle;

    bool Holds(int x, int y) const {
        return x >= 0 && (!UpperHalf || y >= 0) && (!AboveDiagonal || y >= x);
    }
};

Part PartFor(int n) {
    if (n % 4 == 0) return {true, true, std::numbers::pi / 4};
    if (n % 2 == 0) return {true, false, std::numbers::pi / 2};
    return {false, false, std::numbers::pi};
}

// The least integer not below v, for |v| within the drawing area. Without
// SSE4.1, std::ceil is a call; a truncating conversion is one instruction.
int Ceiling(double v) {
    const int truncated = static_cast<int>(v);
    return truncated + static_cast<int>(truncated < v);
}

int Floor(double v) { return -Ceiling(-v); }

std::size_t PixelIndex(int x, int y) {
    return static_cast<std::size_t>(kCentre - y) * kAreaSize + static_cast<std::size_t>(kCentre + x);
}

// A region's corners in turn, one array for each coordinate.
struct Corners {
    std::array<double, kMaxEdgeCount + 1> X;
    std::array<double, kMaxEdgeCount + 1> Y;
    std::size_t Count = 0;
};

// The centres of a 2 x 2 block of pixels from (x, y) up and to the right
// that a region with corners running clockwise holds: those on the right
// of every side, or on it. Regions smaller than a pixel, most of them, fit
// in such a block; one outside every centre gives none. Each centre is
// tested against every side without a branch.
struct HeldCentres {
    bool Held[2][2];  // [row above y][column right of x]
};

HeldCentres CentresHeld(const Corners& corners, int x, int y) {
    double least[2][2] = {{INFINITY, INFINITY}, {INFINITY, INFINITY}};
    const std::size_t count = corners.Count;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t next = k + 1 == count ? 0 : k + 1;
        const double dx = corners.X[next] - corners.X[k];
        const double dy = corners.Y[next] - corners.Y[k];
        const double left = (x - corners.X[k]) * dy - (y - corners.Y[k]) * dx;
        const double right = left + dy;
        least[0][0] = std::min(least[0][0], left);
        least[0][1] = std::min(least[0][1], right);
        least[1][0] = std::min(least[1][0], left - dx);
        least[1][1] = std::min(least[1][1], right - dx);
    }
    return {{{least[0][0] >= 0, least[0][1] >= 0}, {least[1][0] >= 0, least[1][1] >= 0}}};
}

// The pixels of one row from the top corner down: clockwise the sides run
// down the region's right, anticlockwise down its left.
void LayRows(const Corners& corners, std::uint8_t sides, const Part& part, int firstColumn, int firstRow,
             int lastRow, std::vector<std::uint8_t>& map) {
    const std::size_t count = corners.Count;
    const auto after = [count](std::size_t k) { return k + 1 == count ? 0 : k + 1; };
    const auto before = [count](std::size_t k) { return k == 0 ? count - 1 : k - 1; };
    const auto crossing = [&corners](std::size_t from, std::size_t to, int y) {
        return corners.X[from] +
               (y - corners.Y[from]) * (corners.X[to] - corners.X[from]) / (corners.Y[to] - corners.Y[from]);
    };
    std::size_t top = 0;
    for (std::size_t k = 1; k < count; ++k) top = corners.Y[k] > corners.Y[top] ? k : top;
    std::size_t right = top;
    std::size_t left = top;
    for (int y = lastRow; y >= firstRow; --y) {
        while (corners.Y[after(right)] > y) right = after(right);
        while (corners.Y[before(left)] > y) left = before(left);
        // A side along the row is met only at the region's bottom, where
        // its ends bound the row.
        const std::size_t r = after(right);
        const std::size_t l = before(left);
        const double xr = corners.Y[r] == corners.Y[right] ? std::max(corners.X[r], corners.X[right])
                                                           : crossing(right, r, y);
        const double xl = corners.Y[l] == corners.Y[left] ? std::min(corners.X[l], corners.X[left])
                                                          : crossing(left, l, y);
        const int from = std::max(Ceiling(xl), firstColumn);
        const int to = part.AboveDiagonal ? std::min(Floor(xr), y) : Floor(xr);
        std::uint8_t* row = map.data() + PixelIndex(0, y);
        for (int x = from; x <= to; ++x) row[x] = sides;
    }
}

// Sets the pixels of the part whose centres the convex polygon holds.
void LayRegion(const Corners& corners, std::uint8_t sides, const Part& part, std::vector<std::uint8_t>& map) {
    const std::size_t count = corners.Count;
    double xMin = corners.X[0];
    double xMax = xMin;
    double yMin = corners.Y[0];
    double yMax = yMin;
    for (std::size_t k = 1; k < count; ++k) {
        xMin = std::min(xMin, corners.X[k]);
        xMax = std::max(xMax, corners.X[k]);
        yMin = std::min(yMin, corners.Y[k]);
        yMax = std::max(yMax, corners.Y[k]);
    }
    const int firstColumn = std::max(Ceiling(xMin), 0);
    const int lastColumn = Floor(xMax);
    const int firstRow = part.UpperHalf ? std::max(Ceiling(yMin), 0) : Ceiling(yMin);
    const int lastRow = Floor(yMax);
    if (firstColumn > lastColumn || firstRow > lastRow) return;
    if (lastColumn - firstColumn > 1 || lastRow - firstRow > 1) {
        LayRows(corners, sides, part, firstColumn, firstRow, lastRow, map);
        return;
    }
    const HeldCentres held = CentresHeld(corners, firstColumn, firstRow);
    for (int j = 0; j <= lastRow - firstRow; ++j) {
        const int y = firstRow + j;
        for (int i = 0; i <= lastColumn - firstColumn; ++i) {
            const int x = firstColumn + i;
            if (held.Held[j][i] && (!part.AboveDiagonal || x <= y)) map[PixelIndex(x, y)] = sides;
        }
    }
}

// The clockwise angles from the top that a region covers, as an interval
// less than half a turn wide that starts in [0, 2 pi). Its corners lie in a
// cone from the centre, so the first and last of them clockwise are found
// by the sign of cross products, and only their angles are taken. A corner
// at the centre has no angle; the region's other corners span the cone.
struct AngleSpan {
    double From;
    double To;
};

// Positive when b lies anticlockwise of a, less than half a turn away.
double Anticlockwise(const PrecisePoint& a, const PrecisePoint& b) { return a.X * b.Y - a.Y * b.X; }

AngleSpan AnglesOf(std::span<const PrecisePoint> corners) {
    const PrecisePoint* first = nullptr;
    const PrecisePoint* last = nullptr;
    for (const PrecisePoint& c : corners) {
        if (c.X * c.X + c.Y * c.Y < 1e-18) continue;
        if (first == nullptr) {
            first = last = &c;
        } else if (Anticlockwise(*first, c) > 0) {
            first = &c;
        } else if (Anticlockwise(*last, c) < 0) {
            last = &c;
        }
    }
    double from = std::atan2(first->X, first->Y);
    if (from < 0) from += 2 * std::numbers::pi;
    const double width = std::atan2(-Anticlockwise(*first, *last), first->X * last->X + first->Y * last->Y);
    return {from, from + width};
}

// The copies of each region whose angles reach into the part are laid;
// angles are compared with a margin far above their rounding.
class RegionLayer {
public:
    RegionLayer(int n, std::vector<std::uint8_t>& map) : n_(n), part_(PartFor(n)), map_(map) {
        for (int k = 0; k < n; ++k) {
            const long double phi = kTwoPi * k / n;
            cosines_[static_cast<std::size_t>(k)] = static_cast<double>(std::cos(phi));
            sines_[static_cast<std::size_t>(k)] = static_cast<double>(std::sin(phi));
        }
    }

    void Lay(const ArrangementFace& face, int copies) {
        const auto sides = static_cast<std::uint8_t>(face.Sides);
        const std::span<const PrecisePoint> corners(face.Corners);
        Corners turned;
        turned.Count = corners.size();
        // Only the centre region of an odd n is its own rotation.
        if (copies < n_) {
            for (std::size_t i = 0; i < corners.size(); ++i) {
                turned.X[i] = corners[i].X;
                turned.Y[i] = corners[i].Y;
            }
            LayRegion(turned, sides, part_, map_);
            return;
        }
        constexpr double kMargin = 1e-9;
        const double step = 2 * std::numbers::pi / n_;
        const AngleSpan span = AnglesOf(corners);
        const int firstTurn = Ceiling((-kMargin - span.To) / step);
        const int lastTurn =
            std::min(Floor((part_.Angle + kMargin - span.From) / step), firstTurn + n_ - 1);
        auto k = static_cast<std::size_t>((firstTurn % n_ + n_) % n_);
        for (int turn = firstTurn; turn <= lastTurn; ++turn, k = k + 1 == static_cast<std::size_t>(n_) ? 0 : k + 1) {
            const double c = cosines_[k];
            const double s = sines_[k];
            for (std::size_t i = 0; i < corners.size(); ++i) {
                turned.X[i] = corners[i].X * c + corners[i].Y * s;
                turned.Y[i] = corners[i].Y * c - corners[i].X * s;
            }
            LayRegion(turned, sides, part_, map_);
        }
    }

    // Fills the rest of the area from the part, mirroring it.
    void Mirror() const {
        if (part_.AboveDiagonal) {
            for (int y = 0; y <= kCentre; ++y) {
                for (int x = y + 1; x <= kCentre; ++x) map_[PixelIndex(x, y)] = map_[PixelIndex(y, x)];
            }
        }
        if (part_.UpperHalf) {
            for (int y = 1; y <= kCentre; ++y) {
                std::copy_n(map_.begin() + static_cast<std::ptrdiff_t>(PixelIndex(0, y)), kCentre + 1,
                            map_.begin() + static_cast<std::ptrdiff_t>(PixelIndex(0, -y)));
            }
        }
        for (int y = -kCentre; y <= kCentre; ++y) {
            const auto row = map_.begin() + static_cast<std::ptrdiff_t>(PixelIndex(-kCentre, y));
            std::reverse_copy(row + kCentre + 1, row + kAreaSize, row);
        }
    }

private:
    int n_;
    Part part_;
    std::vector<std::uint8_t>& map_;
    std::array<double, kMaxEdgeCount> cosines_{};
    std::array<double, kMaxEdgeCount> sines_{};
};

}  // namespace

std::uint8_t RegionMap::SidesAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kAreaSize || y >= kAreaSize) return 0;
    return Sides[static_cast<std::size_t>(y) * kAreaSize + static_cast<std::size_t>(x)];
}

RegionMap MakeRegionMap(int n) {
    CheckIndex(n, kMinEdgeCount, kMaxEdgeCount, "region map edge count");
    RegionMap regions;
    regions.EdgeCount = n;
    regions.Sides.assign(static_cast<std::size_t>(kAreaSize) * kAreaSize, 0);
    RegionLayer layer(n, regions.Sides);
    std::int64_t sideTotal = 0;
    ForEachArrangementFaceClass(n, [&](const ArrangementFace& face, int copies) {
        regions.RegionsBySides[static_cast<std::size_t>(face.Sides)] += copies;
        regions.Regions += copies;
        sideTotal += std::int64_t{face.Sides} * copies;
        layer.Lay(face, copies);
    });
    layer.Mirror();
    // Every segment inside borders two regions, every side of the polygon one.
    regions.Segments = (sideTotal + n) / 2;
    return regions;
}

}  // namespace orvandel
