// The pen pickers: the colour palette and the three widths.
#pragma once

#include "platform/canvas/canvas.h"
#include "render/pen.h"

namespace orvandel {

// The colour picker: the palette as 3 x 4 cells of 30 pixels on a black
// grid, with a tick in the chosen cell.
void PaintColorPicker(TCanvas& canvas, const PenState& pen);

// Picks the colour of the cell under (x, y) in the picker's own pixels.
void PickColor(PenState& pen, int x, int y);

// The width picker: three sample lines, the chosen one on white.
void PaintWidthPicker(TCanvas& canvas, const PenState& pen);

// Picks the width of the row under y.
void PickWidth(PenState& pen, int y);

}  // namespace orvandel
