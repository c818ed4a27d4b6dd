// The Bresenham walk of a one-pixel line's run with a pixel pointer.
#include "platform/raster/thin_line.h"

#include <algorithm>

#include "platform/raster/scanline.h"

namespace orvandel {

TRect PaintThinLine(const LineRun& run, QImage& image, std::uint32_t rgb) {
    // Leaves before the image is touched; the pixel painted after the loop would otherwise be set
    // even for an empty run.
    if (run.Count == 0) return {};
    const std::int64_t stride = image.bytesPerLine() / 4;
    std::uint32_t* pixel = Rows(image)[run.Y] + run.X;
    // Steps are in pixels, so whichever axis is y is scaled by the stride.
    const std::int64_t majorStep = run.XMajor ? run.MajorStep : run.MajorStep * stride;
    const std::int64_t minorStep = run.XMajor ? run.MinorStep * stride : run.MinorStep;
    std::int64_t minorSteps = 0;
    std::int64_t remainder = run.Remainder;
    // Paints all but the last pixel, so the pointer never steps beyond the run.
    for (std::int64_t i = 1; i < run.Count; ++i) {
        *pixel = rgb;
        pixel += majorStep;
        remainder += run.RemainderStep;
        // From remainder 0 with step 2 and wrap 5, the remainders go 2, 4, 1, 3, 0, and the minor
        // axis moves on the third and fifth steps.
        if (remainder >= run.RemainderWrap) {
            remainder -= run.RemainderWrap;
            pixel += minorStep;
            ++minorSteps;
        }
    }
    *pixel = rgb;
    // The run is monotone in both axes, so its ends give its box.
    const std::int64_t majorEnd = run.MajorStep * (run.Count - 1);
    const std::int64_t minorEnd = run.MinorStep * minorSteps;
    const std::int64_t lastX = run.X + (run.XMajor ? majorEnd : minorEnd);
    const std::int64_t lastY = run.Y + (run.XMajor ? minorEnd : majorEnd);
    // The far edges are exclusive, hence the + 1 after taking the larger end; min and max serve
    // runs that go left or up.
    return {static_cast<std::int32_t>(std::min(run.X, lastX)), static_cast<std::int32_t>(std::min(run.Y, lastY)),
            static_cast<std::int32_t>(std::max(run.X, lastX) + 1),
            static_cast<std::int32_t>(std::max(run.Y, lastY) + 1)};
}

}  // namespace orvandel
