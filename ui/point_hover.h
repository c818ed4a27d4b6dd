// The point under the pointer: the marker or region it rests on, and its
// highlight.
#pragma once

#include <optional>

#include <QString>

#include "base/rect.h"
#include "render/point_lookup.h"
#include "render/scene.h"

namespace orvandel {

// What the pointer rests on in the drawing area while no button is held and
// the magnifier is off, outside the statistics panel and the legend: a
// crossing marker, whose diagonals are then drawn highlighted, or, with the
// regions filled, a region; and what the tooltip and the drawing area's
// description say of it.
class PointHover {
public:
    explicit PointHover(Scene& scene) : scene_(scene) {}

    // The pointer rests on pixel (x, y). When the point under it is another
    // than before, the old highlight goes and the new one is drawn. The
    // result is the box whose pixels changed on the screen, if any.
    std::optional<TRect> Update(int x, int y);

    // The pointer left the point, or something else is about to draw: the
    // highlight goes and nothing is under the pointer any more.
    std::optional<TRect> Leave();

    // Empty when the pointer rests on nothing the area describes.
    const QString& Text() const { return text_; }

private:
    std::optional<TRect> TakeHighlightAway();

    Scene& scene_;
    std::optional<MarkedCrossing> crossing_;
    std::optional<TRect> highlight_;
    int regionSides_ = 0;
    QString text_;
};

}  // namespace orvandel
