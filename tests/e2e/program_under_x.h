#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace orvandel {

// The real program on a private Xvfb server, driven by real input events
// (xdotool) and watched through the server's own pixels. Both processes end
// with the object.
class ProgramUnderX {
public:
    ProgramUnderX();
    ~ProgramUnderX();
    ProgramUnderX(const ProgramUnderX&) = delete;
    ProgramUnderX& operator=(const ProgramUnderX&) = delete;

    // Empty when the program's window is up; otherwise what went wrong.
    const QString& Problem() const { return problem_; }

    // Runs xdotool with the words given, e.g. {"mousemove", "10", "20"}.
    bool Xdotool(const QStringList& words);
    // Real pointer actions at points of the window's client area.
    bool MoveTo(QPoint client);
    bool Click(QPoint client, int button = 1);

    // The pixels now on the screen at a rectangle of the client area.
    QImage Grab(const QRect& client) const;

    // Asks the program to terminate as a desktop session does and returns
    // its exit status: 0 for a clean exit, which under the sanitizers also
    // means that no leak was found. -1 if it had to be killed.
    int Stop();

private:
    bool StartServer();
    bool StartProgram();

    QProcess server_;
    QProcess program_;
    QString display_;
    QPoint origin_;
    QString problem_;
};

// Polls the screen until the client rectangle shows the expected picture or
// the time runs out; returns the number of pixels that differ at the end.
int WaitUntilShown(const ProgramUnderX& program, const QRect& client, const QImage& expected,
                   int timeoutMs = 10000);

}  // namespace orvandel
