#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "render/figure.h"
#include "render/pictures.h"
#include "ui/edge_count.h"
#include "ui/main_window.h"

namespace orvandel {
namespace {

// A click as the label gets it from a user: the event, then whatever the
// event loop has to do about it (the repaint of the drawing area above all).
void Click(QWidget& label, QEvent::Type type) {
    const QPointF at(label.width() / 2.0, label.height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, label.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
    QApplication::processEvents();
}

// One step of the stepper from 59 to 60 with "intersections" checked, in the
// real window on the offscreen platform, whose screen is large enough for
// the window at its design size: the press draws the 60-gon and refreshes the
// area, the release shows its crossings. Going back to 59 between steps is
// not timed.
void BM_StepperStep60(benchmark::State& state) {
    TForm1 form;
    form.ReportError = [&](const QString& message) { state.SkipWithError(message.toStdString().c_str()); };
    form.show();
    QApplication::processEvents();
    form.CheckBox1->setChecked(true);
    QApplication::processEvents();
    Scene& scene = form.State();
    for (auto _ : state) {
        state.PauseTiming();
        SetEdgeCount(scene, *form.Label1, *form.Label3, 59);
        DrawFigure(scene);
        RefreshAll(scene.Pictures);
        QApplication::processEvents();
        state.ResumeTiming();
        Click(*form.Label1, QEvent::MouseButtonPress);
        Click(*form.Label1, QEvent::MouseButtonRelease);
    }
    if (form.PresentationScale() != 1) state.SkipWithError("the window is shown reduced");
    if (scene.Model.EdgeCount != 60 || !scene.CrossingsShown) state.SkipWithError("the click did not step to 60");
}
BENCHMARK(BM_StepperStep60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel
