#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/ratio_report.h"

namespace {

// Collects each benchmark's time per iteration for the ratio table, and
// shows the usual console output as well.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Seconds per iteration, whatever unit the benchmark reports in.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                times_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& Times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Text drawing needs a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    orvandel::PrintRatioReport(reporter.Times());
    return 0;
}
