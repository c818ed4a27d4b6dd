// The quantities a b-file may hold, and their values.
#include "cli/census_quantity.h"

#include <map>

#include "cli/whole_number.h"

namespace orvandel {
namespace {

// An entry the map lacks is a count of zero, not an error; find leaves the const map as it is.
std::int64_t EntryIn(const std::map<int, std::int64_t>& counts, int entry) {
    const auto found = counts.find(entry);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

std::optional<CensusQuantity> ParseCensusQuantity(const std::string& word) {
    for (const char* key : {"interior_points", "regions", "segments", "diagonals", "center_multiplicity", "region_shapes"}) {
        if (word == key) return CensusQuantity{word, 0};
    }
    // Lowest is the smallest key that makes sense: two diagonals make a crossing, three sides make
    // a region.
    const struct {
        const char* Key;
        int Lowest;
    } maps[] = {{"points_by_multiplicity", 2}, {"regions_by_sides", 3}};
    for (const auto& [key, lowest] : maps) {
        // With the dot in the prefix, a bare map name such as regions_by_sides is refused.
        const std::string prefix = std::string(key) + '.';
        if (!word.starts_with(prefix)) continue;
        const std::optional<int> entry = WholeNumber(word.substr(prefix.size()), lowest, kMaxCensusEdgeCount);
        // The word regions_by_sides.5 gives the key regions_by_sides and the entry 5. If the
        // number is not accepted, the loop goes on, the other prefix cannot match, and the result
        // is none.
        if (entry) return CensusQuantity{key, *entry};
    }
    return std::nullopt;
}

CensusDepth CensusQuantity::Depth() const {
    if (Key == "regions_by_sides") return CensusDepth::RegionsBySides;
    if (Key == "region_shapes") return CensusDepth::RegionShapes;
    // The plain counts and points_by_multiplicity need no walk of the regions.
    return CensusDepth::Totals;
}

// The limit follows from the depth alone, so a new key needs its place in Depth to get the right
// one.
int CensusQuantity::HighestEdgeCount() const {
    switch (Depth()) {
        case CensusDepth::Totals:
            return kMaxCensusEdgeCount;
        case CensusDepth::RegionsBySides:
            return kMaxFaceEdgeCount;
        case CensusDepth::RegionShapes:
            return kMaxShapeEdgeCount;
    }
    return kMaxCensusEdgeCount;
}

// The census must have been taken at least as deep as Depth() says, because Shapes and
// RegionsBySides are read without a check. Any key not named here is taken as regions_by_sides,
// which relies on Key coming from ParseCensusQuantity.
std::int64_t CensusQuantity::ValueIn(const Census& census) const {
    if (Key == "interior_points") return census.InteriorPoints;
    if (Key == "regions") return census.Regions;
    if (Key == "segments") return census.Segments;
    if (Key == "diagonals") return census.Diagonals;
    if (Key == "center_multiplicity") return census.CentreMultiplicity;
    if (Key == "region_shapes") return static_cast<std::int64_t>(census.Shapes->size());
    if (Key == "points_by_multiplicity") return EntryIn(census.PointsByMultiplicity, Entry);
    return EntryIn(*census.RegionsBySides, Entry);
}

}  // namespace orvandel
