// The progress of long work on a terminal.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace orvandel {

// How far long work has come, on standard error while that is a terminal:
// one line, "orvandel-cli: drawing 42%", redrawn in place and cleared once
// the work is done. Work that will be over within about a second shows
// nothing: the line appears only once the work has run for half a second
// and, by the share done, is to take a second or more.
class TerminalProgress {
public:
    // `doing` names the work ("drawing"); unwanted, or where standard
    // error is no terminal, nothing is ever shown.
    TerminalProgress(std::string doing, bool wanted);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // What the work tells its progress to, a fraction from 0 to 1; empty
    // where nothing is shown, so that the work need not count at all.
    std::function<void(double done)> Reporter();

    // Clears the line, before anything else is written to the terminal;
    // the next report draws it again.
    void Clear();

    // Clears the line for good.
    void Finish();

private:
    void Show(double done);
    void Write(const std::string& text) const;

    std::string doing_;
    bool shown_ = false;
    bool active_ = false;
    int percent_ = -1;
    std::size_t width_ = 0;  // of the line now shown
    std::chrono::steady_clock::time_point start_;
};

}  // namespace orvandel
