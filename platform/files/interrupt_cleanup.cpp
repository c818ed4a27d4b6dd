// The slots of the files and folders that a signal removes, read by the
// handler through lock-free atomics only.
#include "platform/files/interrupt_cleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <iterator>
#include <atomic>
#include <cstring>

namespace orvandel {
namespace {

enum State : int { kFree, kTaken, kNoted };

struct Slot {
    std::atomic<int> State{kFree};
    int FolderFd = -1;
    int Flags = 0;
    char Name[NAME_MAX + 1] = {};
};

Slot slots[4];

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may read only lock-free atomics");

}  // namespace

InterruptCleanup::InterruptCleanup(int folderFd, std::string_view name, bool isFolder) {
    if (name.size() > NAME_MAX) return;
    for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
        int expected = kFree;
        if (!slots[i].State.compare_exchange_strong(expected, kTaken)) continue;
        Slot& slot = slots[i];
        slot.FolderFd = folderFd;
        slot.Flags = isFolder ? AT_REMOVEDIR : 0;
        std::memcpy(slot.Name, name.data(), name.size());
        slot.Name[name.size()] = '\0';
        // Published only once complete: the handler reads nothing else first.
        slot.State.store(kNoted);
        slot_ = i;
        return;
    }
}

InterruptCleanup::~InterruptCleanup() {
    if (slot_ >= 0) slots[slot_].State.store(kFree);
}

void RemoveInterruptedLeftovers() {
    for (Slot& slot : slots) {
        if (slot.State.load() == kNoted) unlinkat(slot.FolderFd, slot.Name, slot.Flags);
    }
}

}  // namespace orvandel
