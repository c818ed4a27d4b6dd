// A program run with a real pseudo-terminal as its standard error, for the
// progress tests.
#pragma once

#include <string>
#include <vector>

namespace orvandel {

// A run of a program whose standard error, and standard output where asked,
// is a pseudo-terminal of `columns` columns opened here: its exit status (-1
// when a signal ended it), what it sent the terminal, byte for byte, and
// the lines the terminal then shows, carriage returns, backspaces and all.
struct TerminalRun {
    int ExitCode = -1;
    std::string Sent;
    std::vector<std::string> Screen;
};

TerminalRun RunOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                          bool outputToTerminal, int columns = 80);

// The lines a terminal shows after the bytes, trailing spaces dropped.
std::vector<std::string> ScreenOf(const std::string& sent);

}  // namespace orvandel
