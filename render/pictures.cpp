#include "render/pictures.h"

namespace orvandel {

void CreatePictures(PictureSet& pictures, TCanvas& drawingArea) {
    pictures.DrawingArea = &drawingArea;
    pictures.BasePicture.SetSize(drawingArea.Width(), drawingArea.Height());
    pictures.ScreenPicture.SetSize(drawingArea.Width(), drawingArea.Height());
    pictures.FullRect = {0, 0, 1001, 1001};
}

void GrowRect(TRect& target, const TRect& source) { target = Union(target, source); }

void AddRestoreRect(PictureSet& pictures, const TRect& r) {
    if (pictures.RestorePending) {
        GrowRect(pictures.RestoreRect, r);
    } else {
        pictures.RestoreRect = r;
    }
    pictures.RestorePending = true;
}

void AddFlushRect(PictureSet& pictures, const TRect& r) {
    if (pictures.FlushPending) {
        GrowRect(pictures.FlushRect, r);
    } else {
        pictures.FlushRect = r;
    }
    pictures.FlushPending = true;
}

void RestoreScreen(PictureSet& pictures) {
    if (!pictures.RestorePending) return;
    pictures.ScreenPicture.Canvas().CopyRect(pictures.RestoreRect, pictures.BasePicture.Canvas(),
                                             pictures.RestoreRect);
    AddFlushRect(pictures, pictures.RestoreRect);
    pictures.RestorePending = false;
}

void FlushScreen(PictureSet& pictures) {
    if (!pictures.FlushPending) return;
    pictures.DrawingArea->CopyRect(pictures.FlushRect, pictures.ScreenPicture.Canvas(),
                                   pictures.FlushRect);
    pictures.FlushPending = false;
}

void RefreshAll(PictureSet& pictures) {
    AddRestoreRect(pictures, pictures.FullRect);
    RestoreScreen(pictures);
    FlushScreen(pictures);
}

void PaintBox1Paint(PictureSet& pictures) {
    AddFlushRect(pictures, pictures.FullRect);
    FlushScreen(pictures);
}

}  // namespace orvandel
