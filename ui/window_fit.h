// Fits the main window to its screen: the scale at which it shows whole with
// its frame, where it goes at start, and what a change of its screen does.
#pragma once

#include <functional>
#include <memory>

#include <QMargins>
#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

namespace orvandel {

class ReportedFrame;
class WindowPresentation;

// The program places the window at start only: centred when it is first
// shown, and again once the window manager has framed it, which it does
// only as it maps the window. From then on the window stays where the user
// puts it. Only a change of its screen (another screen, or a new size,
// available area or device pixel ratio of its own) or of the frame the
// window manager reports redoes the scale, and then the window moves only
// as far as it must to stay inside the available area.
class WindowFit : public QObject {
public:
    // applyScale shows the window at a scale; presentation then gives the
    // size it is shown at.
    WindowFit(QWidget& window, const WindowPresentation& presentation, std::function<void(double)> applyScale);
    ~WindowFit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What of the screen the scale depends on.
    struct ScreenState {
        const QScreen* Screen = nullptr;
        QRect Geometry;
        QRect Available;
        qreal DevicePixelRatio = 1;
        bool operator==(const ScreenState&) const = default;
    };
    // Placed once the window manager has reported the frame it put the
    // window in; only from then on can the user have moved the window.
    enum class Placement { NotShown, AwaitingFrame, Placed };

    void FirstShown();
    void ExposedBeforeTheReport();
    void FrameReported();
    void FollowScreen(const QScreen& screen);
    void ScreenMayHaveChanged();
    ScreenState CurrentScreen() const;
    QMargins Frame() const;
    void Fit();
    void FitAndCentre();
    void FitWhereItStands();
    QPoint FrameTopLeft() const;
    void MoveFrameTo(QPoint topLeft);

    QWidget& window_;
    const WindowPresentation& presentation_;
    std::function<void(double)> applyScale_;
    std::unique_ptr<ReportedFrame> reportedFrame_;
    Placement placement_ = Placement::NotShown;
    ScreenState fittedScreen_;
    QMargins fittedFrame_;
};

}  // namespace orvandel
