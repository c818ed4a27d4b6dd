// The pixels of an ellipse row by row, plain or outlined by a pen; apart from
// the canvas, which clips and paints them.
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

// Sides up to this length keep the exact inside test within 128 bits.
inline constexpr std::int64_t kMaxEllipseSide = std::int64_t{1} << 31;

// The pixels of row j of a width x height box whose centres lie in the
// ellipse through the box's outer edges, as offsets from its left column.
// With u, v the doubled offsets of a centre from the box's centre the test is
// (u/W)^2 + (v/H)^2 <= 1, decided in integers so that no rounding moves a
// pixel; one square root per row only seeds it.
Span EllipseRow(std::int64_t width, std::int64_t height, std::int64_t j);

// One row of an outlined ellipse, as offsets from the left column of the box
// grown by the pen: the pen covers Outer less Interior, the brush Interior.
struct EllipseShapeRow {
    Span Outer;
    Span Interior;
};

// The rows of an ellipse box drawn with a given pen width (see TCanvas::Ellipse
// for the rule). The rows of the last shape are kept, since the same small dot
// is drawn many times over.
class EllipseShape {
public:
    void Set(std::int64_t width, std::int64_t height, int penWidth);
    // j counts from the top row of the box grown by the pen.
    EllipseShapeRow Row(std::int64_t j) const;
    // The size of the box grown by the pen: (w - 1) / 2 on every side.
    std::int64_t OuterWidth() const { return width_ + 2 * ((penWidth_ - 1) / 2); }
    std::int64_t OuterHeight() const { return height_ + 2 * ((penWidth_ - 1) / 2); }

private:
    EllipseShapeRow Compute(std::int64_t j) const;

    static constexpr std::int64_t kMaxCachedRows = 4096;

    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    int penWidth_ = 0;
    std::vector<EllipseShapeRow> rows_;
};

}  // namespace orvandel
