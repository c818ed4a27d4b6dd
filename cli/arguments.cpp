#include "cli/arguments.h"

#include <charconv>

#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

int ParseEdgeCount(const std::string& word) {
    const std::string problem = "the edge count must be a whole number from 3 to 60, not '" + word + "'";
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        throw UsageError(problem);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < kMinEdgeCount ||
        value > kMaxEdgeCount) {
        throw UsageError(problem);
    }
    return value;
}

bool IsOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

bool IsWholeNumberLike(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           word.find_first_not_of("0123456789.", 1) == std::string::npos;
}

}  // namespace

std::string UsageText() {
    return "usage:\n"
           "  orvandel-cli render N -o FILE [--crossings [--statistics]]\n"
           "      draw the figure of the regular N-gon (N = 3..60) and save it;\n"
           "      FILE ends in .bmp or .png. --crossings adds the crossing markers,\n"
           "      --statistics the statistics panel.\n"
           "  orvandel-cli stats N\n"
           "      print the statistics of the N-gon's crossing points, a row a line,\n"
           "      label and value separated by a tab.\n"
           "  orvandel-cli --help\n"
           "      show this text.\n";
}

Arguments ParseArguments(const std::vector<std::string>& words) {
    if (words.empty()) {
        throw UsageError("no command given; try 'orvandel-cli --help'");
    }
    Arguments arguments;
    const std::string& command = words[0];
    if (command == "--help" || command == "-h" || command == "help") {
        if (words.size() > 1) throw UsageError("--help takes no arguments");
        return arguments;
    }
    if (command == "render") {
        arguments.Command = Subcommand::Render;
    } else if (command == "stats") {
        arguments.Command = Subcommand::Stats;
    } else {
        throw UsageError("unknown command '" + command + "'; try 'orvandel-cli --help'");
    }

    std::optional<std::string> edgeCount;
    bool outputGiven = false;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool rendering = arguments.Command == Subcommand::Render;
        if (rendering && (word == "-o" || word == "--output")) {
            if (outputGiven) throw UsageError("option " + word + " given twice");
            if (i + 1 == words.size()) throw UsageError("option " + word + " needs a file name");
            arguments.OutputPath = words[++i];
            if (arguments.OutputPath.empty()) throw UsageError("option " + word + " needs a file name");
            outputGiven = true;
        } else if (rendering && word == "--crossings") {
            if (arguments.Crossings) throw UsageError("option --crossings given twice");
            arguments.Crossings = true;
        } else if (rendering && word == "--statistics") {
            if (arguments.Statistics) throw UsageError("option --statistics given twice");
            arguments.Statistics = true;
        } else if (IsOption(word) && !IsWholeNumberLike(word)) {
            throw UsageError("unknown option '" + word + "' for " + command);
        } else if (edgeCount) {
            throw UsageError("unexpected argument '" + word + "'; the edge count is already '" +
                             *edgeCount + "'");
        } else {
            edgeCount = word;
        }
    }
    if (!edgeCount) throw UsageError(command + " needs the edge count N (3..60)");
    arguments.EdgeCount = ParseEdgeCount(*edgeCount);
    if (arguments.Command == Subcommand::Render) {
        if (!outputGiven) throw UsageError("render needs an output file: -o FILE");
        if (arguments.Statistics && !arguments.Crossings) {
            throw UsageError("--statistics needs --crossings: the panel counts the crossings shown");
        }
    }
    return arguments;
}

}  // namespace orvandel
