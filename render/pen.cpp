// The colour of the user's pen.
#include "render/pen.h"

#include "base/checked.h"

namespace orvandel {

TColor PenColor(const PenState& pen) {
    CheckIndex(pen.PenColorIndex, 0, Palette.size() - 1, "pen colour index");
    return Palette[pen.PenColorIndex];
}

}  // namespace orvandel
