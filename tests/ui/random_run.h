// One seeded run of random events against a fresh window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "run_statistics.h"

namespace orvandel {

// Runs a seed's events against a fresh real window, checking after every
// one. Returns the report of the first broken invariant, or nothing.
std::optional<std::string> RunRandomEvents(std::uint64_t seed, int events,
                                           RunStatistics& statistics);

}  // namespace orvandel
