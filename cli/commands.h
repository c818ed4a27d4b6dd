#pragma once

#include <ostream>

#include "cli/arguments.h"

namespace orvandel {

// Runs a parsed command; throws UsageError or PictureFileError on failure.
void RunCommand(const Arguments& arguments, std::ostream& out);

}  // namespace orvandel
