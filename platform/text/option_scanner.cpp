// The scanner's parts that do not depend on what the options are applied to.
#include "platform/text/option_scanner.h"

namespace orvandel::option_scanning {
namespace {

// A negative number is an operand, so that "-5" is refused as an edge
// count rather than as an unknown option.
bool IsNumberLike(const std::string& word) {
    return word.size() > 1 && word.find_first_not_of("0123456789.", 1) == std::string::npos;
}

}  // namespace

bool IsOptionWord(const std::string& word, OptionStyle style) {
    return word.size() > 1 && word[0] == '-' && (style == OptionStyle::Qt || !IsNumberLike(word));
}

std::string Spelling(const std::string& longName, char shortName) {
    return longName.empty() ? std::string{'-', shortName} : "--" + longName;
}

std::string Label(const std::string& longName, char shortName, const std::string& valueName) {
    std::string label = shortName ? std::string{'-', shortName} + (longName.empty() ? "" : ", ") : std::string("    ");
    if (!longName.empty()) label += "--" + longName;
    if (!valueName.empty()) label += (longName.empty() ? " " : "=") + valueName;
    return label;
}

std::string AlignedTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& [label, help] : rows) width = std::max(width, label.size());
    std::string text;
    for (const auto& [label, help] : rows) text += "  " + label + std::string(width - label.size() + 2, ' ') + help + '\n';
    return text;
}

}  // namespace orvandel::option_scanning
