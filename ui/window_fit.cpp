// The window's scale, first place and moves between screens.
#include "ui/window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/presentation.h"
#include "platform/widgets/reported_frame.h"

namespace orvandel {

WindowFit::WindowFit(QWidget& window, const WindowPresentation& presentation,
                     std::function<void(double)> applyScale)
    : window_(window), presentation_(presentation), applyScale_(std::move(applyScale)) {
    window_.installEventFilter(this);
}

WindowFit::~WindowFit() = default;

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show && placement_ == Placement::NotShown) {
        FirstShown();
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               placement_ == Placement::AwaitingFrame && window_.windowHandle()->isExposed()) {
        ExposedBeforeTheReport();
    }
    return false;
}

void WindowFit::FirstShown() {
    QWindow* handle = window_.windowHandle();
    if (!window_.isWindow() || handle == nullptr || handle->screen() == nullptr) return;
    handle->installEventFilter(this);
    // Queued: the report arrives in the midst of Qt's handling of the
    // window system's events.
    reportedFrame_ = std::make_unique<ReportedFrame>(*handle, [this] {
        QMetaObject::invokeMethod(this, [this] { FrameReported(); }, Qt::QueuedConnection);
    });
    connect(handle, &QWindow::screenChanged, this, [this] { ScreenMayHaveChanged(); }, Qt::QueuedConnection);
    for (const QScreen* screen : QGuiApplication::screens()) FollowScreen(*screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](const QScreen* screen) { FollowScreen(*screen); });
    placement_ = Placement::AwaitingFrame;
    FitAndCentre();
}

// A window manager that reports no frame has framed the window by the time
// it is exposed, if it frames it at all.
void WindowFit::ExposedBeforeTheReport() {
    if (Frame() != fittedFrame_) FitAndCentre();
}

// The first report comes as the window manager frames the window, before
// the user can have moved it (without a window manager the user cannot); a
// later one (another theme, another window manager) finds the window where
// the user left it.
void WindowFit::FrameReported() {
    if (!reportedFrame_->Margins()) return;
    if (Frame() != fittedFrame_) {
        if (placement_ == Placement::Placed) {
            FitWhereItStands();
        } else {
            FitAndCentre();
        }
    }
    placement_ = Placement::Placed;
}

// Every screen is followed, whichever the window is on: what a change means
// is decided by comparing the window's screen with the one it was fitted to.
// The checks are queued: a change arrives while Qt is still taking it in (or
// still moving the window onto another screen), and a new size given in the
// midst of that is lost.
void WindowFit::FollowScreen(const QScreen& screen) {
    const auto check = [this] { ScreenMayHaveChanged(); };
    connect(&screen, &QScreen::geometryChanged, this, check, Qt::QueuedConnection);
    connect(&screen, &QScreen::availableGeometryChanged, this, check, Qt::QueuedConnection);
    connect(&screen, &QScreen::logicalDotsPerInchChanged, this, check, Qt::QueuedConnection);
}

void WindowFit::ScreenMayHaveChanged() {
    if (CurrentScreen() != fittedScreen_) FitWhereItStands();
}

WindowFit::ScreenState WindowFit::CurrentScreen() const {
    const QScreen* screen = window_.screen();
    return {screen, screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()};
}

// Where the window manager reports no frame, Qt works it out from the
// window's parents, and may do so while the window manager is still sizing
// them: a side below zero then means that no frame is known yet.
QMargins WindowFit::Frame() const {
    if (const std::optional<QMargins>& reported = reportedFrame_->Margins()) return *reported;
    const QRect client = window_.geometry();
    const QRect frame = window_.frameGeometry();
    const QMargins worked(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool known = worked.left() >= 0 && worked.top() >= 0 && worked.right() >= 0 && worked.bottom() >= 0;
    return known ? worked : QMargins();
}

// The scale at which the window with its frame fits its screen, rounded
// down where the screen's device pixel ratio lets every picture pixel be a
// whole block of device pixels.
void WindowFit::Fit() {
    fittedScreen_ = CurrentScreen();
    fittedFrame_ = Frame();
    const double fitting = FittingScale(presentation_.DesignSize(), fittedFrame_, fittedScreen_.Available);
    applyScale_(SharpScale(fitting, fittedScreen_.DevicePixelRatio));
}

// Reduced to fit, the window shows every control in its place and the whole
// picture; centred, its title bar stays on the screen.
void WindowFit::FitAndCentre() {
    Fit();
    MoveFrameTo(FramePlacement(presentation_.ShownSize().grownBy(fittedFrame_), fittedScreen_.Available));
}

// Refitted after the user may have moved it, the window moves only as far
// as it must to lie inside the available area.
void WindowFit::FitWhereItStands() {
    Fit();
    const QRect frame(FrameTopLeft(), presentation_.ShownSize().grownBy(fittedFrame_));
    const QPoint kept = FrameKeptInside(frame, fittedScreen_.Available);
    if (kept != frame.topLeft()) MoveFrameTo(kept);
}

QPoint WindowFit::FrameTopLeft() const {
    return window_.geometry().topLeft() - QPoint(fittedFrame_.left(), fittedFrame_.top());
}

// The client goes where the frame's corner puts it: Qt would place a frame
// by the frame it has worked out, which may not be the one reported.
void WindowFit::MoveFrameTo(QPoint topLeft) {
    window_.setGeometry(QRect(topLeft + QPoint(fittedFrame_.left(), fittedFrame_.top()), window_.size()));
}

}  // namespace orvandel
