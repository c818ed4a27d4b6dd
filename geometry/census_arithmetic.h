#pragma once

// The two arithmetics the census tells crossings apart in: the processor's
// long double for every chord, and quadruple precision for a chord on which
// long double cannot separate the points with a clear margin. Each brings
// its own tolerance, set far above the scatter its roundings give one point.

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orvandel {

#ifdef ORVANDEL_QUADMATH
using QuadReal = __float128;
#else
// Where the compiler has no __float128, long double is itself quadruple
// precision (aarch64, s390x, riscv64) or the refinement gains nothing.
using QuadReal = long double;
#endif

QuadReal QuadPi();
QuadReal QuadSine(QuadReal x);

// A parameter along a chord in [0, 1) is held as a fixed-point integer with
// FractionBits fraction bits: it sorts as an integer, and neighbouring
// crossings are compared by a subtraction.
struct ExtendedArithmetic {
    using Real = long double;
    using Key = std::uint64_t;
    static constexpr int kFractionBits = 63;

    static Real Pi() { return std::numbers::pi_v<long double>; }
    static Real Sine(Real x) { return std::sin(x); }
    // One point's crossings scatter by 2e-16 px here, a key or two.
    static Real SamePointDistance() { return 1e-13L; }
    // Rounding to nearest keeps the conversion one instruction, without a
    // change of rounding mode; 2^63 t stays below 2^63 for t < 1.
    static Key KeyOf(Real t) { return static_cast<Key>(std::llrint(t * Scale())); }
    static Real Scale() { return 0x1p63L; }
};

struct QuadArithmetic {
    using Real = QuadReal;
    using Key = unsigned __int128;
    static constexpr int kFractionBits = 127;

    static Real Pi() { return QuadPi(); }
    static Real Sine(Real x) { return QuadSine(x); }
    // The roundings of 113-bit arithmetic scatter one point by some 1e-31 px.
    static Real SamePointDistance() { return static_cast<Real>(1e-22L); }
    static Key KeyOf(Real t) { return static_cast<Key>(t * Scale() + Real{0.5}); }
    static Real Scale() { return static_cast<Real>(Key{1} << kFractionBits); }
};

// The number of bits up to the highest set one, for either kind of key.
inline int KeyBitWidth(std::uint64_t key) { return std::bit_width(key); }
inline int KeyBitWidth(unsigned __int128 key) {
    const auto high = static_cast<std::uint64_t>(key >> 64);
    return high != 0 ? 64 + KeyBitWidth(high) : KeyBitWidth(static_cast<std::uint64_t>(key));
}

}  // namespace orvandel
