// orvandel-cli's command table, its help texts and the checks of its
// operands.
#include "cli/arguments.h"

#include <algorithm>

#include "cli/census_quantity.h"
#include "cli/whole_number.h"
#include "geometry/census.h"
#include "geometry/polygon_model.h"
#include "orvandel/version.h"
#include "render/vector_figure.h"
#include "render/vector_regions.h"

namespace orvandel {
namespace {

// Turns the words of the command line into an Arguments, or throws a UsageError whose text tells
// the user what to change. ParseArguments looks up the command in one static table, lets ScanWords
// run the setters of the options it meets, and then calls the command's Finish function. Setters
// check a value on its own; Finish functions take the operands and check what depends on several
// options together, so they must run after the scan. The help texts are built from the same table,
// so an entry added there is parsed and described alike.
constexpr char kProgram[] = "orvandel-cli";

// With no command the hint is "try 'orvandel-cli --help'"; with "render" it is "try 'orvandel-cli
// render --help'".
std::string HelpHint(const std::string& command = "") {
    return std::string("try '") + kProgram + (command.empty() ? "" : " " + command) + " --help'";
}

// The one operand of a command about the N-gon, N from 3 to highest.
const std::string& OnlyOperand(const std::string& command, const std::vector<std::string>& operands, int highest) {
    // The limit serves only the message here; the caller checks the range. The result refers into
    // operands and lives no longer than that vector.
    if (operands.empty()) {
        throw UsageError(command + " needs the edge count N (" + std::to_string(kMinEdgeCount) + ".." +
                         std::to_string(highest) + ")");
    }
    // For "render 7 8" the message names 8 as the surplus word and 7 as the edge count already
    // taken.
    if (operands.size() > 1) {
        throw UsageError("unexpected argument '" + operands[1] + "'; the edge count is already '" + operands[0] +
                         "'");
    }
    return operands[0];
}

void TakeEdgeCount(Arguments& arguments, const std::string& command, const std::vector<std::string>& operands,
                   int highest) {
    // Sets EdgeCount alone; LastEdgeCount belongs to the census, which fills it in FinishCensus.
    arguments.EdgeCount = ParseEdgeCount(OnlyOperand(command, operands, highest), kMinEdgeCount, highest);
}

void FinishRender(Arguments& arguments, const std::vector<std::string>& operands) {
    // The edge count comes first because the limits for crossings and regions below compare
    // against it.
    TakeEdgeCount(arguments, "render", operands, kMaxVectorEdgeCount);
    if (arguments.OutputPath.empty()) throw UsageError("render needs an output file: -o FILE");
    // A picture is written whole or not at all, which standard output
    // cannot promise.
    if (arguments.OutputPath == "-") {
        throw UsageError("render writes a file, not standard output: -o needs a name ending in .bmp, .png or .svg");
    }
    if (arguments.Statistics && !arguments.Crossings) {
        throw UsageError("--statistics needs --crossings: the panel counts the crossings shown");
    }
    // This limit and the next bind only when their option is given; a plain figure may go up to
    // kMaxVectorEdgeCount.
    if (arguments.Crossings && arguments.EdgeCount > kMaxCrossingsEdgeCount) {
        throw UsageError("--crossings draws the crossings for N up to " + std::to_string(kMaxCrossingsEdgeCount));
    }
    if (arguments.Regions && arguments.EdgeCount > kMaxRegionsEdgeCount) {
        throw UsageError("--regions fills the regions for N up to " + std::to_string(kMaxRegionsEdgeCount));
    }
}

// Runs from the setter of --size, so a bad size is refused during the scan, before FinishRender
// looks at N or the output file.
int ParseSize(const std::string& word) {
    const std::optional<int> size = WholeNumber(word, kMinPictureSize, kMaxPictureSize);
    if (!size) {
        throw UsageError("the size must be a whole number of pixels from " + std::to_string(kMinPictureSize) +
                         " to " + std::to_string(kMaxPictureSize) + ", not '" + word + "'");
    }
    return *size;
}

// More threads than this are a slip of the keyboard, not a machine.
constexpr int kMaxThreads = 1024;

int ParseThreads(const std::string& word) {
    const std::optional<int> threads = WholeNumber(word, 1, kMaxThreads);
    if (!threads) {
        throw UsageError("the threads must be a whole number from 1 to " + std::to_string(kMaxThreads) + ", not '" +
                         word + "'");
    }
    return *threads;
}

// Shared by stats and census, so both take the same range and show the same help line. Without the
// option the setter never runs and Threads keeps its initial value.
OptionSpec<Arguments> ThreadsOption() {
    return {"threads", 0, "N", "count on N threads (default: every core the process may use)",
            [](Arguments& arguments, const std::string& value) { arguments.Threads = ParseThreads(value); }};
}

void FinishStats(Arguments& arguments, const std::vector<std::string>& operands) {
    TakeEdgeCount(arguments, "stats", operands, kMaxCensusEdgeCount);
}

// The census takes N, or A..B for a sweep over every N from A to B.
void FinishCensus(Arguments& arguments, const std::vector<std::string>& operands) {
    // A sweep such as 3..10 is still a single operand here; it is split only below.
    const std::string& word = OnlyOperand("census", operands, kMaxCensusEdgeCount);
    // In "3..10" the dots are found at index 1, so the ends are the word's first character, "3",
    // and what follows from index 3, "10".
    const std::size_t dots = word.find("..");
    if (dots == std::string::npos) {
        arguments.EdgeCount = ParseEdgeCount(word, kMinEdgeCount, kMaxCensusEdgeCount);
        // A single N is a sweep whose ends are equal, so the checks below need no case of their
        // own for it.
        arguments.LastEdgeCount = arguments.EdgeCount;
    } else {
        arguments.EdgeCount = ParseEdgeCount(word.substr(0, dots), kMinEdgeCount, kMaxCensusEdgeCount);
        arguments.LastEdgeCount = ParseEdgeCount(word.substr(dots + 2), kMinEdgeCount, kMaxCensusEdgeCount);
        // Equal ends pass: 7..7 counts the 7-gon alone.
        if (arguments.EdgeCount > arguments.LastEdgeCount) {
            throw UsageError("the sweep '" + word + "' runs backwards: A..B needs A no larger than B");
        }
    }
    if (!arguments.BFileKey.empty()) {
        // The optional can be dereferenced unchecked because the setter of --bfile stores a key
        // only after this same parse has succeeded.
        const CensusQuantity quantity = *ParseCensusQuantity(arguments.BFileKey);
        if (arguments.Json) throw UsageError("--json and --bfile are two forms of output: give one");
        if (arguments.Shapes) throw UsageError("--shapes lists the shapes, which a b-file has no room for");
        // The upper end is the one to test: the quantity must be countable for the largest N of
        // the sweep, and the lower end is no larger.
        if (arguments.LastEdgeCount > quantity.HighestEdgeCount()) {
            throw UsageError(arguments.BFileKey + " is counted for N up to " +
                             std::to_string(quantity.HighestEdgeCount()));
        }
    }
    // Only the lower end is held to the limit, so a sweep that starts within it is accepted even
    // when it runs on beyond.
    if (arguments.Shapes && arguments.EdgeCount > kMaxShapeEdgeCount) {
        throw UsageError("--shapes lists the shapes of the regions for N up to " + std::to_string(kMaxShapeEdgeCount));
    }
    if (arguments.Resume && arguments.OutputPath.empty()) {
        throw UsageError("--resume carries on the sweep in the file that -o FILE names");
    }
    if (arguments.Resume && !arguments.Json && arguments.BFileKey.empty()) {
        throw UsageError("--resume needs --json or --bfile, whose lines say which N they hold");
    }
}

// Declared ahead because the command table stores this function, while its body looks names up in
// that table through FindCommand.
void FinishHelp(Arguments& arguments, const std::vector<std::string>& operands);

OptionSpec<Arguments> QuietOption() {
    return {"quiet", 'q', "", "show no progress while it works, even on a terminal",
            [](Arguments& arguments, const std::string&) { arguments.Quiet = true; }};
}

// The order of the entries is the order in the program's help. The setters capture nothing and
// write only to the Arguments they are handed, so one table serves any number of parses. Limits
// written out in the texts, such as N = 3..1000, do not follow the constants the checks use:
// change both together. Nothing here may call CommandTable or FindCommand, since the static table
// is still being built.
std::vector<CommandSpec> MakeCommandTable() {
    return {
        {"render",
         Subcommand::Render,
         "render N -o FILE [--size PIXELS] [--regions] [--crossings [--statistics]]",
         "Draws the figure of the regular N-gon (N = 3..1000) with its edges and\n"
         "diagonals and saves it; FILE ends in .bmp, .png or .svg, and is a file,\n"
         "not - for standard output.\n"
         "At the default size of 1001 pixels and N up to 60, the PNG and BMP are\n"
         "the window's own pixel-exact picture, drawn without anti-aliasing.\n"
         "Any other size, and N above 60, is drawn from the exact geometry with\n"
         "anti-aliasing, the dots, markers and line widths in proportion; BMP is\n"
         "for 1001 pixels only. An SVG holds the same picture as vectors, and\n"
         "--size sets its width and height.\n"
         "--regions fills every region inside the polygon by its number of\n"
         "sides: 3 orange, 4 sky blue, 5 bluish green, 6 yellow, 7 reddish\n"
         "purple, 8 blue, 9 vermillion, 10 and more light grey.",
         {
             {"output", 'o', "FILE", "the picture file to write, replaced only by a complete one",
              [](Arguments& arguments, const std::string& value) { arguments.OutputPath = value; }},
             {"size", 0, "PIXELS", "the picture's side, 16..16000 pixels (default 1001)",
              [](Arguments& arguments, const std::string& value) { arguments.Size = ParseSize(value); }},
             {"regions", 0, "", "fill the regions by their number of sides (N up to 100)",
              [](Arguments& arguments, const std::string&) { arguments.Regions = true; }},
             {"crossings", 0, "", "add the crossing markers (N up to 60)",
              [](Arguments& arguments, const std::string&) { arguments.Crossings = true; }},
             {"statistics", 0, "", "add the statistics panel (needs --crossings)",
              [](Arguments& arguments, const std::string&) { arguments.Statistics = true; }},
             QuietOption(),
         },
         FinishRender},
        {"stats",
         Subcommand::Stats,
         "stats N [--threads N]",
         "Prints the statistics of the crossing points of the N-gon's diagonals\n"
         "(N = 3..2000), a row a line, label and value separated by a tab. Up\n"
         "to 60 they are the window's; above, the census gives the same rows.",
         {ThreadsOption(), QuietOption()},
         FinishStats},
        {"census",
         Subcommand::Census,
         "census N|A..B [--json | --bfile KEY] [--shapes] [--threads N] [-o FILE [--resume]]",
         "Counts the N-gon with all its diagonals (N = 3..2000): the crossing\n"
         "points by the number of diagonals through them, the segments and the\n"
         "regions, up to N = " + std::to_string(kMaxFaceEdgeCount) + " the regions by their number of sides and up to\n"
         "N = " + std::to_string(kMaxShapeEdgeCount) + " the shapes of the regions, alike when one is the other\n"
         "turned or mirrored; every count is checked against the closed forms\n"
         "and Euler's formula. Prints a row a line, label and value separated by\n"
         "a tab; with --shapes, a row for each shape: its number, sides, regions,\n"
         "side lengths (circumradius 1) and angles in degrees, tab-separated.\n"
         "A..B counts every N from A to B in turn, each written as it completes.\n"
         "--bfile prints one quantity as lines of N and its value, an OEIS\n"
         "b-file; KEY is a key of the JSON object that holds a number, or a\n"
         "map's with its key after a dot: regions_by_sides.5. -o FILE writes\n"
         "FILE, which must not exist yet; --resume carries on a sweep in it,\n"
         "counting only the N it lacks.",
         {
             {"json", 0, "", "print one JSON object a line for each N instead",
              [](Arguments& arguments, const std::string&) { arguments.Json = true; }},
             {"bfile", 0, "KEY", "print KEY for each N as 'N value' lines instead",
              [](Arguments& arguments, const std::string& value) {
                  // Refused here so that the message can list the accepted names. Only the text is
                  // kept, and FinishCensus parses it again when it needs the quantity.
                  if (!ParseCensusQuantity(value)) {
                      throw UsageError(std::string("--bfile takes one of ") + kCensusQuantityNames + ", not '" +
                                       value + "'");
                  }
                  arguments.BFileKey = value;
              }},
             {"shapes", 0, "", "add the shapes of the regions, one by one",
              [](Arguments& arguments, const std::string&) { arguments.Shapes = true; }},
             ThreadsOption(),
             {"output", 'o', "FILE", "write to FILE, each N as it completes",
              [](Arguments& arguments, const std::string& value) { arguments.OutputPath = value; }},
             {"resume", 0, "", "carry on the sweep in FILE, counting only the N it lacks",
              [](Arguments& arguments, const std::string&) { arguments.Resume = true; }},
             QuietOption(),
         },
         FinishCensus},
        {"help",
         Subcommand::Help,
         "help [COMMAND]",
         "Shows this help, or with a command's name the help of that command.",
         {},
         FinishHelp},
    };
}

// Matches the whole name exactly, so "Render" or "rend" finds nothing and gives null. The pointer
// leads into the static table and stays valid while the program runs.
const CommandSpec* FindCommand(const std::string& name) {
    const auto& table = CommandTable();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const CommandSpec& command) { return command.Name == name; });
    return found == table.end() ? nullptr : &*found;
}

