// The exact vertices, computed in long double.
#include "geometry/exact_polygon.h"

#include <cmath>
#include <numbers>

namespace orvandel {

// Places each vertex with sine for X and cosine for Y, so angle 0 is the top and growing angles
// run clockwise.
ExactPolygon MakeExactPolygon(int n) {
    CheckIndex(n, kMinEdgeCount, kMaxEdgeCount, "edge count");
    constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;
    constexpr auto kRadiusL = static_cast<long double>(kRadius);
    ExactPolygon polygon;
    polygon.EdgeCount = n;
    for (int i = 1; i <= n; ++i) {
        // Worked out afresh from i, so rounding does not add up; for n = 4, vertex 2 gets pi/2,
        // near (480, 0).
        const long double angle =
            kTwoPi * static_cast<long double>(i - 1) / static_cast<long double>(n);
        polygon.VertexTable[static_cast<std::size_t>(i - 1)] = {
            static_cast<double>(kRadiusL * std::sin(angle)),
            static_cast<double>(kRadiusL * std::cos(angle))};
    }
    return polygon;
}

}  // namespace orvandel
