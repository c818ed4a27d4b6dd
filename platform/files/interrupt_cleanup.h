// Temporary files and folders that a signal ending the program removes, so
// that an interrupted command leaves nothing behind.
#pragma once

#include <string_view>

namespace orvandel {

// A file or an empty folder that exists only while work is under way, and
// that a signal ending the program must not leave behind. While the object
// lives, RemoveInterruptedLeftovers, called from a signal handler, removes
// it; the object itself removes nothing. A few may be noted at once; past
// that, one more is simply not noted.
class InterruptCleanup {
public:
    // The entry `name` in the folder open as folderFd, which the caller keeps
    // open for the object's life.
    InterruptCleanup(int folderFd, std::string_view name, bool isFolder);
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

private:
    int slot_ = -1;
};

// Removes every entry noted now. Async-signal-safe: it reads lock-free
// atomics and calls unlinkat only.
void RemoveInterruptedLeftovers();

}  // namespace orvandel
