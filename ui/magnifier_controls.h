// The magnifier's controls beside the drawing area: the zoom strip and the on
// and off switch.
#pragma once

#include "platform/canvas/canvas.h"
#include "render/scene.h"
#include "ui/magnifier_tool.h"

namespace orvandel {

// The zoom strip: three cells x2, x5, x10, the chosen one framed in red.
void PaintZoomStrip(TCanvas& canvas, const LensState& lens);
void FrameZoomCell(TCanvas& canvas, TColor colour, int cell);
// Picks the zoom cell under column x and moves the red frame to it.
void PickZoom(TCanvas& canvas, LensState& lens, int x);

// The round switch: white ground and black ring when on, silver and grey when off.
void PaintMagnifierSwitch(TCanvas& canvas, const LensState& lens);

// Turns the mode on or off and repaints the switch on switchCanvas at once;
// on, the lens is drawn at the centre of the drawing area; off, BasePicture
// is drawn whole onto the drawing area.
void ToggleMagnifier(Scene& scene, LensState& lens, TCanvas& switchCanvas);

}  // namespace orvandel
