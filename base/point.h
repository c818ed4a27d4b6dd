// TPoint, a pixel's column and row.
#pragma once

namespace orvandel {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};
static_assert(sizeof(TPoint) == 2 * sizeof(int), "a column and a row, nothing between");

}  // namespace orvandel