void FinishHelp(Arguments& arguments, const std::vector<std::string>& operands) {
    if (operands.size() > 1) throw UsageError("help takes at most one command name");
    if (operands.empty()) return;
    // An unknown topic must be caught here, because HelpText answers a name it does not know with
    // the program's general help.
    if (!FindCommand(operands[0])) throw UsageError("unknown command '" + operands[0] + "'; " + HelpHint());
    arguments.HelpTopic = operands[0];
}

// Whether a word is an option that some command takes: given before the
// command, it is misplaced rather than unknown.
bool IsOptionOfACommand(const std::string& word) {
    // An empty word or a lone "-" is no option; the test also guarantees that word[1] exists
    // below.
    if (word.size() < 2 || word[0] != '-') return false;
    const bool isLong = word[1] == '-';
    // For "--size=200" the sign is at index 6, so four characters from index 2 give "size".
    // Without a sign, find returns npos and the huge count makes substr run to the end. A short
    // option counts by its first letter alone: "-oFILE" gives "o".
    const std::string name = isLong ? word.substr(2, word.find('=') - 2) : std::string(1, word[1]);
    for (const CommandSpec& command : CommandTable()) {
        for (const OptionSpec<Arguments>& option : command.Options) {
            // Short is 0 for an option that has only a long name, so no typed letter matches it.
            if (isLong ? option.Long == name : option.Short == name[0]) return true;
        }
    }
    return false;
}

