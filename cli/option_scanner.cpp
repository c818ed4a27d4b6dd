/*
 * Splits the words after a command name into options, which are applied to the Arguments at once,
 * and operands, which are returned in order for the command to judge. It also formats the option
 * lists of the help texts. A Scanner walks the words once with a shared position, so an option can
 * consume the word after it as its value. Problems end the scan with a UsageError, and the
 * Arguments may by then hold the options before it.
 */
#include "cli/option_scanner.h"

#include <algorithm>
#include <set>

#include "cli/arguments.h"

namespace orvandel {
namespace {

// A negative number is an operand, so that "-5" is refused as an edge
// count rather than as an unknown option.
bool IsNumberLike(const std::string& word) {
    // The search starts at the second character; the first is left to IsOptionWord, which has
    // already found it to be a minus. "-5" and "-1.5" are number-like, "-5x" is not.
    return word.size() > 1 && word.find_first_not_of("0123456789.", 1) == std::string::npos;
}

// A single "-" is too short to be an option and so counts as an operand.
bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-' && !IsNumberLike(word); }

std::string Spelling(const OptionSpec& option) {
    return option.Long.empty() ? std::string{'-', option.Short} : "--" + option.Long;
}

// Four blanks stand in for a missing "-x, ", so the long names line up: "-o, --output=FILE" above
// "    --size=PIXELS".
std::string OptionLabel(const OptionSpec& option) {
    std::string label = option.Short ? std::string{'-', option.Short} + (option.Long.empty() ? "" : ", ")
                                     : std::string("    ");
    if (!option.Long.empty()) label += "--" + option.Long;
    if (option.TakesValue()) label += (option.Long.empty() ? " " : "=") + option.ValueName;
    return label;
}

// Holds references to what ScanWords was given, so it must not outlive that call.
class Scanner {
public:
    Scanner(const std::vector<std::string>& words, const std::vector<OptionSpec>& options, Arguments& arguments,
            const std::string& command)
        : words_(words), options_(options), arguments_(arguments), command_(command) {}

    ScannedWords Scan() {
        ScannedWords scanned;
        for (next_ = 0; next_ < words_.size();) {
            const std::string& word = words_[next_++];
            // Everything after "--" is an operand, even a word such as "--json". The position has
            // already moved past the "--" itself.
            if (word == "--") {
                scanned.Operands.insert(scanned.Operands.end(), words_.begin() + next_, words_.end());
                break;
            }
            if (!IsOptionWord(word)) {
                scanned.Operands.push_back(word);
            } else if (word == "-h" || word == "--help") {
                // Help ends the scan at once; the words after it are not looked at, so mistakes
                // there go unreported.
                scanned.HelpRequested = true;
                break;
            } else if (word.starts_with("--")) {
                LongOption(word);
            } else {
                ShortOption(word);
            }
        }
        return scanned;
    }

private:
    void LongOption(const std::string& word) {
        const std::size_t equals = word.find('=');
        // For "--size=500" the sign is at 6, so four characters from position 2 give "size". Only
        // the first sign splits: "--output=a=b" has the value "a=b".
        const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto found = std::find_if(options_.begin(), options_.end(),
                                        [&](const OptionSpec& option) { return option.Long == name; });
        // Unknown does not return, so found points to a real option from here on.
        if (found == options_.end()) Unknown(word.substr(0, equals));
        if (equals == std::string::npos) {
            // The next word is taken as the value whatever it looks like, even if it starts with a
            // minus.
            Apply(*found, found->TakesValue() ? FollowingValue(*found) : std::string());
        } else if (!found->TakesValue()) {
            throw UsageError("option " + Spelling(*found) + " takes no value");
        } else {
            Apply(*found, word.substr(equals + 1));
        }
    }

    void ShortOption(const std::string& word) {
        const auto found = std::find_if(options_.begin(), options_.end(),
                                        [&](const OptionSpec& option) { return option.Short == word[1]; });
        if (found == options_.end()) Unknown(word);
        if (!found->TakesValue()) {
            // Short options cannot be bundled: letters after one that takes no value make the
            // whole word unknown. After one that takes a value they are the value, as in
            // "-ofig.png".
            if (word.size() > 2) Unknown(word);
            Apply(*found, std::string());
        } else {
            Apply(*found, word.size() > 2 ? word.substr(2) : FollowingValue(*found));
        }
    }

    std::string FollowingValue(const OptionSpec& option) {
        if (next_ == words_.size()) throw UsageError(NeedsValue(option));
        return words_[next_++];
    }

    void Apply(const OptionSpec& option, const std::string& value) {
        // Options are told apart by address, so "-o" and "--output" count as the same one and may
        // not both appear.
        if (!seen_.insert(&option).second) throw UsageError("option " + Spelling(option) + " given twice");
        // Catches "--size=" as well as an empty word following the option.
        if (option.TakesValue() && value.empty()) throw UsageError(NeedsValue(option));
        option.Apply(arguments_, value);
    }

    static std::string NeedsValue(const OptionSpec& option) {
        return "option " + Spelling(option) + " needs a value (" + option.ValueName + ")";
    }

    [[noreturn]] void Unknown(const std::string& spelling) const {
        throw UsageError("unknown option '" + spelling + "' for " + command_ + "; try 'orvandel-cli " +
                         command_ + " --help'");
    }

    const std::vector<std::string>& words_;
    const std::vector<OptionSpec>& options_;
    Arguments& arguments_;
    const std::string& command_;
    // Index of the first word not yet read; Scan and FollowingValue both advance it.
    std::size_t next_ = 0;
    std::set<const OptionSpec*> seen_;
};

}  // namespace

ScannedWords ScanWords(const std::vector<std::string>& words, const std::vector<OptionSpec>& options,
                       Arguments& arguments, const std::string& command) {
    return Scanner(words, options, arguments, command).Scan();
}

// Takes the list by value because it appends the --help row, which is only printed here; the
// scanner recognises help without an entry in the table.
std::string OptionHelpText(std::vector<OptionSpec> options) {
    options.push_back({"help", 'h', "", "show this text", nullptr});
    std::vector<std::string> labels;
    std::size_t width = 0;
    for (const OptionSpec& option : options) {
        labels.push_back(OptionLabel(option));
        width = std::max(width, labels.back().size());
    }
    std::string text;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Pads each label to the longest plus two blanks, so the descriptions form a column. With
        // a longest label of 17 characters, one of 13 is followed by 6 blanks.
        text += "  " + labels[i] + std::string(width - labels[i].size() + 2, ' ') + options[i].Help + '\n';
    }
    return text;
}

}  // namespace orvandel
