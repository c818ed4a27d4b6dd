// The one reader of whole numbers on the command line: the edge count, the
// size, the threads and the keys of the census's maps.
#pragma once

#include <optional>
#include <string>

namespace orvandel {

// A decimal whole number in [lowest, highest] that is the whole word, digits
// alone, or none.
std::optional<int> WholeNumber(const std::string& word, int lowest, int highest);

}  // namespace orvandel
