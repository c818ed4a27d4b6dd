#pragma once

// How far a long count has come, told to whoever shows it.

#include <functional>

namespace orvandel {

// Told now and then how far a long count has come, as a fraction from 0 to
// 1 that never goes back; the caller decides what to show of it. An empty
// one is told nothing. The census calls it from its worker threads, but
// never two calls at once.
using CensusProgress = std::function<void(double done)>;

// The share of a whole computation that one stage of it takes: the stage's
// own fraction done is reported as From + (To - From) times it.
struct ProgressStage {
    const CensusProgress* Report = nullptr;
    double From = 0;
    double To = 1;

    ProgressStage Part(double from, double to) const {
        return {Report, From + (To - From) * from, From + (To - From) * to};
    }

    // Reports the stage complete; only while no tasks of it run.
    void Finish() const {
        if (Report != nullptr && *Report) (*Report)(To);
    }
};

}  // namespace orvandel
