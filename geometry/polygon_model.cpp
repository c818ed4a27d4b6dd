// The model's checked vertex table, n and its angles, and the vertex
// positions.
#include "geometry/polygon_model.h"

#include <cmath>
#include <numbers>

#include "base/checked.h"

namespace orvandel {

// Derives the drawing's vertices from n. SetEdgeCount has to run before FillVertices, which reads
// n and, through VertexPosition, the angle step from the model. Each entry then holds the centred
// point and its rounded pixel.
Vertex& PolygonModel::Vertices(int i) {
    CheckIndex(i, 1, kMaxEdgeCount, "vertex number");
    return VertexTable[static_cast<std::size_t>(i - 1)];
}

const Vertex& PolygonModel::Vertices(int i) const {
    CheckIndex(i, 1, kMaxEdgeCount, "vertex number");
    return VertexTable[static_cast<std::size_t>(i - 1)];
}

void SetEdgeCount(PolygonModel& model, std::uint8_t n) {
    constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;
    model.EdgeCount = n;
    model.AngleStep = static_cast<float>(kTwoPi / static_cast<long double>(n));
    // Taken from the step already rounded to single, so it matches the stored AngleStep, not the
    // exact angle.
    model.AngleTangent = static_cast<float>(std::tan(static_cast<long double>(model.AngleStep)));
}

CentredPoint VertexPosition(const PolygonModel& model, int i) {
    const auto t = static_cast<float>(static_cast<long double>(i - 1) *
                                      static_cast<long double>(model.AngleStep));
    const long double angle = t;
    return {static_cast<float>(kRadius * std::sin(angle)),
            static_cast<float>(kRadius * std::cos(angle))};
}

void FillVertices(PolygonModel& model) {
    // Entries above n keep what an earlier, larger n left there.
    for (int i = 1; i <= model.EdgeCount; ++i) {
        const CentredPoint p = VertexPosition(model, i);
        Vertex& v = model.Vertices(i);
        v.Px = CheckedNarrow<std::uint16_t>(PixelColumn(p.X), "vertex column");
        // Rows grow downwards while Y grows upwards: vertex 1, at Y = 480, gets row 20.
        v.Py = CheckedNarrow<std::uint16_t>(PixelRow(p.Y), "vertex row");
        v.X = p.X;
        v.Y = p.Y;
    }
}

}  // namespace orvandel
