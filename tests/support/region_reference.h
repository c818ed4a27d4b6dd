// The regions of the n-gon and the picture they make, found independently of
// the region map.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QPoint>

#include "geometry/arrangement_faces.h"

namespace orvandel {

// The regions of the n-gon as the census walks them, one by one, and for a
// point the region that holds it by a point-in-polygon test of its own: a
// ray to the right crosses a region's sides an odd number of times. A
// point within kSideReach of a side is on it, held by no region alone.
class RegionReference {
public:
    static constexpr double kSideReach = 1e-9;

    explicit RegionReference(int n);

    enum class Where { Outside, Inside, OnSide };
    struct Found {
        Where Place = Where::Outside;
        int Sides = 0;  // of the region holding the point, when inside one
    };
    // The point in centred coordinates (X right, Y up).
    Found At(double x, double y) const;

private:
    std::vector<ArrangementFace> faces_;
    // The regions whose bounding boxes reach into each cell of a grid laid
    // over the circle, kCell pixels a side.
    static constexpr int kCell = 8;
    static constexpr int kCells = 2 * 512 / kCell;
    std::vector<std::vector<std::uint32_t>> cells_;
};

// BasePicture of the n-gon with "regions" checked, as the reference says
// it must be at the pixels given (elsewhere it is the plain figure's): a
// pixel that the chords, dots and circle leave to the fill takes the colour
// of the region holding its centre, or the figure's own ground outside the
// polygon. Which pixels the figure leaves to the fill comes from drawing it
// over two fills of different colours.
struct ReferencePicture {
    QImage Picture;
    int Filled = 0;  // pixels given the colour of a region
    // Pixels left to the fill whose centre lies on a side, which no region
    // holds alone; there must be none.
    std::vector<QPoint> OnSide;
};
ReferencePicture ReferenceRegionPicture(int n, const std::vector<QPoint>& pixels);

}  // namespace orvandel
