// Poonen and Rubinstein's counts of points and regions, in whole numbers.
#include "geometry/census_closed_forms.h"

#include <stdexcept>

namespace orvandel {
namespace {

std::int64_t Divides(std::int64_t m, std::int64_t n) { return n % m == 0 ? 1 : 0; }

std::int64_t ExactQuotient(std::int64_t numerator, std::int64_t denominator) {
    if (numerator % denominator != 0) throw std::logic_error("closed form is not a whole number");
    return numerator / denominator;
}

// The divisors from 18 on add a whole multiple of n to both forms:
// { divisor, multiple in the point count, multiple in the region count }.
struct DivisorTerm {
    std::int64_t Divisor;
    std::int64_t PointWeight;
    std::int64_t RegionWeight;
};

constexpr DivisorTerm kDivisorTerms[] = {
    {18, 60, 32},     {24, 35, 19},     {30, -38, -36},   {42, -82, -50},  {60, -330, -190},
    {84, -144, -78},  {90, -96, -48},   {120, -144, -78}, {210, -96, -48},
};

}  // namespace

std::int64_t ClosedFormInteriorPoints(std::int64_t n) {
    // Everything times 24, so that each term is whole.
    std::int64_t scaled = n * (n - 1) * (n - 2) * (n - 3);
    scaled += Divides(2, n) * (-5 * n * n * n + 45 * n * n - 70 * n + 24);
    scaled -= Divides(4, n) * 36 * n;
    scaled += Divides(6, n) * 4 * (-45 * n * n + 262 * n);
    scaled += Divides(12, n) * 24 * 42 * n;
    for (const DivisorTerm& term : kDivisorTerms) scaled += Divides(term.Divisor, n) * 24 * term.PointWeight * n;
    return ExactQuotient(scaled, 24);
}

std::int64_t ClosedFormRegions(std::int64_t n) {
    // Everything times 48, so that each term is whole.
    std::int64_t scaled = 2 * (n * n * n * n - 6 * n * n * n + 23 * n * n - 18 * n + 24);
    scaled += Divides(2, n) * (-5 * n * n * n + 42 * n * n - 40 * n - 48);
    scaled -= Divides(4, n) * 36 * n;
    scaled += Divides(6, n) * 4 * (-53 * n * n + 310 * n);
    scaled += Divides(12, n) * 24 * 49 * n;
    for (const DivisorTerm& term : kDivisorTerms) scaled += Divides(term.Divisor, n) * 48 * term.RegionWeight * n;
    scaled -= 48 * n;
    return ExactQuotient(scaled, 48);
}

}  // namespace orvandel
