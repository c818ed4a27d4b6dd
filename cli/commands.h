#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace orvandel {

// Runs a parsed command; throws UsageError for input only the command can
// judge (a file name's type), PictureFileError for a file it cannot write
// and CensusError for a census that cannot vouch for its counts.
void RunCommand(const Arguments& arguments, std::ostream& out);

}  // namespace orvandel
