#pragma once

#include <cstdint>
#include <vector>

namespace orvandel {

// Columns First..Last inclusive; empty when First > Last.
struct Span {
    std::int64_t First = 0;
    std::int64_t Last = -1;
    bool IsEmpty() const { return First > Last; }
};

// The pixels of a W x H box that lie in the ellipse it bounds, row by row.
// Pixel centres are tested against the ellipse through the box's outer
// edges: with u, v the doubled offsets of a centre from the box's centre,
// (u/W)^2 + (v/H)^2 <= 1, decided in exact integer arithmetic so that the
// shape never depends on rounding. The rows of the last box size are kept,
// since the same small dot is drawn many times over.
class EllipseRows {
public:
    // Sides up to this length keep the integer test within 128 bits.
    static constexpr std::int64_t kMaxSide = std::int64_t{1} << 31;

    void SetBox(std::int64_t width, std::int64_t height);
    // Offsets from the box's left column of the inside pixels of row j.
    Span Row(std::int64_t j) const;
    // The inside pixels of row j whose four neighbours are inside as well.
    Span InteriorRow(std::int64_t j) const;

private:
    Span Compute(std::int64_t j) const;

    static constexpr std::int64_t kMaxCachedRows = 4096;

    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::vector<Span> rows_;
};

}  // namespace orvandel
