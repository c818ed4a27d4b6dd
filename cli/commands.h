#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace orvandel {

// Runs a parsed command; throws UsageError for input only the command can
// judge (a file name's type) and PictureFileError for a file it cannot write.
void RunCommand(const Arguments& arguments, std::ostream& out);

}  // namespace orvandel
