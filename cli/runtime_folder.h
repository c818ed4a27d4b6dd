// A runtime folder of the command's own for Qt's offscreen platform, gone
// again at the end.
#pragma once

#include <optional>
#include <string>

#include "platform/files/interrupt_cleanup.h"

namespace orvandel {

// Qt's offscreen platform asks for the user's runtime folder and, where
// XDG_RUNTIME_DIR is unset or empty, makes /tmp/runtime-USER (or
// /tmp/runtime- for a user without an account) and leaves it there. A
// command draws no window and keeps nothing there: while this object
// lives, such an XDG_RUNTIME_DIR names a private folder of the command's
// own under the temporary folder, which goes again at the end, and at a
// signal that ends the program.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::string path_;
    int parentFd_ = -1;
    std::optional<InterruptCleanup> cleanup_;
};

}  // namespace orvandel
