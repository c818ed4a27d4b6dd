#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/crossing_table.h"
#include "platform/canvas.h"
#include "platform/rect.h"
#include "render/scene.h"

namespace orvandel {

// Tally[m] for m = 2..8: table entries of multiplicity m; Tally[9]: entries
// of any other multiplicity. Each entry stands for n points of the figure.
using Tally = std::array<std::uint16_t, 10>;

Tally TallyCrossings(const CrossingTable& table);

// Where the panel lies on the drawing area, where its values end, and the
// face its text is drawn in.
inline constexpr TRect kStatisticsPanel = {600, 100, 800, 800};
inline constexpr int kStatisticsValueRight = 790;
TFont StatisticsFont();

// One line of the panel: its label at (LabelX, Y) and, for most rows, a
// value drawn right-aligned to end at x = 790.
struct StatisticsRow {
    std::string Label;
    int LabelX;
    int Y;
    std::optional<std::int32_t> Value;
};

// The font a row's label is drawn in: the panel's own, or smaller for a
// label too wide for the panel or running into its value.
TFont LabelFont(const StatisticsRow& row);

// Where a row's value begins, right-aligned to end at x = 790.
int ValueLeft(std::int32_t value);

// Where the panel is shown. Its last line, at kClosingLineY, tells how to
// close it on the screen; a picture file has nothing to close, so it goes
// without.
enum class PanelSurface { Screen, PictureFile };
inline constexpr int kClosingLineY = 780;

// The panel's lines, top to bottom, for the scene's n and crossing table,
// labelled in English as files and the command line give them.
std::vector<StatisticsRow> StatisticsRows(const Scene& scene, PanelSurface surface = PanelSurface::Screen);

// The same lines labelled as the window shows them, in the user's language.
std::vector<StatisticsRow> ShownStatisticsRows(const Scene& scene, PanelSurface surface = PanelSurface::Screen);

// The statistics button: when the markers of a complete search are shown,
// draws the panel straight onto the drawing area; otherwise does nothing.
void DrawStatisticsPanel(Scene& scene, PanelSurface surface = PanelSurface::Screen);

}  // namespace orvandel
