// The regions' outlines handed out one by one as filled polygons.
#include "render/vector_regions.h"

#include "base/checked.h"
#include "geometry/arrangement_faces.h"
#include "geometry/census_closed_forms.h"
#include "render/vector_figure.h"

namespace orvandel {

void AddVectorRegions(VectorPicture& picture, int n) {
    CheckIndex(n, kMinEdgeCount, kMaxRegionsEdgeCount, "region edge count");
    // n is captured by value because the function runs later, when a writer asks for the polygons
    // and this call has returned.
    picture.Shapes.emplace_back(VectorPolygonSource{[n](const std::function<void(const VectorPolygon&)>& visit) {
        // One polygon serves every face, so a visitor must copy whatever it keeps.
        VectorPolygon polygon;
        ForEachArrangementFace(n, [&](const ArrangementFace& face) {
            polygon.Fill = RegionColour(face.Sides);
            polygon.Corners.clear();
            for (const PrecisePoint& corner : face.Corners) {
                // Y grows upwards in the arrangement but downwards in the picture, hence the
                // minus.
                polygon.Corners.push_back({kVectorCentre + corner.X, kVectorCentre - corner.Y});
            }
            visit(polygon);
        });
    }, ClosedFormRegions(n)});
}

}  // namespace orvandel
