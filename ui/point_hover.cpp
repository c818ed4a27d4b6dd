// Following the point under the pointer and its highlight.
#include "ui/point_hover.h"

#include "render/crossing_highlight.h"
#include "render/point_description.h"

namespace orvandel {

std::optional<TRect> PointHover::Update(int x, int y) {
    // What a panel covers is not on the screen to be pointed at.
    const bool covered = scene_.Pictures.OnArea.Covers(x, y);
    const std::optional<MarkedCrossing> crossing = covered ? std::nullopt : MarkerAt(scene_, x, y);
    // A marker wins over the region beneath it; 0 stands for no region, and the region map is
    // consulted only when it can matter.
    const int sides = covered || crossing || !scene_.Base.Regions
                          ? 0
                          : scene_.RegionMaps.For(scene_.Model.EdgeCount).SidesAt(x, y);
    if (crossing == crossing_ && sides == regionSides_) return std::nullopt;
    // The old highlight must go before the new one is drawn, since highlight_ holds a single box
    // and is overwritten below.
    std::optional<TRect> changed = TakeHighlightAway();
    crossing_ = crossing;
    regionSides_ = sides;
    text_.clear();
    if (crossing) {
        const CrossingPoint point = DescribeCrossing(scene_, *crossing);
        highlight_ = DrawCrossingHighlight(scene_, point);
        changed = changed ? Union(*changed, *highlight_) : *highlight_;
        text_ = CrossingText(point);
    } else if (sides != 0) {
        const RegionMap& regions = scene_.RegionMaps.For(scene_.Model.EdgeCount);
        text_ = RegionText(sides, regions.RegionsBySides[static_cast<std::size_t>(sides)]);
    }
    // Empty when the pointer goes from one region to another: only the text is new, no pixels.
    return changed;
}

std::optional<TRect> PointHover::Leave() {
    // With the remembered point forgotten, an Update at the same pixel counts as a change and
    // draws the highlight again.
    crossing_.reset();
    regionSides_ = 0;
    text_.clear();
    return TakeHighlightAway();
}

std::optional<TRect> PointHover::TakeHighlightAway() {
    // Copied before the reset, so a second call finds no box and restores nothing.
    const std::optional<TRect> box = highlight_;
    if (box) ClearCrossingHighlight(scene_, *box);
    highlight_.reset();
    return box;
}

}  // namespace orvandel
