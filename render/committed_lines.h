// The user's committed lines as data, and what BasePicture holds, from which
// it can be drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"

namespace orvandel {

// A line the user committed into BasePicture: its ends in drawing-area
// pixels, its colour and its pen width.
struct CommittedLine {
    std::int16_t X1 = 0;
    std::int16_t Y1 = 0;
    std::int16_t X2 = 0;
    std::int16_t Y2 = 0;
    TColor Colour = clBlack;
    std::uint8_t Width = 1;
    friend bool operator==(const CommittedLine&, const CommittedLine&) = default;
};

// What BasePicture holds, as data: the figure's chord colour and the user's
// lines in the order they were drawn, which live exactly as long as their
// pixels; and the lines undone since, the most recent last, for redoing.
// Regions says whether the figure's regions are filled.
struct BaseContents {
    TColor ChordColour = clBlack;
    std::vector<CommittedLine> Lines;
    std::vector<CommittedLine> Undone;
    bool Regions = false;
};

}  // namespace orvandel
