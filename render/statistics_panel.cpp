// The tally of the crossings, the panel's rows, their fonts and their
// drawing.
#include "render/statistics_panel.h"

#include <QCoreApplication>

#include "base/checked.h"
#include "platform/canvas/font.h"
#include "platform/text/format.h"

namespace orvandel {
namespace {

constexpr int kOtherMultiplicities = 9;
// The "  > 8" row shows its entries times nine where the others show them
// times n. Apart from the centre, no point of a regular polygon has more
// than seven diagonals through it (Poonen and Rubinstein), so the row is
// always 0 and the factor never shows; it stays as the panel has it.
constexpr int kOtherMultiplicitiesFactor = 9;
// The frame, two pixels wide, covers the box's last columns; text ends
// before them with a pixel to spare.
constexpr int kTextInset = 3;
// A label keeps this far from the value on its row, so the two never read
// as one.
constexpr int kLabelValueGap = 6;

// The row's label as the window shows it: in the user's language where it
// is a word, as it stands where it is a number or a sign.
std::string ShownLabel(const std::string& label) {
    return QCoreApplication::translate("StatisticsPanel", label.c_str()).toStdString();
}

const Panel& TheStatisticsPanel() {
    static const Panel panel{kStatisticsPanel, kStatisticsValueRight, {}};
    return panel;
}

}  // namespace

TFont StatisticsFont() {
    TFont font;
    font.Name = "arial";
    font.Height = 20;
    font.Color = clBlack;
    return font;
}

// At the panel's font height the closing line, in Liberation Sans (Arial's
// metrics), runs into the right frame, and a translated label may run into
// its value; a label too wide for its room is drawn a pixel smaller at a
// time, at its own place, until it fits.
TFont LabelFont(const Panel& panel, const StatisticsRow& row) {
    TFont font = StatisticsFont();
    const int right = row.Value ? ValueLeft(panel, *row.Value) - kLabelValueGap : panel.Box.Right - kTextInset;
    while (font.Height > 1 && row.LabelX + TextWidth(font, row.Label) > right) --font.Height;
    return font;
}

TFont LabelFont(const StatisticsRow& row) { return LabelFont(TheStatisticsPanel(), row); }

int ValueLeft(const Panel& panel, std::int32_t value) {
    return panel.ValueRight - CheckedNarrow<std::uint16_t>(TextWidth(StatisticsFont(), IntToStr(value)), "text width");
}

int ValueLeft(std::int32_t value) { return ValueLeft(TheStatisticsPanel(), value); }

Tally TallyCrossings(const CrossingTable& table) {
    Tally tally{};
    for (int i = 1; i <= table.CrossingCount; ++i) {
        const int m = table.Crossings(i).Count;
        ++tally[m >= 2 && m <= 8 ? m : kOtherMultiplicities];
    }
    return tally;
}

std::vector<StatisticsRow> StatisticsRows(const Scene& scene, PanelSurface surface) {
    const int n = scene.Model.EdgeCount;
    const Tally tally = TallyCrossings(scene.Crossings);
    const auto diagonals = CheckedNarrow<std::uint16_t>(n * (n - 1) / 2 - n, "diagonal count");
    const auto centre = CheckedNarrow<std::uint16_t>(n % 2 == 0 ? n / 2 : 0, "centre count");

    std::vector<StatisticsRow> rows = {
        {QT_TRANSLATE_NOOP("StatisticsPanel", "statistics"), 610, 100, std::nullopt},
        //: The number n, which counts the edges and the angles alike.
        {QT_TRANSLATE_NOOP("StatisticsPanel", "edges/angles"), 610, 130, n},
        {QT_TRANSLATE_NOOP("StatisticsPanel", "diagonals"), 610, 160, diagonals},
        //: Heading of the rows that count crossing points by the number of diagonals through them.
        {QT_TRANSLATE_NOOP("StatisticsPanel", "intersections"), 610, 210, std::nullopt},
    };
    for (int m = 2; m <= 8; ++m) {
        rows.push_back({IntToStr(m), 620, 240 + 30 * (m - 2),
                        CheckedNarrow<std::int32_t>(std::int64_t{tally[m]} * n, "point count")});
    }
    rows.push_back({"  > 8", 610, 450,
                    CheckedNarrow<std::int32_t>(
                        std::int64_t{tally[kOtherMultiplicities]} * kOtherMultiplicitiesFactor,
                        "point count")});
    //: The number of diagonals through the centre.
    rows.push_back({QT_TRANSLATE_NOOP("StatisticsPanel", "center"), 610, 480, centre});
    if (surface == PanelSurface::Screen) {
        //: The panel stays until the button "repaint" draws the figure afresh.
        rows.push_back({QT_TRANSLATE_NOOP("StatisticsPanel", "repaint to close statistics"), 610, kClosingLineY,
                        std::nullopt});
    }
    return rows;
}

std::vector<StatisticsRow> ShownStatisticsRows(const Scene& scene, PanelSurface surface) {
    std::vector<StatisticsRow> rows = StatisticsRows(scene, surface);
    for (StatisticsRow& row : rows) row.Label = ShownLabel(row.Label);
    return rows;
}

// The frame's outer ring runs through the box's right column and bottom
// row, which the box itself leaves out.
TRect PanelExtent(const Panel& panel) {
    return {panel.Box.Left, panel.Box.Top, panel.Box.Right + 1, panel.Box.Bottom + 1};
}

void DrawPanel(TCanvas& area, const Panel& panel) {
    area.Brush.Color = clWhite;
    area.Brush.Style = TBrushStyle::bsSolid;
    area.FillRect(panel.Box);

    area.Pen.Width = 2;
    area.Pen.Color = clBlack;
    area.Frame(panel.Box.Left, panel.Box.Top, panel.Box.Right, panel.Box.Bottom);

    area.Brush.Style = TBrushStyle::bsClear;
    for (const StatisticsRow& row : panel.Rows) {
        area.Font = LabelFont(panel, row);
        area.TextOut(row.LabelX, row.Y, row.Label);
        area.Font = StatisticsFont();
        if (row.Value) area.TextOut(ValueLeft(panel, *row.Value), row.Y, IntToStr(*row.Value));
    }
}

bool DrawStatisticsPanel(Scene& scene, PanelSurface surface) {
    if (!scene.CrossingsShown) return false;
    const Panel panel{kStatisticsPanel, kStatisticsValueRight, ShownStatisticsRows(scene, surface)};
    DrawPanel(*scene.Pictures.DrawingArea, panel);
    scene.Pictures.OnArea.Statistics = PanelExtent(panel);
    return true;
}

}  // namespace orvandel
