#pragma once

#include <functional>

namespace orvandel {

// Told now and then how far a long count has come, as a fraction from 0 to
// 1 that never goes back; the caller decides what to show of it. An empty
// one is told nothing.
using CensusProgress = std::function<void(double done)>;

// The part of the whole that one stage of a count covers: the stage's own
// 0 to 1 is told to `whole` as from..to.
CensusProgress StageOf(const CensusProgress& whole, double from, double to);

// The share of a stage that works through the crossings chord by chord,
// done once the representatives of spans up to s are: a chord of span s
// crosses (s - 1)(n - s - 1) others.
double SpansDone(int n, int s);

}  // namespace orvandel
