#include "bench/ratio_report.h"

#include <cstdio>

namespace orvandel {
namespace {

struct Target {
    const char* name;
    const char* yardstick;
    double limit;  // name's time must stay within limit x yardstick's
};

// A limit below 1 says "at most that fraction"; BM_FindLinear60 is the
// slow baseline that the indexed search must beat tenfold.
constexpr Target kTargets[] = {
    {"BM_DrawFigure60", "BM_FullPictureCopy", 20.0},
    {"BM_FindAndRank60", "BM_FindLinear60", 0.1},
    {"BM_ShowCrossings60", "BM_FullPictureCopy", 40.0},
    {"BM_LineDragMove60", "BM_FullPictureCopy", 0.25},
    {"BM_LensMove60x10", "BM_FullPictureCopy", 0.25},
    {"BM_ReducedAreaRefresh60", "BM_FullPictureCopy", 60.0},
    {"BM_Census1000", "BM_FullPictureCopy", 10000.0},
};

}  // namespace

void PrintRatioReport(const std::map<std::string, double>& timesByName) {
    std::printf("\n%-20s %-20s %10s %10s  %s\n", "benchmark", "yardstick", "ratio", "limit", "");
    for (const Target& target : kTargets) {
        const auto measured = timesByName.find(target.name);
        const auto yardstick = timesByName.find(target.yardstick);
        if (measured == timesByName.end() || yardstick == timesByName.end()) continue;
        const double ratio = measured->second / yardstick->second;
        std::printf("%-20s %-20s %10.3f %10.3f  %s\n", target.name, target.yardstick, ratio,
                    target.limit, ratio <= target.limit ? "within target" : "OVER TARGET");
    }
}

}  // namespace orvandel
