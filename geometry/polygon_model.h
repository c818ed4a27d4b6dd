// The polygon model: n, its central angle and the vertex table the figure is
// drawn from.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace orvandel {

// Centre of the drawing area and radius of the circumcircle, in pixels.
inline constexpr int kCentre = 500;
inline constexpr int kRadius = 480;
inline constexpr int kMinEdgeCount = 3;
inline constexpr int kMaxEdgeCount = 60;

struct Vertex {
    std::uint16_t Px = 0;  // pixel column in the drawing area
    std::uint16_t Py = 0;  // pixel row in the drawing area
    float X = 0;           // centred x: pixels right of the centre
    float Y = 0;           // centred y: pixels above the centre
};

// The regular n-gon: n, its central angle, and the vertex table that the
// figure drawing refills. Vertex 1 is at the top; numbering runs clockwise.
struct PolygonModel {
    std::uint8_t EdgeCount = 3;
    float AngleStep = 2.0943952f;  // 2*pi/3 rounded to single, as SetEdgeCount(3) leaves it
    float AngleTangent = 0;        // stays 0 until the first SetEdgeCount
    std::array<Vertex, kMaxEdgeCount> VertexTable{};

    // Vertices are numbered 1..60; any other number throws std::out_of_range.
    Vertex& Vertices(int i);
    const Vertex& Vertices(int i) const;
};

// Sets n (3..60 is the caller's promise) and the two angle values derived
// from it. The vertex table is refilled by FillVertices, not here.
void SetEdgeCount(PolygonModel& model, std::uint8_t n);

struct CentredPoint {
    float X;
    float Y;
};

// Centred position of vertex i from the current single-precision AngleStep.
CentredPoint VertexPosition(const PolygonModel& model, int i);

// Refills entries 1..EdgeCount of the vertex table.
void FillVertices(PolygonModel& model);

// Pixel column and row of a centred point: 500 + round(X), 500 - round(Y),
// rounding to nearest with ties to even.
inline std::int64_t PixelColumn(float x) { return kCentre + std::llrint(x); }
inline std::int64_t PixelRow(float y) { return kCentre - std::llrint(y); }

}  // namespace orvandel
