// The user and mount namespaces that make a folder read-only for one child.
#include "read_only_mount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace orvandel {
namespace {

bool WriteText(const char* path, const char* text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const auto length = static_cast<ssize_t>(std::strlen(text));
    const bool written = write(fd, text, static_cast<std::size_t>(length)) == length;
    close(fd);
    return written;
}

// The user and group stay as they were inside the new user namespace.
bool EnterUserNamespace() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    char map[64];
    std::snprintf(map, sizeof map, "%u %u 1\n", static_cast<unsigned>(user), static_cast<unsigned>(user));
    if (!WriteText("/proc/self/uid_map", map)) return false;
    if (!WriteText("/proc/self/setgroups", "deny")) return false;
    std::snprintf(map, sizeof map, "%u %u 1\n", static_cast<unsigned>(group), static_cast<unsigned>(group));
    return WriteText("/proc/self/gid_map", map);
}

// A mount made in a user namespace keeps the flags it was made with, such
// as nosuid, and a remount that drops one is refused.
unsigned long KeptFlags(const char* folder) {
    struct statvfs status{};
    if (statvfs(folder, &status) != 0) return 0;
    constexpr std::pair<unsigned long, unsigned long> kFlags[] = {
        {ST_NOSUID, MS_NOSUID},     {ST_NODEV, MS_NODEV},         {ST_NOEXEC, MS_NOEXEC},
        {ST_NOATIME, MS_NOATIME},   {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
    unsigned long flags = 0;
    for (const auto& [has, keep] : kFlags) {
        if (status.f_flag & has) flags |= keep;
    }
    return flags;
}

}  // namespace

bool MountReadOnlyInChild(const char* folder) {
    if (!(geteuid() == 0 && unshare(CLONE_NEWNS) == 0) && !EnterUserNamespace()) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder, folder, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | KeptFlags(folder), nullptr) == 0;
}

}  // namespace orvandel
