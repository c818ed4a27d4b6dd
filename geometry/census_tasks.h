#pragma once

// The census's work split into numbered tasks on several threads, with an
// outcome that does not depend on how many.

#include <cstddef>
#include <functional>

namespace orvandel {

// Told how far a long computation has come, as a fraction from 0 to 1. The
// census calls it from its worker threads, but never two calls at once.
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

// Runs task(i, worker) for i = 0..count - 1 on up to `threads` threads, the
// caller's among them; worker (0..threads - 1) tells the threads apart, so
// that a task can keep state of its own thread. Tasks are taken in
// ascending order. When tasks throw, every task before the first one that
// throws still runs, none after it starts, and that task's exception is
// rethrown: the same one whatever the number of threads. Fewer threads run
// when the system refuses to start more.
void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t task, int worker)>& task,
              const ProgressStage& progress = {});

}  // namespace orvandel
