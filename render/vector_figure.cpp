// The figure's shapes at exact positions, and the crossing markers as
// circles.
#include "render/vector_figure.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/checked.h"
#include "render/crossing_markers.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

constexpr TColor kBackground = 0xE0E0E0;
// The circle's pixels lie at kRadius from the centre pixel's middle, one
// pixel wide; the disc reaches to their outer edge.
constexpr double kCircleRadius = kRadius;
constexpr double kDiscRadius = kRadius + 0.5;
// Dots fill a 5 x 5 pixel box.
constexpr double kDotRadius = 2.5;

VectorCircle Dot(VectorPoint centre, TColor colour) { return {centre, kDotRadius, colour, std::nullopt, 1}; }

}  // namespace

// Vertex 1 lies straight above the centre and the numbers run clockwise: for n = 4, vertex 2 has
// the angle pi/2 and lies kRadius to the right. n is checked first because it bounds i, and the
// angle stays in long double until the offset is worked out.
VectorPoint VectorVertex(int n, int i) {
    CheckIndex(n, kMinEdgeCount, kMaxVectorEdgeCount, "edge count");
    CheckIndex(i, 1, n, "vertex number");
    constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;
    const long double angle = kTwoPi * static_cast<long double>(i - 1) / static_cast<long double>(n);
    return {kVectorCentre + static_cast<double>(kRadius * std::sin(angle)),
            kVectorCentre - static_cast<double>(kRadius * std::cos(angle))};
}

VectorPicture VectorGround(int n) {
    VectorPicture picture;
    picture.Width = kAreaSize;
    picture.Height = kAreaSize;
    picture.Title = "The regular " + std::to_string(n) + "-gon with all its diagonals";
    picture.Shapes.emplace_back(VectorRect{0, 0, picture.Width, picture.Height, TColor{kBackground}, std::nullopt, 1});
    const VectorPoint centre{kVectorCentre, kVectorCentre};
    picture.Shapes.emplace_back(VectorCircle{centre, kDiscRadius, TColor{clWhite}, std::nullopt, 1});
    return picture;
}

void AddVectorChordsAndDots(VectorPicture& picture, int n, TColor chordColour) {
    std::vector<VectorPoint> vertices;
    for (int i = 1; i <= n; ++i) vertices.push_back(VectorVertex(n, i));
    // There are n(n - 1)/2 chords and n vertex dots, together n(n + 1)/2, then the centre dot and
    // the circle. For n = 6 that is 15 + 6 + 2 = 23 shapes.
    picture.Shapes.reserve(picture.Shapes.size() + vertices.size() * (vertices.size() + 1) / 2 + 2);
    // Taking j above i gives each chord once, the polygon's edges included. Writing i + 1 < size()
    // avoids the unsigned wrap of size() - 1 on an empty list.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        for (std::size_t j = i + 1; j < vertices.size(); ++j) {
            picture.Shapes.emplace_back(VectorLine{vertices[i], vertices[j], 1, chordColour});
        }
    }
    for (const VectorPoint& vertex : vertices) picture.Shapes.emplace_back(Dot(vertex, clBlack));
    const VectorPoint centre{kVectorCentre, kVectorCentre};
    picture.Shapes.emplace_back(Dot(centre, clBlack));
    picture.Shapes.emplace_back(VectorCircle{centre, kCircleRadius, std::nullopt, TColor{clBlack}, 1});
}

VectorPicture VectorFigure(int n, TColor chordColour) {
    VectorPicture picture = VectorGround(n);
    AddVectorChordsAndDots(picture, n, chordColour);
    return picture;
}

// The table holds the first sector's points; turning one clockwise by d
// central angles gives its copy in sector d + 1, as the drawing area's
// markers are placed, here with the exact angle.
void AddVectorMarkers(VectorPicture& picture, const CrossingTable& table, int n) {
    CheckIndex(n, kMinEdgeCount, kMaxVectorEdgeCount, "edge count");
    std::vector<double> sines;
    std::vector<double> cosines;
    for (int d = 0; d < n; ++d) {
        const long double phi =
            2.0L * std::numbers::pi_v<long double> * static_cast<long double>(d) / static_cast<long double>(n);
        sines.push_back(static_cast<double>(std::sin(phi)));
        cosines.push_back(static_cast<double>(std::cos(phi)));
    }
    picture.Shapes.reserve(picture.Shapes.size() + static_cast<std::size_t>(table.CrossingCount) * n);
    for (int i = 1; i <= table.CrossingCount; ++i) {
        const Crossing& entry = table.Crossings(i);
        const TColor colour = MultiplicityColor(entry.Count);
        for (std::size_t d = 0; d < sines.size(); ++d) {
            // A clockwise turn with y pointing up: at a quarter turn (0, 1) becomes (1, 0), from
            // above the centre to its right. The picture's y points down, so ry is subtracted
            // below.
            const double rx = entry.X * cosines[d] + entry.Y * sines[d];
            const double ry = entry.Y * cosines[d] - entry.X * sines[d];
            picture.Shapes.emplace_back(Dot({kVectorCentre + rx, kVectorCentre - ry}, colour));
        }
    }
}

}  // namespace orvandel
