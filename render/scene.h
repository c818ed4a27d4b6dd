#pragma once

#include "geometry/crossings.h"
#include "geometry/polygon_model.h"
#include "platform/rect.h"
#include "render/pen.h"
#include "render/pictures.h"

namespace orvandel {

// Everything the figure, the markers and the statistics work on. One object
// owns it (the window, or the command-line renderer), so a test builds a
// fresh one in a line and nothing lives in globals.
struct Scene {
    PolygonModel Model;
    CrossingTable Crossings;
    PictureSet Pictures;
    PenState Pen;
    TRect LastLineRect;          // bounds of the segment DrawSegment drew last
    bool Busy = false;           // the figure or the crossings are being drawn
    bool CrossingsShown = false; // the markers of a complete search are on screen
};

// Creates the pictures for the drawing area, draws the figure for the
// model's n and restores it whole into ScreenPicture. The flush stays
// pending: the drawing area's first paint shows the picture.
void CreateScene(Scene& scene, TCanvas& drawingArea);

}  // namespace orvandel
