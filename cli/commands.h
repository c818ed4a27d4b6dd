// Running a parsed command of orvandel-cli.
#pragma once

#include <ostream>
#include <string>

#include "cli/arguments.h"

namespace orvandel {

// Runs a parsed command; throws UsageError for input only the command can
// judge (a file name's type), PictureFileError for a file it cannot write,
// SweepOutputError for census output it cannot write and CensusError for a
// census that cannot vouch for its counts. Work that takes long shows its
// progress on a terminal unless told to be quiet.
void RunCommand(const Arguments& arguments, std::ostream& out);

// What the command does, as in "not enough memory to take the census of
// the 400-gon".
std::string WorkOf(const Arguments& arguments);

}  // namespace orvandel
