// The zoom strip and the magnifier's switch, painted and picked.
#include "ui/magnifier_controls.h"

#include <algorithm>
#include <array>

#include "base/checked.h"
#include "render/pictures.h"

namespace orvandel {
namespace {

constexpr int kZoomCellWidth = 35;

// A frame's outermost ring; unlike a TRect, both corners lie on it.
struct FrameCorners {
    int Left, Top, Right, Bottom;
};

constexpr std::array<FrameCorners, 3> kZoomCellFrames{{
    {0, 0, 34, 24},
    {36, 0, 69, 24},
    {71, 0, 104, 24},
}};

}  // namespace

void PaintZoomStrip(TCanvas& canvas, const LensState& lens) {
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect({0, 0, 105, 25});
    canvas.MoveTo(70, 0);
    canvas.LineTo(70, 25);
    canvas.MoveTo(35, 0);
    canvas.LineTo(35, 25);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Name = "arial";
    canvas.Font.Height = 18;
    canvas.Font.Bold = false;
    canvas.Font.Color = clWindowText;
    canvas.TextOut(8, 3, "x2");
    canvas.TextOut(43, 3, "x5");
    canvas.TextOut(75, 3, "x10");
    FrameZoomCell(canvas, clRed, lens.ZoomChoice);
}

// Three rings make a frame three pixels thick inside the cell.
void FrameZoomCell(TCanvas& canvas, TColor colour, int cell) {
    CheckIndex(cell, 0, kZoomCellFrames.size() - 1, "zoom cell");
    const FrameCorners& f = kZoomCellFrames[static_cast<std::size_t>(cell)];
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 1;
    canvas.Frame(f.Left, f.Top, f.Right, f.Bottom, 3);
}

// A second button pressed during a hold reaches the strip with the column of
// wherever the pointer is, so the cell is held to the three there are.
void PickZoom(TCanvas& canvas, LensState& lens, int x) {
    FrameZoomCell(canvas, clWhite, lens.ZoomChoice);
    const int cell = std::clamp(x / kZoomCellWidth, 0, 2);
    FrameZoomCell(canvas, clRed, cell);
    lens.ZoomChoice = static_cast<std::uint8_t>(cell);
}

void PaintMagnifierSwitch(TCanvas& canvas, const LensState& lens) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = lens.MagnifierOn ? clWhite : clSilver;
    canvas.FillRect({0, 0, 105, 105});
    canvas.Pen.Color = lens.MagnifierOn ? clBlack : clGray;
    canvas.Pen.Width = 4;
    canvas.Ellipse(10, 10, 95, 95);
}

// Switching off leaves ScreenPicture and the queued lens box as they are:
// only the drawing area goes back to the picture without overlays.
void ToggleMagnifier(Scene& scene, LensState& lens, TCanvas& switchCanvas) {
    lens.MagnifierOn = !lens.MagnifierOn;
    PaintMagnifierSwitch(switchCanvas, lens);
    if (lens.MagnifierOn) {
        lens.LensX = kCentre;
        lens.LensY = kCentre;
        DrawLens(scene, lens);
    } else {
        scene.Pictures.DrawingArea->Draw(0, 0, scene.Pictures.BasePicture);
        NoteDrawnOverArea(scene.Pictures, kFullRect);
    }
}

}  // namespace orvandel
