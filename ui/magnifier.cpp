/*
 * Defines magnifier functions with empty bodies: calling them paints nothing and leaves scene,
 * pointer and lens state unchanged, and LensRect ignores the lens centre.
 */
#include "ui/magnifier.h"

namespace orvandel {

TRect LensRect(const LensState&) { return {}; }
void DrawLens(Scene&, const LensState&) {}
void LensTool(Scene&, PointerState&, LensState&, ToolAction) {}
void PaintZoomStrip(TCanvas&, const LensState&) {}
void FrameZoomCell(TCanvas&, TColor, int) {}
void PickZoom(TCanvas&, LensState&, int) {}
void PaintMagnifierSwitch(TCanvas&, const LensState&) {}
void ToggleMagnifier(Scene&, LensState&, TCanvas&) {}

}  // namespace orvandel
