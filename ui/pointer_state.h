// What the drawing area's tools share: the pointer, whether a drag is under
// way, and the actions they are handed.
#pragma once

#include <cstdint>

namespace orvandel {

// What the drawing area's mouse handlers share between the line tool and the
// lens: the last pointer position (written only by the move handler) and
// whether a press-and-drag is under way.
struct PointerState {
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    bool Dragging = false;
};

// The action code the drawing area's handlers pass to a tool.
enum class ToolAction : std::uint8_t { Press = 0, Move = 1, Release = 2 };

}  // namespace orvandel
