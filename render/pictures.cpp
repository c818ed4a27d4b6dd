#include "render/pictures.h"

namespace orvandel {

void CreatePictures(PictureSet& pictures, TCanvas& drawingArea) {
    pictures.DrawingArea = &drawingArea;
    pictures.BasePicture.SetSize(drawingArea.Width(), drawingArea.Height());
    pictures.ScreenPicture.SetSize(drawingArea.Width(), drawingArea.Height());
}

void AddRestoreRect(PictureSet& pictures, const TRect& r) { pictures.RestoreRegion.Add(r); }

void AddFlushRect(PictureSet& pictures, const TRect& r) { pictures.FlushRegion.Add(r); }

void RestoreScreen(PictureSet& pictures) {
    if (!pictures.RestoreRegion.Pending()) return;
    const TRect r = pictures.RestoreRegion.Take();
    pictures.ScreenPicture.Canvas().CopyRect(r, pictures.BasePicture.Canvas(), r);
    pictures.FlushRegion.Add(r);
}

void RestoreScreenAroundEllipse(PictureSet& pictures, const TRect& box) {
    if (!pictures.RestoreRegion.Pending()) return;
    const TRect r = pictures.RestoreRegion.Take();
    pictures.ScreenPicture.Canvas().CopyRectAroundEllipse(r, pictures.BasePicture.Canvas(), box);
    pictures.FlushRegion.Add(r);
}

void FlushScreen(PictureSet& pictures) {
    if (!pictures.FlushRegion.Pending()) return;
    const TRect r = pictures.FlushRegion.Take();
    pictures.DrawingArea->CopyRect(r, pictures.ScreenPicture.Canvas(), r);
    NoteDrawnOverArea(pictures, r);
}

void NoteDrawnOverArea(PictureSet& pictures, const TRect& r) {
    for (std::optional<TRect>* overlay : {&pictures.OnArea.Statistics, &pictures.OnArea.Legend}) {
        if (*overlay && !Intersection(r, **overlay).IsEmpty()) overlay->reset();
    }
}

void RefreshAll(PictureSet& pictures) {
    AddRestoreRect(pictures, kFullRect);
    const TRect restored = pictures.RestoreRegion.Box();
    // Unless a flush is pending beyond it, the flush copies the box just
    // restored, and both copies go in one pass.
    if (!pictures.FlushRegion.Pending() || Union(pictures.FlushRegion.Box(), restored) == restored) {
        pictures.RestoreRegion.Take();
        pictures.FlushRegion.Take();
        pictures.DrawingArea->CopyRectThrough(restored, pictures.ScreenPicture.Canvas(),
                                              pictures.BasePicture.Canvas());
        NoteDrawnOverArea(pictures, restored);
        return;
    }
    RestoreScreen(pictures);
    FlushScreen(pictures);
}

void PaintBox1Paint(PictureSet& pictures) {
    AddFlushRect(pictures, kFullRect);
    FlushScreen(pictures);
}

}  // namespace orvandel
