#pragma once

// The census's work split into numbered tasks on several threads, with an
// outcome that does not depend on how many.

#include <cstddef>
#include <functional>

#include "geometry/census_progress.h"

namespace orvandel {

// The state each thread keeps for its tasks starts a cache line of its own:
// threads writing neighbouring state in one line would pass the line to
// and fro at every write, which made two threads walk the regions hardly
// faster than one.
inline constexpr std::size_t kCacheLine = 64;

// Runs task(i, worker) for i = 0..count - 1 on up to `threads` threads, the
// caller's among them; worker (0..threads - 1) tells the threads apart, so
// that a task can keep state of its own thread. Tasks are taken in
// ascending order, on the caller's thread alone until the work shows it
// lasts long enough to be worth more. When tasks throw, every task before
// the first one that throws still runs, none after it is started once it
// has thrown, and that task's exception is rethrown: the same one whatever
// the number of threads. Fewer threads run when the system refuses to
// start more.
void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t task, int worker)>& task,
              const ProgressStage& progress = {});

}  // namespace orvandel
