// The census command: one N or a sweep over every N of a range, each
// written and flushed as it completes, to standard output or to a file in
// which an interrupted sweep can be carried on.
#pragma once

#include <ostream>
#include <stdexcept>

#include "cli/arguments.h"
#include "cli/terminal_progress.h"

namespace orvandel {

// The output cannot be written, or the file of --resume cannot be carried
// on; what() is the one line to show.
class SweepOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Counts every N the arguments name, in order, and writes each as it
// completes; with --resume, only the N the file lacks. Progress shows how
// far the whole sweep has come. Throws SweepOutputError, and CensusError
// for an N the census cannot vouch for, the N before it written.
void RunCensus(const Arguments& arguments, std::ostream& out, TerminalProgress& progress);

}  // namespace orvandel
