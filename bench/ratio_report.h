// The table that gives every benchmark as a ratio to the yardstick of the
// same run.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvandel {

// What one benchmark measured: its time per iteration in seconds (the
// median when it ran with repetitions) and the time of each repetition.
struct MeasuredTime {
    double Seconds = 0;
    std::vector<double> Repetitions;
};

// Prints every target as a ratio measured in the same run, so that the
// figures mean the same on a busy machine as on an idle one, with the
// spread the repetitions allow next to it.
void PrintRatioReport(const std::map<std::string, MeasuredTime>& timesByName);

}  // namespace orvandel
