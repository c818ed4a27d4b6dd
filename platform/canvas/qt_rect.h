// The one conversion from TRect to QRect.
#pragma once

#include <QRect>

#include "base/rect.h"

namespace orvandel {

// QRect's right() is inclusive, TRect's Right is not; this is the one place
// that converts one into the other.
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, static_cast<int>(r.Width()), static_cast<int>(r.Height()));
}

}  // namespace orvandel
