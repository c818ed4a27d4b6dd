// PrecisePoint, a point of the exact geometry.
#pragma once

namespace orvandel {

// A centred point (X right, Y up) in double precision, for the geometry
// whose results must be decided far below the resolution of a single.
struct PrecisePoint {
    double X = 0;
    double Y = 0;
};

}  // namespace orvandel
