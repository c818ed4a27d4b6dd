#include <QMoveEvent>
#include <QScreen>

#include "ui/main_window.h"

namespace orvandel {

void TForm1::SetPresentationScale(double scale) {
    if (scale == presentation_->Scale()) return;
    presentation_->Apply(scale);
    const QSize shown = presentation_->ShownSize();
    formSurface_.SetSize(shown.width(), shown.height());
    update();
}

// The scale at which the window with its frame fits its screen, rounded
// down where the screen's device pixel ratio lets every picture pixel be a
// whole block of device pixels.
double TForm1::ScaleForScreen() const {
    const double fitting =
        FittingScale(presentation_->DesignSize(), fittedFrame_, screen()->availableGeometry());
    return SharpScale(fitting, screen()->devicePixelRatio());
}

// Reduced to fit, the window shows every control in its place and the whole
// picture; centred, its title bar stays on the screen.
void TForm1::FitToScreen() {
    const QRect available = screen()->availableGeometry();
    fittedScreen_ = screen();
    fittedFrame_ = FrameMargins();
    SetPresentationScale(ScaleForScreen());
    move(FramePlacement(presentation_->ShownSize().grownBy(fittedFrame_), available));
}

QMargins TForm1::FrameMargins() const {
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Moved onto another screen, the window takes the scale that fits there and
// stays where the user put it, shifted only to keep it on that screen.
void TForm1::FitToNewScreen() {
    const QRect available = screen()->availableGeometry();
    fittedScreen_ = screen();
    SetPresentationScale(ScaleForScreen());
    const QRect frame(frameGeometry().topLeft(), presentation_->ShownSize().grownBy(fittedFrame_));
    const QPoint kept = FrameKeptInside(frame, available);
    if (kept != frame.topLeft()) move(kept);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!centred_ || !isWindow() || screen() == nullptr) return;
    if (FrameMargins() != fittedFrame_) {
        FitToScreen();
    } else if (screen() != fittedScreen_) {
        FitToNewScreen();
    }
}

}  // namespace orvandel
