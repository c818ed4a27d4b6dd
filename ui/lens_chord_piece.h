#pragma once

#include <cstdint>

namespace orvandel {

// An enlarged vertex, relative to the lens centre.
struct LensPoint {
    float X;
    float Y;
};

// The part of chord a-b inside the lens circle. The parameters along the
// chord where its line enters and leaves the circle are clamped to the
// chord; the stroke's ends, relative to the lens centre, are formed only
// when the two differ.
struct LensPiece {
    bool Crosses = false;  // the line meets the circle at two points
    float T1 = 0;
    float T2 = 0;
    std::int64_t X1 = 0;
    std::int64_t Y1 = 0;
    std::int64_t X2 = 0;
    std::int64_t Y2 = 0;
};

// The piece as the lens is drawn: every stored value of the quadratic in
// the circle's radius 55 rounded once to float from the 64-bit format.
LensPiece ChordPiece(LensPoint a, LensPoint b);

}  // namespace orvandel
