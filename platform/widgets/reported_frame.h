// The frame a window manager reports around a top-level window, as the
// window system tells it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QMargins>

class QWindow;
struct xcb_connection_t;

namespace orvandel {

// The frame the window manager says it puts around a window (on X11 the
// window's _NET_FRAME_EXTENTS), and word each time it says so anew. Qt's own
// frame geometry is worked out from the window's parents once, and may be
// worked out while the window manager is still building the frame.
class ReportedFrame : public QAbstractNativeEventFilter {
public:
    // The window must exist in the window system.
    ReportedFrame(const QWindow& window, std::function<void()> changed);
    ~ReportedFrame() override;
    ReportedFrame(const ReportedFrame&) = delete;
    ReportedFrame& operator=(const ReportedFrame&) = delete;

    // Empty until the window manager reports a frame, and always on a
    // window system other than X11.
    const std::optional<QMargins>& Margins() const { return margins_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::optional<QMargins> Read() const;

    std::uint32_t window_ = 0;
    std::function<void()> changed_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t extents_ = 0;  // the atom _NET_FRAME_EXTENTS
    std::optional<QMargins> margins_;
};

}  // namespace orvandel
