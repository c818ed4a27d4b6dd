/*
 * Writes a finished Census to a stream in one of three forms: labelled rows, a JSON object, or the
 * rows of the statistics panel. The functions compute nothing beyond moving the centre point out
 * of the counts for the panel, and they leave the state of the stream to the caller.
 */
#include "cli/census_output.h"

#include <string>

namespace orvandel {
namespace {

void Row(std::ostream& out, const std::string& label, std::int64_t value) { out << label << '\t' << value << '\n'; }

// Starts with a comma, so it must follow another member of an open object. The counts {2: 12, 3:
// 1} come out as {"2":12,"3":1}, in the ascending order of the map. The key is written without
// escaping.
void JsonCounts(std::ostream& out, const char* key, const std::map<int, std::int64_t>& counts) {
    out << ",\"" << key << "\":{";
    const char* separator = "";
    for (const auto& [what, count] : counts) {
        out << separator << '"' << what << "\":" << count;
        separator = ",";
    }
    out << '}';
}

}  // namespace

void PrintCensusRows(const Census& census, std::ostream& out) {
    Row(out, "n", census.EdgeCount);
    Row(out, "diagonals", census.Diagonals);
    Row(out, "interior points", census.InteriorPoints);
    for (const auto& [k, points] : census.PointsByMultiplicity) {
        Row(out, "points of multiplicity " + std::to_string(k), points);
    }
    Row(out, "center multiplicity", census.CentreMultiplicity);
    Row(out, "segments", census.Segments);
    Row(out, "regions", census.Regions);
    if (!census.RegionsBySides) return;
    for (const auto& [sides, regions] : *census.RegionsBySides) {
        Row(out, "regions with " + std::to_string(sides) + " sides", regions);
    }
}

void PrintCensusJson(const Census& census, std::ostream& out) {
    out << "{\"n\":" << census.EdgeCount << ",\"diagonals\":" << census.Diagonals
        << ",\"interior_points\":" << census.InteriorPoints;
    JsonCounts(out, "points_by_multiplicity", census.PointsByMultiplicity);
    out << ",\"center_multiplicity\":" << census.CentreMultiplicity << ",\"segments\":" << census.Segments
        << ",\"regions\":" << census.Regions;
    if (census.RegionsBySides) JsonCounts(out, "regions_by_sides", *census.RegionsBySides);
    out << "}\n";
}

void PrintStatisticsFromCensus(const Census& census, std::ostream& out) {
    std::map<int, std::int64_t> offCentre = census.PointsByMultiplicity;
    // The centre is one of the points counted under its multiplicity but has a row of its own, so
    // it is taken out here. For the hexagon, {2: 12, 3: 1} with centre 3 leaves 12 and 0. A
    // multiplicity of 0 means there is no such point to remove.
    if (census.CentreMultiplicity != 0) --offCentre[census.CentreMultiplicity];
    std::int64_t aboveEight = 0;
    for (const auto& [k, points] : offCentre) {
        if (k > 8) aboveEight += points;
    }
    Row(out, "edges/angles", census.EdgeCount);
    Row(out, "diagonals", census.Diagonals);
    // Indexing the copy yields 0 for a multiplicity that does not occur, so all seven rows are
    // printed.
    for (int k = 2; k <= 8; ++k) Row(out, std::to_string(k), offCentre[k]);
    Row(out, "> 8", aboveEight);
    Row(out, "center", census.CentreMultiplicity);
}

}  // namespace orvandel
