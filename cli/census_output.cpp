// The census's rows and JSON, written the same in every locale.
#include "cli/census_output.h"

#include <charconv>
#include <string>

namespace orvandel {
namespace {

// Side lengths go to 15 significant digits, angles (whole steps of 180 / n
// degrees) to 12, written the same in every locale.
std::string Number(long double value, int digits) {
    // std::to_chars writes no terminating null, so the string is built from the returned end
    // pointer. The 64 characters hold any finite value at 15 digits with sign, point and exponent.
    // The general format drops trailing zeros, so 60 degrees prints as 60.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
    return std::string(text, end);
}

std::string Degrees(const Census& census, int steps) {
    // The long double 180 keeps the whole product and quotient in long double; one step of a 7-gon
    // gives 25.7142857143.
    return Number(steps * 180.0L / census.EdgeCount, 12);
}

// The values joined by the separator.
template <typename Values, typename Format>
std::string Joined(const Values& values, const char* separator, Format format) {
    std::string text;
    // Empty before the first value and the separator from then on, so no separator leads or
    // trails, and an empty list gives an empty string.
    const char* before = "";
    for (const auto& value : values) {
        text += before;
        text += format(value);
        before = separator;
    }
    return text;
}

void Row(std::ostream& out, const std::string& label, std::int64_t value) { out << label << '\t' << value << '\n'; }

// Writes its own leading comma, so the object must already hold a member. The map's order makes
// the keys ascend, and an empty map gives {}.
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

void PrintCensusRows(const Census& census, std::ostream& out, bool withShapes) {
    Row(out, "n", census.EdgeCount);
    Row(out, "diagonals", census.Diagonals);
    Row(out, "interior points", census.InteriorPoints);
    for (const auto& [k, points] : census.PointsByMultiplicity) {
        Row(out, "points of multiplicity " + std::to_string(k), points);
    }
    Row(out, "center multiplicity", census.CentreMultiplicity);
    Row(out, "segments", census.Segments);
    Row(out, "regions", census.Regions);
    // Without a walk of the regions these rows are left out, rather than printed as zeros.
    if (census.RegionsBySides) {
        for (const auto& [sides, regions] : *census.RegionsBySides) {
            Row(out, "regions with " + std::to_string(sides) + " sides", regions);
        }
    }
    // The number of shapes is held back along with the list here, while PrintCensusJson gives the
    // number whenever the shapes were grouped.
    if (!withShapes || !census.Shapes) return;
    Row(out, "region shapes", static_cast<std::int64_t>(census.Shapes->size()));
    int index = 0;
    for (const RegionShape& shape : *census.Shapes) {
        out << "shape " << ++index << '\t' << shape.Sides << '\t' << shape.Regions << '\t'
            << Joined(shape.SideLengths, " ", [](long double length) { return Number(length, 15); }) << '\t'
            << Joined(shape.AngleSteps, " ", [&](int steps) { return Degrees(census, steps); }) << '\n';
    }
}

void PrintCensusJson(const Census& census, std::ostream& out, bool withShapes) {
    // The sweep's --resume recognises a JSON line by this exact start and reads N up to the first
    // comma, so "n" must stay first and be followed by another member.
    out << "{\"n\":" << census.EdgeCount << ",\"diagonals\":" << census.Diagonals
        << ",\"interior_points\":" << census.InteriorPoints;
    JsonCounts(out, "points_by_multiplicity", census.PointsByMultiplicity);
    out << ",\"center_multiplicity\":" << census.CentreMultiplicity << ",\"segments\":" << census.Segments
        << ",\"regions\":" << census.Regions;
    if (census.RegionsBySides) JsonCounts(out, "regions_by_sides", *census.RegionsBySides);
    // The number of shapes depends on the census alone; withShapes decides only whether the list
    // follows.
    if (census.Shapes) out << ",\"region_shapes\":" << census.Shapes->size();
    if (withShapes && census.Shapes) {
        out << ",\"shapes\":["
            << Joined(*census.Shapes, ",", [&](const RegionShape& shape) {
                   return "{\"sides\":" + std::to_string(shape.Sides) + ",\"regions\":" + std::to_string(shape.Regions) +
                          ",\"side_lengths\":[" +
                          Joined(shape.SideLengths, ",", [](long double length) { return Number(length, 15); }) +
                          "],\"angles\":[" +
                          Joined(shape.AngleSteps, ",", [&](int steps) { return Degrees(census, steps); }) + "]}";
               })
            << ']';
    }
    // The object must end in a brace directly before the newline: --resume cuts off a last line
    // that lacks the newline and refuses a complete one that does not end in the brace.
    out << "}\n";
}

void PrintStatisticsFromCensus(const Census& census, std::ostream& out) {
    // PointsByMultiplicity counts the centre too, so one point is taken out of the centre's own
    // multiplicity. In a hexagon, 12 points of multiplicity 2 and one of 3 become 12 and 0. This
    // comes before the sum above 8, which would otherwise include a centre of multiplicity 10. A
    // centre multiplicity of 0 means no diagonals cross there, and nothing is taken out.
    std::map<int, std::int64_t> offCentre = census.PointsByMultiplicity;
    if (census.CentreMultiplicity != 0) --offCentre[census.CentreMultiplicity];
    std::int64_t aboveEight = 0;
    for (const auto& [k, points] : offCentre) {
        if (k > 8) aboveEight += points;
    }
    Row(out, "edges/angles", census.EdgeCount);
    Row(out, "diagonals", census.Diagonals);
    // Indexing the copy adds a 0 for a multiplicity it lacks, so the rows 2 to 8 always appear.
    for (int k = 2; k <= 8; ++k) Row(out, std::to_string(k), offCentre[k]);
    Row(out, "> 8", aboveEight);
    Row(out, "center", census.CentreMultiplicity);
}

}  // namespace orvandel
