// The drawing area as it was shown, to save or copy: its pixels and its
// shapes.
#pragma once

#include <string>

#include <QImage>

#include "platform/files/vector_picture.h"
#include "render/scene.h"

namespace orvandel {

// The picture as the drawing area showed it, as shapes: what BasePicture
// holds, the crossing markers while they count as shown, and the statistics
// panel and the regions' legend where onArea says they stood. The tools'
// passing marks (a marked vertex, a highlight, the lens) are left out.
VectorPicture VectorShownPicture(const Scene& scene, const AreaOverlays& onArea);

// The drawing area as it was when the user asked for it, before a dialog
// opened over it: its pixels at full size and what stood on it.
struct ShownPicture {
    QImage Pixels;
    AreaOverlays OnArea;
};

// Saves the picture as shown: BMP and PNG hold its pixels, SVG the shapes
// above.
void SaveShownPicture(const Scene& scene, const ShownPicture& shown, const std::string& path);

}  // namespace orvandel
