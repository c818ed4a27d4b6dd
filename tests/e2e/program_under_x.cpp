// Starting Xvfb and the program, sending xdotool's input, and reading windows
// and pixels back.
#include "program_under_x.h"

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include "x_screen.h"

namespace orvandel {
namespace {

constexpr int kStartTimeoutMs = 20000;

// Starts from the test's own environment and applies more last, so a setting there can replace
// even DISPLAY or QT_QPA_PLATFORM.
QProcessEnvironment EnvironmentFor(const QString& display, const QStringList& more = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& setting : more) {
        // The split is at the first equals sign: LANG=de_DE.UTF-8 has it at 4, which gives the
        // name LANG and the value de_DE.UTF-8. The value may hold further equals signs.
        const qsizetype equals = setting.indexOf('=');
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return environment;
}

struct ShownWindow {
    QString Id;
    QRect Geometry;
};

// Parses what xdotool's getwindowgeometry --shell says, one block of
// WINDOW=, X=, Y=, WIDTH= and HEIGHT= a window.
QList<ShownWindow> ParseGeometries(const QByteArray& said) {
    QList<ShownWindow> windows;
    for (const QByteArray& line : said.split('\n')) {
        // A WINDOW= line opens an entry with an empty rectangle for the lines after it to fill;
        // whatever comes before the first one is skipped.
        if (line.startsWith("WINDOW=")) windows.append({QString::fromLatin1(line.mid(7)), QRect(-1, -1, 0, 0)});
        if (windows.isEmpty()) continue;
        QRect& geometry = windows.last().Geometry;
        // Moving keeps the size and resizing keeps the top left corner, so the four lines may come
        // in any order.
        if (line.startsWith("X=")) geometry.moveLeft(line.mid(2).toInt());
        if (line.startsWith("Y=")) geometry.moveTop(line.mid(2).toInt());
        if (line.startsWith("WIDTH=")) geometry.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT=")) geometry.setHeight(line.mid(7).toInt());
    }
    return windows;
}

// Both images must have 32 bits a pixel, since their rows are read as QRgb; the mask leaves alpha
// out. Images of different sizes give one more than a has pixels, so a failed grab, null and 0 by
// 0, counts as 1 against a real picture and not as a match.
int CountDifferences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) differing += (rowA[x] & 0xFFFFFF) != (rowB[x] & 0xFFFFFF);
    }
    return differing;
}

}  // namespace

// The order matters: the window manager needs the server's display, and the program must find both
// running. The first step that fails sets problem_ and the later ones are skipped, so a caller has
// to look at Problem() before using the object.
ProgramUnderX::ProgramUnderX(const XScreenSetup& setup) : setup_(setup) {
    if (StartServer() && StartWindowManager()) StartProgram();
}

// The program runs with the setup's own settings, such as a locale; the xdotool runs of this class
// get EnvironmentFor(display_) without them.
QProcessEnvironment ProgramUnderX::Environment() const {
    return EnvironmentFor(display_, setup_.Environment);
}

