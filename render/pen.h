// The pen's palette and the user's choice of colour and width.
#pragma once

#include <array>
#include <cstdint>

#include "base/color.h"

namespace orvandel {

// The twelve pen colours, in the order of the colour picker's cells.
inline constexpr std::array<TColor, 12> Palette = {
    0x000000,  // black
    0x000080,  // maroon
    0x0000FF,  // red
    0x00FF00,  // lime green
    0x0080FF,  // orange
    0x00FFFF,  // yellow
    0xFF0000,  // blue
    0xFF0080,  // violet
    0xFF00FF,  // fuchsia
    0x808080,  // grey
    0xC0C0C0,  // silver
    0xFFFFFF,  // white
};

// The pen the user picks: its colour serves the user's lines and the
// figure's chords; its width only the user's lines.
struct PenState {
    std::uint8_t PenColorIndex = 0;   // 0..11
    std::uint8_t PenWidthChoice = 1;  // 1..3
};

// Palette[PenColorIndex]; an index outside the palette throws std::out_of_range.
TColor PenColor(const PenState& pen);

}  // namespace orvandel
