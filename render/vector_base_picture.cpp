// BasePicture's figure and committed lines as shapes.
#include "render/vector_base_picture.h"

#include "render/vector_figure.h"
#include "render/vector_regions.h"

namespace orvandel {
namespace {

// A pixel's middle lies half a unit into it.
constexpr double kPixelMiddle = 0.5;

// Compares the end with each vertex's whole-pixel position and takes the first match's exact one.
// Any other end goes to its pixel's middle: (400, 300) becomes (400.5, 300.5).
VectorPoint LineEnd(const PolygonModel& model, std::int16_t x, std::int16_t y) {
    for (int i = 1; i <= model.EdgeCount; ++i) {
        const Vertex& vertex = model.Vertices(i);
        if (vertex.Px == x && vertex.Py == y) return VectorVertex(model.EdgeCount, i);
    }
    return {x + kPixelMiddle, y + kPixelMiddle};
}

}  // namespace

VectorPicture VectorBasePicture(const PolygonModel& model, const BaseContents& contents) {
    VectorPicture picture = VectorGround(model.EdgeCount);
    // The fills go in before the chords and dots, which would otherwise lie hidden under them.
    if (contents.Regions) AddVectorRegions(picture, model.EdgeCount);
    AddVectorChordsAndDots(picture, model.EdgeCount, contents.ChordColour);
    // Ends are matched against this model's vertices, so contents must belong to the same n.
    for (const CommittedLine& line : contents.Lines) {
        picture.Shapes.emplace_back(VectorLine{LineEnd(model, line.X1, line.Y1), LineEnd(model, line.X2, line.Y2),
                                               static_cast<double>(line.Width), line.Colour});
    }
    return picture;
}

}  // namespace orvandel
