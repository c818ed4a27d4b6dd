// The affinity mask's cores counted.
#include "cli/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace orvandel {

int CountingThreads(int asked) {
    if (asked != 0) return asked;
    cpu_set_t mask;
    // A mask of cores 0, 2 and 3 gives 3 threads.
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
    // hardware_concurrency may return 0 when the number is unknown, which becomes 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace orvandel
