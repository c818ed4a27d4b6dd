// Holding Qt's messages while the application object connects, and the one
// line that replaces its abort.
#include "app/window_system_start.h"

#include <cstdio>
#include <cstdlib>

#include <QByteArray>

namespace orvandel {
namespace {

// A message handler is a plain function; it finds the one start under way here.
WindowSystemStart* current = nullptr;

QByteArray NoDisplayLine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland") {
        return "orvandel: cannot start the window system \"" + platform + "\"\n";
    }
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) return "orvandel: no display to open the window on (DISPLAY is not set)\n";
    return "orvandel: no display to open the window on (cannot connect to \"" + display + "\")\n";
}

}  // namespace

WindowSystemStart::WindowSystemStart() : previous_(qInstallMessageHandler(&WindowSystemStart::Hold)) {
    current = this;
}

WindowSystemStart::~WindowSystemStart() { Connected(); }

void WindowSystemStart::Connected() {
    if (connected_) return;
    connected_ = true;
    qInstallMessageHandler(previous_);
    current = nullptr;
    for (const HeldMessage& message : held_) {
        if (previous_) {
            previous_(message.Type, QMessageLogContext(), message.Text);
        } else {
            std::fprintf(stderr, "%s\n", message.Text.toLocal8Bit().constData());
        }
    }
    held_.clear();
}

// A fatal message while connecting means there is no window system to
// show the window on. _Exit skips the clean-up of the half-made
// application object, which is not safe to run.
void WindowSystemStart::Hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayLine().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (current) current->held_.push_back({type, text});
}

}  // namespace orvandel
