// Running a child on a pseudo-terminal and reading all it sent.
#include "terminal_run.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace orvandel {
namespace {

// Runs a program on a pseudo-terminal, collects its bytes and replays them into screen lines. The
// parent drains the master before it reaps the child, because a child blocked on a full terminal
// would not exit. The deadline bounds the reading; a child still running then is killed, so the
// wait that follows can end.
constexpr auto kLongestRun = std::chrono::minutes(3);

// What the terminal has been sent until every end of it in the child is
// closed, which the master sees as EIO.
std::string ReadUntilClosed(int master, pid_t child) {
    std::string sent;
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{master, POLLIN, 0};
        // The wait of 100 ms lets a silent child still meet the deadline. An interrupted poll
        // leaves revents at 0 and simply goes round again.
        if (poll(&ready, 1, 100) < 0 && errno != EINTR) break;
        // A hang-up can arrive with bytes still unread, so it leads to a read as well; the failing
        // read ends the loop.
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0) {
                sent.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            break;
        }
    }
    kill(child, SIGKILL);  // only if it outlived the deadline; ignored when already gone
    return sent;
}

}  // namespace

TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                          bool outputToTerminal, int columns) {
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
    const std::string slavePath = ptsname(master);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = static_cast<unsigned short>(columns);
    // Set before the fork, so the child finds the width at its first query.
    ioctl(master, TIOCSWINSZ, &size);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change or go away before
    // execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // A new session has no controlling terminal, so the slave opened next can become it.
        setsid();
        const int slave = open(slavePath.c_str(), O_RDWR);
        const int nothing = open("/dev/null", O_WRONLY);
        // _exit skips the exit handlers and buffered output copied from the parent by fork.
        if (slave < 0 || nothing < 0) _exit(125);
        dup2(outputToTerminal ? slave : nothing, STDOUT_FILENO);
        dup2(slave, STDERR_FILENO);
        dup2(nothing, STDIN_FILENO);
        close(slave);
        close(nothing);
        execv(program.c_str(), argv.data());
        _exit(126);
    }
    if (child < 0) {
        close(master);
        return run;
    }
    run.Sent = ReadUntilClosed(master, child);
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Screen = ScreenOf(run.Sent);
    return run;
}

std::vector<std::string> ScreenOf(const std::string& sent) {
    std::vector<std::string> screen{""};
    std::size_t column = 0;
    for (const char c : sent) {
        std::string& line = screen.back();
        if (c == '\r') {
            column = 0;
        } else if (c == '\n') {
            screen.emplace_back();
            column = 0;
        } else if (c == '\b') {
            if (column > 0) --column;
        } else {
            // Text overwrites in place: "abc\rX" shows "Xbc".
            if (line.size() <= column) line.resize(column + 1, ' ');
            line[column++] = c;
        }
    }
    // For a line of spaces the search gives npos, and npos + 1 is 0, so the whole line goes.
    for (std::string& line : screen) line.erase(line.find_last_not_of(' ') + 1);
    if (screen.back().empty()) screen.pop_back();
    return screen;
}

}  // namespace orvandel