// An unknown option is quoted as Written and gets a hint to the command's help; the other faults
// name the option by its Spelling and say what is wrong with its value or its use.
std::string ProblemText(const OptionProblem& problem, const std::string& command) {
    switch (problem.Fault) {
        case OptionFault::Unknown:
            return "unknown option '" + problem.Written + "' for " + command + "; " + HelpHint(command);
        case OptionFault::TakesNoValue:
            return "option " + problem.Spelling + " takes no value";
        case OptionFault::NeedsValue:
            return "option " + problem.Spelling + " needs a value (" + problem.ValueName + ")";
        case OptionFault::GivenTwice:
            return "option " + problem.Spelling + " given twice";
    }
    // Reached only by a fault that no case above handles; each of the four cases returns.
    return {};
}

// Indents the first line and each line after a break, then adds a closing newline: "a\nb" with two
// spaces becomes "  a\n  b\n".
std::string Indented(const std::string& text, const std::string& indent) {
    std::string result = indent;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        // A break at the very end is followed by no indent, which would otherwise leave a line of
        // bare spaces.
        if (text[i] == '\n' && i + 1 < text.size()) result += indent;
    }
    return result + '\n';
}

std::string ProgramHelpText() {
    std::string text = std::string("usage: ") + kProgram + " COMMAND [OPTIONS] N\n" +
                       "Draws Orvandel's pictures of regular polygons and their diagonals and\n"
                       "prints their statistics, without a window.\n\ncommands:\n";
    for (const CommandSpec& command : CommandTable()) {
        text += "  " + command.Synopsis + '\n' + Indented(command.Summary, "      ");
    }
    // The version option belongs to no command, so a spec without a setter is made up just for its
    // help line; ParseArguments handles the word itself. The template argument is spelled out
    // because it cannot be deduced from a braced list.
    text += std::string("\n'") + kProgram + " COMMAND --help' describes a command and its options.\n" +
            "\noptions:\n" + OptionHelpText<Arguments>({{"version", 0, "", "show the version"}}) +
            "\nexit status:\n"
            "  0  success\n"
            "  1  a file could not be written or read, standard output included,\n"
            "     or the census could not vouch for its counts\n"
            "  2  the command line was refused\n";
    return text;
}

