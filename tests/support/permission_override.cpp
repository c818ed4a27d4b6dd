// Dropping the capabilities that override permission checks before an exec.
#include "permission_override.h"

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvandel {
namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

constexpr unsigned kOverrideBits = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

bool Capabilities(long call, __user_cap_data_struct* data) {
    // Version 3 of the interface fills two data elements, so callers pass arrays of two. Process
    // id 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(call, &header, data) == 0;
}

}  // namespace

WithoutPermissionOverride::WithoutPermissionOverride() {
    if (!Capabilities(SYS_capget, saved_)) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // The permitted set keeps these bits, without which the destructor could not raise them again.
    // All three numbers are below 32, so the first element holds them.
    lowered[0].effective &= ~kOverrideBits;
    active_ = Capabilities(SYS_capset, lowered);
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
    if (active_) Capabilities(SYS_capset, saved_);
}

// An exec as root grants the bounding set anew, together with whatever is
// inheritable; the ambient set can only hold what is inheritable.
bool GiveUpPermissionOverrideForGood() {
    if (geteuid() != 0) return true;
    for (const int capability : kOverrides) {
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
    }
    __user_cap_data_struct sets[2]{};
    if (!Capabilities(SYS_capget, sets)) return false;
    sets[0].inheritable &= ~kOverrideBits;
    sets[0].effective &= ~kOverrideBits;
    sets[0].permitted &= ~kOverrideBits;
    return Capabilities(SYS_capset, sets) &&
           prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
}

}  // namespace orvandel
