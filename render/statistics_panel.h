// The statistics panel: the tally of the crossings by multiplicity, its rows
// and its drawing in the window's style.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/rect.h"
#include "geometry/crossing_table.h"
#include "platform/canvas/canvas.h"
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

// A box drawn straight onto the drawing area in the panel's style: white,
// framed in black two pixels wide, its rows' values ending at ValueRight.
// The statistics panel is one; the regions' legend beside it another.
struct Panel {
    TRect Box;
    int ValueRight;
    std::vector<StatisticsRow> Rows;
};

// The font a row's label is drawn in: the panel's own, or smaller for a
// label too wide for its box or running into its value; without a panel
// named, the statistics panel's.
TFont LabelFont(const Panel& panel, const StatisticsRow& row);
TFont LabelFont(const StatisticsRow& row);

// Where a row's value begins, right-aligned to end at the value column;
// without a panel named, at x = 790.
int ValueLeft(const Panel& panel, std::int32_t value);
int ValueLeft(std::int32_t value);

// Fills and frames the box on the canvas and draws its rows.
void DrawPanel(TCanvas& area, const Panel& panel);
// The pixels DrawPanel paints: the box and its frame.
TRect PanelExtent(const Panel& panel);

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
// draws the panel straight onto the drawing area and returns true;
// otherwise does nothing and returns false.
bool DrawStatisticsPanel(Scene& scene, PanelSurface surface = PanelSurface::Screen);

}  // namespace orvandel
