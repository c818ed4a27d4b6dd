// The pictures' refresh regions: restoring, flushing, and the overlays drawn
// onto the area.
#include "render/pictures.h"

namespace orvandel {

// Only the canvas's address is kept, so the canvas must outlive its use through the set.
void CreatePictures(PictureSet& pictures, TCanvas& drawingArea) {
    pictures.DrawingArea = &drawingArea;
    pictures.BasePicture.SetSize(drawingArea.Width(), drawingArea.Height());
    pictures.ScreenPicture.SetSize(drawingArea.Width(), drawingArea.Height());
}

void AddRestoreRect(PictureSet& pictures, const TRect& r) { pictures.RestoreRegion.Add(r); }

void AddFlushRect(PictureSet& pictures, const TRect& r) { pictures.FlushRegion.Add(r); }

// The box moves on to the flush region, so the drawing area itself stays unchanged until
// FlushScreen runs.
void RestoreScreen(PictureSet& pictures) {
    if (!pictures.RestoreRegion.Pending()) return;
    const TRect r = pictures.RestoreRegion.Take();
    pictures.ScreenPicture.Canvas().CopyRect(r, pictures.BasePicture.Canvas(), r);
    pictures.FlushRegion.Add(r);
}

void FlushScreen(PictureSet& pictures) {
    if (!pictures.FlushRegion.Pending()) return;
    const TRect r = pictures.FlushRegion.Take();
    pictures.DrawingArea->CopyRect(r, pictures.ScreenPicture.Canvas(), r);
    // The copied pixels may have replaced part of a box drawn straight onto the area, so its
    // record is checked after each flush.
    NoteDrawnOverArea(pictures, r);
}

void NoteDrawnOverArea(PictureSet& pictures, const TRect& r) {
    for (std::optional<TRect>* overlay : {&pictures.OnArea.Statistics, &pictures.OnArea.Legend}) {
        // Even a partial overlap drops the whole record; nothing is redrawn here.
        if (*overlay && !Intersection(r, **overlay).IsEmpty()) overlay->reset();
    }
}

// The order matters: restoring fills the flush region that FlushScreen then empties.
void RefreshAll(PictureSet& pictures) {
    AddRestoreRect(pictures, kFullRect);
    RestoreScreen(pictures);
    FlushScreen(pictures);
}

// A pending restore is left waiting, so overlays on ScreenPicture stay visible.
void PaintBox1Paint(PictureSet& pictures) {
    AddFlushRect(pictures, kFullRect);
    FlushScreen(pictures);
}

}  // namespace orvandel
