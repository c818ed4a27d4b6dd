#pragma once

#include "platform/bitmap.h"
#include "platform/rect.h"

namespace orvandel {

// The two off-screen pictures behind the drawing area and the pending
// regions that move pixels one way: BasePicture -> ScreenPicture -> the
// drawing area. Each stage keeps a single bounding rectangle, so a small
// change copies one small block rather than the whole area.
struct PictureSet {
    TBitmap BasePicture;    // the figure and the committed user lines
    TBitmap ScreenPicture;  // the same plus the transient overlays
    TBitmap* DrawTarget = &BasePicture;
    TRect RestoreRect;
    bool RestorePending = false;
    TRect FlushRect;
    bool FlushPending = false;
    TRect FullRect;
    // What FlushScreen copies to: the drawing area's canvas on screen, or a
    // plain bitmap's when there is no window. Not owned.
    TCanvas* DrawingArea = nullptr;
};

// Sizes both pictures to the drawing area and sets FullRect.
void CreatePictures(PictureSet& pictures, TCanvas& drawingArea);

void GrowRect(TRect& target, const TRect& source);
void AddRestoreRect(PictureSet& pictures, const TRect& r);
void AddFlushRect(PictureSet& pictures, const TRect& r);
void RestoreScreen(PictureSet& pictures);
void FlushScreen(PictureSet& pictures);
void RefreshAll(PictureSet& pictures);
// The drawing area's paint handler: shows ScreenPicture whole, without restoring.
void PaintBox1Paint(PictureSet& pictures);

}  // namespace orvandel
