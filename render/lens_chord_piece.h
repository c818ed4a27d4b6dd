// The geometry of the lens's strokes: the enlarged vertices, the chords near
// the lens and each chord's piece inside it.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/polygon_model.h"

namespace orvandel {

// An enlarged vertex, relative to the lens centre.
struct LensPoint {
    float X;
    float Y;
};

// The figure's vertices enlarged, relative to the lens centre, one array
// per axis, with room for a last group of four to be read past them.
struct LensFigure {
    std::array<float, kMaxEdgeCount + 3> X{};
    std::array<float, kMaxEdgeCount + 3> Y{};
    int Count = 0;

    LensPoint Vertex(int k) const { return {X[static_cast<std::size_t>(k)], Y[static_cast<std::size_t>(k)]}; }
};

// Bit j of entry i is set for each chord from vertex i to a vertex j > i
// whose line passes within 100 px of the lens centre, and for a few a
// little farther out: the chords that can show in the lens.
using NearChords = std::array<std::uint64_t, kMaxEdgeCount>;
NearChords ChordsNearLens(const LensFigure& figure);

// The part of chord a-b inside the lens circle. The parameters along the
// chord where its line enters and leaves the circle are clamped to the
// chord; the stroke's ends, relative to the lens centre, are formed only
// when the two differ.
struct LensPiece {
    bool Crosses = false;  // the line meets the circle at two points
    float T1 = 0;
    float T2 = 0;
    std::int64_t X1 = 0;
    std::int64_t Y1 = 0;
    std::int64_t X2 = 0;
    std::int64_t Y2 = 0;
};

// The piece as the lens is drawn: every stored value of the quadratic in
// the circle's radius 55 rounded once to float from the 64-bit format.
LensPiece ChordPiece(LensPoint a, LensPoint b);

}  // namespace orvandel
