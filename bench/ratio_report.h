#pragma once

#include <map>
#include <string>

namespace orvandel {

// Prints every target as a ratio measured in the same run, so that the
// figures mean the same on a busy machine as on an idle one.
void PrintRatioReport(const std::map<std::string, double>& timesByName);

}  // namespace orvandel