// Asks the program to end and gives its exit code. The result is -1 when it was no longer running,
// had to be killed or crashed, so 0 means that it was still up and ended by itself with status 0.
int ProgramUnderX::Stop() {
    if (program_.state() == QProcess::NotRunning) return -1;
    program_.terminate();
    if (!program_.waitForFinished(kStartTimeoutMs)) {
        program_.kill();
        program_.waitForFinished(3000);
        return -1;
    }
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

ProgramUnderX::~ProgramUnderX() {
    // The server goes last, because the other two are its clients and would lose their connection
    // in the middle of ending. A process that never started is skipped, which makes this work
    // after a failed start too.
    for (QProcess* process : {&program_, &windowManager_, &server_}) {
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

// -displayfd lets the server pick a free display and say which it took, so
// tests running side by side never share one.
bool ProgramUnderX::StartServer() {
    server_.setProgram("Xvfb");
    const QString screen =
        QString("%1x%2x24").arg(setup_.Size.width()).arg(setup_.Size.height());
    // Without -noreset the server would reset itself when its last client disconnects, and lose
    // the resources set below before the program connects.
    server_.setArguments({"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    server_.start();
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (!said.contains('\n') && clock.elapsed() < kStartTimeoutMs) {
        // Half a second of silence is no failure; only a server that has ended stops the wait
        // early. The display number may arrive in pieces, and the newline shows that it is
        // complete.
        if (!server_.waitForReadyRead(500) && server_.state() == QProcess::NotRunning) break;
        said += server_.readAllStandardOutput();
    }
    if (!said.contains('\n')) {
        problem_ = "Xvfb did not start: " + QString::fromLocal8Bit(server_.readAllStandardError());
        return false;
    }
    // The server says "99" and a newline, for example, which becomes ":99".
    display_ = ":" + QString::fromLatin1(said.trimmed());
    if (setup_.XftDpi > 0 && !SetXftDpi(display_.toStdString(), setup_.XftDpi)) {
        problem_ = "the X resources could not be set";
        return false;
    }
    return true;
}

// A window manager is up once it names its check window on the root; it
// starts with a home of its own, and without a session manager to join.
bool ProgramUnderX::StartWindowManager() {
    if (setup_.WindowManager.isEmpty()) return true;
    QProcessEnvironment environment = EnvironmentFor(display_);
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.insert(folder, managerHome_.path());
    }
    environment.remove("SESSION_MANAGER");
    windowManager_.setProcessEnvironment(environment);
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start(setup_.WindowManager, {});
    QElapsedTimer clock;
    clock.start();
    // The process being started is not enough: a program shown before the manager is ready could
    // be placed and framed differently. The loop gives up early when the manager has ended.
    while (!WindowManagerRuns(display_.toStdString())) {
        if (windowManager_.state() == QProcess::NotRunning || clock.elapsed() > kStartTimeoutMs) {
            problem_ = setup_.WindowManager + " did not start";
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool ProgramUnderX::StartProgram() {
    program_.setProcessEnvironment(Environment());
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (setup_.FileSizeLimit > 0) {
        const rlimit limit{static_cast<rlim_t>(setup_.FileSizeLimit), static_cast<rlim_t>(setup_.FileSizeLimit)};
        // The modifier runs in the child process before the program is executed, so the limit
        // binds the program and not the test. The limit is captured by value.
        program_.setChildProcessModifier([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
    }
    program_.start(ORVANDEL_PROGRAM, {});
    if (!program_.waitForStarted(kStartTimeoutMs)) {
        problem_ = "the program did not start";
        return false;
    }
    QProcess search;
    search.setProcessEnvironment(EnvironmentFor(display_));
    search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Orvandel$"});
    // With --sync xdotool waits until a window matches, so a window that never comes shows up here
    // as a timeout.
    if (!search.waitForFinished(kStartTimeoutMs) || search.exitCode() != 0) {
        problem_ = "no window named Orvandel appeared";
        return false;
    }
    window_ = QString::fromLatin1(search.readAllStandardOutput().split('\n').value(0));
    if (!WaitUntilStill(kStartTimeoutMs)) {
        problem_ = "the window's place is unknown or never held still";
        return false;
    }
    return true;
}

// Finds windows by their exact title, which may be the main window's own, as with a message box;
// that one is left out by its id. The rectangles are relative to the main window's client area,
// like the points Click takes.
QList<QRect> ProgramUnderX::OtherWindows(const QString& title) {
    QProcess search;
    search.setProcessEnvironment(EnvironmentFor(display_));
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$", "getwindowgeometry",
                             "--shell", "%@"});
    QList<QRect> others;
    if (!search.waitForFinished(kStartTimeoutMs)) return others;
    for (const ShownWindow& window : ParseGeometries(search.readAllStandardOutput())) {
        if (window.Id != window_) others.append(window.Geometry.translated(-origin_));
    }
    return others;
}

// Records where the client area lies, which Click, MoveTo and Grab add to their coordinates. With
// a window manager, ten equal readings in a row are needed, so at least nine pauses of 50 ms;
// without one, the first successful reading will do.
bool ProgramUnderX::WaitUntilStill(int timeoutMs) {
    // Without a window manager only the program places its window, and it
    // does so before it maps the window.
    const int stillReadings = setup_.WindowManager.isEmpty() ? 1 : 10;
    const std::string display = display_.toStdString();
    const unsigned long window = window_.toULong();
    std::optional<std::array<int, 4>> last;
    std::vector<long> lastExtents;
    int still = 0;
    QElapsedTimer clock;
    clock.start();
    do {
        const auto client = WindowOnScreen(display, window);
        const std::vector<long> extents = CardinalProperty(display, window, "_NET_FRAME_EXTENTS");
        // A manager may add its frame, and so shift the window, after the window is mapped; a
        // reading without the four extents is therefore not accepted.
        const bool framed = setup_.WindowManager.isEmpty() || extents.size() == 4;
        // Any change of place, size or frame starts the count again at 1, as the new reading is
        // itself the first of a possible run.
        still = client && framed && client == last && extents == lastExtents ? still + 1 : 1;
        last = client;
        lastExtents = extents;
        if (client && framed && still >= stillReadings) {
            const auto [left, top, width, height] = *client;
            origin_ = {left, top};
            size_ = {width, height};
            // The extents are left, right, top, bottom.
            frame_ = extents.empty() ? QMargins()
                                     : QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
            return true;
        }
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QRect ProgramUnderX::WorkArea() const {
    // The property lists x, y, width and height for each desktop in turn, so the first four
    // numbers are the first desktop's. Without them the whole screen is the work area.
    const std::vector<long> area = CardinalProperty(display_.toStdString(), 0, "_NET_WORKAREA");
    if (area.size() < 4) return {{0, 0}, setup_.Size};
    return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
}

bool ProgramUnderX::Xdotool(const QStringList& words) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(EnvironmentFor(display_));
    xdotool.start("xdotool", words);
    // Waiting for the end keeps successive inputs in order; a run that takes over 30 seconds
    // counts as failed.
    return xdotool.waitForFinished(30000) && xdotool.exitCode() == 0;
}

QString ProgramUnderX::XdotoolOutput(const QStringList& words) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(EnvironmentFor(display_));
    xdotool.start("xdotool", words);
    if (!xdotool.waitForFinished(30000) || xdotool.exitCode() != 0) return {};
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput());
}

// Searches by class and not by title, so it also finds windows without a known title, such as
// tooltips.
std::vector<QRect> ProgramUnderX::OtherWindows() {
    std::vector<QRect> windows;
    const QString ids = XdotoolOutput({"search", "--onlyvisible", "--class", "^orvandel$"});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        if (id == window_) continue;
        QRect geometry;
        for (const QString& line : XdotoolOutput({"getwindowgeometry", "--shell", id}).split('\n')) {
            if (line.startsWith("X=")) geometry.moveLeft(line.mid(2).toInt() - origin_.x());
            if (line.startsWith("Y=")) geometry.moveTop(line.mid(2).toInt() - origin_.y());
            if (line.startsWith("WIDTH=")) geometry.setWidth(line.mid(6).toInt());
            if (line.startsWith("HEIGHT=")) geometry.setHeight(line.mid(7).toInt());
        }
        // A window that closed between the search and this query gives no output, and its
        // rectangle stays empty.
        if (!geometry.isEmpty()) windows.push_back(geometry);
    }
    return windows;
}

// A bare X server has no window manager to give the window the focus.
bool ProgramUnderX::Key(const QString& keys) {
    // This moves the focus to the main window, so keys meant for a dialog have to go through
    // Xdotool directly.
    return Xdotool({"windowfocus", "--sync", window_}) && Xdotool({"key", keys});
}

bool ProgramUnderX::MoveTo(QPoint client) {
    // With the client area at (10, 20) on the screen, the client point (1080, 276) is clicked at
    // (1090, 296).
    const QPoint at = origin_ + client;
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

bool ProgramUnderX::Click(QPoint client, int button) {
    const QPoint at = origin_ + client;
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                    QString::number(button)});
}

// Waits for the window to appear, or with shown false to be gone. It looks at least once, even
// with a timeout of 0.
bool ProgramUnderX::WaitForWindow(const QString& title, bool shown, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        // xdotool search ends with status 0 when it found a window.
        if (Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}) == shown) return true;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QImage ProgramUnderX::Grab(const QRect& client) const {
    const QRect screen = client.translated(origin_);
    const auto pixels = GrabScreen(display_.toStdString(), screen.left(), screen.top(),
                                   screen.width(), screen.height());
    // A null image tells the caller that the grab failed.
    if (pixels.empty()) return {};
    QImage image(screen.size(), QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // The pixels come row by row without padding, while scanLine finds each row of the
            // image; the top byte is set to make every pixel opaque.
            row[x] = 0xFF000000u | pixels[static_cast<std::size_t>(y) * screen.width() + x];
        }
    }
    return image;
}

// Gives the number of differing pixels at the last look: 0 as soon as the area matches, otherwise
// how far off it still was when time ran out.
int WaitUntilShown(const ProgramUnderX& program, const QRect& client, const QImage& expected,
                   int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    int differing = CountDifferences(program.Grab(client), expected);
    while (differing != 0 && clock.elapsed() < timeoutMs) {
        QThread::msleep(50);
        differing = CountDifferences(program.Grab(client), expected);
    }
    return differing;
}

// For pictures whose content is not known beforehand: two grabs 100 ms apart must be equal. A null
// image means that the area never settled.
QImage SettledGrab(const ProgramUnderX& program, const QRect& client, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QImage last = program.Grab(client);
    while (clock.elapsed() < timeoutMs) {
        QThread::msleep(100);
        QImage now = program.Grab(client);
        // Two failed grabs are equal as well, so a null image must not pass for a settled one.
        if (!now.isNull() && now == last) return now;
        last = std::move(now);
    }
    return {};
}

}  // namespace orvandel
