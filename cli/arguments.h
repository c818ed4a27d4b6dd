// orvandel-cli's commands and options, parsed from its words into Arguments,
// and the sizes and edge counts the render command accepts.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/option_scanner.h"
#include "render/pictures.h"

namespace orvandel {

// Picture sizes the render command accepts, in pixels a side. The drawing
// area's own size is the default and keeps its pixel-exact picture.
inline constexpr int kDrawingAreaSize = kAreaSize;
inline constexpr int kMinPictureSize = 16;
inline constexpr int kMaxPictureSize = 16000;
// The crossings come from the window's own search, which serves its n.
inline constexpr int kMaxCrossingsEdgeCount = 60;

enum class Subcommand { Help, Version, Render, Stats, Census };

struct Arguments {
    Subcommand Command = Subcommand::Help;
    std::string HelpTopic;  // the command whose help is asked for; empty for the program's own
    int EdgeCount = 0;
    std::string OutputPath;
    bool Crossings = false;
    bool Statistics = false;
    bool Json = false;
    int Size = kDrawingAreaSize;  // pixels a side
    bool Regions = false;
    bool Quiet = false;  // no progress on a terminal
    int LastEdgeCount = 0;  // census: the last N of the sweep that starts at EdgeCount
    std::string BFileKey;   // census --bfile
    bool Shapes = false;
    bool Resume = false;
    int Threads = 0;  // census and stats: 0 for every core the process may use
};

// Bad command-line input; what() is the one line to show the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command of orvandel-cli: its name, its help, its options, and Finish,
// which takes the operands and checks what the options cannot check one by
// one. Finish throws UsageError.
struct CommandSpec {
    std::string Name;
    Subcommand Command;
    std::string Synopsis;  // what follows the program name in a usage line
    std::string Summary;   // what the command does, in lines of at most 72 characters
    std::vector<OptionSpec<Arguments>> Options;
    void (*Finish)(Arguments& arguments, const std::vector<std::string>& operands) = nullptr;
};

const std::vector<CommandSpec>& CommandTable();

// Parses the words after the program name; throws UsageError.
Arguments ParseArguments(const std::vector<std::string>& words);

// The help of the program, or of one command when a name is given.
std::string HelpText(const std::string& command = "");

// The line --version prints.
std::string VersionText();

// The edge count N as an operand: a decimal whole number in [lowest, highest].
int ParseEdgeCount(const std::string& word, int lowest, int highest);

}  // namespace orvandel
