// The benchmarks of a whole stepper step, the label's handlers and Qt's
// repaints after them.
#include <chrono>
#include <utility>

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "render/figure.h"
#include "render/pictures.h"
#include "ui/edge_count.h"
#include "ui/main_window.h"

namespace orvandel {
namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// A click as the label gets it from a user: the event, then whatever the
// event loop has to do about it, up to the repaint of the drawing area. The
// drawing area asks Qt for its repaint from the event loop, and Qt paints in
// a pass after that one, so the loop runs twice. Returns the microseconds
// the label's handler took and those the event loop took after it.
std::pair<double, double> Click(QWidget& label, QEvent::Type type) {
    const QPointF at(label.width() / 2.0, label.height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, label.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(&label, &event);
    const Clock::time_point handled = Clock::now();
    QApplication::processEvents();
    QApplication::processEvents();
    return {Microseconds(start, handled), Microseconds(handled, Clock::now())};
}

// How a timed step finds the figure's regions: not shown, or shown and
// laid out afresh for 60 (the first time the window draws the 60-gon), or
// shown and held from the visit before.
enum class Regions { Off, FirstVisit, LaterVisit };

// One step of the stepper from 59 to 60 with "intersections" checked, in the
// real window on the offscreen platform, whose screen is large enough for
// the window at its design size: the press draws the 60-gon and refreshes the
// area, the release shows its crossings. Going back to 59 between steps is
// not timed. The counters split the step into the press's handler (the
// figure drawn and refreshed), the repaint after it, the release's handler
// (the crossings) and the repaint after that.
void StepTo60(benchmark::State& state, Regions regions) {
    TForm1 form;
    form.ReportError = [&](const QString& message) { state.SkipWithError(message.toStdString().c_str()); };
    form.show();
    QApplication::processEvents();
    form.CheckBox1->setChecked(true);
    form.CheckBox3->setChecked(regions != Regions::Off);
    QApplication::processEvents();
    Scene& scene = form.State();
    // Even the first timed step is a later visit.
    if (regions == Regions::LaterVisit) scene.RegionMaps.For(60);
    double pressHandler = 0;
    double pressRepaint = 0;
    double releaseHandler = 0;
    double releaseRepaint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetEdgeCount(scene, *form.Label1, *form.Label3, 59);
        DrawFigure(scene);
        RefreshAll(scene.Pictures);
        if (regions == Regions::FirstVisit) scene.RegionMaps.Clear();
        QApplication::processEvents();
        state.ResumeTiming();
        const auto [pressed, pressedShown] = Click(*form.Label1, QEvent::MouseButtonPress);
        const auto [released, releasedShown] = Click(*form.Label1, QEvent::MouseButtonRelease);
        pressHandler += pressed;
        pressRepaint += pressedShown;
        releaseHandler += released;
        releaseRepaint += releasedShown;
    }
    const auto perStep = [](double microseconds) {
        return benchmark::Counter(microseconds, benchmark::Counter::kAvgIterations);
    };
    state.counters["press_us"] = perStep(pressHandler);
    state.counters["press_repaint_us"] = perStep(pressRepaint);
    state.counters["release_us"] = perStep(releaseHandler);
    state.counters["release_repaint_us"] = perStep(releaseRepaint);
    if (form.PresentationScale() != 1) state.SkipWithError("the window is shown reduced");
    if (scene.Model.EdgeCount != 60 || !scene.CrossingsShown) state.SkipWithError("the click did not step to 60");
    if (scene.Base.Regions != (regions != Regions::Off)) state.SkipWithError("the regions are not as asked");
}

void BM_StepperStep60(benchmark::State& state) { StepTo60(state, Regions::Off); }
BENCHMARK(BM_StepperStep60)->Unit(benchmark::kMillisecond);

// The same step with "regions" checked: the first time the window draws the
// 60-gon, its regions are walked and laid on the pixels; on a later visit
// the map is held.
void BM_StepperStepRegions60(benchmark::State& state) { StepTo60(state, Regions::FirstVisit); }
BENCHMARK(BM_StepperStepRegions60)->Unit(benchmark::kMillisecond);

void BM_StepperStepRegions60Again(benchmark::State& state) { StepTo60(state, Regions::LaterVisit); }
BENCHMARK(BM_StepperStepRegions60Again)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
