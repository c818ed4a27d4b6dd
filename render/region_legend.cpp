// The legend's rows made from a region map and drawn in the panel's style.
#include "render/region_legend.h"

#include <QCoreApplication>

#include "base/checked.h"
#include "render/region_colours.h"

namespace orvandel {
namespace {

constexpr int kRowHeight = 30;
constexpr int kTitleY = kRegionLegendBox.Top;
constexpr int kFirstSidesY = kTitleY + kRowHeight;
constexpr int kLabelX = kRegionLegendBox.Left + 10;
constexpr int kValueRight = kRegionLegendBox.Right - 10;
// The swatch sits where a row's label would start; the label follows it.
constexpr int kSwatchSide = 16;
constexpr int kSwatchTop = 3;
constexpr int kSidesLabelX = kLabelX + kSwatchSide + 8;

std::string Text(const QString& text) { return text.toStdString(); }

std::int32_t Count(std::int64_t value) { return CheckedNarrow<std::int32_t>(value, "region count"); }

}  // namespace

RegionLegend MakeRegionLegend(const RegionMap& regions) {
    RegionLegend legend{{kRegionLegendBox, kValueRight, {}}, {}};
    std::vector<StatisticsRow>& rows = legend.Text.Rows;
    //: Title of the legend beside the statistics panel: the regions counted by their number of sides.
    rows.push_back({Text(QCoreApplication::translate("RegionLegend", "regions by sides")), kLabelX, kTitleY,
                    std::nullopt});
    int y = kFirstSidesY;
    for (std::size_t i = 0; i < kRegionLegend.size(); ++i, y += kRowHeight) {
        const RegionLegendEntry& entry = kRegionLegend[i];
        const bool last = i + 1 == kRegionLegend.size();
        std::int64_t count = 0;
        for (int sides = entry.Sides; sides <= (last ? kMaxEdgeCount : entry.Sides); ++sides) {
            count += regions.RegionsBySides[static_cast<std::size_t>(sides)];
        }
        //: The legend's last row: the regions of this many sides or more.
        const QString label = last ? QCoreApplication::translate("RegionLegend", "%1 or more").arg(entry.Sides)
                                   : QString::number(entry.Sides);
        rows.push_back({Text(label), kSidesLabelX, y, Count(count)});
        legend.Swatches.push_back(
            {{kLabelX, y + kSwatchTop, kLabelX + kSwatchSide, y + kSwatchTop + kSwatchSide}, entry.Colour});
    }
    y += kRowHeight / 2;
    //: All the regions of the figure.
    rows.push_back({Text(QCoreApplication::translate("RegionLegend", "regions")), kLabelX, y, Count(regions.Regions)});
    //: The pieces into which the crossing points cut the edges and diagonals.
    rows.push_back({Text(QCoreApplication::translate("RegionLegend", "segments")), kLabelX, y + kRowHeight,
                    Count(regions.Segments)});
    return legend;
}

void DrawRegionLegend(Scene& scene) {
    if (!scene.Base.Regions) return;
    const RegionLegend legend = MakeRegionLegend(scene.RegionMaps.For(scene.Model.EdgeCount));
    TCanvas& area = *scene.Pictures.DrawingArea;
    DrawPanel(area, legend.Text);
    area.Pen.Width = 1;
    area.Pen.Color = clBlack;
    area.Brush.Style = TBrushStyle::bsSolid;
    for (const auto& [box, colour] : legend.Swatches) {
        area.Brush.Color = colour;
        area.FillRect(box);
        area.Frame(box.Left, box.Top, box.Right - 1, box.Bottom - 1);
    }
    scene.Pictures.OnArea.Legend = PanelExtent(legend.Text);
}

}  // namespace orvandel
