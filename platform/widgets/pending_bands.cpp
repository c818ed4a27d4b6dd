// Growing the band boxes and joining neighbouring ones.
#include "platform/widgets/pending_bands.h"

#include <algorithm>

namespace orvandel {

// The band count rounds up: 100 rows in bands of 32 make 4, the last covering 4 rows. Starting
// first_ past the end, with last_ at -1, means nothing is pending.
PendingBands::PendingBands(std::int64_t height, std::int32_t bandRows)
    : bandRows_(bandRows),
      height_(static_cast<std::int32_t>(height)),
      bands_(static_cast<std::size_t>((height + bandRows - 1) / bandRows)),
      first_(static_cast<std::int64_t>(bands_.size())) {}

void PendingBands::Add(const TRect& r) {
    const std::int32_t top = std::max(r.Top, 0);
    const std::int32_t bottom = std::min(r.Bottom, height_);
    if (r.Right <= r.Left || bottom <= top) return;
    const std::int64_t first = top / bandRows_;
    // Bottom is exclusive: with bands of 32, rows 30 to 64 touch bands 0 and 1, not 2.
    const std::int64_t last = (bottom - 1) / bandRows_;
    for (std::int64_t b = first; b <= last; ++b) {
        const auto bandTop = static_cast<std::int32_t>(b * bandRows_);
        TRect& band = bands_[static_cast<std::size_t>(b)];
        // Cut at the band's edges, that example adds 30 to 32 and 32 to 64, which lets Boxes find
        // boxes that meet.
        band = Joined(band, {r.Left, std::max(top, bandTop), r.Right, std::min(bottom, bandTop + bandRows_)});
    }
    first_ = std::min(first_, first);
    last_ = std::max(last_, last);
}

std::vector<TRect> PendingBands::Boxes() const {
    std::vector<TRect> boxes;
    for (std::int64_t b = first_; b <= last_; ++b) {
        const TRect& band = bands_[static_cast<std::size_t>(b)];
        // Additions far apart leave untouched bands between first_ and last_.
        if (band.IsEmpty()) continue;
        if (!boxes.empty() && boxes.back().Left == band.Left && boxes.back().Right == band.Right &&
            boxes.back().Bottom == band.Top) {
            boxes.back().Bottom = band.Bottom;
        } else {
            boxes.push_back(band);
        }
    }
    return boxes;
}

void PendingBands::Clear() {
    // Bands outside this range are already empty, so a small change costs little to clear.
    for (std::int64_t b = first_; b <= last_; ++b) bands_[static_cast<std::size_t>(b)] = TRect{};
    first_ = static_cast<std::int64_t>(bands_.size());
    last_ = -1;
}

}  // namespace orvandel
