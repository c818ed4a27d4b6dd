// How many cores the command may count on.
#pragma once

namespace orvandel {

// The threads a command counts on: those asked for, or where none were (0),
// the cores this process may run on: those of its affinity mask, which
// taskset, cpusets and batch systems narrow, or every core the system has
// where the mask cannot be read.
int CountingThreads(int asked);

}  // namespace orvandel
