// The painted control's damage as one box per band of rows, so that its
// repaint stays about the pixels changed.
#pragma once

#include <cstdint>
#include <vector>

#include "base/rect.h"

namespace orvandel {

// Damage waiting to be shown, kept as one box per band of rows: the box of
// what was added inside that band. A change shaped like a disc (the markers'
// boxes) then shows about its own pixels rather than its bounding square,
// and however many rectangles are added, there are never more boxes than
// bands, which keeps the region Qt builds and paints rect by rect small.
class PendingBands {
public:
    // For a surface height rows high, cut into bands bandRows high.
    PendingBands(std::int64_t height, std::int32_t bandRows);

    // Rows outside the surface are dropped.
    void Add(const TRect& r);
    bool Pending() const { return first_ <= last_; }
    // The pending boxes top to bottom; boxes of neighbouring bands that
    // span the same columns and meet are joined, so that a small change
    // across a band's edge stays one box.
    std::vector<TRect> Boxes() const;
    void Clear();

private:
    std::int32_t bandRows_;
    std::int32_t height_;
    std::vector<TRect> bands_;
    // The bands between these hold all that is pending.
    std::int64_t first_;
    std::int64_t last_ = -1;
};

}  // namespace orvandel
