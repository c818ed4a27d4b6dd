#pragma once

// The points of the n-gon's drawing counted chord by chord: on each
// representative, its crossings grouped into points and weighted by the
// size of the chord's rotation class.

#include <cstdint>
#include <vector>

#include "geometry/census_chords.h"
#include "geometry/census_progress.h"

namespace orvandel {

// Incidences[k]: over all chords, the points of multiplicity k on them; a
// point where k diagonals meet lies on k of them, which the sum over chords
// counts k times.
struct ChordTally {
    std::vector<std::int64_t> Incidences;
    std::int64_t PointsOnChords = 0;
    int CentreMultiplicity = 0;
    CoincidenceMargin Margin;
    int RefinedChords = 0;  // representatives told apart only in quadruple precision
};

// Each chord is grouped in long double first; a chord whose margin is not
// clear is grouped again in quadruple precision, and the margin of the
// tally is that of the arithmetic each chord was counted in.
ChordTally TallyChords(int n, int threads, const ProgressStage& progress);

}  // namespace orvandel
