// The region maps of the last values of n drawn, so that going back costs no
// new walk.
#pragma once

#include <cstddef>
#include <list>

#include "render/region_map.h"

namespace orvandel {

// The region maps of the values of n drawn last, so that going back to an n
// costs no new walk of its regions. A map takes a byte for every pixel of
// the drawing area, about 0.96 MiB, so the cache holds at most
// kCapacity of them, about 7.7 MiB, and drops the one used longest ago.
class RegionMapCache {
public:
    static constexpr std::size_t kCapacity = 8;

    // The map for n in 3..60, made now unless it is held; the reference
    // stays good until the next call.
    const RegionMap& For(int n);

    // The map for n if it is held, without making it or counting it as used.
    const RegionMap* Held(int n) const;

    std::size_t Count() const { return maps_.size(); }
    void Clear() { maps_.clear(); }

private:
    std::list<RegionMap>::const_iterator Find(int n) const;

    std::list<RegionMap> maps_;  // the one used last first
};

}  // namespace orvandel
