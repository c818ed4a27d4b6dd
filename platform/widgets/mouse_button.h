// TMouseButton, the buttons the controls report, and the one conversion from
// Qt's.
#pragma once

#include <optional>

#include <Qt>

namespace orvandel {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The three buttons the controls react to; any other button is ignored.
inline std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return TMouseButton::mbLeft;
        case Qt::RightButton:
            return TMouseButton::mbRight;
        case Qt::MiddleButton:
            return TMouseButton::mbMiddle;
        default:
            return std::nullopt;
    }
}

}  // namespace orvandel
