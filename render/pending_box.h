// The box of a refresh region, one box for every rectangle added since it was
// taken.
#pragma once

#include "base/rect.h"

namespace orvandel {

// A region waiting to be copied: the bounding box of every rectangle added
// since it was last taken, and whether it holds anything. One box rather
// than a list, so that a small change costs one small copy; the space
// between two additions is covered too.
class PendingBox {
public:
    // The first addition after a Take replaces the stale box instead of
    // growing it.
    void Add(const TRect& r) {
        box_ = pending_ ? Union(box_, r) : r;
        pending_ = true;
    }
    bool Pending() const { return pending_; }
    // Meaningful only while Pending().
    const TRect& Box() const { return box_; }
    // Empties the region and hands back what it held.
    TRect Take() {
        pending_ = false;
        return box_;
    }

private:
    TRect box_;
    bool pending_ = false;
};

}  // namespace orvandel
