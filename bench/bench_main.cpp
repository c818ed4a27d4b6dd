// The benchmarks' main: the library's own display, then the table of ratios
// to the yardstick.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>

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
            orvandel::MeasuredTime& time = times_[name];
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                time.Seconds = seconds;
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration) {
                time.Repetitions.push_back(seconds);
                if (!medians_.contains(name)) time.Seconds = seconds;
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
    const std::map<std::string, orvandel::MeasuredTime>& Times() const { return times_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, orvandel::MeasuredTime> times_;
    std::set<std::string> medians_;
};

// The offscreen platform's screen: a desktop monitor, large enough for the
// window at its design size.
constexpr char kScreenConfiguration[] = R"({"synchronousWindowSystemEvents": false,
    "screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

int main(int argc, char** argv) {
    // Text drawing and the window need an application; the offscreen
    // platform needs no display.
    QTemporaryFile screens;
    if (!screens.open() || screens.write(kScreenConfiguration) < 0 || !screens.flush()) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.DisplaysText()) orvandel::PrintRatioReport(reporter.Times());
    return 0;
}
