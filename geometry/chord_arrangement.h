#pragma once

// The drawing of the n-gon with all its diagonals as a planar graph, held
// for the representative chords only, eight bytes a crossing, so that its
// regions can be walked for n up to a thousand.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/census_chords.h"
#include "geometry/census_progress.h"

namespace orvandel {

// A directed piece of a chord between neighbouring points: the
// representative of span Span rotated by Rotation, leaving the point at
// Position along it towards the next point when Forward, else towards the
// previous one. Position 0 is vertex 0 of the representative and position
// Crossings(Span) + 1 its vertex Span; a crossing point in between sits one
// past the slot of its first crossing in the chord's sorted crossings, so
// positions of points with several crossings leave gaps. A diameter is its
// own rotation by half a turn run backwards; its pieces are always named
// going forward.
struct HalfEdge {
    int Span = 0;
    int Rotation = 0;
    int Position = 0;
    bool Forward = true;

    bool operator==(const HalfEdge&) const = default;
};

// Every direction is in units of pi / (2n): the chord from vertex a to vertex
// b, a < b < a + n, runs at 2(a + b) + n, a quarter turn past the mean angle
// of its ends, so directions at a point compare as integers.
class ChordArrangement {
public:
    // Groups the crossings of every representative into points, on up to
    // `threads` threads.
    ChordArrangement(int n, int threads, const ProgressStage& progress);

    int EdgeCount() const { return n_; }
    const CoincidenceMargin& Margin() const { return margin_; }

    // The crossings on the representative of span s: (s - 1)(n - s - 1).
    int Crossings(int s) const {
        return static_cast<int>(offset_[static_cast<std::size_t>(s) + 1] - offset_[static_cast<std::size_t>(s)]);
    }

    // Half-edges alike under rotation share a class, numbered by span, then
    // position, then backward before forward; some numbers name no piece.
    std::size_t ClassOf(const HalfEdge& h) const {
        return classStart_[static_cast<std::size_t>(h.Span)] + 2 * static_cast<std::size_t>(h.Position) +
               (h.Forward ? 1 : 0);
    }
    std::size_t ClassCount() const { return classStart_.back(); }

    // Whether the piece of the representative (rotation 0) at the position
    // in the direction starts a walk round a region: every piece in both
    // directions, except the polygon's sides run clockwise (the outside)
    // and diameters run backwards (named forwards).
    bool IsWalkStart(int span, int position, bool forward) const;

    // The next piece round the region on the left of h. Throws CensusError
    // when the chords it turns between at a point disagree about how many
    // chords pass there: the chords round a point follow one another round
    // the corners of its regions, so the walks compare every pair of them.
    HalfEdge Next(const HalfEdge& h) const;

    // Where h starts, on the unit circle with vertex k at angle 2 pi k / n.
    std::complex<long double> Start(const HalfEdge& h) const;

    int Direction(const HalfEdge& h) const { return Turned(ChordDirection(h.Span, h.Rotation) + (h.Forward ? 0 : 2 * n_)); }

    const std::complex<long double>& Vertex(int k) const { return vertices_[static_cast<std::size_t>(k)]; }

private:
    struct ChordScratch;
    void GroupChord(int s, ChordScratch& scratch);
    void ResolveChord(int s);

    // Each slot holds, in order along the chord, one of its crossings:
    // while the chords are grouped, its crossing number; after, the chord
    // it crosses (span, rotation) and the position of the point on that
    // one. kPointEnd marks each point's last crossing.
    static constexpr std::uint64_t kPointEnd = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kFieldMask = ~kPointEnd;
    static std::uint64_t Passage(int span, int rotation, int position) {
        return std::uint64_t(span) << 48 | std::uint64_t(rotation) << 32 | std::uint32_t(position);
    }
    static int PassageSpan(std::uint64_t slot) { return static_cast<int>((slot & kFieldMask) >> 48); }
    static int PassageRotation(std::uint64_t slot) { return static_cast<int>(slot >> 32 & 0xffff); }
    static int PassagePosition(std::uint64_t slot) { return static_cast<int>(slot & 0xffffffff); }

    // The crossings with the chords c-d, 0 < c < s < d < n, numbered c first.
    std::uint32_t CrossingNumber(int s, int c, int d) const {
        return static_cast<std::uint32_t>((c - 1) * (n_ - s - 1) + (d - s - 1));
    }
    std::uint64_t SlotAt(int s, int slot) const { return slots_[Slot(s, slot)]; }
    bool EndsPoint(int s, int slot) const { return (SlotAt(s, slot) & kPointEnd) != 0; }
    std::size_t Slot(int s, int slot) const { return offset_[static_cast<std::size_t>(s)] + static_cast<std::size_t>(slot); }

    int NextPosition(int s, int position) const;
    int PreviousPosition(int s, int position) const;
    int CrossingsAtPoint(int s, int position) const { return NextPosition(s, position) - position; }
    HalfEdge Named(HalfEdge h) const;
    HalfEdge Leave(int vertex, int towards) const;
    // Directions and rotations are worked out below two full turns, so one
    // subtraction brings them back into the first; the walk makes many.
    int Turned(int direction) const { return direction >= 4 * n_ ? direction - 4 * n_ : direction; }
    int Rotated(int vertex) const { return vertex >= n_ ? vertex - n_ : vertex; }
    int ChordDirection(int span, int rotation) const { return Turned(2 * (2 * rotation + span) + n_); }

    int n_;
    ChordSines<ExtendedArithmetic> sines_;
    std::vector<std::size_t> offset_;  // by span, 0..n/2 + 1: each representative's first slot
    std::unique_ptr<std::uint64_t[]> slots_;
    // By crossing number, the slot of its point's first crossing; needed
    // only until the slots are resolved.
    std::unique_ptr<std::uint32_t[]> firstSlot_;
    std::vector<std::size_t> classStart_;
    std::vector<std::complex<long double>> vertices_;
    CoincidenceMargin margin_;
};

}  // namespace orvandel
