// The frame extents read from the X server's property and followed as the
// window manager changes them.
#include "platform/widgets/reported_frame.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace orvandel {
namespace {

// xcb's replies are allocated with malloc, for the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

}  // namespace

ReportedFrame::ReportedFrame(const QWindow& window, std::function<void()> changed)
    : changed_(std::move(changed)) {
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || x11 == nullptr || x11->connection() == nullptr) return;
    connection_ = x11->connection();
    window_ = static_cast<std::uint32_t>(window.winId());
    constexpr const char* kName = "_NET_FRAME_EXTENTS";
    const Owned<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(kName)), kName),
        nullptr));
    if (atom == nullptr) return;
    extents_ = atom->atom;
    margins_ = Read();
    qGuiApp->installNativeEventFilter(this);
}

ReportedFrame::~ReportedFrame() {
    if (extents_ != 0) qGuiApp->removeNativeEventFilter(this);
}

// Qt asks for the property changes of its windows, so the window manager's
// reports arrive here among the window's own events.
bool ReportedFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != window_ || notify->atom != extents_) return false;
    const std::optional<QMargins> reported = Read();
    if (reported != margins_) {
        margins_ = reported;
        changed_();
    }
    return false;
}

// The property holds left, right, top and bottom.
std::optional<QMargins> ReportedFrame::Read() const {
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

}  // namespace orvandel
