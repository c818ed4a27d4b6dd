// The colour and width pickers, painted and picked.
#include "ui/pen_pickers.h"

#include <algorithm>

namespace orvandel {
namespace {

constexpr int kCell = 30;
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr int kWidthRow = 16;

}  // namespace

void PaintColorPicker(TCanvas& canvas, const PenState& pen) {
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    for (int k = 0; k < static_cast<int>(Palette.size()); ++k) {
        const int x = kCell * (k % kColumns);
        const int y = kCell * (k / kColumns);
        canvas.Brush.Color = Palette[static_cast<std::size_t>(k)];
        canvas.FillRect({x, y, x + kCell, y + kCell});
    }
    for (int y = 0; y <= kRows * kCell; y += kCell) {
        canvas.MoveTo(0, y);
        canvas.LineTo(kColumns * kCell + 1, y);
    }
    for (int x = 0; x <= kColumns * kCell; x += kCell) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, kRows * kCell + 1);
    }
    canvas.Pen.Width = 2;
    canvas.Pen.Color = pen.PenColorIndex == 0 ? clWhite : clBlack;
    const int x0 = kCell * (pen.PenColorIndex % kColumns);
    const int y0 = kCell * (pen.PenColorIndex / kColumns);
    canvas.MoveTo(x0 + 10, y0 + 10);
    canvas.LineTo(x0 + 12, y0 + 20);
    canvas.LineTo(x0 + 18, y0 + 14);
}

// A press on the closing grid lines (x = 90, y = 120), or a second button
// pressed with the pointer outside the picker, picks the nearest cell, so
// the index stays within the palette.
void PickColor(PenState& pen, int x, int y) {
    const int column = std::clamp(x / kCell, 0, kColumns - 1);
    const int row = std::clamp(y / kCell, 0, kRows - 1);
    pen.PenColorIndex = static_cast<std::uint8_t>(column + kColumns * row);
}

void PaintWidthPicker(TCanvas& canvas, const PenState& pen) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen.Color = clBlack;
    for (int w = 1; w <= 3; ++w) {
        canvas.Brush.Color = w == pen.PenWidthChoice ? clWhite : clBtnFace;
        canvas.FillRect({0, kWidthRow * (w - 1), canvas.Width(), kWidthRow * w});
        canvas.Pen.Width = w;
        canvas.MoveTo(5, kWidthRow * w - 8);
        canvas.LineTo(85, kWidthRow * w - 8);
    }
}

// A second button pressed while the first is held reaches the picker even
// with the pointer outside it; the clamp keeps the width within 1..3.
void PickWidth(PenState& pen, int y) {
    pen.PenWidthChoice = static_cast<std::uint8_t>(std::clamp(y / kWidthRow + 1, 1, 3));
}

}  // namespace orvandel
