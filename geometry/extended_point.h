#pragma once

namespace orvandel {

// A centred point (X right, Y up) in extended precision, for the geometry
// whose results must be decided far below the resolution of a single.
struct ExtendedPoint {
    long double X = 0;
    long double Y = 0;
};

}  // namespace orvandel
