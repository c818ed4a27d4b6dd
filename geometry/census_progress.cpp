/*
 * Turns finished work into fractions of a whole count, rescaling a stage's own fraction or
 * weighting chord spans by their crossings.
 */
#include "geometry/census_progress.h"

namespace orvandel {
namespace {

double CrossingsUpTo(int n, int s) {
    double crossings = 0;
    for (int span = 2; span <= s && 2 * span <= n; ++span) crossings += double(span - 1) * (n - span - 1);
    return crossings;
}

}  // namespace

CensusProgress StageOf(const CensusProgress& whole, double from, double to) {
    if (!whole) return {};
    return [whole, from, to](double done) { whole(from + (to - from) * done); };
}

double SpansDone(int n, int s) {
    const double all = CrossingsUpTo(n, n / 2);
    // A triangle has no crossings, so it counts as done at once.
    return all > 0 ? CrossingsUpTo(n, s) / all : 1.0;
}

}  // namespace orvandel
