// A child for which unnamed temporary files fail, as on a file system without
// them.
#pragma once

namespace orvandel {

// For a child between fork and exec: from then on every attempt to open an
// unnamed temporary file (O_TMPFILE) fails with EOPNOTSUPP, as it does on a
// file system without them, so that the program it runs takes its other
// way. A seccomp filter does it, so the program needs no switch of its own.
// Makes system calls only; false when the system refuses the filter.
bool RefuseUnnamedTemporaryFiles();

}  // namespace orvandel
