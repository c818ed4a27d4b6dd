// Scene, everything the figure, the markers and the statistics work on, owned
// by one object; and the busy flag's scope.
#pragma once

#include <utility>

#include "geometry/crossings.h"
#include "geometry/polygon_model.h"
#include "render/committed_lines.h"
#include "render/pen.h"
#include "render/pictures.h"
#include "render/region_map_cache.h"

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
    // The region maps the fills of Base.Regions took, kept for a return.
    RegionMapCache RegionMaps;
    bool Busy = false;  // the figure or the crossings are being drawn
    // The markers of a complete search are on screen. Written only by
    // ShowCrossings and ForgetCrossings.
    bool CrossingsShown = false;
};

// Sets Busy for as long as it lives, around the figure or the crossings,
// and gives Busy back its former value on every way out, an exception
// included: a flag left set would make the stepper ignore every press for
// the rest of the run.
class BusyScope {
public:
    explicit BusyScope(Scene& scene) : busy_(scene.Busy), was_(std::exchange(scene.Busy, true)) {}
    ~BusyScope() { busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};

}  // namespace orvandel
