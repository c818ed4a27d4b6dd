#include "cli/commands.h"

#include <memory>

#include <QString>

#include "cli/census_output.h"
#include "geometry/census.h"
#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "platform/bitmap.h"
#include "platform/picture_file.h"
#include "render/crossing_markers.h"
#include "render/figure.h"
#include "render/scene.h"
#include "render/statistics_panel.h"

namespace orvandel {
namespace {

PictureFormat FormatOf(const std::string& path) {
    const QString name = QString::fromStdString(path).toLower();
    if (name.endsWith(".bmp")) return PictureFormat::Bmp;
    if (name.endsWith(".png")) return PictureFormat::Png;
    throw UsageError("cannot tell the picture type of '" + path + "': the name must end in .bmp or .png");
}

// A window-less stand-in for the drawing area: the bitmap FlushScreen copies to.
struct HeadlessScene {
    TBitmap DrawingArea{1001, 1001};
    std::unique_ptr<Scene> State = std::make_unique<Scene>();
};

std::unique_ptr<HeadlessScene> MakeScene(int edgeCount) {
    auto headless = std::make_unique<HeadlessScene>();
    SetEdgeCount(headless->State->Model, static_cast<std::uint8_t>(edgeCount));
    CreateScene(*headless->State, headless->DrawingArea.Canvas());
    RefreshAll(headless->State->Pictures);
    return headless;
}

// Without crossings the file holds BasePicture, as the window saves it;
// with them, what the drawing area shows after the search (and the panel).
void Render(const Arguments& arguments) {
    const PictureFormat format = FormatOf(arguments.OutputPath);
    const auto headless = MakeScene(arguments.EdgeCount);
    Scene& scene = *headless->State;
    const TBitmap* picture = &scene.Pictures.BasePicture;
    if (arguments.Crossings) {
        ShowCrossings(scene);
        if (arguments.Statistics) DrawStatisticsPanel(scene);
        picture = &headless->DrawingArea;
    }
    WritePictureFile(picture->Image(), QString::fromStdString(arguments.OutputPath), format);
}

// The panel's rows with a value, a line each: label, a tab, the value.
// The counts need only the search, not the pictures; beyond the window's
// edge counts the census gives them.
void PrintStatistics(const Arguments& arguments, std::ostream& out) {
    if (arguments.EdgeCount > kMaxEdgeCount) {
        PrintStatisticsFromCensus(TakeCensus(arguments.EdgeCount, CensusDepth::Totals), out);
        return;
    }
    const auto scene = std::make_unique<Scene>();
    SetEdgeCount(scene->Model, static_cast<std::uint8_t>(arguments.EdgeCount));
    FindCrossings(scene->Crossings, scene->Model);
    RankCrossings(scene->Crossings);
    for (const StatisticsRow& row : StatisticsRows(*scene)) {
        if (!row.Value) continue;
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
            Render(arguments);
            break;
        case Subcommand::Stats:
            PrintStatistics(arguments, out);
            break;
        case Subcommand::Census: {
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
