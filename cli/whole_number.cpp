// Digits alone, read with from_chars and held to their range.
#include "cli/whole_number.h"

#include <charconv>

namespace orvandel {

std::optional<int> WholeNumber(const std::string& word, int lowest, int highest) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace orvandel
