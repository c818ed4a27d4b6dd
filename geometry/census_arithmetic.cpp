// Quadruple precision's pi and sine, from libquadmath where the compiler has
// it.
#include "geometry/census_arithmetic.h"

#ifdef ORVANDEL_QUADMATH
#include <quadmath.h>
#endif

namespace orvandel {

#ifdef ORVANDEL_QUADMATH
QuadReal QuadPi() { return acosq(-1); }
QuadReal QuadSine(QuadReal x) { return sinq(x); }
#else
QuadReal QuadPi() { return std::numbers::pi_v<long double>; }
QuadReal QuadSine(QuadReal x) { return std::sin(x); }
#endif

}  // namespace orvandel
