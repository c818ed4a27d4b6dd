// An interrupted command leaves nothing behind.
#pragma once

namespace orvandel {

// From now on SIGINT, SIGTERM and SIGHUP end the command as they would, but
// only after removing what it had made for the moment (a temporary file
// beside the picture, its runtime folder), so that nothing is left behind.
void LeaveNothingBehindOnInterrupt();

}  // namespace orvandel
