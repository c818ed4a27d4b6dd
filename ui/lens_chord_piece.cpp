#include "ui/lens_chord_piece.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvandel {
namespace {

constexpr int kRadiusSquared = 55 * 55;

// The stored values depend on single roundings: each is computed in this
// wider format and stored as a float.
using Wide = long double;

// The test is written so that NaN also ends at 0.
float ClampedToChord(float t) {
    if (t > 1) t = 1;
    if (!(t >= 0)) t = 0;
    return t;
}

LensPiece ChordPieceWide(LensPoint a, LensPoint b) {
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

// Stores the float nearest x in f, and tells whether it is also the float
// nearest to every value within err of x: whether all of them lie strictly
// between the halfway points to f's two neighbours. Zero, the largest
// floats and values beyond are left to the wider format.
bool NearestFloatIsSure(double x, double err, float& f) {
    f = static_cast<float>(x);
    const auto bits = std::bit_cast<std::uint32_t>(f);
    const std::uint32_t magnitude = bits & 0x7fffffffu;
    if (magnitude == 0 || magnitude >= 0x7f7fffffu) return false;
    // Neighbours by magnitude; halfway between two floats is exact in double.
    const double inner = (double{std::bit_cast<float>(bits - 1)} + f) / 2;
    const double outer = (double{std::bit_cast<float>(bits + 1)} + f) / 2;
    return std::min(inner, outer) < x - err && x + err < std::max(inner, outer);
}

// The same for rounding to an integer, halves to even: the boundaries are
// the halves, all exact in double at these magnitudes.
bool NearestIntegerIsSure(double x, std::int64_t& n) {
    n = std::llrint(x);
    return std::fabs(x) < 0x1p52 && x - std::floor(x) != 0.5;
}

// ChordPieceWide in double, or false where double cannot be shown to give
// the same floats. Why it agrees when it returns true:
// - a product of two floats (24 bits each) is exact in both formats, so
//   qa, qb and disc round one exact value S once to the format and then to
//   float. Halfway points between floats are exact in both formats, and
//   rounding is monotone: unless the double result is itself such a point,
//   S, its 64-bit and its double rounding all lie strictly on one side of
//   every halfway point and round to the same float. (Were the 64-bit
//   rounding a halfway point, S would lie within 2^-64 relative of it, and
//   the double rounding would be that point too.)
// - the square root of a float rounded to double (53 >= 2 * 24 + 2 bits)
//   and then to float is the correctly rounded one, as in the wider format.
// - qc, t1 and t2 take two roundings in either format. Each double rounding
//   is off by at most 2^-53 relative, each 64-bit one by 2^-64; summed, the
//   two results differ by at most 2^-51 times the magnitudes involved
//   (squares + |c| for qc, |t| for t1 and t2), and err below allows eight
//   times that. If no halfway point lies within err of the double result,
//   both round to the same float.
// - a stroke end rounds a + t * d (t * d exact) once: as for qa, unless the
//   double sum is a half, both formats give the same integer.
bool ChordPieceByDouble(LensPoint a, LensPoint b, LensPiece& piece) {
    const LensPoint d{b.X - a.X, b.Y - a.Y};
    const double ax = a.X;
    const double ay = a.Y;
    const double dx = d.X;
    const double dy = d.Y;
    float qa;
    float qb;
    float qc;
    float disc;
    if (!NearestFloatIsSure(dx * dx + dy * dy, 0, qa)) return false;
    if (!NearestFloatIsSure(2 * (ax * dx + ay * dy), 0, qb)) return false;
    const double squares = ax * ax + ay * ay;
    const double c = squares - kRadiusSquared;
    if (!NearestFloatIsSure(c, 0x1p-48 * (squares + std::fabs(c)), qc)) return false;
    if (!NearestFloatIsSure(double{qb} * qb - 4 * double{qa} * qc, 0, disc)) return false;
    piece = {};
    if (!(disc > 0)) return true;
    piece.Crosses = true;
    const auto r = static_cast<float>(std::sqrt(double{disc}));
    const double t1 = (-double{qb} - r) / (2 * double{qa});
    const double t2 = (-double{qb} + r) / (2 * double{qa});
    if (!NearestFloatIsSure(t1, 0x1p-48 * std::fabs(t1), piece.T1)) return false;
    if (!NearestFloatIsSure(t2, 0x1p-48 * std::fabs(t2), piece.T2)) return false;
    piece.T1 = ClampedToChord(piece.T1);
    piece.T2 = ClampedToChord(piece.T2);
    if (piece.T1 == piece.T2) return true;
    return NearestIntegerIsSure(ax + double{piece.T1} * dx, piece.X1) &&
           NearestIntegerIsSure(ay + double{piece.T1} * dy, piece.Y1) &&
           NearestIntegerIsSure(ax + double{piece.T2} * dx, piece.X2) &&
           NearestIntegerIsSure(ay + double{piece.T2} * dy, piece.Y2);
}

}  // namespace

// Double is several times faster than the 64-bit format, which takes over
// only for the rare values near a rounding boundary.
LensPiece ChordPiece(LensPoint a, LensPoint b) {
    LensPiece piece;
    if (ChordPieceByDouble(a, b, piece)) return piece;
    return ChordPieceWide(a, b);
}

}  // namespace orvandel
