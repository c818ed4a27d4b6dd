#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvandel {

enum class Subcommand { Help, Render, Stats };

struct Arguments {
    Subcommand Command = Subcommand::Help;
    int EdgeCount = 0;
    std::string OutputPath;
    bool Crossings = false;
    bool Statistics = false;
};

// Bad command-line input; what() is the one line to show the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the words after the program name; throws UsageError.
Arguments ParseArguments(const std::vector<std::string>& words);

std::string UsageText();

}  // namespace orvandel
