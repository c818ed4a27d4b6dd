// A panel's box, labels and values as shapes.
#include "render/vector_statistics_panel.h"

#include "platform/canvas/font.h"
#include "platform/text/format.h"

namespace orvandel {
namespace {

// The frame is drawn along the box's edge pixels, whose middles lie half a
// unit inside the box's corners.
constexpr double kFrameWidth = 2;
constexpr double kPixelMiddle = 0.5;

// Text whose cell's top lies at y, starting or ending at x.
VectorText TextAt(int x, int y, const std::string& text, const TFont& font, bool anchorAtEnd) {
    const FontSizing sizing = SizingOf(font);
    return {{static_cast<double>(x), static_cast<double>(y + sizing.Ascent)}, text,
            static_cast<double>(sizing.PixelSize), font.Color, anchorAtEnd};
}

}  // namespace

void AddVectorPanel(VectorPicture& picture, const Panel& panel) {
    const TRect& box = panel.Box;
    picture.Shapes.emplace_back(VectorRect{static_cast<double>(box.Left), static_cast<double>(box.Top),
                                           static_cast<double>(box.Right), static_cast<double>(box.Bottom),
                                           clWhite, std::nullopt, 1});
    picture.Shapes.emplace_back(VectorRect{box.Left + kPixelMiddle, box.Top + kPixelMiddle,
                                           box.Right + kPixelMiddle, box.Bottom + kPixelMiddle,
                                           std::nullopt, clBlack, kFrameWidth});
    const TFont valueFont = StatisticsFont();
    for (const StatisticsRow& row : panel.Rows) {
        picture.Shapes.emplace_back(TextAt(row.LabelX, row.Y, row.Label, LabelFont(panel, row), false));
        if (row.Value) {
            picture.Shapes.emplace_back(TextAt(panel.ValueRight, row.Y, IntToStr(*row.Value), valueFont, true));
        }
    }
}

void AddVectorStatisticsPanel(VectorPicture& picture, const std::vector<StatisticsRow>& rows) {
    AddVectorPanel(picture, {kStatisticsPanel, kStatisticsValueRight, rows});
}

}  // namespace orvandel
