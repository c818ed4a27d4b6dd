// The lens's test of which chords can reach it and its piece of a chord
// inside its circle.
#include "render/lens_chord_piece.h"

#include <cmath>

#include "platform/raster/simd/lines_near_origin.h"

namespace orvandel {
namespace {

constexpr int kRadiusSquared = 55 * 55;

// The stored values depend on single roundings: each is computed in the
// 80-bit extended format and stored as a float. That format is long double
// on x86 only; where long double is another, a value whose extended
// rounding falls on a halfway point between two floats may round the other
// way.
using Wide = long double;

// A chord whose line passes farther than this from the lens centre cannot
// touch the lens's circle of radius 55, nor does the quadratic below draw
// it: far out its coefficients reach 10^9 and cancel, yet over lens
// centres across their whole range every stroke drawn lay on a line within
// 55.01 px of the centre.
constexpr float kLineReach = 100;

// The float test's roundings move a line's distance by well under a pixel
// (see LinesNearOrigin), so a pixel more of reach keeps every line within
// kLineReach.
constexpr float kLooseReach = kLineReach + 1;

// The test is written so that NaN also ends at 0.
float ClampedToChord(float t) {
    if (t > 1) t = 1;
    if (!(t >= 0)) t = 0;
    return t;
}

}  // namespace

NearChords ChordsNearLens(const LensFigure& figure) {
    NearChords near;
    LinesNearOrigin(figure.X.data(), figure.Y.data(), figure.Count, kLooseReach, near.data());
    return near;
}

LensPiece ChordPiece(LensPoint a, LensPoint b) {
    LensPiece piece;
    // A float difference is the exact one rounded once, as the wider format
    // would give it: 64 bits are enough for the second rounding to agree.
    const LensPoint d{b.X - a.X, b.Y - a.Y};
    const auto qa = static_cast<float>(Wide{d.X} * d.X + Wide{d.Y} * d.Y);
    const auto qb = static_cast<float>(2 * (Wide{a.X} * d.X + Wide{a.Y} * d.Y));
    const auto qc = static_cast<float>(Wide{a.X} * a.X + Wide{a.Y} * a.Y - kRadiusSquared);
    const auto disc = static_cast<float>(Wide{qb} * qb - 4 * Wide{qa} * qc);
    if (!(disc > 0)) return piece;
    piece.Crosses = true;
    const auto r = static_cast<float>(std::sqrt(Wide{disc}));
    piece.T1 = ClampedToChord(static_cast<float>((-Wide{qb} - r) / (2 * Wide{qa})));
    piece.T2 = ClampedToChord(static_cast<float>((-Wide{qb} + r) / (2 * Wide{qa})));
    if (piece.T1 == piece.T2) return piece;
    piece.X1 = std::llrint(Wide{a.X} + Wide{piece.T1} * d.X);
    piece.Y1 = std::llrint(Wide{a.Y} + Wide{piece.T1} * d.Y);
    piece.X2 = std::llrint(Wide{a.X} + Wide{piece.T2} * d.X);
    piece.Y2 = std::llrint(Wide{a.Y} + Wide{piece.T2} * d.Y);
    return piece;
}

}  // namespace orvandel
