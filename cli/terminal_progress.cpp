// The progress line: when it shows, how wide, and its clearing.
#include "cli/terminal_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>

namespace orvandel {
namespace {

constexpr std::chrono::milliseconds kQuietStart{500};
constexpr std::chrono::milliseconds kLongWork{1000};

// The terminal's width, so that the line never wraps onto a second one.
std::size_t TerminalColumns() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
    return size.ws_col;
}

}  // namespace

TerminalProgress::TerminalProgress(std::string doing, bool wanted)
    : doing_(std::move(doing)), active_(wanted && isatty(STDERR_FILENO)), start_(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() { Finish(); }

std::function<void(double done)> TerminalProgress::Reporter() {
    if (!active_) return {};
    return [this](double done) { Show(done); };
}

void TerminalProgress::Show(double done) {
    if (!active_) return;
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    if (!shown_) {
        if (elapsed < kQuietStart) return;
        if (done > 0 && elapsed / done < kLongWork) return;
        shown_ = true;
    }
    const int percent = static_cast<int>(std::floor(done * 100));
    if (percent == percent_) return;
    percent_ = percent;
    std::string line = "orvandel-cli: ";
    line += doing_ + " " + std::to_string(percent) + "%";
    const std::size_t columns = TerminalColumns();
    if (line.size() >= columns) line = line.substr(line.size() - (columns - 1));
    // The share done only grows, and the line with it: each covers the last.
    Write('\r' + line);
    width_ = line.size();
}

void TerminalProgress::Clear() {
    if (width_ > 0) Write('\r' + std::string(width_, ' ') + '\r');
    width_ = 0;
    percent_ = -1;
}

void TerminalProgress::Finish() {
    Clear();
    active_ = false;
}

void TerminalProgress::Write(const std::string& text) const {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t more = write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (more <= 0) return;
        written += static_cast<std::size_t>(more);
    }
}

}  // namespace orvandel
