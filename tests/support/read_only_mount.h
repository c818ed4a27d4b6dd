// A read-only file system for a child, made without root.
#pragma once

namespace orvandel {

// For a child between fork and exec: in a mount namespace of its own, the
// folder becomes a read-only mount of itself, so that the program the child
// runs finds a read-only file system there while nothing changes for anyone
// else. Root does it in a mount namespace; where root may not, or for
// another user, it takes a user namespace of its own too, keeping its user
// and group. Makes system calls only; false when the system refuses.
bool MountReadOnlyInChild(const char* folder);

}  // namespace orvandel
