// One quantity of the census as --bfile names it, and its value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "geometry/census.h"

namespace orvandel {

// A key of the census's JSON object that holds a number, or one of its
// maps with the map's key after a dot: regions_by_sides.5.
struct CensusQuantity {
    std::string Key;
    int Entry = 0;  // the map's key, for points_by_multiplicity and regions_by_sides

    // How deep the census must go for it, and the largest n it has a value for.
    CensusDepth Depth() const;
    int HighestEdgeCount() const;
    // Its value in the census, 0 for an entry the map lacks.
    std::int64_t ValueIn(const Census& census) const;
};

// The quantity a word names, or none.
std::optional<CensusQuantity> ParseCensusQuantity(const std::string& word);

// The words ParseCensusQuantity takes, for the help and for messages.
inline constexpr char kCensusQuantityNames[] =
    "interior_points, regions, segments, diagonals, center_multiplicity, region_shapes, "
    "points_by_multiplicity.K or regions_by_sides.K";

}  // namespace orvandel
