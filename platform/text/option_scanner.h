// The words of a command line sorted into options and operands: one scanner
// for both programs, each of which words its own messages, since the window
// program writes its options as Qt does and the command line as GNU does.
#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvandel {

// Gnu: --name, --name=VALUE or --name VALUE, -x, -xVALUE or -x VALUE; every
// option may appear once and a value may not be empty; -h and --help end
// the scan and ask for help; a lone "-" and a negative number are operands.
// Qt, as Qt writes its own options (-platform NAME): one dash or two before
// any name, long or short, then =VALUE or the next word; an option may come
// again and its value may be empty; only a lone "-" is an operand.
// In both "--" ends the options, and operands and options mix in any order.
enum class OptionStyle { Gnu, Qt };

// One option of a program or command. A long name is written --name, a
// short one -x; an option with a value name takes a value, one without is a
// flag. Apply, when given, records the option in the target; it may throw.
template <typename Target>
struct OptionSpec {
    std::string Long;
    char Short = 0;
    std::string ValueName;
    std::string Help;
    void (*Apply)(Target& target, const std::string& value) = nullptr;

    bool TakesValue() const { return !ValueName.empty(); }
};

enum class OptionFault {
    Unknown,       // no option has the name
    TakesNoValue,  // a flag written with =VALUE
    NeedsValue,    // no word follows, or the value is empty
    GivenTwice,
};

// A word the scan cannot take. Written is the option as the word writes it,
// up to any "="; Spelling (--long, or -x for an option without a long name)
// and ValueName are those of the option meant, empty when it is unknown.
struct OptionProblem {
    OptionFault Fault;
    std::string Written;
    std::string Spelling;
    std::string ValueName;
};

struct ScannedWords {
    std::vector<std::string> Operands;
    bool HelpRequested = false;  // Gnu only
};

namespace option_scanning {

bool IsOptionWord(const std::string& word, OptionStyle style);

// The option's canonical spelling: --long, or -x without a long name.
std::string Spelling(const std::string& longName, char shortName);

// "-x, --long=VALUE" and the like, as an option table shows it.
std::string Label(const std::string& longName, char shortName, const std::string& valueName);

// Lines of "  label  help", the help texts aligned.
std::string AlignedTable(const std::vector<std::pair<std::string, std::string>>& rows);

template <typename Target>
class Scanner {
public:
    using Option = OptionSpec<Target>;

    Scanner(const std::vector<std::string>& words, const std::vector<Option>& options, Target& target,
            OptionStyle style, const std::function<void(const OptionProblem&)>& problem)
        : words_(words), options_(options), target_(target), style_(style), problem_(problem) {}

    ScannedWords Scan() {
        ScannedWords scanned;
        for (next_ = 0; next_ < words_.size();) {
            const std::string& word = words_[next_++];
            if (word == "--") {
                scanned.Operands.insert(scanned.Operands.end(), words_.begin() + next_, words_.end());
                break;
            }
            if (!IsOptionWord(word, style_)) {
                scanned.Operands.push_back(word);
            } else if (style_ == OptionStyle::Gnu && (word == "-h" || word == "--help")) {
                scanned.HelpRequested = true;
                break;
            } else if (word.starts_with("--") || style_ == OptionStyle::Qt) {
                LongOption(word);
            } else {
                ShortOption(word);
            }
        }
        return scanned;
    }

private:
    // In the Qt style a one-letter name is the short name.
    void LongOption(const std::string& word) {
        const std::size_t dashes = word.starts_with("--") ? 2 : 1;
        const std::size_t equals = word.find('=');
        const std::string written = word.substr(0, equals);
        const std::string name = written.substr(dashes);
        const auto found = std::find_if(options_.begin(), options_.end(), [&](const Option& option) {
            return (!name.empty() && option.Long == name) ||
                   (style_ == OptionStyle::Qt && name.size() == 1 && option.Short == name[0]);
        });
        if (found == options_.end()) return Report(OptionFault::Unknown, written, nullptr);
        if (equals == std::string::npos) {
            if (!found->TakesValue()) return Apply(*found, written, std::string());
            if (next_ == words_.size()) return Report(OptionFault::NeedsValue, written, &*found);
            Apply(*found, written, words_[next_++]);
        } else if (!found->TakesValue()) {
            Report(OptionFault::TakesNoValue, written, &*found);
        } else {
            Apply(*found, written, word.substr(equals + 1));
        }
    }

    void ShortOption(const std::string& word) {
        const auto found = std::find_if(options_.begin(), options_.end(),
                                        [&](const Option& option) { return option.Short == word[1]; });
        if (found == options_.end() || (!found->TakesValue() && word.size() > 2)) {
            return Report(OptionFault::Unknown, word, nullptr);
        }
        const std::string written = word.substr(0, 2);
        if (!found->TakesValue()) return Apply(*found, written, std::string());
        if (word.size() > 2) return Apply(*found, written, word.substr(2));
        if (next_ == words_.size()) return Report(OptionFault::NeedsValue, written, &*found);
        Apply(*found, written, words_[next_++]);
    }

    void Apply(const Option& option, const std::string& written, const std::string& value) {
        if (style_ == OptionStyle::Gnu) {
            if (!seen_.insert(&option).second) return Report(OptionFault::GivenTwice, written, &option);
            if (option.TakesValue() && value.empty()) return Report(OptionFault::NeedsValue, written, &option);
        }
        if (option.Apply) option.Apply(target_, value);
    }

    void Report(OptionFault fault, const std::string& written, const Option* option) {
        problem_({fault, written, option ? Spelling(option->Long, option->Short) : std::string(),
                  option ? option->ValueName : std::string()});
    }

    const std::vector<std::string>& words_;
    const std::vector<Option>& options_;
    Target& target_;
    OptionStyle style_;
    const std::function<void(const OptionProblem&)>& problem_;
    std::size_t next_ = 0;
    std::set<const Option*> seen_;
};

}  // namespace option_scanning

// Scans the words after the program's name (or its command's) in the order
// written, applying each option as it comes. A word it cannot take goes to
// problem, which may throw to end the scan; when it returns, the scan goes
// on past the word.
template <typename Target>
ScannedWords ScanWords(const std::vector<std::string>& words, const std::vector<OptionSpec<Target>>& options,
                       Target& target, OptionStyle style,
                       const std::function<void(const OptionProblem&)>& problem) {
    return option_scanning::Scanner<Target>(words, options, target, style, problem).Scan();
}

// The option table as help text, with -h, --help last: a line for each
// option, the help texts aligned.
template <typename Target>
std::string OptionHelpText(const std::vector<OptionSpec<Target>>& options) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const OptionSpec<Target>& option : options) {
        rows.emplace_back(option_scanning::Label(option.Long, option.Short, option.ValueName), option.Help);
    }
    rows.emplace_back(option_scanning::Label("help", 'h', ""), "show this text");
    return option_scanning::AlignedTable(rows);
}

}  // namespace orvandel
