// Pictures as rows of letters and sets of pixels, for the canvas tests'
// expectations.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/rect.h"
#include "platform/canvas/bitmap.h"

namespace orvandel::test {

using PixelSet = std::set<std::pair<int, int>>;

struct Ink {
    TColor Color;
    char Letter;
};

// The surface as rows of letters, so that an expectation reads like the
// picture; pixels of a colour without a letter show as '?'.
inline std::vector<std::string> Picture(const TBitmap& bitmap, const std::vector<Ink>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Pixel(x, y);
            const auto ink = std::find_if(legend.begin(), legend.end(),
                                          [&](const Ink& i) { return i.Color == c; });
            row += ink == legend.end() ? '?' : ink->Letter;
        }
        rows.push_back(row);
    }
    return rows;
}

inline PixelSet PixelsOf(const TBitmap& bitmap, TColor color) {
    PixelSet pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) == color) pixels.insert({x, y});
    return pixels;
}

// The smallest rectangle around the pixels that differ from background.
inline TRect BoundsOfAllBut(const TBitmap& bitmap, TColor background) {
    TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != background)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? TRect{} : box;
}

// Collects what a canvas reports as damaged.
struct DamageLog {
    std::vector<TRect> Boxes;
    void Attach(TCanvas& canvas) {
        canvas.SetDamageListener([this](const TRect& r) { Boxes.push_back(r); });
    }
};

}  // namespace orvandel::test
