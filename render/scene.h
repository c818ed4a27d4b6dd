#pragma once

#include "geometry/crossings.h"
#include "geometry/polygon_model.h"
#include "render/committed_lines.h"
#include "render/pen.h"
#include "render/pictures.h"

namespace orvandel {

// Everything the figure, the markers and the statistics work on. One object
// owns it (the window, or a headless scene), so a test builds a fresh one in
// a line and nothing lives in globals.
struct Scene {
    PolygonModel Model;
    CrossingTable Crossings;
    PictureSet Pictures;
    PenState Pen;
    BaseContents Base;  // BasePicture's figure and lines, as data
    bool Busy = false;  // the figure or the crossings are being drawn
    // The markers of a complete search are on screen. Written only by
    // ShowCrossings and ForgetCrossings.
    bool CrossingsShown = false;
};

// Creates the pictures for the drawing area, draws the figure for the
// model's n and restores it whole into ScreenPicture. The flush stays
// pending: the drawing area's first paint shows the picture.
void CreateScene(Scene& scene, TCanvas& drawingArea);

}  // namespace orvandel
