// End-to-end test of the window's class and icon, which tie it to its desktop
// entry.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "real_program_test.h"

// Xlib's macros (None, Status, Bool) clash with Qt's names: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvandel {
namespace {

using DesktopIdentity = RealProgramTest;

QString DesktopEntryValue(const QString& key) {
    QFile entry(ORVANDEL_DESKTOP_ENTRY);
    if (!entry.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith(key.toUtf8() + "=")) return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return {};
}

// The X window of the program's main window, found by its title.
Window MainWindow(const ProgramUnderX& program) {
    QProcess search;
    search.setProcessEnvironment(program.Environment());
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Orvandel$"});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).toULong();
}

// A desktop ties a window to its menu entry, and so to its name and icon,
// by the window's class; the window shows its own icon in the task bar.
TEST_F(DesktopIdentity, WindowClassIsTheOneTheDesktopEntryExpectsAndTheWindowHasTheIcon) {
    const Window window = MainWindow(program);
    ASSERT_NE(window, 0u);
    Display* display = XOpenDisplay(program.Environment().value("DISPLAY").toLatin1().constData());
    ASSERT_NE(display, nullptr);

    XClassHint hint{};
    ASSERT_NE(XGetClassHint(display, window, &hint), 0);
    const QString windowClass = QString::fromLatin1(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(windowClass.toStdString(), DesktopEntryValue("StartupWMClass").toStdString());

    // _NET_WM_ICON holds width, height and the ARGB pixels of each size.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    ASSERT_EQ(XGetWindowProperty(display, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                                 &after, &data),
              Success);
    ASSERT_GT(count, 2u) << "the window has no icon";
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    unsigned long largest = 0, centre = 0;
    for (unsigned long at = 0; at + 2 <= count;) {
        const unsigned long width = words[at], height = words[at + 1];
        ASSERT_EQ(width, height);
        ASSERT_LE(at + 2 + width * height, count);
        if (width > largest) {
            largest = width;
            centre = words[at + 2 + (height / 2) * width + width / 2];
        }
        at += 2 + width * height;
    }
    EXPECT_GE(largest, 48u);
    // The centre of the icon is the red dot where three diagonals cross.
    EXPECT_GT((centre >> 16) & 0xFF, 200u) << std::hex << centre;
    EXPECT_LT((centre >> 8) & 0xFF, 120u) << std::hex << centre;
    XFree(data);
    XCloseDisplay(display);
}

}  // namespace
}  // namespace orvandel
