/*
 * Carries out one parsed command. RunCommand picks the work by the Subcommand; the text commands
 * write to the given stream, while render hands its Arguments to RenderPicture. Nothing is caught
 * here, so errors travel on to main, which turns them into exit statuses.
 */
#include "cli/commands.h"

#include <memory>

#include "cli/census_output.h"
#include "cli/render_picture.h"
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
void PrintStatistics(const Arguments& arguments, std::ostream& out) {
    if (arguments.EdgeCount > kMaxEdgeCount) {
        PrintStatisticsFromCensus(TakeCensus(arguments.EdgeCount, CensusDepth::Totals), out);
        return;
    }
    const auto scene = std::make_unique<Scene>();
    // Only counts up to kMaxEdgeCount get past the branch above, which keeps the cast to eight
    // bits within the window's range. The steps build on each other: the search reads the model,
    // the ranking reads the crossings found, and the rows read the scene.
    SetEdgeCount(scene->Model, static_cast<std::uint8_t>(arguments.EdgeCount));
    FindCrossings(scene->Crossings, scene->Model);
    RankCrossings(scene->Crossings);
    for (const StatisticsRow& row : StatisticsRows(*scene)) {
        if (!row.Value) continue;
        // Labels may be indented for the panel; the leading blanks are cut off so that each line
        // starts with the label itself.
        const std::size_t start = row.Label.find_first_not_of(' ');
        out << row.Label.substr(start) << '\t' << *row.Value << '\n';
    }
}

}  // namespace

void RunCommand(const Arguments& arguments, std::ostream& out) {
    switch (arguments.Command) {
        case Subcommand::Help:
            out << HelpText(arguments.HelpTopic);
            break;
        case Subcommand::Version:
            out << VersionText();
            break;
        case Subcommand::Render:
            RenderPicture(arguments);
            break;
        case Subcommand::Stats:
            PrintStatistics(arguments, out);
            break;
        case Subcommand::Census: {
            // The census is complete before the first character is printed, so a CensusError
            // leaves no partial output behind.
            const Census census = TakeCensus(arguments.EdgeCount);
            if (arguments.Json) {
                PrintCensusJson(census, out);
            } else {
                PrintCensusRows(census, out);
            }
            break;
        }
    }
}

}  // namespace orvandel
