// Running each command: help, version, render, stats and census.
#include "cli/commands.h"

#include <memory>

#include "cli/census_output.h"
#include "cli/census_sweep.h"
#include "cli/render_picture.h"
#include "cli/terminal_progress.h"
#include "cli/usable_cores.h"
#include "geometry/census.h"
#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "render/scene.h"
#include "render/statistics_panel.h"

namespace orvandel {
namespace {

// The panel's rows with a value, a line each: label, a tab, the value.
// The counts need only the search, not the pictures; beyond the window's
// edge counts the census gives them.
void PrintStatistics(const Arguments& arguments, std::ostream& out, TerminalProgress& progress) {
    // Only counts up to kMaxEdgeCount get past this branch, so the cast to std::uint8_t below
    // never sees a larger one.
    if (arguments.EdgeCount > kMaxEdgeCount) {
        const int threads = CountingThreads(arguments.Threads);
        const Census census = TakeCensus(
            arguments.EdgeCount, {.Depth = CensusDepth::Totals, .Threads = threads, .Progress = progress.Reporter()});
        // The progress line is cleared before the rows are printed, because standard output may be
        // the same terminal and the first row would otherwise follow the percentage.
        progress.Finish();
        PrintStatisticsFromCensus(census, out);
        return;
    }
    // The order matters: the search works on the model's edge count, ranking on the crossings
    // found, and the rows are read from the scene last.
    const auto scene = std::make_unique<Scene>();
    SetEdgeCount(scene->Model, static_cast<std::uint8_t>(arguments.EdgeCount));
    FindCrossings(scene->Crossings, scene->Model);
    RankCrossings(scene->Crossings);
    for (const StatisticsRow& row : StatisticsRows(*scene)) {
        if (!row.Value) continue;
        // A label's leading spaces are dropped, so a label indented by two is printed from index
        // 2. A label needs at least one other character, since substr throws when given npos.
        const std::size_t start = row.Label.find_first_not_of(' ');
        out << row.Label.substr(start) << '\t' << *row.Value << '\n';
    }
}

}  // namespace

// The progress object lives in this function, so its destructor clears the line even when a
// command throws, before the caller prints the problem.
void RunCommand(const Arguments& arguments, std::ostream& out) {
    TerminalProgress progress(arguments.Command == Subcommand::Render ? "drawing" : "counting", !arguments.Quiet);
    switch (arguments.Command) {
        case Subcommand::Help:
            out << HelpText(arguments.HelpTopic);
            break;
        case Subcommand::Version:
            out << VersionText();
            break;
        case Subcommand::Render:
            RenderPicture(arguments, progress.Reporter());
            break;
        case Subcommand::Stats:
            PrintStatistics(arguments, out, progress);
            break;
        case Subcommand::Census:
            RunCensus(arguments, out, progress);
            break;
    }
}

std::string WorkOf(const Arguments& arguments) {
    const std::string polygon = "the " + std::to_string(arguments.EdgeCount) + "-gon";
    switch (arguments.Command) {
        case Subcommand::Help:
            return "show the help";
        case Subcommand::Version:
            return "show the version";
        case Subcommand::Render:
            return "draw the picture of " + polygon + ", " + std::to_string(arguments.Size) + " pixels a side";
        case Subcommand::Stats:
            return "count the crossings of " + polygon;
        case Subcommand::Census:
            // With 5 and 9 the text ends in "N = 5..9"; with both at 5 the single polygon is named
            // below.
            if (arguments.LastEdgeCount > arguments.EdgeCount) {
                return "take the census of the N-gons, N = " + std::to_string(arguments.EdgeCount) + ".." +
                       std::to_string(arguments.LastEdgeCount);
            }
            return "take the census of " + polygon;
    }
    // Reached only when Command holds none of the listed values, so that the function still
    // returns a text.
    return "do the work";
}

}  // namespace orvandel
