// The targets, floors and limits of the ratio table, and its printing.
#include "bench/ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace orvandel {
namespace {

struct Target {
    const char* name;
    const char* yardstick;
    double limit;  // name's time must stay within limit x yardstick's
};

// A target that a user waits on for its own sake, as a limit in seconds:
// the tooltip's look-up must come faster than the user can notice.
struct TimeLimit {
    const char* name;
    double seconds;
};

constexpr TimeLimit kTimeLimits[] = {
    {"BM_PointLookup60", 1e-3},
};

// A part of a target's work measured alone, shown beside the target: the
// least the target can cost while it does that part.
struct Floor {
    const char* name;
    const char* of;
};

constexpr Floor kFloors[] = {
    {"BM_LineDragCopies60", "BM_LineDragMove60"},
};

// Each limit lies about a quarter above the ratio the benchmark gave when
// it was set (the median of several runs on a shared machine, whose runs
// spread by a few per cent), so that a regression shows and noise does not.
// A limit below 1 says "at most that fraction"; BM_FindLinear60 is the slow
// baseline that the indexed search beats some seventyfold.
constexpr Target kTargets[] = {
    {"BM_DrawFigure60", "BM_FullPictureCopy", 17.0},
    {"BM_FindAndRank60", "BM_FindLinear60", 0.018},
    {"BM_ShowCrossings60", "BM_FullPictureCopy", 21.0},
    {"BM_StepperStep60", "BM_FullPictureCopy", 47.0},
    // A step with the regions shown is held to its own promise rather than
    // a quarter above what it reached: at most four plain steps the first
    // time an n is filled, one and a half once its map is cached.
    {"BM_StepperStepRegions60", "BM_StepperStep60", 4.0},
    {"BM_StepperStepRegions60Again", "BM_StepperStep60", 1.5},
    {"BM_LineDragMove60", "BM_FullPictureCopy", 0.09},
    {"BM_LensMove60x10", "BM_FullPictureCopy", 0.17},
    {"BM_ReducedAreaRefresh60", "BM_FullPictureCopy", 80.0},
    {"BM_SharpAreaRefresh60", "BM_FullPictureCopy", 5.7},
    // One thread each. The count of the 1000-gon may be no slower than it
    // was before it ran on threads (8000 to 8500 yardsticks; since, 6400 to
    // 7000); the walk of the 400-gon's regions (7700 to 9200) and the shapes
    // of the 60-gon's (83 to 90) may grow by a quarter.
    {"BM_Census1000", "BM_FullPictureCopy", 8300.0},
    {"BM_CensusRegions400", "BM_FullPictureCopy", 11000.0},
    {"BM_CensusShapes60", "BM_FullPictureCopy", 112.0},
};

// The lowest and highest ratio that any repetition of the benchmark gives
// against any repetition of the yardstick.
struct Spread {
    double Low;
    double High;
};

Spread SpreadOf(const MeasuredTime& measured, const MeasuredTime& yardstick) {
    const auto times = [](const MeasuredTime& t) {
        return t.Repetitions.empty() ? std::vector<double>{t.Seconds} : t.Repetitions;
    };
    const std::vector<double> m = times(measured);
    const std::vector<double> y = times(yardstick);
    return {*std::min_element(m.begin(), m.end()) / *std::max_element(y.begin(), y.end()),
            *std::max_element(m.begin(), m.end()) / *std::min_element(y.begin(), y.end())};
}

}  // namespace

void PrintRatioReport(const std::map<std::string, MeasuredTime>& timesByName) {
    std::printf("\nratio: medians of the repetitions; spread: from the fastest repetition against the\n"
                "slowest yardstick to the slowest against the fastest.\n");
    std::printf("%-30s %-20s %10s %21s %10s  %s\n", "benchmark", "yardstick", "ratio", "spread", "limit", "");
    for (const Target& target : kTargets) {
        const auto measured = timesByName.find(target.name);
        const auto yardstick = timesByName.find(target.yardstick);
        if (measured == timesByName.end() || yardstick == timesByName.end()) continue;
        const double ratio = measured->second.Seconds / yardstick->second.Seconds;
        const Spread spread = SpreadOf(measured->second, yardstick->second);
        std::printf("%-30s %-20s %10.3f %10.3f..%-9.3f %10.3f  %s\n", target.name, target.yardstick, ratio,
                    spread.Low, spread.High, target.limit, ratio <= target.limit ? "within target" : "OVER TARGET");
        for (const Floor& floor : kFloors) {
            const auto part = timesByName.find(floor.name);
            if (std::string(floor.of) != target.name || part == timesByName.end()) continue;
            const Spread partSpread = SpreadOf(part->second, yardstick->second);
            std::printf("%-30s %-20s %10.3f %10.3f..%-9.3f %10s  floor of the line above\n", floor.name,
                        target.yardstick, part->second.Seconds / yardstick->second.Seconds, partSpread.Low,
                        partSpread.High, "");
        }
    }
    for (const TimeLimit& target : kTimeLimits) {
        const auto measured = timesByName.find(target.name);
        if (measured == timesByName.end()) continue;
        const std::vector<double>& times = measured->second.Repetitions;
        const double slowest = times.empty() ? measured->second.Seconds : *std::max_element(times.begin(), times.end());
        std::printf("%-30s %-20s %9.3fms %20.3fms %8.3fms  %s\n", target.name, "(time in ms)",
                    measured->second.Seconds * 1e3, slowest * 1e3, target.seconds * 1e3,
                    measured->second.Seconds <= target.seconds ? "within target" : "OVER TARGET");
    }
}

}  // namespace orvandel
