// A picture as shapes in paint order, which the SVG writer and the band
// painter scale to any size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"

namespace orvandel {

// A picture as a list of shapes in paint order, later ones over earlier
// ones, for writers that scale it to any size. Coordinates are continuous
// drawing-area units: the picture is Width x Height units, and pixel (i, j)
// of the drawing area covers the unit square from (i, j) to (i + 1, j + 1),
// so its centre lies at (i + 0.5, j + 0.5).
struct VectorPoint {
    double X = 0;
    double Y = 0;
};

// A straight stroke with round ends, as a round pen traces it.
struct VectorLine {
    VectorPoint From;
    VectorPoint To;
    double Width = 1;
    TColor Color = clBlack;
};

struct VectorCircle {
    VectorPoint Centre;
    double Radius = 0;
    std::optional<TColor> Fill;
    std::optional<TColor> Stroke;  // centred on the circle
    double StrokeWidth = 1;
};

struct VectorRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    std::optional<TColor> Fill;
    std::optional<TColor> Stroke;  // centred on the rectangle's edges
    double StrokeWidth = 1;
};

// A filled polygon without an outline.
struct VectorPolygon {
    std::vector<VectorPoint> Corners;
    TColor Fill = clBlack;
};

// Polygons made on demand, for pictures with more of them than memory
// should hold: every call of ForEach hands each polygon to the visitor, the
// same ones in the same order. Writers may call it more than once. Count,
// how many there are, serves writers that tell their progress.
struct VectorPolygonSource {
    std::function<void(const std::function<void(const VectorPolygon&)>& visit)> ForEach;
    std::int64_t Count = 0;
};

// One line of text in the program's text face (Arial, which Liberation Sans
// stands in for), starting or ending at Anchor on its baseline.
struct VectorText {
    VectorPoint Anchor;
    std::string Text;
    double PixelSize = 12;
    TColor Color = clBlack;
    bool AnchorAtEnd = false;
};

using VectorShape =
    std::variant<VectorLine, VectorCircle, VectorRect, VectorPolygon, VectorPolygonSource, VectorText>;

struct VectorPicture {
    std::string Title;  // what the picture shows, in a sentence
    // In the units the shapes are given in; whoever makes the picture sets them.
    double Width = 0;
    double Height = 0;
    std::vector<VectorShape> Shapes;
};

// The work of writing the picture once, in shapes, a source's polygons each
// counted: what writers tell their progress in.
inline std::int64_t ShapeUnits(const VectorPicture& picture) {
    std::int64_t units = 0;
    for (const VectorShape& shape : picture.Shapes) {
        const auto* source = std::get_if<VectorPolygonSource>(&shape);
        units += source ? source->Count : 1;
    }
    return units;
}

}  // namespace orvandel
