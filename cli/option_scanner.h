#pragma once

#include <string>
#include <vector>

namespace orvandel {

struct Arguments;

// One option of a command. A long name is written --name, a short one -x;
// an option with a value name takes a value (--name=VALUE, --name VALUE,
// -xVALUE or -x VALUE), one without is a flag. Apply records the option in
// the arguments; it may throw UsageError for a value it refuses.
struct OptionSpec {
    std::string Long;
    char Short = 0;
    std::string ValueName;
    std::string Help;
    void (*Apply)(Arguments& arguments, const std::string& value) = nullptr;

    bool TakesValue() const { return !ValueName.empty(); }
};

// What a scan found: the operands in order, and whether help was asked for.
struct ScannedWords {
    std::vector<std::string> Operands;
    bool HelpRequested = false;
};

// Scans the words after the command name by GNU conventions: options and
// operands in any order, "--" ends the options, a lone "-" and a negative
// number are operands. Every option may appear once. -h and --help stop the
// scan and ask for help. Throws UsageError naming the command, whose help
// command is given as the hint.
ScannedWords ScanWords(const std::vector<std::string>& words, const std::vector<OptionSpec>& options,
                       Arguments& arguments, const std::string& command);

// The option table as help text, with -h, --help last: a line for each
// option, the help texts aligned.
std::string OptionHelpText(std::vector<OptionSpec> options);

}  // namespace orvandel
