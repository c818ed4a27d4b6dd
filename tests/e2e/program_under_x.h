// The real program on a private X server, driven by real input events: what
// every end-to-end test stands on.
#pragma once

#include <vector>

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvandel {

// The real program on a private Xvfb server, driven by real input events
// (xdotool) and watched through the server's own pixels. Both processes end
// with the object.
// The X screen the program runs on: its size, the font resolution its X
// resources announce (0: none, as on a bare server), environment variables
// for the program such as QT_SCALE_FACTOR=2, and the window manager that
// runs there ("openbox", "icewm"; none on a bare server).
struct XScreenSetup {
    QSize Size{1280, 1100};
    int XftDpi = 0;
    QStringList Environment{};
    long FileSizeLimit = 0;  // bytes the program may write to a file; 0 for no limit
    QString WindowManager{};
};

class ProgramUnderX {
public:
    explicit ProgramUnderX(const XScreenSetup& setup = {});
    ~ProgramUnderX();
    ProgramUnderX(const ProgramUnderX&) = delete;
    ProgramUnderX& operator=(const ProgramUnderX&) = delete;

    // Empty when the program's window is up; otherwise what went wrong.
    const QString& Problem() const { return problem_; }

    // Runs xdotool with the words given, e.g. {"mousemove", "10", "20"}.
    bool Xdotool(const QStringList& words);
    // The same, and what it printed; empty when it failed.
    QString XdotoolOutput(const QStringList& words);
    // Real pointer actions at points of the window's client area.
    bool MoveTo(QPoint client);
    bool Click(QPoint client, int button = 1);
    // Real key presses, e.g. "ctrl+s", with the keyboard focus on the window.
    bool Key(const QString& keys);

    // The program's environment on this server, for helpers such as xclip.
    QProcessEnvironment Environment() const;
    // The window's client area on the screen, in device pixels, as it was
    // when the window was last found holding still.
    QRect ClientOnScreen() const { return {origin_, size_}; }
    // The frame the window manager reports around it then (none without
    // a window manager), and the client area with that frame.
    const QMargins& Frame() const { return frame_; }
    QRect FrameOnScreen() const { return ClientOnScreen().marginsAdded(frame_); }
    // The part of the screen the window manager leaves to windows (its
    // work area), the whole screen without one.
    QRect WorkArea() const;
    // The window's id, for xdotool commands such as windowmove.
    const QString& WindowId() const { return window_; }

    // Waits until the window manager, if one runs, has framed the window
    // and the window's place and size have held still for a while; then
    // ClientOnScreen and FrameOnScreen give them. False when the time runs
    // out first.
    bool WaitUntilStill(int timeoutMs = 10000);

    // Waits until a window with this title is shown (or, with shown false,
    // no longer shown); false when the time runs out first.
    bool WaitForWindow(const QString& title, bool shown = true, int timeoutMs = 10000);

    // Where the windows with this title that are shown now lie, in client
    // coordinates of the main window; the main window itself is left out.
    QList<QRect> OtherWindows(const QString& title);

    // The pixels now on the screen at a rectangle of the client area.
    QImage Grab(const QRect& client) const;
    // Where the program's other visible windows are, such as a tooltip, in
    // the client area's coordinates.
    std::vector<QRect> OtherWindows();

    // Asks the program to terminate as a desktop session does and returns
    // its exit status: 0 for a clean exit, which under the sanitizers also
    // means that no leak was found. -1 if it had to be killed.
    int Stop();

private:
    bool StartServer();
    bool StartWindowManager();
    bool StartProgram();

    QProcess server_;
    QProcess windowManager_;
    // The window manager's home, so that no settings of the user's apply
    // and none are written.
    QTemporaryDir managerHome_;
    QProcess program_;
    QString display_;
    XScreenSetup setup_;
    QPoint origin_;
    QSize size_;
    QMargins frame_;
    QString window_;
    QString problem_;
};

// Polls the screen until the client rectangle shows the expected picture or
// the time runs out; returns the number of pixels that differ at the end.
int WaitUntilShown(const ProgramUnderX& program, const QRect& client, const QImage& expected,
                   int timeoutMs = 10000);

// Polls the screen until two grabs of the client rectangle 100 ms apart
// agree, and returns that picture; a null image when the time runs out.
QImage SettledGrab(const ProgramUnderX& program, const QRect& client, int timeoutMs = 10000);

}  // namespace orvandel
