#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/ratio_report.h"

namespace {

// Collects each benchmark's time per iteration for the ratio table and
// passes everything on to the display the command line chose, so that
// --benchmark_format works as the library documents it.
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    RecordingReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            // Seconds per iteration, whatever unit the benchmark reports in;
            // with repetitions, their median, which a busy moment moves least.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = seconds;
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
                times_[name] = seconds;
            }
        }
        display_->ReportRuns(runs);
    }

    void Finalize() override { display_->Finalize(); }

    // JSON or CSV on the display must stay readable by their parsers, so the
    // table follows only the console's text.
    bool DisplaysText() const {
        return dynamic_cast<const benchmark::ConsoleReporter*>(display_.get()) != nullptr;
    }
    const std::map<std::string, double>& Times() const { return times_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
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
    if (reporter.DisplaysText()) orvandel::PrintRatioReport(reporter.Times());
    return 0;
}
