#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/rect.h"
#include "render/scene.h"
#include "ui/pointer_state.h"

namespace orvandel {

// The magnifier's state. The lens centre is in drawing-area pixels and may
// lie outside the area after a drag; GrabD is the press position minus the
// lens centre at the start of a drag.
struct LensState {
    bool MagnifierOn = false;
    std::uint8_t ZoomChoice = 0;  // 0: x2, 1: x5, 2: x10
    std::int16_t LensX = 0;
    std::int16_t LensY = 0;
    std::int16_t GrabDX = 0;
    std::int16_t GrabDY = 0;
};

// The enlargement for ZoomChoice: 2, 5 or 10.
int ZoomFactor(const LensState& lens);

// The 121 x 121 box centred on the lens centre.
TRect LensRect(const LensState& lens);

// Draws the lens on ScreenPicture, queues its box for restoring and
// flushing, and flushes.
void DrawLens(Scene& scene, const LensState& lens);

// The drawing area's mouse logic in magnifier mode: a press inside the lens
// box grabs the lens, moves drag it, the release lets go. The centre is
// held within the range where the lens's 16-bit arithmetic fits.
void LensTool(Scene& scene, PointerState& pointer, LensState& lens, ToolAction action);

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
