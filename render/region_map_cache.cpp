// The cache's look-up and its dropping of the map used longest ago.
#include "render/region_map_cache.h"

#include <algorithm>

namespace orvandel {

// Both look-ups share one linear search, but only For reorders the list, front to back by last
// use.
std::list<RegionMap>::const_iterator RegionMapCache::Find(int n) const {
    return std::find_if(maps_.begin(), maps_.end(), [n](const RegionMap& map) { return map.EdgeCount == n; });
}

const RegionMap* RegionMapCache::Held(int n) const {
    const auto held = Find(n);
    return held == maps_.end() ? nullptr : &*held;
}

const RegionMap& RegionMapCache::For(int n) {
    if (const auto held = Find(n); held != maps_.end()) {
        // Relinks the node in place, so no pixels are copied.
        maps_.splice(maps_.begin(), maps_, held);
        return maps_.front();
    }
    // Made before the eviction, so an n that throws costs no held map.
    RegionMap made = MakeRegionMap(n);
    if (maps_.size() == kCapacity) maps_.pop_back();
    maps_.push_front(std::move(made));
    return maps_.front();
}

}  // namespace orvandel
