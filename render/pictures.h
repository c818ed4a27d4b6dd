// The drawing area's two pictures and the regions that carry pixels from one
// to the next.
#pragma once

#include <optional>

#include "base/rect.h"
#include "geometry/polygon_model.h"
#include "platform/canvas/bitmap.h"
#include "render/pending_box.h"

namespace orvandel {

// The drawing area and both pictures are kAreaSize pixels square, with the
// polygon's centre in the middle.
inline constexpr int kAreaSize = 2 * kCentre + 1;
inline constexpr TRect kFullRect{0, 0, kAreaSize, kAreaSize};
// The box of the circumcircle: the figure's disc and circle share it, and
// everything of the figure but its background lies inside it.
inline constexpr TRect kDiscBox = {kCentre - kRadius, kCentre - kRadius, kCentre + kRadius + 1,
                                   kCentre + kRadius + 1};

// What the drawing area shows beyond what was copied there: the boxes
// drawn straight onto it, each while it is there whole, that is, from its
// drawing until pixels are copied or drawn over any part of it.
struct AreaOverlays {
    std::optional<TRect> Statistics;  // the statistics panel
    std::optional<TRect> Legend;      // the regions' legend beside it

    bool Covers(int x, int y) const {
        return (Statistics && Statistics->Contains(x, y)) || (Legend && Legend->Contains(x, y));
    }
};

// The two off-screen pictures behind the drawing area and the pending
// regions that move pixels one way: BasePicture -> ScreenPicture -> the
// drawing area. Whoever draws names the picture it draws into; nothing here
// switches between them.
struct PictureSet {
    TBitmap BasePicture;    // the figure and the committed user lines
    TBitmap ScreenPicture;  // the same plus the transient overlays
    PendingBox RestoreRegion;  // waiting to be copied from BasePicture to ScreenPicture
    PendingBox FlushRegion;    // waiting to be copied from ScreenPicture to the drawing area
    // What FlushScreen copies to: the drawing area's canvas on screen, or a
    // plain bitmap's when there is no window. Not owned.
    TCanvas* DrawingArea = nullptr;
    AreaOverlays OnArea;
};

// Sizes both pictures to the drawing area.
void CreatePictures(PictureSet& pictures, TCanvas& drawingArea);

void AddRestoreRect(PictureSet& pictures, const TRect& r);
void AddFlushRect(PictureSet& pictures, const TRect& r);
// Copies the pending restore region and passes it on to the flush region.
void RestoreScreen(PictureSet& pictures);
void FlushScreen(PictureSet& pictures);
void RefreshAll(PictureSet& pictures);
// Something other than a flush drew onto the drawing area over r.
void NoteDrawnOverArea(PictureSet& pictures, const TRect& r);
// The drawing area's paint handler: shows ScreenPicture whole, without restoring.
void PaintBox1Paint(PictureSet& pictures);

}  // namespace orvandel