std::string CommandHelpText(const CommandSpec& command) {
    return std::string("usage: ") + kProgram + " " + command.Synopsis + '\n' + command.Summary +
           "\n\noptions:\n" + OptionHelpText(command.Options);
}

}  // namespace

const std::vector<CommandSpec>& CommandTable() {
    // Built on the first call and constant from then on, which keeps the pointers from FindCommand
    // valid.
    static const std::vector<CommandSpec> table = MakeCommandTable();
    return table;
}

// Serves a lone N and either end of a sweep, so the message quotes just the part at fault: for
// 2..9 it says '2', not the whole word.
int ParseEdgeCount(const std::string& word, int lowest, int highest) {
    const std::optional<int> count = WholeNumber(word, lowest, highest);
    if (!count) {
        throw UsageError("the edge count must be a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not '" + word + "'");
    }
    return *count;
}

Arguments ParseArguments(const std::vector<std::string>& words) {
    // Must come before words[0] and begin() + 1, which an empty vector does not allow.
    if (words.empty()) throw UsageError("no command given; " + HelpHint());
    Arguments arguments;
    const std::string& first = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    // These three count only as the first word and must stand alone. A --help after a command is
    // left to ScanWords, which reports it in HelpRequested.
    if (first == "--help" || first == "-h" || first == "--version") {
        if (!rest.empty()) throw UsageError(first + " takes no arguments");
        arguments.Command = first == "--version" ? Subcommand::Version : Subcommand::Help;
        return arguments;
    }
    const CommandSpec* command = FindCommand(first);
    // Tested before the plain refusal below, so that "-o a.png render 7" is told to move -o behind
    // the command, while an option that no command takes is called unknown.
    if (!command && IsOptionOfACommand(first)) {
        throw UsageError("options follow the command: put '" + first + "' after it; " + HelpHint());
    }
    if (!command) {
        // A lone "-" is called a command, and so is any word without a leading dash; "--foo" is
        // called an option.
        const std::string kind = first.size() > 1 && first[0] == '-' ? "option" : "command";
        throw UsageError("unknown " + kind + " '" + first + "'; " + HelpHint());
    }
    arguments.Command = command->Command;
    // The setters fill arguments as their options are read. The callback throws, so the first
    // problem ends the scan and nothing half-read is returned.
    const ScannedWords scanned =
        ScanWords(rest, command->Options, arguments, OptionStyle::Gnu,
                  [&](const OptionProblem& problem) { throw UsageError(ProblemText(problem, command->Name)); });
    // Asked before Finish, so that "render --help" is answered although N and the output file are
    // absent.
    if (scanned.HelpRequested) {
        // A fresh Arguments drops the options read so far. Its Command is not set here, so the
        // initial value of that member must stand for help.
        Arguments help;
        help.HelpTopic = command->Name;
        return help;
    }
    // Finish may still throw; only arguments that pass its checks reach the caller.
    command->Finish(arguments, scanned.Operands);
    return arguments;
}

// An empty name matches no command and so gives the program's help, the list of all commands.
std::string HelpText(const std::string& command) {
    const CommandSpec* found = FindCommand(command);
    return found ? CommandHelpText(*found) : ProgramHelpText();
}

std::string VersionText() { return std::string(kProgram) + " " + kVersion + '\n'; }

}  // namespace orvandel
