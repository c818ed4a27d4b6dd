/*
 * A pair of integer coordinates, zero by default, compared by value.
 */
#pragma once

namespace orvandel {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace orvandel
