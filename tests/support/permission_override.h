// Running a child without root's overrides, so that permission faults show
// whoever runs the tests.
#pragma once

#include <linux/capability.h>

namespace orvandel {

// Root passes every permission check. A save-fault case lays down the
// capabilities that let it, so that the kernel refuses it what it refuses an
// ordinary user, wherever the checkout is and whoever runs the tests.

// For the length of its life the calling thread works without them, and
// takes them back at the end. The raw system call changes the calling thread
// only, which is the one that saves.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    bool Active() const { return active_; }

private:
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// For a child between fork and exec: removes them from the bounding and the
// inheritable sets, so that the program it then runs, as root too, never
// gets them back. Makes system calls only; false when the system refuses.
// Without root there is nothing to give up.
bool GiveUpPermissionOverrideForGood();

}  // namespace orvandel
